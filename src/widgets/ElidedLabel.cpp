/*
 * Keeps the whole text apart from what QLabel shows, and elides it again on every new text and
 * every resize, so the shown part always fits the current width. The size hints cap the wanted
 * width and allow zero, so the layout may shrink the label freely.
 */
#include "widgets/ElidedLabel.h"

#include <QFontMetrics>

namespace {

// What the label asks for at most: room for a short phrase, not for the text.
constexpr int PreferredCharacters = 30;

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text)
{
    m_fullText = text;
    showElided();
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int wanted = metrics.horizontalAdvance(m_fullText);
    // With an average character width of 7 pixels, the hint is at most 210 pixels, however long
    // the text.
    return QSize(std::min(wanted, metrics.averageCharWidth() * PreferredCharacters),
                 metrics.height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    return QSize(0, fontMetrics().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showElided();
}

void ElidedLabel::showElided()
{
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, width());
    // The tooltip is cleared when the whole text fits, so it appears only for elided text.
    setToolTip(shown == m_fullText ? QString() : m_fullText);
    QLabel::setText(shown);
}

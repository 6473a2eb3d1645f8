#include "chat/ui/FontChoiceDialog.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>

#include <cstdlib>
#include <limits>

namespace FontChoiceDialog {

namespace {

// The family's style that is italic when the font is and closest in weight;
// empty when the family lists none.
QString matchingStyle(const QString& family, const QFont& font)
{
    const int wanted = font.bold() ? QFont::Bold : QFont::Normal;
    const int size = font.pointSize() > 0 ? font.pointSize() : 10;
    QString best;
    int bestCost = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        // QFontDatabase::italic() says no to an oblique face; the font it makes knows.
        const bool slanted = QFontDatabase::font(family, style, size).italic();
        const int cost = (slanted != font.italic() ? 10000 : 0) +
                         std::abs(QFontDatabase::weight(family, style) - wanted);
        if (cost < bestCost) {
            best = style;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace

QFont startFont(const QFont& current, bool fixedPitchOnly)
{
    QString family = QFontInfo(current).family();
    if (fixedPitchOnly && !QFontDatabase::isFixedPitch(family))
        family = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    QFont start = current;
    start.setFamilies({family});
    start.setStyleName(matchingStyle(family, current));
    return start;
}

std::unique_ptr<QFontDialog> create(const QFont& current, bool fixedPitchOnly, QWidget* parent)
{
    auto dialog = std::make_unique<QFontDialog>(parent);
    if (fixedPitchOnly)
        dialog->setOptions(QFontDialog::MonospacedFonts);
    dialog->setCurrentFont(startFont(current, fixedPitchOnly));
    return dialog;
}

} // namespace FontChoiceDialog

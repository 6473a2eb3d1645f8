#pragma once

#include <QLabel>

// A one-line label for text that comes from elsewhere (a server's value, a file name):
// however long the text, the label asks for no more room than a short one, shows as
// much as fits with "..." at the end, and keeps the whole text in its tooltip. A plain
// QLabel would stretch its window to the text's width.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showElided();

    QString m_fullText;
};

/*
 * Puts an ElidedLabel in a 400-pixel-wide window with a short text and with a 20,000-character
 * one. It checks that neither the window nor the label's size hint grows past 1000 pixels. The
 * full text must stay readable through fullText. A long text must be shown cut with an ellipsis
 * and given whole as the tooltip.
 */
#include "widgets/ElidedLabel.h"

#include <QHBoxLayout>
#include <QTest>

class ElidedLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitsItsText_data();
    void fitsItsText();
};

void ElidedLabelTest::fitsItsText_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("elided");

    QTest::newRow("a short text shows whole, with no tooltip") << 10 << false;
    QTest::newRow("a text of 20,000 characters is cut, whole in the tooltip") << 20000 << true;
}

// The label in a window of a usual width: the window keeps its width whatever the text.
void ElidedLabelTest::fitsItsText()
{
    QFETCH(int, length);
    QFETCH(bool, elided);
    QWidget window;
    auto* label = new ElidedLabel;
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(label);
    const QString text = QString(length, u'x');
    label->setFullText(text);
    window.resize(400, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Both widths are checked, so a label that asks for room for its whole text fails even when
    // the window was not resized.
    QVERIFY(window.width() < 1000);
    QVERIFY(label->sizeHint().width() < 1000);
    QCOMPARE(label->fullText(), text);
    QCOMPARE(label->text() != text, elided);
    // A short text must leave the tooltip empty, not repeat the text.
    QCOMPARE(label->toolTip(), elided ? text : QString());
    if (elided)
        QVERIFY(label->text().endsWith(QChar(0x2026)));
}

QTEST_MAIN(ElidedLabelTest)
#include "ElidedLabelTest.moc"

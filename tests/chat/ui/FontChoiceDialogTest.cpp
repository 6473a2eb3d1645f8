/*
 * Tests that the font chooser made by FontChoiceDialog::create opens on the face that a stored
 * FontSpec really renders as, keeping its bold or italic style and its point size. The first test
 * converts a spec with FontSpecConversion::toFont and reads the dialog's currentFont without user
 * input. The second test connects OptionsFontPage::chooseFont to the real dialog and clicks the
 * page's Change button. Accepting the font unchanged must leave the stored kind font exactly as it
 * was.
 */
#include "chat/ui/FontChoiceDialog.h"

#include "chat/CustomFontList.h"
#include "chat/KindFonts.h"
#include "chat/ui/FontSpecConversion.h"
#include "chat/ui/OptionsFontPage.h"
#include "settings/SettingsValue.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QPushButton>
#include <QTest>

class FontChoiceDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheShownFaceInItsStyle_data();
    void opensOnTheShownFaceInItsStyle();
    void okWithoutAChangeKeepsTheKindFont();
};

void FontChoiceDialogTest::opensOnTheShownFaceInItsStyle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("fixedPitchOnly");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // The style column holds these SettingsValue flag values, and 0 means regular.
    const int bold = SettingsValue::FontBold;
    const int italic = SettingsValue::FontItalic;
    // The later check only asks for some fixed-pitch face in the same style, so the row holds
    // whatever face the system substitutes for the missing one.
    QTest::newRow("a missing fixed face opens on its substitute's regular face")
        << "Courier New" << 0 << true << false << false;
    QTest::newRow("bold stays bold, upright") << "Courier New" << bold << true << true << false;
    QTest::newRow("italic stays italic") << "Courier New" << italic << true << false << true;
    QTest::newRow("a proportional face in the fixed-pitch dialog: a fixed regular face")
        << "Arial Black" << 0 << true << false << false;
    QTest::newRow("any face: a missing face opens on its substitute")
        << "Arial" << 0 << false << false << false;
}

void FontChoiceDialogTest::opensOnTheShownFaceInItsStyle()
{
    QFETCH(QString, name);
    QFETCH(int, style);
    QFETCH(bool, fixedPitchOnly);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    // The spec is {name, 10, 0, style}, and its point size 10 must reach the dialog's starting
    // font.
    const QFont current = FontSpecConversion::toFont({name, 10, 0, style});
    const auto dialog = FontChoiceDialog::create(current, fixedPitchOnly, nullptr);
    const QFont start = dialog->currentFont();
    QCOMPARE(start.italic(), italic);
    QCOMPARE(start.bold(), bold);
    QCOMPARE(start.pointSize(), 10);
    // In fixed-pitch mode the family may differ from the one requested, so only its pitch is
    // checked. Otherwise the dialog must open on the family that QFontInfo reports, which is the
    // face the system actually resolves.
    if (fixedPitchOnly)
        QVERIFY2(QFontDatabase::isFixedPitch(start.family()), qPrintable(start.family()));
    else
        QCOMPARE(start.family(), QFontInfo(current).family());
}

// "Change" and OK at once, as a user does who only looks.
void FontChoiceDialogTest::okWithoutAChangeKeepsTheKindFont()
{
    CustomFontList custom;
    KindFonts fonts(custom);
    fonts[TextKind::Normal] = {QStringLiteral("Courier New"), 8, 0, 0};
    OptionsFontPage page(fonts, custom, [] {});
    // The chooser returns whatever font the dialog starts on, as if OK were pressed with no
    // change.
    page.chooseFont = [&page](const QFont& start, bool fixedPitchOnly) -> std::optional<QFont> {
        return FontChoiceDialog::create(start, fixedPitchOnly, &page)->currentFont();
    };
    page.btnChange->click();
    // After the round trip from spec to QFont and back, every field of the stored spec must be
    // unchanged.
    QCOMPARE(fonts[TextKind::Normal], (FontSpec{QStringLiteral("Courier New"), 8, 0, 0}));
}

QTEST_MAIN(FontChoiceDialogTest)
#include "FontChoiceDialogTest.moc"

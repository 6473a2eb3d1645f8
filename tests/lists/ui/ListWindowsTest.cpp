/*
 * Drives the list windows and dialogs directly, with no server behind them. Commands a window
 * would send go to SentCommands, which records them for comparison. Run and a message box raised
 * by a button both block, so those tests first register a lambda with answerNextModal that
 * inspects the modal widget and closes it. Match profiles are read from and saved to a settings
 * file in a temporary directory. The three game list windows are built through their shared
 * TfrmGameList base, chosen by GameListKind in each data row.
 */
#include "lists/VarsFields.h"
#include "lists/ui/TSeekGraph.h"
#include "lists/ui/TfrmCmds.h"
#include "lists/ui/TfrmHistory.h"
#include "lists/ui/TfrmJournal.h"
#include "lists/ui/TfrmMatch.h"
#include "lists/ui/TfrmSoughtOptions.h"
#include "lists/ui/TfrmStored.h"
#include "lists/ui/TfrmVars.h"
#include "session/CommandSender.h"
#include "settings/SettingsFile.h"

#include "support/ModalAnswer.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

#include <memory>

namespace {

// A CommandSender that only records what it is given. Each sendCommand string and each refusal
// reason is appended in call order, so tests can compare whole lists.
class SentCommands : public CommandSender
{
public:
    void sendCommand(const QString& commands) override { sent.append(commands); }
    void noteRefused(const QString& reason) override { refused.append(reason); }
    QStringList sent;
    QStringList refused;
};

// Counts repaints of a whole widget; a hint window may uncover a small part.
class PaintCounter : public QObject
{
public:
    // Only paints whose rectangle equals the widget's full rectangle count. A partial repaint of
    // the area a hint window uncovered is not a whole repaint.
    int wholePaints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->rect() == static_cast<QWidget*>(watched)->rect())
            ++wholePaints;
        // Returning false lets every event, paint included, still reach the graph.
        return false;
    }
};

// Builds a seek with just the fields the graph tests need; the name stays at its default unless a
// test sets it.
TSeek offer(int number, int expected, int rating, const QByteArray& line)
{
    TSeek seek;
    seek.number = number;
    seek.expectedTime = expected;
    seek.rating = rating;
    seek.line = line;
    return seek;
}

} // namespace

// The list windows and dialogs on their own, without a server.
class ListWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchDialogFirstRun();
    void matchDialogKeepsEditsPerTabAndSavesThem();
    void matchTimeFieldCorrection();
    void matchTimeFieldRefusesWithABeep_data();
    void matchTimeFieldRefusesWithABeep();
    void soughtOptionsClampTheRange();
    void seekGraphHoverShowsTheLineWithoutRepainting();
    void seekGraphClicks();
    void commandsWindowDropsOldestLines();
    void commandsWindowShowsAFixedPitchFace();
    void varsHelpAndMarks();
    void varsFieldsStandInAnEvenGrid();
    void varsFieldThatCannotChangeIsGrey();
    void varsServerValueNeverAddsACommand();
    void sortedRowsKeepTheirGames();
    void descendingSortShowsGamesOnly_data();
    void descendingSortShowsGamesOnly();
    void keyboardSelectionTakesThePlayer();
    void incompleteCommandIsNotSent();
    void gameListWindowsHaveTheirOwnButtons_data();
    void gameListWindowsHaveTheirOwnButtons();
};

// A fresh settings file means the dialog starts from its built-in profiles. The lambda runs once
// the dialog is up and checks nine profile tabs, Blitz as the first type and a disabled wild
// field. Pressing OK makes Run return the argument text for the default profile.
void ListWindowsTest::matchDialogFirstRun()
{
    QTemporaryDir dir;
    TfrmMatch dialog;
    dialog.setSettingsFile(SettingsFile(dir.filePath("Default.ini")));
    answerNextModal(this, [](QWidget* modal) {
        auto* match = static_cast<TfrmMatch*>(modal);
        QCOMPARE(match->tabMatch->count(), 9);
        QCOMPARE(match->tabMatch->tabText(0), QStringLiteral("Profile &1"));
        QCOMPARE(match->tabMatch->tabText(8), QStringLiteral("Profile &9"));
        // The ampersand marks the keyboard mnemonic, so the text keeps it.
        QCOMPARE(match->typeChoices[0]->text(), QStringLiteral("Blit&z"));
        QVERIFY(!match->txtWild->isEnabled());
        match->btnOK->click();
    });
    QCOMPARE(dialog.Run(QStringLiteral("Seek")), QStringLiteral("2 12 r  "));
}

// Edits profile 1, then switches to profile 2 and back, to show that each tab keeps its own
// values. The inner block destroys the dialog before the file is read, so the checks see only what
// saveProfiles wrote.
void ListWindowsTest::matchDialogKeepsEditsPerTabAndSavesThem()
{
    QTemporaryDir dir;
    const SettingsFile file(dir.filePath("Default.ini"));
    {
        TfrmMatch dialog;
        dialog.setSettingsFile(file);
        answerNextModal(this, [](QWidget* modal) {
            auto* match = static_cast<TfrmMatch*>(modal);
            // Choosing the fourth type enables the wild field, which the default type leaves
            // disabled.
            match->typeChoices[3]->click();
            QVERIFY(match->txtWild->isEnabled());
            match->txtWild->setText(QStringLiteral("Wild 5"));
            match->spnTime->setValue(3);
            match->spnInc->setValue(0);
            match->ratedChoices[1]->click();
            match->colorChoices[2]->click();
            match->txtAdditional->setText(QStringLiteral("private"));
            match->tabMatch->setCurrentIndex(1);
            QCOMPARE(match->spnTime->value(), 2); // profile 2 has its own values
            match->tabMatch->setCurrentIndex(0);
            QCOMPARE(match->txtWild->text(), QStringLiteral("Wild 5"));
            match->btnOK->click();
        });
        QCOMPARE(dialog.Run(QStringLiteral("Match bob")),
                 QStringLiteral("Wild 5 3 0 u b  private"));
        // The second Run is cancelled and returns an empty string. The time of 9 typed before the
        // cancel still reaches the saved Match0 section.
        answerNextModal(this, [](QWidget* modal) {
            auto* match = static_cast<TfrmMatch*>(modal);
            match->spnTime->setValue(9);
            match->btnCancel->click();
        });
        QCOMPARE(dialog.Run(QStringLiteral("Seek")), QString());
        dialog.saveProfiles();
    }
    // Sections Match0 to Match8 hold the nine tabs; the name of tab 9 is saved as its shown text.
    QCOMPARE(file.readInteger("Match0", "Time", 0), 9);
    QCOMPARE(file.readString("Match0", "Wild", ""), QStringLiteral("Wild 5"));
    QCOMPARE(file.readString("Match8", "Name", ""), QStringLiteral("Profile &9"));
}

// Typing "07" into the time field shows "7". The type label is captured at once, while the
// increment is still the default 12. Time 10 with increment 8 still counts as Standard, and OK
// returns those values.
void ListWindowsTest::matchTimeFieldCorrection()
{
    QTemporaryDir dir;
    TfrmMatch dialog;
    dialog.setSettingsFile(SettingsFile(dir.filePath("Default.ini")));
    QString corrected;
    answerNextModal(this, [&corrected](QWidget* modal) {
        auto* match = static_cast<TfrmMatch*>(modal);
        match->spnTime->selectAll();
        QTest::keyClicks(match->spnTime, QStringLiteral("07"));
        QCOMPARE(match->spnTime->text(), QStringLiteral("7"));
        corrected = match->typeChoices[0]->text();
        match->spnInc->selectAll();
        QTest::keyClicks(match->spnInc, QStringLiteral("8"));
        match->spnTime->selectAll();
        QTest::keyClicks(match->spnTime, QStringLiteral("10"));
        QCOMPARE(match->typeChoices[0]->text(), QStringLiteral("&Standard"));
        match->btnOK->click();
    });
    QCOMPARE(dialog.Run(QStringLiteral("Seek")), QStringLiteral("10 8 r  "));
    // 7 minutes and 12 seconds a move last 15 minutes: the corrected time counts.
    QCOMPARE(corrected, QStringLiteral("&Standard"));
}

// Each refused key raises typingRefused once. In "0x1F", '0' and '1' are kept and the shown "01"
// becomes "1"; 'x' and 'F' are refused, which makes 2. In "1ab2", the two letters are the two
// refusals.
void ListWindowsTest::matchTimeFieldRefusesWithABeep_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::newRow("digits pass") << "15"
                                 << "15" << 0;
    QTest::newRow("a leading zero does not stay") << "07"
                                                  << "7" << 0;
    QTest::newRow("letters are refused with a beep each") << "1ab2"
                                                          << "12" << 2;
    QTest::newRow("a blank is refused") << "1 5"
                                        << "15" << 1;
    QTest::newRow("a sign is refused") << "-3"
                                       << "3" << 1;
    QTest::newRow("a hexadecimal prefix is refused") << "0x1F"
                                                     << "1" << 2;
}

void ListWindowsTest::matchTimeFieldRefusesWithABeep()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QTemporaryDir dir;
    TfrmMatch dialog;
    dialog.setSettingsFile(SettingsFile(dir.filePath("Default.ini")));
    // The spy stands for the beep: each refused character adds one signal.
    QSignalSpy refused(&dialog, &TfrmMatch::typingRefused);
    answerNextModal(this, [&](QWidget* modal) {
        auto* match = static_cast<TfrmMatch*>(modal);
        match->spnInc->selectAll();
        QTest::keyClicks(match->spnInc, typed);
        QCOMPARE(match->spnInc->text(), shown);
        // Editing keys are never refused.
        QTest::keyClick(match->spnInc, Qt::Key_Backspace);
        // Ctrl+A is an editing key too, so it adds no refusal after the typed text.
        QTest::keyClick(match->spnInc, Qt::Key_A, Qt::ControlModifier);
        match->btnCancel->click();
    });
    dialog.Run(QStringLiteral("Seek"));
    QCOMPARE(refused.count(), beeps);
}

// With no saved values, the From field starts at 750. A To text that gives no usable maximum
// leaves the top 100 above the bottom: 2000 gives 2100. "none" reads as 0, which gives a range of
// 0 to 100. Checking the text button turns the graph view off.
void ListWindowsTest::soughtOptionsClampTheRange()
{
    TfrmSoughtOptions dialog;
    dialog.setValues({}, true);
    QCOMPARE(dialog.edFrom->text(), QStringLiteral("750"));
    dialog.edFrom->setText(QStringLiteral("2000"));
    dialog.edTo->setText(QStringLiteral("2050x"));
    QCOMPARE(dialog.range().min, 2000);
    QCOMPARE(dialog.range().max, 2100);
    dialog.edFrom->setText(QStringLiteral("none"));
    dialog.edTo->setText(QString());
    QCOMPARE(dialog.range().min, 0);
    QCOMPARE(dialog.range().max, 100);
    dialog.rbText->setChecked(true);
    QVERIFY(!dialog.graphView());
}

// The hover point lies on the plotted seek in a widget of this size. The hint label shows the
// seek's full line and hides again once the pointer moves away. The counter goes in only after the
// first paint, so it sees just what hovering caused.
void ListWindowsTest::seekGraphHoverShowsTheLineWithoutRepainting()
{
    TSeekGraph graph;
    graph.resize(311, 210);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    graph.setSeeks({offer(5, 5, 1500, "5 1500 bob 5 0 rated blitz")});
    // Lets the paint caused by setSeeks finish before counting starts.
    QApplication::processEvents();
    PaintCounter counter;
    graph.installEventFilter(&counter);
    QTest::mouseMove(&graph, QPoint(55, 105));
    auto* hint = graph.findChild<QLabel*>(QStringLiteral("hintWindow"));
    QVERIFY(hint);
    QTRY_VERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("5 1500 bob 5 0 rated blitz"));
    QTest::mouseMove(&graph, QPoint(200, 10));
    QTRY_VERIFY(!hint->isVisible());
    QApplication::processEvents();
    QCOMPARE(counter.wholePaints, 0);
}

// A left click on the seek asks to play seek 17. A right click asks for the player menu but passes
// an empty name, because "bob^quit" is not a handle. A click on empty ground emits nothing.
void ListWindowsTest::seekGraphClicks()
{
    TSeekGraph graph;
    graph.resize(311, 210);
    TSeek seek = offer(17, 5, 1500, "17 1500 bob^quit 5 0 rated blitz");
    seek.name = "bob^quit";
    graph.setSeeks({seek});
    QSignalSpy plays(&graph, &TSeekGraph::playRequested);
    QSignalSpy menus(&graph, &TSeekGraph::playerMenuRequested);
    QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(52, 102));
    QCOMPARE(plays.value(0).value(0).toInt(), 17);
    QTest::mouseClick(&graph, Qt::RightButton, {}, QPoint(52, 102));
    // A name that is no handle never reaches a command.
    QCOMPARE(menus.value(0).value(0).toString(), QString());
    QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(plays.size(), 1);
}

void ListWindowsTest::commandsWindowDropsOldestLines()
{
    TfrmCmds window;
    QByteArray many;
    for (int i = 1; i <= 5001; ++i)
        many += "line " + QByteArray::number(i) + "\n\r";
    // Replies go in at the screen's turn.
    window.Append(many);
    QTRY_COMPARE(window.reCmds->document()->blockCount(), 5001);
    window.Append("Finger of bob:\n\r");
    QTRY_COMPARE(window.reCmds->document()->blockCount(), 3002);
    QCOMPARE(window.reCmds->document()->firstBlock().text(), QStringLiteral("line 2001"));
    QCOMPARE(window.reCmds->document()->lastBlock().text(), QStringLiteral("Finger of bob:"));
    window.Clear();
    QVERIFY(window.reCmds->toPlainText().isEmpty());
}

// The stated family is Fixedsys, but the check is only that the resolved font is fixed-pitch.
void ListWindowsTest::commandsWindowShowsAFixedPitchFace()
{
    TfrmCmds window;
    QCOMPARE(TfrmCmds::FontFamily, QStringLiteral("Fixedsys"));
    QVERIFY(QFontInfo(window.reCmds->font()).fixedPitch());
}

// Focusing a control shows its field's help in reHelp, and bugopen shows none. The fill covers the
// window title, text fields, Yes/No choices, numbered choices, a note and the disabled ptime. A
// changed field turns red. Set sends its command and keeps the mark until a fill brings the same
// value, which turns it black again.
void ListWindowsTest::varsHelpAndMarks()
{
    SentCommands commands;
    TfrmVars window(commands);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* time = window.control(VarsFields::indexOf("time"));
    QWidget* bugOpen = window.control(VarsFields::indexOf("bugopen"));
    time->setFocus();
    QTRY_VERIFY(window.reHelp->toPlainText().contains(u"starting time"));
    bugOpen->setFocus();
    QTRY_VERIFY(window.reHelp->toPlainText().isEmpty());

    // One line may hold several name=value pairs, and a note line starts with a blank.
    window.Fill({"Variable settings of Quenby:", "time=15 private=0 shout=1 pin=0 style=12",
                 "unobserve=3 tolerance=1", " f1: !computer & standard"});
    QCOMPARE(window.windowTitle(), QStringLiteral("Variable Settings of Quenby"));
    QCOMPARE(static_cast<QComboBox*>(time)->currentText(), QStringLiteral("15"));
    QCOMPARE(window.findChild<QComboBox*>("cmbShout")->currentText(), QStringLiteral("Yes"));
    QCOMPARE(window.findChild<QComboBox*>("cmbUnObserve")->currentText(),
             QStringLiteral("3:No Auto-Unobserve"));
    QCOMPARE(window.findChild<QComboBox*>("cmbTolerance")->currentText(),
             QStringLiteral("1:Clean "));
    QCOMPARE(window.findChild<QLineEdit*>("edF1")->text(), QStringLiteral("!computer & standard"));
    QVERIFY(!window.findChild<QComboBox*>("cmbPTime")->isEnabled());

    // Nothing is marked yet, so Set sends nothing.
    window.btSetVars->click();
    QVERIFY(commands.sent.isEmpty());
    window.findChild<QComboBox*>("cmbPin")->setCurrentIndex(1);
    QCOMPARE(window.findChild<QComboBox*>("cmbPin")->palette().color(QPalette::ButtonText),
             QColor(0xFF, 0, 0));
    window.btSetVars->click();
    QCOMPARE(commands.sent, QStringList{"set pin 1"});
    // The mark stays until the next fill: pressing again sends the value again.
    QCOMPARE(window.findChild<QComboBox*>("cmbPin")->palette().color(QPalette::ButtonText),
             QColor(0xFF, 0, 0));
    window.btSetVars->click();
    QCOMPARE(commands.sent, (QStringList{"set pin 1", "set pin 1"}));
    commands.sent.clear();
    window.Fill({"pin=1"});
    QCOMPARE(window.findChild<QComboBox*>("cmbPin")->palette().color(QPalette::ButtonText),
             QColor(Qt::black));
    window.btSetVars->click();
    QVERIFY(commands.sent.isEmpty());
    window.btShowVar->click();
    // Show Vars sends a single block-wrapped vars request that names the handle from the last
    // titled fill.
    QCOMPARE(commands.sent.last(), QStringLiteral("iset block 1^107 vars Quenby^999 iset block 0"));
}

// The left edges of the first four controls must be evenly spaced. Every control that is not a
// note must have one common width, and that width must fit the longest choice text of unobserve.
void ListWindowsTest::varsFieldsStandInAnEvenGrid()
{
    SentCommands commands;
    TfrmVars window(commands);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first row: a text field, another, then two choice fields of the
    // narrowest kind ("No"/"Yes"); the row below holds the longest choice texts.
    QList<int> lefts;
    for (const char* name : {"cmbTime", "cmbInc", "cmbRated", "cmbOpen"})
        lefts.append(window.findChild<QWidget*>(name)->mapTo(&window, QPoint()).x());
    QCOMPARE(lefts[1] - lefts[0], lefts[2] - lefts[1]);
    QCOMPARE(lefts[2] - lefts[1], lefts[3] - lefts[2]);
    QSet<int> widths;
    for (int field = 0; field < VarsFields::all().size(); ++field)
        if (VarsFields::all().at(field).kind != VarsFields::Kind::Note)
            widths.insert(window.control(field)->width());
    QCOMPARE(widths.size(), 1);
    auto* unobserve = window.findChild<QComboBox*>("cmbUnObserve");
    QVERIFY(unobserve->width() >= unobserve->sizeHint().width());
}

// Sorting by the opponent column puts bob first. Examine then uses that row's own game number 1
// and the list owner. Sorting by column 0 brings back the server's order.
void ListWindowsTest::sortedRowsKeepTheirGames()
{
    SentCommands commands;
    TfrmHistory window(commands);
    window.Fill({"History for alice:",
                 " 0: + 1500 W 1400 zed           [ bu  5   0] B01 Agr Thu Dec 10 12:20:54 2026",
                 " 1: - 1558 W 1882 bob           [ lr  1   0] C20 Res Thu Dec 10 12:21:40 2026"});
    QTreeWidget* list = window.list;
    list->sortByColumn(5, Qt::AscendingOrder); // by opponent: bob first
    QCOMPARE(list->topLevelItem(0)->text(5).trimmed(), QStringLiteral("bob"));
    list->setCurrentItem(list->topLevelItem(0));
    window.findChild<QPushButton*>("btExamine")->click();
    QCOMPARE(commands.sent, QStringList{"examine alice 1"});
    list->sortByColumn(0, Qt::AscendingOrder); // the server's order again
    QCOMPARE(list->topLevelItem(0)->text(5).trimmed(), QStringLiteral("zed"));
}

// A disabled field uses the style's own disabled colours, which must differ from black. Fields the
// user can change draw in black.
void ListWindowsTest::varsFieldThatCannotChangeIsGrey()
{
    SentCommands commands;
    TfrmVars window(commands);
    window.Fill({"ptime=0 pin=0"});
    auto* ptime = window.findChild<QComboBox*>("cmbPTime");
    auto* pin = window.findChild<QComboBox*>("cmbPin");
    QVERIFY(!ptime->isEnabled());
    const QColor grey = QApplication::palette(ptime).color(QPalette::Disabled, QPalette::ButtonText);
    QVERIFY(grey != QColor(Qt::black));
    QCOMPARE(ptime->palette().color(QPalette::Disabled, QPalette::ButtonText), grey);
    QCOMPARE(ptime->palette().color(QPalette::Disabled, QPalette::Text),
             QApplication::palette(ptime).color(QPalette::Disabled, QPalette::Text));
    // What the user can change is drawn in black: grey is the mark of a locked field.
    QCOMPARE(pin->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
}

// The same rule as in VarsState, seen through the widgets: text typed after a server value with a
// caret is sent without the caret.
void ListWindowsTest::varsServerValueNeverAddsACommand()
{
    SentCommands commands;
    TfrmVars window(commands);
    window.Fill({"Formula: a^quit"});
    auto* formula = window.findChild<QLineEdit*>("edFormula");
    formula->setFocus();
    formula->end(false);
    QTest::keyClicks(formula, QStringLiteral(" & rated"));
    window.btSetVars->click();
    QCOMPARE(commands.sent, QStringList{"set Formula aquit & rated"});
}

// Each row gives a list kind, its reply, the number of game rows and the first column expected
// after a refill: "1" for stored, "%01" for journal and "0" for history.
void ListWindowsTest::descendingSortShowsGamesOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<QByteArray>>("reply");
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("first");
    const QByteArray history =
        " 0: + 1500 W 1400 zed           [ bu  5   0] B01 Agr Thu Dec 10 12:20:54 2026";
    QTest::newRow("stored")
        << int(GameListKind::Stored)
        << QList<QByteArray>{"Stored games for alice:",
                             " 1: W bob             Y [ br  2  12] 39-39 W3   C20 Thu Dec 10 "
                             "12:21 UTC 2026",
                             " 2: B carol           N [ sr 15   0] 39-39 B12  B01 Wed Dec  9 "
                             "20:01 UTC 2026"}
        << 2 << "1";
    QTest::newRow("journal")
        << int(GameListKind::Journal)
        << QList<QByteArray>{"Journal for alice:",
                             "%01: alice         1558    bob           1882    [ lr  1   0] C20 "
                             "Res 1-0"}
        << 1 << "%01";
    QTest::newRow("history") << int(GameListKind::History)
                             << QList<QByteArray>{"History for alice:", history} << 1 << "0";
}

// After a descending sort the list still holds only game rows, and the top one has a second
// column. A refill resets the sort indicator to column 0 in ascending order.
void ListWindowsTest::descendingSortShowsGamesOnly()
{
    QFETCH(int, kind);
    QFETCH(QList<QByteArray>, reply);
    QFETCH(int, games);
    QFETCH(QString, first);
    SentCommands commands;
    // The window is held through its base class, so one test body serves all three kinds.
    std::unique_ptr<TfrmGameList> window;
    if (kind == GameListKind::Stored)
        window = std::make_unique<TfrmStored>(commands);
    else if (kind == GameListKind::Journal)
        window = std::make_unique<TfrmJournal>(commands);
    else
        window = std::make_unique<TfrmHistory>(commands);
    window->Fill(reply);
    QTreeWidget* list = window->list;
    list->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(list->topLevelItemCount(), games);
    QVERIFY(!list->topLevelItem(0)->text(1).trimmed().isEmpty());
    // A refill comes in the server's order.
    window->Fill(reply);
    QCOMPARE(list->header()->sortIndicatorSection(), 0);
    QCOMPARE(list->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(list->topLevelItem(0)->text(0).trimmed(), first);
}

// A fill sets the player field to the list's owner. Moving through the rows with Home and Down
// copies each selected row's opponent into it. A refill selects no row and resets the field to the
// new owner.
void ListWindowsTest::keyboardSelectionTakesThePlayer()
{
    SentCommands commands;
    TfrmHistory window(commands);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Fill({"History for alice:",
                 " 0: + 1500 W 1400 zed           [ bu  5   0] B01 Agr Thu Dec 10 12:20:54 2026",
                 " 1: - 1558 W 1882 bob           [ lr  1   0] C20 Res Thu Dec 10 12:21:40 2026"});
    QCOMPARE(window.edPlayer->text(), QStringLiteral("alice"));
    window.list->setFocus();
    QTest::keyClick(window.list, Qt::Key_Home);
    QTRY_COMPARE(window.edPlayer->text(), QStringLiteral("zed"));
    QTest::keyClick(window.list, Qt::Key_Down);
    QCOMPARE(window.edPlayer->text(), QStringLiteral("bob"));
    // A refill chooses nothing: the handle is the list's owner.
    window.Fill({"History for carol:",
                 " 0: + 1500 W 1400 zed           [ bu  5   0] B01 Agr Thu Dec 10 12:20:54 2026"});
    QCOMPARE(window.edPlayer->text(), QStringLiteral("carol"));
}

void ListWindowsTest::incompleteCommandIsNotSent()
{
    SentCommands commands;
    TfrmHistory window(commands);
    // A list without its title names no owner: "examine  0" would examine someone else's.
    window.Fill({" 0: + 1500 W 1400 zed           [ bu  5   0] B01 Agr Thu Dec 10 12:20:54 2026"});
    window.list->setCurrentItem(window.list->topLevelItem(0));
    QString shown;
    // The message box is modal, so its answer must be registered before the click that opens it.
    answerNextModal(this, [&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        shown = box->text();
        box->accept();
    });
    window.findChild<QPushButton*>("btExamine")->click();
    QCOMPARE(shown, TfrmGameList::Incomplete);
    QVERIFY(commands.sent.isEmpty());
}

// Each row gives the class name, the list's object name, the caption and the button texts in
// reading order.
void ListWindowsTest::gameListWindowsHaveTheirOwnButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("stored games") << int(GameListKind::Stored) << "TfrmStored"
                                  << "lstStored"
                                  << "Stored"
                                  << QStringList{"Adjudicate",  "Examine",    "Position",
                                                 "Moves",       "Resign",     "Offer Draw",
                                                 "Offer Abort", "Show Stored"};
    QTest::newRow("journal") << int(GameListKind::Journal) << "TfrmJournal"
                             << "lstJourn"
                             << "Journal"
                             << QStringList{"Examine",     "Position",       "Moves",
                                            "Mail Stored", "Del From Journ", "Show Journal"};
    QTest::newRow("history") << int(GameListKind::History) << "TfrmHistory"
                             << "lstHist"
                             << "History"
                             << QStringList{"Examine",     "Position",       "Moves",
                                            "Mail Stored", "Add To Journal", "Show History"};
}

void ListWindowsTest::gameListWindowsHaveTheirOwnButtons()
{
    QFETCH(int, kind);
    QFETCH(QString, className);
    QFETCH(QString, listName);
    QFETCH(QString, caption);
    QFETCH(QStringList, buttons);
    SentCommands commands;
    std::unique_ptr<TfrmGameList> window;
    // Builds the window matching the row's kind; each row names one of the three kinds.
    switch (GameListKind::Id(kind)) {
    case GameListKind::Stored:
        window = std::make_unique<TfrmStored>(commands);
        break;
    case GameListKind::Journal:
        window = std::make_unique<TfrmJournal>(commands);
        break;
    case GameListKind::History:
        window = std::make_unique<TfrmHistory>(commands);
        break;
    }
    QCOMPARE(QString::fromLatin1(window->metaObject()->className()), className);
    QCOMPARE(window->list->objectName(), listName);
    QCOMPARE(window->windowTitle(), caption);
    // The column count must match the column list the kind describes.
    QCOMPARE(window->list->columnCount(), GameListKind::of(GameListKind::Id(kind)).columns.size());
    // The buttons as a user reads them: row by row, left to right.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QList<QPushButton*> placed = window->findChildren<QPushButton*>();
    // Buttons are ordered by their top edge, then their left edge, which reads rows top to bottom
    // and left to right.
    std::sort(placed.begin(), placed.end(), [&](QPushButton* a, QPushButton* b) {
        const QPoint pa = a->mapTo(window.get(), QPoint());
        const QPoint pb = b->mapTo(window.get(), QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    QStringList shown;
    for (QPushButton* button : placed)
        shown.append(button->text());
    QCOMPARE(shown, buttons);
    // Only the history window offers journal slots, only the stored one adjudication.
    QCOMPARE(window->findChild<QComboBox*>("cmbSlot") != nullptr, kind == GameListKind::History);
    QCOMPARE(window->findChild<QLineEdit*>("edAdj") != nullptr, kind == GameListKind::Stored);
}

// The widgets need a full application object, which this macro creates.
QTEST_MAIN(ListWindowsTest)
#include "ListWindowsTest.moc"

/*
 * Builds the sought panel and the list windows, and wires the seek and information buttons to
 * server commands. It also serves as the sink that receives the session's list captures and block
 * replies. On a command-list tab, refresh sends a capture request whose reply comes back through
 * replacePane or deliverToSeekGraph. armRefreshCountdown, when called, starts a countdown that
 * m_timBoard advances until the list is requested again. m_paneLines holds the last lines put in
 * the pane or graph, so paneShows can report an unchanged list; it is emptied whenever the view is
 * cleared or switched. build must run before any call that uses the panel or windows.
 */
#include "shell/MainLists.h"

#include "chat/ui/TerminalMenu.h"
#include "chat/ui/TerminalPane.h"
#include "chat/ui/TfrmEditCommands.h"
#include "chat/ui/TfrmLists.h"
#include "lists/SeekGraphGeometry.h"
#include "lists/ui/TSeekGraph.h"
#include "lists/ui/TSoughtPanel.h"
#include "lists/ui/TfrmCmds.h"
#include "lists/ui/TfrmHistory.h"
#include "lists/ui/TfrmJournal.h"
#include "lists/ui/TfrmMatch.h"
#include "lists/ui/TfrmSoughtOptions.h"
#include "lists/ui/TfrmStored.h"
#include "lists/ui/TfrmVars.h"
#include "session/CommandWord.h"
#include "session/ListCapture.h"
#include "session/ui/CommandInput.h"
#include "shell/MainSession.h"
#include "shell/TfrmMainChess.h"
#include "session/ServerText.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Interval of m_timBoard: each timeout calls m_countdown.tick() once.
constexpr int TickMilliseconds = 1000;

// Wraps one request between the two block settings. The command text ends in a space so the handle
// follows it directly: with handle H, "107 vars " gives "iset block 1^107 vars H^999 iset block
// 0".
QString blockRequest(const QString& command, const QString& handle)
{
    return QStringLiteral("iset block 1^%1%2^999 iset block 0").arg(command, handle);
}

// Stored and Journal map to their own kinds; every other window, Vars included, maps to History,
// so callers must handle Vars before asking for a game list.
GameListKind::Id kindOf(ReplyWindowsSink::ListWindow window)
{
    switch (window) {
    case ReplyWindowsSink::ListWindow::Stored:
        return GameListKind::Stored;
    case ReplyWindowsSink::ListWindow::Journal:
        return GameListKind::Journal;
    default:
        return GameListKind::History;
    }
}

} // namespace

// The ticker is only configured here; refresh starts and stops it.
MainLists::MainLists(TfrmMainChess& window) : m_window(window)
{
    m_timBoard.setInterval(TickMilliseconds);
    connect(&m_timBoard, &QTimer::timeout, this, &MainLists::timerTick);
}

MainLists::~MainLists() = default;

CommandSender& MainLists::commands()
{
    return m_window.session().commands();
}

// m_sought is created before wireSeeks, which connects its buttons and graph. The three game-list
// windows are stored in m_gameLists at their GameListKind index, where kindOf later finds them.
void MainLists::build()
{
    m_sought = new TSoughtPanel(m_window.pnlSought);
    // A zero-margin layout makes the panel fill pnlSought.
    auto* fill = new QVBoxLayout(m_window.pnlSought);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_sought);

    m_match = new TfrmMatch(&m_window);
    m_match->setSettingsFile(m_window.settingsFile());
    m_vars = new TfrmVars(commands(), &m_window);
    m_gameLists[GameListKind::Stored] = new TfrmStored(commands(), &m_window);
    m_gameLists[GameListKind::Journal] = new TfrmJournal(commands(), &m_window);
    m_gameLists[GameListKind::History] = new TfrmHistory(commands(), &m_window);
    m_cmds = new TfrmCmds(&m_window);

    wireSeeks();
    wireInfoBar();
    MainMenus& menus = m_window.menus;
    menus.mnuLists->setEnabled(true);
    connect(menus.mnuLists, &QAction::triggered, this, &MainLists::editLists);
    menus.mnuCommands->setEnabled(true);
    connect(menus.mnuCommands, &QAction::triggered, this, &MainLists::editPresets);
}

void MainLists::wireSeeks()
{
    MainMenus& menus = m_window.menus;
    for (QAction* item : {menus.mnuSeek, menus.mnuSoughtGraph})
        item->setEnabled(true);
    m_window.toolBars.spdSeek->setEnabled(true);
    connect(menus.mnuSeek, &QAction::triggered, this, &MainLists::seek);
    // The tool bar's seek button opens a challenge, while the menu item and the panel's button
    // both seek.
    connect(m_window.toolBars.spdSeek, &QToolButton::clicked, this, &MainLists::challenge);
    connect(m_sought->btSeek, &QPushButton::clicked, this, &MainLists::seek);
    connect(menus.mnuSoughtGraph, &QAction::triggered, this, &MainLists::editSoughtOptions);
    connect(m_sought->btOptions, &QPushButton::clicked, this, &MainLists::editSoughtOptions);
    // A click on a seek in the graph sends Play with that seek's number.
    connect(m_sought->graph(), &TSeekGraph::playRequested, this,
            [this](int number) { commands().sendCommand(QStringLiteral("Play %1").arg(number)); });
    connect(m_sought->graph(), &TSeekGraph::playerMenuRequested, this, &MainLists::showPlayerMenu);
}

void MainLists::wireInfoBar()
{
    QToolBar* bar = m_window.toolBars.TBToolbar2;
    // Requires that TBToolbar2 hold a QToolButton with each of these object names; the found
    // button is used directly.
    const auto wire = [&](const char* name, auto action) {
        auto* button = bar->findChild<QToolButton*>(QLatin1String(name));
        button->setEnabled(true);
        connect(button, &QToolButton::clicked, this, action);
    };
    wire("btVariables",
         [this] { commands().sendCommand(blockRequest(QStringLiteral("107 vars "), target())); });
    wire("btJournal", [this] {
        commands().sendCommand(blockRequest(QStringLiteral("102 Journal "), target()));
    });
    wire("btHistory", [this] {
        commands().sendCommand(blockRequest(QStringLiteral("100 History "), target()));
    });
    wire("btStored",
         [this] { commands().sendCommand(blockRequest(QStringLiteral("101 Stored "), target())); });
    // Clears the Commands window, then sends one block command that asks three things about the
    // same handle, with %1 filled in at each place.
    wire("btAllInfo", [this] {
        m_cmds->Clear();
        const QString t = target();
        commands().sendCommand(QStringLiteral("iset block 1^500 finger %1 ^500 history %1 "
                                              "^500 assess %1^999 iset block 0")
                                   .arg(t));
    });
}

QString MainLists::target() const
{
    // The label shows a word picked from server text; only a handle goes into a request.
    return CommandWord::handle(m_window.toolBars.laTarget->text());
}

void MainLists::applySettings()
{
    // The clamped range is written back, so the record keeps only values the graph accepts.
    MainSettingsRecord& record = m_window.m_record;
    const auto range =
        SeekGraphGeometry::RatingRange::clamped(record.ratingsMin, record.ratingsMax);
    record.ratingsMin = range.min;
    record.ratingsMax = range.max;
    m_sought->setRange(range);
}

void MainLists::saveSettings()
{
    m_match->saveProfiles();
}

void MainLists::tabChanged()
{
    refresh(true);
}

// With request true, sends the capture command for the selected list; with false, only arms the
// countdown so the list is asked for later.
void MainLists::refresh(bool request)
{
    // Any running countdown stops first, so a tab change never leaves the old list's countdown
    // going.
    m_countdown.stop();
    const int tab = m_window.m_selectedTab;
    // Emptying the pane and forgetting m_paneLines keeps the next capture from being judged as
    // already shown.
    if (tab == TLists::TerminalTab) {
        m_window.memOutPut->clear();
        m_paneLines.clear();
    }
    // Tabs that are not command lists need no refresh, so the ticker stops.
    if (!m_window.m_lists.isCommandList(tab)) {
        m_timBoard.stop();
        return;
    }
    // For tab 3 with list command C, the line sent is capt%%3^C^capt%%0. The countdown was stopped
    // above and is not re-armed on this path.
    if (request) {
        // The server echoes the two markers around the list's output.
        commands().sendCommand(QStringLiteral("capt%%") + QString::number(tab) + u'^' +
                               m_window.m_lists.at(tab).command + QStringLiteral("^capt%%0"));
    } else {
        // The delay comes from the list's update setting and the protocol, through
        // TLists::refreshSeconds.
        m_countdown.arm(TLists::refreshSeconds(m_window.m_lists.at(tab).update, m_protocol));
    }
    // The ticker runs only while a countdown does.
    if (m_countdown.isRunning())
        m_timBoard.start();
    else
        m_timBoard.stop();
}

// When the countdown reports it is due, the list is requested again, and that refresh stops the
// countdown until it is armed anew.
void MainLists::timerTick()
{
    if (m_countdown.tick())
        refresh(true);
}

int MainLists::selectedListTab() const
{
    return m_window.m_selectedTab;
}

// Compares exactly with the lines last given to the pane or graph.
bool MainLists::paneShows(const QList<QByteArray>& lines) const
{
    return lines == m_paneLines;
}

bool MainLists::seekGraphView() const
{
    return m_window.m_record.useGraph;
}

// The lines are joined with CRLF and given a final CRLF, so the last line ends like the others
// before the seek table parses them. The graph then gets the whole parsed table.
void MainLists::deliverToSeekGraph(const QList<QByteArray>& lines)
{
    m_paneLines = lines;
    m_seeks.parse(lines.join("\r\n") + "\r\n", m_protocol);
    m_sought->graph()->setSeeks(m_seeks.seeks());
}

// Moves focus to the input box before the pane is cleared. Each line is decoded and ended
// separately, and finishEdit(true) closes the rebuild.
void MainLists::replacePane(const QList<QByteArray>& lines, int)
{
    TerminalPane* pane = m_window.memOutPut;
    if (pane->hasFocus())
        m_window.cmbInput->setFocus();
    m_paneLines = lines;
    pane->clear();
    for (const QByteArray& line : lines) {
        pane->appendText(ServerText::decode(line));
        pane->endLine();
    }
    pane->finishEdit(true);
}

void MainLists::stopRefreshCountdown()
{
    m_countdown.stop();
    m_timBoard.stop();
}

// refresh(false) keeps the selected tab and only arms the countdown, sending nothing.
void MainLists::armRefreshCountdown()
{
    refresh(false);
}

TfrmGameList* MainLists::gameList(ListWindow window) const
{
    return m_gameLists[kindOf(window)];
}

// Vars goes to the variables window; any other window goes to the game list that kindOf picks.
void MainLists::loadListWindow(ListWindow window, const QList<QByteArray>& lines)
{
    if (window == ListWindow::Vars)
        m_vars->Fill(lines);
    else
        gameList(window)->Fill(lines);
}

void MainLists::showListWindow(ListWindow window)
{
    if (window == ListWindow::Vars)
        m_vars->showOrRaise();
    else
        gameList(window)->showOrRaise();
}

void MainLists::appendToCommandsWindow(const QByteArray& text)
{
    m_cmds->Append(text);
}

void MainLists::showCommandsWindow()
{
    m_cmds->showOrRaise();
}

// An empty option string means the dialog was cancelled, and nothing is sent.
void MainLists::seek()
{
    const QString options = matchOptions(QStringLiteral("Seek"));
    if (!options.isEmpty())
        commands().sendCommand(QStringLiteral("Seek ") + options);
}

QString MainLists::matchOptions(const QString& caption)
{
    // The guest flag is set again before each run, so the dialog always follows the current login.
    m_match->setGuest(m_window.session().login().isGuest());
    return m_match->Run(caption);
}

// Sends "Match <opponent> <options>"; empty options, as on cancel, send nothing.
void MainLists::challenge()
{
    m_match->setGuest(m_window.session().login().isGuest());
    const TfrmMatch::Challenge challenge = m_match->RunChallenge();
    if (!challenge.options.isEmpty())
        commands().sendCommand(QStringLiteral("Match ") + challenge.opponent + u' ' +
                               challenge.options);
}

// An empty handle is ignored. setTarget comes first so the terminal menu's actions apply to the
// seeking player.
void MainLists::showPlayerMenu(const QString& handle, const QPoint& globalPos)
{
    if (handle.isEmpty())
        return;
    // The terminal menu with the mouse actions, acting on the seeking player.
    m_window.setTarget(handle);
    m_window.mnuTerminal->popup(globalPos);
}

// The dialog starts from the graph's current range and view; on cancel the record is left
// unchanged.
void MainLists::editSoughtOptions()
{
    MainSettingsRecord& record = m_window.m_record;
    TfrmSoughtOptions dialog(&m_window);
    dialog.setValues(m_sought->graph()->range(), record.useGraph);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto range = dialog.range();
    const bool viewChanged = record.useGraph != dialog.graphView();
    record.useGraph = dialog.graphView();
    record.ratingsMin = range.min;
    record.ratingsMax = range.max;
    m_sought->setRange(range);
    if (viewChanged)
        m_paneLines.clear(); // the other view has not seen the last list
    // The client area is laid out again only while the seek tab is showing, the one place where
    // the graph view choice shows.
    if (m_window.m_selectedTab == ListCapture::SeekListTab)
        m_window.layoutClientArea();
}

// A selected command-list tab is swapped for the terminal tab before the dialog, so no command
// list is showing while the lists may change.
void MainLists::editLists()
{
    if (m_window.m_lists.isCommandList(m_window.m_selectedTab))
        m_window.selectTab(TLists::TerminalTab);
    TfrmLists dialog(m_window.m_lists, m_protocol, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_window.m_lists = dialog.lists();
    QTabBar* tabs = m_window.tabSplitters;
    // Signals are blocked while every tab is removed and re-added, so neither the rebuild nor the
    // final setCurrentIndex emits tab-change signals.
    const QSignalBlocker blocker(tabs);
    while (tabs->count() > 0)
        tabs->removeTab(0);
    for (const QString& label : m_window.m_lists.labels())
        tabs->addTab(label);
    // Keeps the old index where it still exists, else the last tab: selected 6 with 4 tabs gives
    // 3. With no tabs at all the index is -1.
    tabs->setCurrentIndex(std::min(m_window.m_selectedTab, tabs->count() - 1));
}

// The combo box's items are the presets. The dialog edits a copy, and on acceptance they return
// sorted without regard to case.
void MainLists::editPresets()
{
    QComboBox* input = m_window.cmbInput;
    QStringList presets;
    for (int i = 0; i < input->count(); ++i)
        presets.append(input->itemText(i));
    TfrmEditCommands dialog(presets, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    presets = dialog.presets();
    presets.sort(Qt::CaseInsensitive);
    // clear() would erase the typed text, so it is saved and put back after the new items, with no
    // item selected.
    const QString typed = input->currentText();
    input->clear();
    input->addItems(presets);
    input->setCurrentIndex(-1);
    input->setEditText(typed);
}

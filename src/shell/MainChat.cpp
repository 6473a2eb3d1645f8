/*
 * Owns the main chat window, the chat router built on it and the filtered chat windows that share
 * that router. Every window made here, filtered or a board's pane, is set up by initialiseFiltered
 * from the main chat's current protocol, sinks, font and routing flags, and later font or protocol
 * changes are pushed again to the live windows. connectTo wires the main window's menus and
 * buttons and the session's command path. applySettings and collectSettings move the window's
 * state to and from the settings record, keeping two stored places for the main chat, one per
 * boards view. Lines the router sees can raise a desktop notice while the main window is inactive.
 */
#include "shell/MainChat.h"

#include "chat/DesktopNotice.h"
#include "chat/GeneralOptions.h"
#include "chat/ui/ChatMenu.h"
#include "chat/ui/ChatPane.h"
#include "chat/ui/TfrmChat.h"
#include "settings/MainSettingsRecord.h"
#include "settings/SettingsFile.h"
#include "shell/FilteredChats.h"
#include "shell/MainSession.h"
#include "shell/MouseActionsController.h"
#include "shell/TfrmMainChess.h"
#include "widgets/ScreenAreas.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

// The main chat window has no parent; the destructor deletes it.
MainChat::MainChat(const KindFonts& fonts, QWidget* mainWindow)
    : QObject(mainWindow), m_fonts(fonts),
      m_frmChat(new TfrmChat(fonts, ChatFilter::everything(), nullptr)), m_router(*m_frmChat),
      m_mainWindow(mainWindow)
{
    // Every routed line is offered to noticeLine for a desktop notice.
    m_router.setLineObserver(
        [this](const QByteArray& line, const QByteArray& speaker, TextKind kind,
               const QByteArray& other) { noticeLine(line, speaker, kind, other); });
    m_frmChat->setBaseCaption(QStringLiteral("Chat"));
    m_frmChat->setHidesWhenClosed(true);
    m_filtered = std::make_unique<FilteredChats>(
        fonts, m_router, [this](TfrmChat& window) { initialiseFiltered(window); }, mainWindow);
}

MainChat::~MainChat()
{
    // The filtered windows go first, while the main chat window the router was built on still
    // exists.
    m_filtered.reset();
    delete m_frmChat;
}

namespace {

const QString NotificationsSection = QStringLiteral("Chat");
const QString NotificationsKey = QStringLiteral("Notifications");

} // namespace

void MainChat::noticeLine(const QByteArray& line, const QByteArray& speaker, TextKind kind,
                          const QByteArray& other)
{
    // Notices are only for lines arriving while the main window is not active; a line forLine
    // gives no notice for is dropped.
    if (!m_notifier.enabled || m_mainWindow->isActiveWindow())
        return;
    if (const std::optional<DesktopNotice> notice =
            DesktopNotice::forLine(line, speaker, kind, other))
        m_notifier.notify(notice->summary, notice->body);
}

void MainChat::loadNotificationSetting(const SettingsFile& profile)
{
    // Notifications are on when the profile has no value.
    m_notifier.enabled = profile.readBool(NotificationsSection, NotificationsKey, true);
}

void MainChat::storeNotificationSetting(SettingsFile& profile) const
{
    profile.writeBool(NotificationsSection, NotificationsKey, m_notifier.enabled);
}

void MainChat::initialiseFiltered(TfrmChat& window) const
{
    // Copies the main chat's current state so a new window behaves like it; font and colour come
    // from the last setChatFont.
    window.setProtocol(m_frmChat->protocol());
    window.setCommandSink(m_frmChat->commandSink());
    window.setPickSink(m_frmChat->pickSink());
    window.setChatFont(m_font);
    window.setChatColor(m_color);
    window.setIncludeShouts(m_frmChat->routing().includeShouts);
    window.setIncludeChannelTells(m_frmChat->routing().includeChannelTells);
    window.setEcho(m_frmChat->echo());
    window.setFocusFollowsMouseOff(m_frmChat->focusFollowsMouseOff());
    serveMenuOf(&window);
}

TfrmChat* MainChat::createBoardPane(QWidget* parent)
{
    auto* pane = new TfrmChat(m_fonts, ChatFilter::boardPane(), parent);
    pane->setObjectName(QStringLiteral("frmBoardChat"));
    // This caption also keeps the pane out of the windows menu.
    pane->setBaseCaption(TfrmChat::BoardPaneCaption);
    // The pane lives in its board, so its close button is disabled.
    pane->cmdClose->setEnabled(false);
    initialiseFiltered(*pane);
    return pane;
}

void MainChat::setBoardPane(int slot, TfrmChat* pane)
{
    // Slots outside the router's range are ignored.
    if (slot < 0 || slot >= ChatRouter::BoardSlots)
        return;
    // Kept here as well so font and protocol changes reach the pane; the QPointer empties when the
    // pane is deleted.
    m_boardPanes[std::size_t(slot)] = pane;
    m_router.setBoardPane(slot, pane);
}

void MainChat::composeFromBoard(int tag, TfrmChat* boardPane)
{
    // Tags 0 to 2 pick the message type counted from Say: tag 2 gives the type two after Say.
    if (tag < 0 || tag > 2)
        return;
    const auto type = TfrmChat::MessageType(int(TfrmChat::MessageType::Say) + tag);
    // A visible board pane takes the message; otherwise the main chat is shown and takes it.
    if (boardPane && boardPane->isVisible()) {
        boardPane->openForComposing(type, QString());
        return;
    }
    showMainChat();
    m_frmChat->openForComposing(type, QString());
}

void MainChat::serveMouseActions(MouseActionsController& mouseActions)
{
    // Windows made after this get the menu from initialiseFiltered; before this, serveMenuOf does
    // nothing.
    m_mouseActions = &mouseActions;
    serveMenuOf(m_frmChat);
}

void MainChat::serveMenuOf(TfrmChat* window) const
{
    if (!m_mouseActions)
        return;
    const QList<QAction*> items(window->mnuChat->mnuMA.begin(), window->mnuChat->mnuMA.end());
    // The picked word is read when an action runs, not now.
    m_mouseActions->serveMenu(window->mnuChat, items, [window] { return window->pickedWord(); });
}

// The shown windows, and every chat window even when hidden: Escape hides a
// chat window, and this menu is the way back to a filtered one.
void MainChat::showWindowsMenu(QPushButton* button)
{
    // The main chat and the filtered windows count even when hidden; other windows only while
    // visible.
    QList<TfrmChat*> chats = m_filtered->windows();
    chats.prepend(m_frmChat);
    auto* menu = new QMenu(button);
    // The menu deletes itself when closed, so each press builds a new one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* chat = qobject_cast<TfrmChat*>(window);
        const bool reachable = window->isVisible() || (chat && chats.contains(chat));
        // Board panes and popup menus are left out.
        if (!reachable || window->windowTitle() == TfrmChat::BoardPaneCaption ||
            qobject_cast<QMenu*>(window))
            continue;
        // A QPointer, as the window may be deleted before the item is chosen.
        QPointer<QWidget> target = window;
        // Only chat windows are shown again; any other window is raised only if still visible.
        const bool showsAgain = chat != nullptr;
        connect(menu->addAction(window->windowTitle()), &QAction::triggered, this,
                [target, showsAgain] {
                    if (target && showsAgain)
                        target->show();
                    if (target && target->isVisible()) {
                        target->raise();
                        target->activateWindow();
                    }
                });
    }
    menu->popup(button->mapToGlobal(QPoint(0, 0)), nullptr);
}

void MainChat::storeChatForms()
{
    m_filtered->store();
}

void MainChat::connectTo(TfrmMainChess& mainWindow, MainSession& session)
{
    m_frmChat->setCommandSink(
        [&session](const QString& command) { session.socketCommands().sendWholeLine(command); });
    m_frmChat->setPickSink([&mainWindow](const QString& word) { mainWindow.pickWord(word); });
    connect(mainWindow.menus.mnuDisplayChat, &QAction::triggered, this, &MainChat::showMainChat);
    connect(mainWindow.toolBars.btChat, &QToolButton::clicked, this, &MainChat::showMainChat);
    connect(mainWindow.menus.mnuChatAliases, &QAction::triggered, m_frmChat,
            &TfrmChat::editAliases);
    mainWindow.menus.mnuChatAliases->setEnabled(true);
    mainWindow.menus.mnuDisplayChat->setEnabled(true);
    mainWindow.toolBars.btChat->setEnabled(true);

    // The filtered windows store and restore through the main window's settings file.
    m_filtered->setSettingsFile(mainWindow.settingsFile());
    // The stored windows come back at the first Connect of the run.
    connect(mainWindow.toolBars.spdConnect, &QToolButton::clicked, m_filtered.get(),
            &FilteredChats::restore);
    connect(mainWindow.menus.mnuConnect, &QAction::triggered, m_filtered.get(),
            &FilteredChats::restore);
    connect(mainWindow.menus.mnuCreateChat, &QAction::triggered, m_filtered.get(),
            &FilteredChats::createFromDialog);
    mainWindow.menus.mnuCreateChat->setEnabled(true);
    // The filter button may be absent; the menu item still creates a filtered chat.
    if (auto* chatFilter = mainWindow.toolBars.TBToolbar2->findChild<QToolButton*>(
            QStringLiteral("btChatFilter"))) {
        connect(chatFilter, &QToolButton::clicked, m_filtered.get(),
                &FilteredChats::createFromDialog);
        chatFilter->setEnabled(true);
    }
    QPushButton* windowsButton = mainWindow.btWindows;
    connect(windowsButton, &QPushButton::clicked, this,
            [this, windowsButton] { showWindowsMenu(windowsButton); });
    windowsButton->setEnabled(true);
}

void MainChat::setChatFont(const QFont& font, const QColor& color)
{
    m_font = font;
    m_color = color;
    // Font and colour are kept for windows made later, then applied to the main chat, the filtered
    // windows and the live board panes.
    QList<TfrmChat*> windows = m_filtered->windows();
    windows.prepend(m_frmChat);
    for (const QPointer<TfrmChat>& pane : m_boardPanes) {
        if (pane)
            windows.append(pane);
    }
    for (TfrmChat* window : windows) {
        window->setChatFont(font);
        window->setChatColor(color);
    }
}

void MainChat::applyOptions(const GeneralOptions& options)
{
    m_frmChat->setPopUpOnTells(options.popUpTells);
    m_frmChat->setPopUpOnSays(options.popUpSays);
    m_frmChat->setIncludeShouts(options.includeShouts);
    m_frmChat->setIncludeChannelTells(options.includeChannelTells);
    m_frmChat->setEcho(options.echo);
    m_notifier.enabled = options.desktopNotifications;
}

void MainChat::applySettings(const MainSettingsRecord& record)
{
    // The same choices applyOptions takes from the options dialog, here read from the record.
    m_frmChat->setIncludeShouts(record.includeShoutsNew);
    m_frmChat->setIncludeChannelTells(record.includeChannelTellsNew);
    m_frmChat->setPopUpOnTells(record.popupTells);
    m_frmChat->setPopUpOnSays(record.popupSays);
    m_frmChat->setEcho(record.chatEcho);
    m_frmChat->setStayOnTop(record.chatStayOnTop);
    // Focus-follows-mouse is turned off whenever boards are in separate windows.
    m_frmChat->setFocusFollowsMouseOff(record.boardsSeperated);
    // chat1 is the place without the boards view and chat2 the place with it, indexed by
    // m_boardsViewShown.
    m_viewBounds = {record.chat1, record.chat2};
    placeMainChat(m_viewBounds[m_boardsViewShown]);
    if (record.chatVisible)
        showMainChat();
}

void MainChat::collectSettings(MainSettingsRecord& record) const
{
    const ChatWindowRouting& routing = m_frmChat->routing();
    record.includeShoutsNew = routing.includeShouts;
    record.includeChannelTellsNew = routing.includeChannelTells;
    record.popupTells = routing.popUpOnTells;
    record.popupSays = routing.popUpOnSays;
    record.chatEcho = m_frmChat->echo();
    record.chatStayOnTop = m_frmChat->stayOnTop();
    // The shown view's place is taken from the window now; the other view's comes from the last
    // switch.
    const std::array<MainSettings::Bounds, 2> bounds = viewBounds();
    record.chat1 = bounds[0];
    record.chat2 = bounds[1];
}

std::array<MainSettings::Bounds, 2> MainChat::viewBounds() const
{
    std::array<MainSettings::Bounds, 2> bounds = m_viewBounds;
    const QRect shown = m_frmChat->geometry();
    // Right and bottom are exclusive: a window at left 100 with width 400 is stored with right
    // 500.
    bounds[m_boardsViewShown] = {shown.left(), shown.top(), shown.left() + shown.width(),
                                 shown.top() + shown.height()};
    return bounds;
}

void MainChat::placeMainChat(const MainSettings::Bounds& bounds)
{
    // A rect without positive width and height leaves the window where it is.
    if (bounds.right > bounds.left && bounds.bottom > bounds.top)
        ScreenAreas::placeStored(*m_frmChat, bounds.left, bounds.top,
                                 qint64(bounds.right) - bounds.left,
                                 qint64(bounds.bottom) - bounds.top);
}

void MainChat::loadAliases(const SettingsFile& shared)
{
    m_frmChat->setAliases(ChatAliases::load(shared));
}

void MainChat::storeAliases(SettingsFile& shared) const
{
    m_frmChat->aliases().store(shared);
}

void MainChat::showMainChat()
{
    m_frmChat->show();
    m_frmChat->raise();
    m_frmChat->activateWindow();
}

void MainChat::setBoardsViewShown(bool shown)
{
    m_frmChat->setBoardsViewShown(shown);
    // The window is told every time; the stored places only swap on a real change.
    if (shown == m_boardsViewShown)
        return;
    // The place of the view being left is saved before the other view's place is used.
    m_viewBounds = viewBounds();
    m_boardsViewShown = shown;
    placeMainChat(m_viewBounds[shown]);
}

void MainChat::protocolChosen(ChatComposer::Protocol protocol)
{
    m_frmChat->setProtocol(protocol);
    // Board panes that still exist follow the protocol as well.
    for (const QPointer<TfrmChat>& pane : m_boardPanes) {
        if (pane)
            pane->setProtocol(protocol);
    }
}

void MainChat::sessionEnded()
{
    m_frmChat->hide();
}

void MainChat::sessionStarting()
{
    m_frmChat->memOut->clearPane();
}

/*
 * Builds the main window's menu bar, creating each QAction and storing it in a MainMenus field for
 * the parts of the window that use it. Items made through later start disabled, and the classes
 * that handle them enable them and connect their own slots. Items made through item start enabled.
 * The Display tab items, the Game items and three Help items carry an integer in their action
 * data.
 */
#include "shell/MainMenus.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// An empty shortcut, the default, leaves the item without one.
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {},
              bool enabled = true)
{
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    action->setEnabled(enabled);
    return action;
}

// An item whose window or behaviour comes with a later part of the program.
QAction* later(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {})
{
    return item(menu, caption, shortcut, false);
}

// Returns the same action, so it can wrap another call such as later(...).
QAction* checkable(QAction* action)
{
    action->setCheckable(true);
    return action;
}

// One Game menu entry: its caption, its shortcut (possibly empty) and the tag stored as its action
// data.
struct GameItem
{
    const char* caption;
    QKeyCombination shortcut;
    int tag;
};

} // namespace

void MainMenus::build(QMenuBar* bar)
{
    // The load, save, export and both autosave items start disabled; MainGameFiles enables and
    // connects them.
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    mnuConnect = later(file, QStringLiteral("&Connect"));
    mnuDisconnect = later(file, QStringLiteral("&Disconnect"));
    mnuPracticeOffline = item(file, QStringLiteral("Practice &Offline"));
    file->addSeparator();
    mnuLoad = later(file, QStringLiteral("&Load"));
    mnuSave = later(file, QStringLiteral("&Save"));
    mnuExportPGN = later(file, QStringLiteral("&Export PGN"));
    QMenu* autoSave = file->addMenu(QStringLiteral("&AutoSave"));
    mnuAutoSaveQL = checkable(later(autoSave, QStringLiteral("Quodlin Format")));
    mnuAutoSavePGN = checkable(later(autoSave, QStringLiteral("PGN Format")));
    mnuLogging = checkable(later(file, QStringLiteral("Lo&gging")));
    file->addSeparator();
    mnuExit = item(file, QStringLiteral("E&xit"));

    QMenu* display = bar->addMenu(QStringLiteral("&Display"));
    // Each Display item's data is its position, 0 to 4, in the order listed here.
    const std::array<std::pair<const char*, QKeyCombination>, 5> tabs{{
        {"&Terminal", Qt::CTRL | Qt::Key_T},
        {"&Boards", Qt::CTRL | Qt::Key_B},
        {"&Sought", Qt::CTRL | Qt::Key_S},
        {"&Who", Qt::CTRL | Qt::Key_W},
        {"&Games", Qt::CTRL | Qt::Key_G},
    }};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        mnuDisplayTab[i] = item(display, QLatin1String(tabs[i].first), tabs[i].second);
        mnuDisplayTab[i]->setData(int(i));
    }
    display->addSeparator();
    mnuHideToolBar = checkable(item(display, QStringLiteral("&Hide Tool Bar")));
    mnuHideGameBar = checkable(item(display, QStringLiteral("Hide Ga&me Bar")));
    display->addSeparator();
    mnuDisplayChat = later(display, QStringLiteral("&Chat"), Qt::Key_F7);

    QMenu* actions = bar->addMenu(QStringLiteral("&Actions"));
    mnuAccept = later(actions, QStringLiteral("&Accept"), Qt::Key_F2);
    mnuDecline = later(actions, QStringLiteral("&Decline"), Qt::Key_F3);
    mnuSeek = later(actions, QStringLiteral("See&k"), Qt::Key_F6);
    mnuClearMessages = later(actions, QStringLiteral("&Clear Messages"));

    QMenu* settings = bar->addMenu(QStringLiteral("&Settings"));
    mnuOpen = checkable(later(settings, QStringLiteral("O&pen"), Qt::CTRL | Qt::Key_O));
    mnuSilence = checkable(later(settings, QStringLiteral("S&ilence"), Qt::CTRL | Qt::Key_I));
    settings->addSeparator();
    mnuGeneral = later(settings, QStringLiteral("&General"), Qt::Key_F11);
    mnuBoardProperties = later(settings, QStringLiteral("&Boards"), Qt::Key_F12);
    mnuSounds = later(settings, QStringLiteral("&Sounds"));
    // Lists, Commands, Sounds and Sought Graph start disabled; MainLists and MainSounds enable and
    // connect them.
    mnuLists = later(settings, QStringLiteral("&Lists"));
    mnuMouseActions = later(settings, QStringLiteral("&Mouse Actions"));
    mnuCommands = later(settings, QStringLiteral("&Commands"));
    mnuChatAliases = later(settings, QStringLiteral("Chat &Aliases"));
    mnuSoughtGraph = later(settings, QStringLiteral("S&ought Graph"));
    settings->addSeparator();
    mnuBoardsSeparate = checkable(later(settings, QStringLiteral("Boards in Separate &Windows")));
    mnuCreateChat = later(settings, QStringLiteral("Create Chat Window"));

    QMenu* game = bar->addMenu(QStringLiteral("&Game"));
    // The tag is not the position. Entries fill mnuGame in this order, but each carries its own
    // tag, so R&evert at position 8 carries 23.
    const std::array<GameItem, GameItemCount> gameItems{{
        {"Sa&y", Qt::CTRL | Qt::Key_Y, 0},
        {"&Kibitz", Qt::CTRL | Qt::Key_K, 1},
        {"&Whisper", {}, 2},
        {"&Draw", {}, 3},
        {"&Resign", {}, 4},
        {"Abort/&Close", QKeyCombination(Qt::Key_F10), 5},
        {"Auto&flag", {}, 6},
        {"&Back", Qt::SHIFT | Qt::Key_Delete, 7},
        {"R&evert", {}, 23},
        {"&Forward", Qt::SHIFT | Qt::Key_Insert, 16},
        {"F&ast Forward", {}, 17},
        {"&Pause", {}, 8},
        {"&Reverse", {}, 18},
        {"&Observers", {}, 11},
        {"Pro&motion", Qt::CTRL | Qt::Key_M, 20},
    }};
    for (std::size_t i = 0; i < gameItems.size(); ++i) {
        mnuGame[i] = later(game, QLatin1String(gameItems[i].caption), gameItems[i].shortcut);
        mnuGame[i]->setData(gameItems[i].tag);
    }
    // mnuAutoflag is the same action as mnuGame[6], the Auto&flag entry, made checkable;
    // reordering the list above would change which item it is.
    mnuAutoflag = checkable(mnuGame[6]);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    mnuContents = item(help, QStringLiteral("&Contents"), Qt::Key_F1);
    help->addSeparator();
    mnuWebPage = item(help, QStringLiteral("&Web Page"));
    // The three Help links differ only in their data values.
    mnuWebPage->setData(2);
    mnuFicsServer = item(help, QStringLiteral("&FICS Server"));
    mnuFicsServer->setData(0);
    mnuIccServer = item(help, QStringLiteral("&ICC Server"));
    mnuIccServer->setData(1);
    help->addSeparator();
    mnuAbout = item(help, QStringLiteral("&About"));

    // The last menu, holding a single enabled item.
    QMenu* features = bar->addMenu(QStringLiteral("Tolvaris Features"));
    mnuFeatures = item(features, QStringLiteral("Features..."));
}

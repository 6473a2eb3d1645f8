/*
 * Builds the main window's two tool bars, a bar of command buttons and a bar of info buttons led
 * by the target label, and saves or restores where the user docked them. build creates every bar,
 * button and label it stores in the members, so it must run before setShown, the position calls or
 * any use of those pointers. Positions go through QMainWindow's saveState and restoreState. The
 * state is kept as hex text under one key of the settings file and tagged with PositionVersion.
 */
#include "shell/MainToolBars.h"

#include "settings/SettingsFile.h"
#include "widgets/ControlHint.h"

#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString StateKey = QStringLiteral("State");
// This number is passed to both saveState and restoreState. restoreState refuses a state saved
// under a different number and leaves the layout as it is, so raising it drops every stored
// layout.
constexpr int PositionVersion = 1;

// The object name matters because QMainWindow::saveState identifies each tool bar by it. Renaming
// a bar loses its stored position.
QToolBar* toolBar(QMainWindow* window, const QString& name, const QString& title)
{
    auto* bar = new QToolBar(title, window);
    bar->setObjectName(name);
    // The bottom area is left out, so a bar can be docked at the top, left or right, or floated.
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::LeftToolBarArea | Qt::RightToolBarArea);
    bar->setFloatable(true);
    bar->setMovable(true);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Both bars start in the top area; loadPositions can move them afterwards.
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

// Buttons of later parts of the program are present and disabled.
QToolButton* button(QToolBar* bar, const QString& name, const QString& caption,
                    const QString& hint, bool toggle)
{
    auto* created = new QToolButton(bar);
    created->setObjectName(name);
    created->setText(caption);
    created->setCheckable(toggle);
    created->setEnabled(false);
    created->setAutoRaise(true);
    // An empty hint leaves the button without one, as for btChat and the info buttons.
    if (!hint.isEmpty())
        ControlHint::apply(created, hint);
    bar->addWidget(created);
    return created;
}

} // namespace

void MainToolBars::build(QMainWindow* window)
{
    TBToolbar1 = toolBar(window, QStringLiteral("TBToolbar1"),
                         QStringLiteral("Tolvaris Command Buttons"));
    // Only spdConnect, spdOpen and spdSilence are checkable. applySettings and collectSettings set
    // and read the checked state of spdOpen and spdSilence.
    spdConnect = button(TBToolbar1, QStringLiteral("spdConnect"), QStringLiteral("Connect"),
                        QStringLiteral("Connect|Connects or disconnects from server"), true);
    spdOpen = button(TBToolbar1, QStringLiteral("spdOpen"), QStringLiteral("Open"),
                     QStringLiteral("Open|Toggles availability for games."), true);
    spdSilence = button(TBToolbar1, QStringLiteral("spdSilence"), QStringLiteral("Silence"),
                        QStringLiteral("Silence|Toggles hearing of server-wide messages."), true);
    btChat = button(TBToolbar1, QStringLiteral("btChat"), QStringLiteral("Chat"), QString(),
                    false);
    spdSeek = button(TBToolbar1, QStringLiteral("spdSeek"), QStringLiteral("Match"),
                     QStringLiteral("Match|Challenges a player to a game."), false);
    spdAccept = button(TBToolbar1, QStringLiteral("spdAccept"), QStringLiteral("Accept"),
                       QStringLiteral("Accept|Accepts an offer."), false);
    spdDecline = button(TBToolbar1, QStringLiteral("spdDecline"), QStringLiteral("Decline"),
                        QStringLiteral("Decline|Declines last offer."), false);

    TBToolbar2 =
        toolBar(window, QStringLiteral("TBToolbar2"), QStringLiteral("Tolvaris Info Buttons"));
    laTarget = new QLabel(TBToolbar2);
    laTarget->setObjectName(QStringLiteral("laTarget"));
    // The minimum width and frame keep the label visible as a box even while it holds no target.
    laTarget->setMinimumWidth(90);
    laTarget->setFrameShape(QFrame::StyledPanel);
    laTarget->setContentsMargins(4, 0, 4, 0);
    TBToolbar2->addWidget(laTarget);
    // The info buttons are not kept in members. Their object names are "bt" plus the caption
    // without spaces: "Chat Filter" gives btChatFilter and "All Info" gives btAllInfo.
    for (const char* caption :
         {"Variables", "Chat Filter", "Journal", "History", "Stored", "All Info"})
        button(TBToolbar2, QStringLiteral("bt") + QString::fromLatin1(caption).remove(u' '),
               QLatin1String(caption), QString(), false);
}

void MainToolBars::setShown(bool shown) const
{
    // Both bars are hidden or shown together; applySettings calls this only with false.
    TBToolbar1->setVisible(shown);
    TBToolbar2->setVisible(shown);
}

void MainToolBars::loadPositions(QMainWindow* window, const SettingsFile& file) const
{
    // When readString yields the empty default, fromHex gives an empty array, restoreState is
    // skipped and the bars stay where build put them.
    const QByteArray state =
        QByteArray::fromHex(file.readString(PositionSection, StateKey, QString()).toLatin1());
    if (!state.isEmpty())
        window->restoreState(state, PositionVersion);
}

void MainToolBars::storePositions(const QMainWindow* window, SettingsFile& file) const
{
    // saveState covers the window's tool bars and docks together; its bytes are written as hex
    // text so they fit a string value.
    file.writeString(PositionSection, StateKey,
                     QString::fromLatin1(window->saveState(PositionVersion).toHex()));
}

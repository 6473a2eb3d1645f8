/*
 * Ties the editable list of mouse actions to popup menus and to the command sender. serveMenu
 * binds a menu's fixed action items to the list. Each time the menu is about to show, fill
 * relabels and checks the items for the picked handle. Choosing an item asks the list what to run,
 * and run sends it. edit opens the editor on the list and stores what is accepted.
 */
#include "shell/MouseActionsController.h"

#include "chat/ui/TfrmMouseActions.h"
#include "session/CommandSender.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsWriteError.h"
#include "shell/TfrmMainChess.h"

#include <QAction>
#include <QMenu>

MouseActionsController::MouseActionsController(TfrmMainChess& window, CommandSender& commands)
    : QObject(&window), m_window(window), m_commands(commands)
{
}

void MouseActionsController::load()
{
    m_actions.load(m_window.settingsFile());
}

void MouseActionsController::serveMenu(QMenu* menu, const QList<QAction*>& items,
                                       std::function<QString()> pickedHandle)
{
    connect(menu, &QMenu::aboutToShow, this,
            [this, menu, items, pickedHandle] { fill(menu, items, pickedHandle()); });
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Each item's index is captured by value, so item i always runs entry i of the list.
        connect(items.at(i), &QAction::triggered, this, [this, i, pickedHandle] {
            run(m_actions.choose(int(i), pickedHandle()));
        });
    }
}

void MouseActionsController::fill(QMenu* menu, const QList<QAction*>& items,
                                  const QString& handle)
{
    const QList<TMouseAction>& entries = m_actions.entries();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QAction* item = items.at(i);
        // Items beyond the number of entries are hidden. With 3 entries, items 0 to 2 show and
        // every later item is hidden.
        const bool used = i < entries.size();
        item->setVisible(used);
        if (!used)
            continue;
        item->setText(m_actions.caption(int(i), handle));
        item->setCheckable(true);
        item->setChecked(i == m_actions.current());
        if (i == m_actions.current())
            menu->setDefaultAction(item);
    }
}

void MouseActionsController::run(const TMouseActions::Run& run)
{
    switch (run.kind) {
    case TMouseActions::Run::Kind::Nothing:
        return;
    case TMouseActions::Run::Kind::Send:
        m_commands.sendCommand(run.command);
        m_window.focusCommandInput();
        return;
    case TMouseActions::Run::Kind::AskMatch: {
        // Without a match-options callback, a match request does nothing.
        if (!m_matchOptions)
            return;
        const QString options = m_matchOptions(run.command);
        // An empty answer means the dialog was cancelled, so nothing is sent; the focus still
        // returns to the input.
        if (!options.isEmpty())
            m_commands.sendCommand(run.command + u' ' + options);
        m_window.focusCommandInput();
        return;
    }
    }
}

void MouseActionsController::edit()
{
    TfrmMouseActions dialog(m_actions.entries(), &m_window);
    if (dialog.exec() != QDialog::Accepted) {
        // On cancel, the list is reloaded from the settings file.
        load();
        return;
    }
    m_actions.setEntries(dialog.entries());
    // The store goes through a copy of the window's settings file. On a failed write the error is
    // reported, and the accepted list stays in memory.
    SettingsFile settings(m_window.settingsFile());
    try {
        m_actions.store(settings);
    } catch (const SettingsWriteError& error) {
        m_window.reportWriteFailure(error);
    }
}

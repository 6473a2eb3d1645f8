/*
 * Owns the sound settings and the player that uses them, routes the player's notes into the
 * session log, and runs the Sounds dialog from its menu item.
 */
#include "shell/MainSounds.h"

#include "chat/ui/SoundPlayer.h"
#include "chat/ui/TfrmSounds.h"
#include "settings/SettingsWriteError.h"
#include "shell/MainBoards.h"
#include "shell/MainSession.h"
#include "shell/TfrmMainChess.h"

#include <QAction>

MainSounds::MainSounds(const QString& programDirectory, QObject* parent)
    : QObject(parent), m_player(new SoundPlayer(m_settings, programDirectory, this))
{
}

MainSounds::~MainSounds() = default;

void MainSounds::connectTo(TfrmMainChess& window)
{
    // Notes are written as Latin-1 lines ending in CRLF, only while the session log is open. The
    // window is captured by reference, so it must outlive the player.
    m_player->setLog([&window](const QString& note) {
        SessionLog& log = window.session().sessionLog();
        if (log.isOpen())
            log.write(note.toLatin1() + "\r\n");
    });
    connect(window.menus.mnuSounds, &QAction::triggered, this,
            [this, &window] { openDialog(window); });
    window.menus.mnuSounds->setEnabled(true);
}

void MainSounds::openDialog(TfrmMainChess& window)
{
    TfrmSounds dialog(m_settings, *m_player, &window);
    const int answer = dialog.exec();
    // The player forgets its files each time the dialog closes, whether it was accepted or not.
    m_player->forgetFiles();
    if (answer != QDialog::Accepted) {
        // The dialog changed the settings in place.
        m_settings.load(window.settingsFile());
        return;
    }
    // On acceptance the boards take the new switches before the settings are stored. A write
    // failure is reported through the window instead of being thrown further.
    try {
        window.boards().applySoundSwitches();
        SettingsFile file = window.settingsFile();
        m_settings.store(file);
    } catch (const SettingsWriteError& error) {
        window.reportWriteFailure(error);
    }
}

/*
 * Connects the File menu's load, save, PGN export and PGN autosave items to handlers that read and
 * write the active board's game, and saves a finished game automatically in whichever formats are
 * checked. Every save path first turns the game's move list into Style12Record values through
 * recordsOf, then hands them to QlGameFile or PgnExport. Loading runs the other way, from
 * QlGameFile::load into the board manager. activeGame gates manual saving and export: with no
 * active board or an empty move list, nothing is asked or written.
 */
#include "shell/MainGameFiles.h"

#include "chat/ui/TerminalView.h"
#include "games/AutoSaveName.h"
#include "games/BoardGame.h"
#include "games/BoardManager.h"
#include "games/ManagedBoard.h"
#include "games/PgnExport.h"
#include "games/QlGameFile.h"
#include "shell/MainBoards.h"
#include "shell/TfrmMainChess.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString QlFilter = QStringLiteral("Quodlin Files (*.ql)");
const QString PgnFilter = QStringLiteral("PGN Files (*.pgn)");

// Adds the extension only when the chosen name has none: "game" becomes "game.ql", while
// "game.txt" keeps its own suffix and is written under that name.
QString withExtension(QString path, const QString& extension)
{
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + extension;
    return path;
}

} // namespace

// MainMenus builds these items disabled and this constructor enables them, so the menus must exist
// first. The QL autosave item gets no handler: it is checkable, and gameFinished reads its state.
MainGameFiles::MainGameFiles(TfrmMainChess& window) : QObject(&window), m_window(window)
{
    MainMenus& menus = window.menus;
    for (QAction* item : {menus.mnuLoad, menus.mnuSave, menus.mnuExportPGN, menus.mnuAutoSaveQL,
                          menus.mnuAutoSavePGN})
        item->setEnabled(true);
    connect(menus.mnuLoad, &QAction::triggered, this, &MainGameFiles::load);
    connect(menus.mnuSave, &QAction::triggered, this, &MainGameFiles::save);
    connect(menus.mnuExportPGN, &QAction::triggered, this, &MainGameFiles::exportPgn);
    // Unchecking needs no file; checking asks for the file first and stays unchecked on cancel.
    connect(menus.mnuAutoSavePGN, &QAction::triggered, this, &MainGameFiles::choosePgnFile);
}

// Takes the record kept with each move-list item, in list order. An empty move list gives an empty
// list, which gameFinished treats as nothing to save.
QList<Style12Record> MainGameFiles::recordsOf(const BoardGame& game)
{
    QList<Style12Record> records;
    for (const MoveList::Item& item : game.moveList().items())
        records.append(item.record);
    return records;
}

// Null when there is no active board or its game has no moves, so save and export return without
// opening a dialog.
const BoardGame* MainGameFiles::activeGame() const
{
    ManagedBoard* board = m_window.boards().manager().activeBoard();
    if (!board || board->game().moveList().isEmpty())
        return nullptr;
    return &board->game();
}

// Builds a suggested name such as White_Black.ql: each player's name from the current record
// passes through AutoSaveName::safeHandle, and the two are joined by an underscore.
QString MainGameFiles::proposedName(const BoardGame& game, const QString& extension) const
{
    const Style12Record& current = game.current();
    return AutoSaveName::safeHandle(current.WhiteName.value()) + u'_' +
           AutoSaveName::safeHandle(current.BlackName.value()) + u'.' + extension;
}

void MainGameFiles::load()
{
    // An empty path means the dialog was cancelled.
    const QString path = QFileDialog::getOpenFileName(&m_window, QString(), QString(), QlFilter);
    if (!path.isEmpty())
        loadGameFile(path);
}

void MainGameFiles::loadGameFile(const QString& path)
{
    // A read error stops here, before the board manager is touched; the message names the path as
    // given.
    const QlGameFile::Loaded loaded = QlGameFile::load(path);
    if (!loaded.error.isEmpty()) {
        QMessageBox::warning(&m_window, QString(),
                             QStringLiteral("%1 could not be loaded: %2").arg(path, loaded.error));
        return;
    }
    // When the manager refuses the records, no notes about cut or repaired data are shown.
    if (!m_window.boards().manager().LoadGameFile(loaded.records))
        return;
    // Both notes go into one message box, one per line, and only after a successful load.
    QStringList notes;
    if (loaded.ignoredBytes > 0)
        notes << QStringLiteral("The file ends in a cut record: %1 bytes after the last whole "
                                "record were ignored.")
                     .arg(loaded.ignoredBytes);
    if (loaded.repairedRecords > 0)
        notes << QStringLiteral("%1 records held values out of range and were repaired.")
                     .arg(loaded.repairedRecords);
    if (!notes.isEmpty())
        QMessageBox::warning(&m_window, QString(), notes.join(u'\n'));
}

void MainGameFiles::save()
{
    const BoardGame* game = activeGame();
    if (!game)
        return;
    // Unlike the PGN export, this dialog keeps its own overwrite question.
    const QString path = QFileDialog::getSaveFileName(&m_window, QString(),
                                                      proposedName(*game, "ql"), QlFilter);
    if (path.isEmpty())
        return;
    // The extension is added after the dialog returns, so "game" is saved as "game.ql".
    const QString file = withExtension(path, "ql");
    QString error;
    if (!QlGameFile::save(recordsOf(*game), file, &error))
        showWriteFailure(file, error);
}

void MainGameFiles::exportPgn()
{
    const BoardGame* game = activeGame();
    if (!game)
        return;
    // An existing file is asked about below: the dialog's own question would offer to
    // replace it, and the game would be added to its end all the same.
    const QString path = QFileDialog::getSaveFileName(&m_window, QString(),
                                                      proposedName(*game, "pgn"), PgnFilter,
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty())
        exportPgnTo(withExtension(path, "pgn"));
}

// The active game is looked up again, so nothing is written if the active board has lost its moves
// in the meantime.
void MainGameFiles::exportPgnTo(const QString& path)
{
    const BoardGame* game = activeGame();
    if (!game)
        return;
    bool replace = false;
    // Only an existing file raises the question; a new path takes the append branch with replace
    // left false.
    if (QFileInfo::exists(path)) {
        QMessageBox question(QMessageBox::Question, ExportCaption,
                             QStringLiteral("%1 already exists.\nAdd this game to the games it "
                                            "holds, or replace the file with this game alone?")
                                 .arg(QDir::toNativeSeparators(path)),
                             QMessageBox::NoButton, &m_window);
        QPushButton* append = question.addButton(QStringLiteral("&Append"),
                                                 QMessageBox::AcceptRole);
        QPushButton* replaceButton = question.addButton(QStringLiteral("&Replace"),
                                                        QMessageBox::DestructiveRole);
        question.addButton(QMessageBox::Cancel);
        // Append is the default, so pressing Enter keeps the games already in the file.
        question.setDefaultButton(append);
        question.exec();
        // Any answer other than Append or Replace, including Cancel or Escape, returns without
        // writing.
        if (question.clickedButton() != append && question.clickedButton() != replaceButton)
            return;
        replace = question.clickedButton() == replaceButton;
    }
    const QList<Style12Record> records = recordsOf(*game);
    QString error;
    // Both writers get the same records, result and today's date; only the treatment of the
    // existing file differs.
    const bool written =
        replace ? PgnExport::replace(path, records, game->GameResult(), QDate::currentDate(), &error)
                : PgnExport::append(path, records, game->GameResult(), QDate::currentDate(), &error);
    if (!written)
        showWriteFailure(path, error);
}

void MainGameFiles::showWriteFailure(const QString& path, const QString& error)
{
    QMessageBox::warning(&m_window, QString(),
                         QStringLiteral("The game could not be written to %1: %2")
                             .arg(QDir::toNativeSeparators(path), error));
}

// Qt has already toggled the checkable item before this runs. Unchecking keeps the last chosen
// file in the record.
void MainGameFiles::choosePgnFile(bool checked)
{
    if (!checked)
        return;
    // Holds the item unchecked while the dialog is open. setChecked does not emit triggered, so
    // this handler is not called again.
    m_window.menus.mnuAutoSavePGN->setChecked(false);
    // Overwrite is not confirmed because the autosave adds each game to the end of this file.
    const QString path = QFileDialog::getSaveFileName(
        &m_window, QString(), QStringLiteral("Autosave.pgn"), PgnFilter, nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    // The file is kept in the settings record, and gameFinished reads it at every game's end.
    m_window.m_record.pgnFile = withExtension(path, "pgn");
    m_window.menus.mnuAutoSavePGN->setChecked(true);
}

// The two formats are saved independently: a failed QL save is reported, and the PGN append still
// runs.
void MainGameFiles::gameFinished(const BoardGame& game)
{
    const QList<Style12Record> records = recordsOf(game);
    if (records.isEmpty())
        return;
    const Style12Record& current = game.current();
    QString error;
    if (m_window.menus.mnuAutoSaveQL->isChecked()) {
        // The QL file name comes from AutoSaveName::ownFormat, using the current date and time and
        // both players' names.
        const QString name = AutoSaveName::ownFormat(QDateTime::currentDateTime(),
                                                     current.WhiteName.value(),
                                                     current.BlackName.value());
        if (!QlGameFile::save(records, name, &error))
            report(QStringLiteral("The game could not be saved to %1: %2").arg(name, error));
    }
    if (m_window.menus.mnuAutoSavePGN->isChecked()) {
        // Every game is appended to the one file picked in choosePgnFile.
        const QString file = m_window.m_record.pgnFile;
        if (!PgnExport::append(file, records, game.GameResult(), QDate::currentDate(), &error))
            report(QStringLiteral("The game could not be added to %1: %2").arg(file, error));
    }
}

// The text goes to the terminal as a notification line instead of a message box, so the game's end
// does not wait on a dialog.
void MainGameFiles::report(const QString& text)
{
    m_window.memTerminal->appendLine(text, TextKind::Notifications);
}

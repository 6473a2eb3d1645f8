/*
 * Checks how MainGameFiles exports PGN to a path that has already been chosen, using a
 * LoggedInWindow session whose active board holds a game loaded from a .ql file. init builds a
 * fresh session for each test and saves and loads that game, and cleanup destroys the session, so
 * no window or file carries over from one test to the next. A test that expects a message box
 * registers the answer with answerNextModal before calling exportPgnTo. It then reads the target
 * file back to see which bytes were kept and how many exported games were added.
 */
#include "games/QlGameFile.h"
#include "games/Style12Record.h"
#include "shell/MainGameFiles.h"
#include "shell/TfrmMainChess.h"

#include "support/ModalAnswer.h"
#include "support/Style12Lines.h"
#include "support/ui/LoggedInWindow.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <memory>

namespace {

// Bytes put in the target before export. Append must leave them at the start of the file, and
// their Event tag differs from the "ICS Game" tag the export writes, so old and new games are
// counted apart.
const QByteArray OldGames = "\n[Event \"Old game\"]\n\n1. d4 *\n";

// A file that cannot be opened reads as an empty array, so a missing file counts as holding no
// games instead of stopping the test.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// "&Export PGN" and "&Save" once the user has chosen a file: what happens to a file that
// exists, and what a failed write tells.
class MainGameFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void existingFileIsAskedAbout_data();
    void existingFileIsAskedAbout();
    void newFileIsWrittenWithoutAQuestion();
    void failedWriteNamesTheFile();

private:
    // Goes through the session's window on each call, so it is usable only between init and
    // cleanup.
    MainGameFiles& gameFiles() { return m_session->window().gameFiles(); }

    std::unique_ptr<LoggedInWindow> m_session;
};

void MainGameFilesTest::init()
{
    m_session = std::make_unique<LoggedInWindow>();
    QVERIFY(m_session->isReady());
    QVERIFY(m_session->startWindow(QSize(1000, 760)));
    // A loaded game on the active board: the start, 1. e4 and 1... e5.
    QList<Style12Record> records;
    // Plies 0 to 2 inclusive give three records: the start position and the positions after each
    // of the two moves.
    for (int ply = 0; ply <= 2; ++ply)
        records << Style12Line::openingPly(ply, 40, 0).record();
    const QString path = m_session->filePath(QStringLiteral("alice_bob.ql"));
    QString error;
    // A failed save stops init with the error text before any game is loaded.
    QVERIFY2(QlGameFile::save(records, path, &error), qPrintable(error));
    // The loaded game is the one the export writes, which newFileIsWrittenWithoutAQuestion finds
    // as "1. e4 e5".
    gameFiles().loadGameFile(path);
}

void MainGameFilesTest::cleanup()
{
    m_session.reset();
}

void MainGameFilesTest::existingFileIsAskedAbout_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("keepsOldGames");
    QTest::addColumn<int>("newGames");
    // The answer is matched against the button text including its mnemonic ampersand; Cancel must
    // leave the old bytes in place and add no "ICS Game" tag.
    QTest::newRow("append adds the game after the old ones") << "&Append" << true << 1;
    QTest::newRow("replace leaves the game alone") << "&Replace" << false << 1;
    QTest::newRow("cancel leaves the file as it was") << "Cancel" << true << 0;
}

void MainGameFilesTest::existingFileIsAskedAbout()
{
    QFETCH(QString, answer);
    QFETCH(bool, keepsOldGames);
    QFETCH(int, newGames);
    const QString path = m_session->filePath(QStringLiteral("games.pgn"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(OldGames);
    file.close();

    QString question;
    QStringList offered;
    // Registered before the export because the box is modal and holds exportPgnTo until a button
    // is clicked; every button's text is recorded and the one equal to answer is clicked.
    answerNextModal(this, [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        question = box->text();
        for (QAbstractButton* button : box->buttons()) {
            offered << button->text();
            if (button->text() == answer)
                button->click();
        }
    });
    gameFiles().exportPgnTo(path);
    // The question must name the path it asks about, whatever the answer.
    QVERIFY2(question.contains(path), qPrintable(question));
    QVERIFY2(offered.contains(QStringLiteral("&Append")) &&
                 offered.contains(QStringLiteral("&Replace")),
             qPrintable(offered.join(u',')));
    const QByteArray written = contentsOf(path);
    QCOMPARE(written.startsWith(OldGames), keepsOldGames);
    QCOMPARE(written.count("[Event \"ICS Game\"]"), newGames);
}

void MainGameFilesTest::newFileIsWrittenWithoutAQuestion()
{
    const QString path = m_session->filePath(QStringLiteral("new.pgn"));
    gameFiles().exportPgnTo(path);
    const QByteArray written = contentsOf(path);
    QCOMPARE(written.count("[Event \"ICS Game\"]"), 1);
    QVERIFY(written.contains("1. e4 e5"));
}

void MainGameFilesTest::failedWriteNamesTheFile()
{
    // The folder does not exist, so the write cannot succeed and the error box must name the full
    // path.
    const QString path = m_session->filePath(QStringLiteral("no such folder/games.pgn"));
    QString told;
    answerNextModal(this, [&told](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A modal that is not a QMessageBox leaves told empty, which fails the check below, and is
        // still closed so the export returns.
        told = box ? box->text() : QString();
        modal->close();
    });
    gameFiles().exportPgnTo(path);
    QVERIFY2(told.contains(path), qPrintable(told));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(MainGameFilesTest)
#include "MainGameFilesTest.moc"

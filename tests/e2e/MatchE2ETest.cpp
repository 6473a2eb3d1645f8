/*
 * Drives the tool bar's Match button end to end against a fake FICS server, once per data row.
 * Each row logs a fresh window in as its handle, and an answer is armed for the next modal before
 * the button is clicked, so it is ready when the Match dialog opens. The answer checks the
 * dialog's rated choice against the row, names bob and presses OK. The test then waits for the
 * exact command line the server receives.
 */
#include "lists/ui/TfrmMatch.h"
#include "shell/TfrmMainChess.h"

#include "ficsim/FakeFicsServer.h"
#include "support/ModalAnswer.h"
#include "support/ui/LoggedInWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// The tool bar's Match: a challenge of the player the user names, rated only for
// those who may play rated games.
class MatchE2ETest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toolBarMatchChallengesANamedPlayer_data();
    void toolBarMatchChallengesANamedPlayer();
};

void MatchE2ETest::toolBarMatchChallengesANamedPlayer_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("mayPlayRated");
    QTest::addColumn<QByteArray>("sent");
    // The command's last letter follows mayPlayRated: the registered player sends "r" and the
    // guest sends "u".
    QTest::newRow("registered player") << "alice"
                                       << "alicepw" << true << QByteArray("Match bob 2 12 r");
    QTest::newRow("guest") << "guest"
                           << "" << false << QByteArray("Match bob 2 12 u");
}

void MatchE2ETest::toolBarMatchChallengesANamedPlayer()
{
    QFETCH(QString, handle);
    QFETCH(QString, password);
    QFETCH(bool, mayPlayRated);
    QFETCH(QByteArray, sent);
    LoggedInWindow session;
    QVERIFY(session.logIn(handle, password));
    // The button is the spdSeek field as it stands; the checks pin it to the Match caption and
    // tooltip.
    QToolButton* button = session.window().toolBars.spdSeek;
    QCOMPARE(button->text(), QStringLiteral("Match"));
    QCOMPARE(button->toolTip(), QStringLiteral("Match"));

    answerNextModal(this, [&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmMatch*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Match"));
        auto* opponent = dialog->findChild<QLineEdit*>(QStringLiteral("txtOpponent"));
        QVERIFY(opponent && opponent->isVisible());
        // The first rated choice is enabled and checked only for a player who may play rated; for
        // the guest it is both disabled and unchecked.
        QCOMPARE(dialog->ratedChoices[0]->isEnabled(), mayPlayRated);
        QCOMPARE(dialog->ratedChoices[0]->isChecked(), mayPlayRated);
        opponent->setText(QStringLiteral("bob"));
        // The title follows the opponent field: typing "bob" turns "Match" into "Match bob".
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Match bob"));
        dialog->btnOK->click();
    });
    // This click opens the dialog, which the armed answer fills in and confirms.
    button->click();
    // The server keeps the line without its trailing blanks.
    QVERIFY2(session.waitForCommand(sent) || session.waitForCommand(sent + "  ", 100),
             sent.constData());
}

QTEST_MAIN(MatchE2ETest)
#include "MatchE2ETest.moc"

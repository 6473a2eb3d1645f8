/*
 * Tests for the match dialog, each driving one modal run through answerNextModal, whose callback
 * receives the dialog while RunChallenge or Run has it open, checks its widgets, and then clicks
 * OK or Cancel. init gives each test a fresh dialog whose profiles are stored in a new temporary
 * directory. RunChallenge returns an opponent and an options string, both empty when cancelled.
 * Run takes a caption and returns only the options string. One dialog object is reused across
 * runs, so a test can check that a challenge's opponent field does not carry over into a seek, and
 * that guest mode does not overwrite the stored profiles.
 */
#include "lists/ui/TfrmMatch.h"
#include "settings/SettingsFile.h"

#include "support/ModalAnswer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

// The match dialog's challenge of a named player and its offer to guests.
class TfrmMatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before every test slot, so no test sees another's dialog state or
    // settings file.
    void init();
    void challengeNamesTheOpponentInTheTitle_data();
    void challengeNamesTheOpponentInTheTitle();
    void cancelledChallengeSendsNothing();
    void seekHasNoOpponentField();
    void guestIsOfferedUnratedGamesOnly();

private:
    // Declared before m_dialog, so at destruction the dialog goes first, while its settings
    // directory still exists.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMatch> m_dialog;
};

void TfrmMatchTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialog = std::make_unique<TfrmMatch>();
    m_dialog->setSettingsFile(SettingsFile(m_dir->filePath("Default.ini")));
}

// Each row gives the typed text, the caption it should produce and whether OK may be pressed.
// Invalid text still shows in the caption; only OK stays disabled.
void TfrmMatchTest::challengeNamesTheOpponentInTheTitle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("nobody named yet") << ""
                                      << "Match" << false;
    QTest::newRow("a handle") << "Randy"
                              << "Match Randy" << true;
    // Blanks around the name are dropped from the caption: " bob " gives "Match bob".
    QTest::newRow("blanks around a handle") << " bob "
                                            << "Match bob" << true;
    QTest::newRow("a second command is no handle") << "bob^quit"
                                                   << "Match bob^quit" << false;
    QTest::newRow("two words are no handle") << "bob smith"
                                             << "Match bob smith" << false;
    // Eighteen letters are rejected even though they contain no blank or '^'.
    QTest::newRow("longer than a handle")
        << QString(18, u'a') << "Match " + QString(18, u'a') << false;
}

void TfrmMatchTest::challengeNamesTheOpponentInTheTitle()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(bool, okEnabled);
    // These checks run before any typing: the opponent field is shown and has focus, the caption
    // is bare and OK is disabled.
    answerNextModal(this, [&](QWidget* modal) {
        auto* match = static_cast<TfrmMatch*>(modal);
        QVERIFY(match->txtOpponent->isVisible());
        QCOMPARE(match->focusWidget(), match->txtOpponent);
        QCOMPARE(match->laOpponent->text(), QStringLiteral("&Opponent:"));
        QCOMPARE(match->windowTitle(), QStringLiteral("Match"));
        QVERIFY(!match->btnOK->isEnabled());
        // Typed one key at a time, so the caption and OK are updated by each edit, not only at the
        // end.
        QTest::keyClicks(match->txtOpponent, typed);
        QCOMPARE(match->windowTitle(), title);
        QCOMPARE(match->btnOK->isEnabled(), okEnabled);
        // Only an accepted name is confirmed. The others cancel, and the returned challenge must
        // then be empty.
        if (okEnabled)
            match->btnOK->click();
        else
            match->btnCancel->click();
    });
    const TfrmMatch::Challenge challenge = m_dialog->RunChallenge();
    // The opponent comes back trimmed; the options are the default profile's string.
    QCOMPARE(challenge.opponent, okEnabled ? typed.trimmed() : QString());
    QCOMPARE(challenge.options, okEnabled ? QStringLiteral("2 12 r  ") : QString());
}

void TfrmMatchTest::cancelledChallengeSendsNothing()
{
    // A valid name is entered and then cancelled, so an empty challenge shows that Cancel discards
    // the text rather than OK being disabled.
    answerNextModal(this, [](QWidget* modal) {
        auto* match = static_cast<TfrmMatch*>(modal);
        match->txtOpponent->setText(QStringLiteral("bob"));
        match->btnCancel->click();
    });
    const TfrmMatch::Challenge challenge = m_dialog->RunChallenge();
    QVERIFY(challenge.opponent.isEmpty());
    QVERIFY(challenge.options.isEmpty());
}

// The same dialog first runs a challenge, so this proves that the opponent field and the "Match"
// caption do not stay for the seek that follows.
void TfrmMatchTest::seekHasNoOpponentField()
{
    // After a challenge, a seek shows its own caption and needs no opponent.
    answerNextModal(this,
                    [](QWidget* modal) { static_cast<TfrmMatch*>(modal)->btnCancel->click(); });
    m_dialog->RunChallenge();
    answerNextModal(this, [](QWidget* modal) {
        auto* match = static_cast<TfrmMatch*>(modal);
        QCOMPARE(match->windowTitle(), QStringLiteral("Seek"));
        QVERIFY(!match->txtOpponent->isVisible());
        QVERIFY(match->btnOK->isEnabled());
        match->btnOK->click();
    });
    // Run returns just the options, and it enables OK with no opponent typed.
    QCOMPARE(m_dialog->Run(QStringLiteral("Seek")), QStringLiteral("2 12 r  "));
}

void TfrmMatchTest::guestIsOfferedUnratedGamesOnly()
{
    // Set before the run, so the dialog opens already limited to unrated games.
    m_dialog->setGuest(true);
    answerNextModal(this, [](QWidget* modal) {
        auto* match = static_cast<TfrmMatch*>(modal);
        // For a guest, the second rated choice is checked and the first is disabled. Switching to
        // tab 1 must not bring the first choice back.
        QVERIFY(match->ratedChoices[1]->isChecked());
        QVERIFY(!match->ratedChoices[0]->isEnabled());
        match->tabMatch->setCurrentIndex(1); // every profile: unrated
        QVERIFY(match->ratedChoices[1]->isChecked());
        match->tabMatch->setCurrentIndex(0);
        match->txtOpponent->setText(QStringLiteral("Randy"));
        match->btnOK->click();
    });
    // Compared with the account's "2 12 r  ", only the rated field differs.
    QCOMPARE(m_dialog->RunChallenge().options, QStringLiteral("2 12 u  "));

    // Logged in with an account again: the profile's own choice is back, and stored.
    m_dialog->setGuest(false);
    // With guest mode off, the first choice is enabled and checked again, because the profile's
    // stored choice was kept.
    answerNextModal(this, [](QWidget* modal) {
        auto* match = static_cast<TfrmMatch*>(modal);
        QVERIFY(match->ratedChoices[0]->isEnabled());
        QVERIFY(match->ratedChoices[0]->isChecked());
        match->btnOK->click();
    });
    QCOMPARE(m_dialog->Run(QStringLiteral("Seek")), QStringLiteral("2 12 r  "));
    // Reading the file back shows that Rated is 0 in both profile sections. The guest's forced
    // choice was never stored. The default of -1 makes a missing key fail the comparison.
    m_dialog->saveProfiles();
    const SettingsFile file(m_dir->filePath("Default.ini"));
    QCOMPARE(file.readInteger("Match0", "Rated", -1), 0);
    QCOMPARE(file.readInteger("Match1", "Rated", -1), 0);
}

QTEST_MAIN(TfrmMatchTest)
#include "TfrmMatchTest.moc"

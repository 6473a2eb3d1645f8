/*
 * Loads the user guide into a HelpWindow and checks the text a reader sees. The checks cover
 * leftover menu accelerator marks, the log file name the program uses, a few connecting and moving
 * steps, and a picture path that resolves. init looks for the guide beside the test executable and
 * skips each test when it is absent.
 */
#include "shell/HelpWindow.h"

#include "session/SessionLog.h"
#include "widgets/HelpAddresses.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

// The guide as the help window shows it.
class HelpWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void menuCaptionsReadAsTheMenusShowThem();
    void namesTheLogFileTheProgramWrites();
    void tellsHowToConnectAndMoveThePieces_data();
    void tellsHowToConnectAndMoveThePieces();
    void picturesAreFound();

private:
    // Every check reads the browser's plain text, so markup does not count.
    QString shownText() const { return m_window->txtGuide->toPlainText(); }
    std::unique_ptr<HelpWindow> m_window;
};

void HelpWindowTest::init()
{
    const QString guide = HelpAddresses::userGuide(QCoreApplication::applicationDirPath());
    // QSKIP in init skips the test about to run, not the whole run.
    if (guide.isEmpty())
        QSKIP("the guide is not beside this build");
    m_window = std::make_unique<HelpWindow>();
    m_window->showGuide(guide);
    // The title check confirms that the guide document itself was loaded.
    QCOMPARE(m_window->txtGuide->documentTitle(), QStringLiteral("Tolvaris user guide"));
}

// A menu shows "See&k" as "Seek" with the k underlined, and "&&" as one "&".
void HelpWindowTest::menuCaptionsReadAsTheMenusShowThem()
{
    // An ampersand before a letter or before another ampersand is an accelerator mark left
    // unrendered in the guide text.
    const QRegularExpression accelerator(QStringLiteral("&[A-Za-z&]"));
    const QRegularExpressionMatch found = accelerator.match(shownText());
    // On failure the message shows 60 characters starting 30 before the match, clamped at the
    // start of the text.
    QVERIFY2(!found.hasMatch(),
             qPrintable(shownText().mid(std::max<qsizetype>(0, found.capturedStart() - 30), 60)));
}

void HelpWindowTest::namesTheLogFileTheProgramWrites()
{
    // The name comes from SessionLog itself, so renaming the log file fails this test until the
    // guide follows.
    QVERIFY(shownText().contains(SessionLog::FileName));
}

void HelpWindowTest::tellsHowToConnectAndMoveThePieces_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("where to connect") << "File > Connect";
    QTest::newRow("as a guest") << "To play as a guest";
    QTest::newRow("how to move") << "Drag one of your pieces to its square";
    QTest::newRow("moving without dragging") << "click the piece and then the square";
}

void HelpWindowTest::tellsHowToConnectAndMoveThePieces()
{
    QFETCH(QString, step);
    // simplified() collapses line breaks and runs of spaces, so a phrase wrapped in the guide's
    // source still matches.
    QVERIFY(shownText().simplified().contains(step));
}

void HelpWindowTest::picturesAreFound()
{
    // The picture path is resolved against the guide's own address, as a relative image link in
    // the guide would be.
    const QUrl picture = m_window->txtGuide->source().resolved(QUrl("../images/seek-graph.png"));
    // loadResource gives a null value when the file cannot be read.
    QVERIFY(!m_window->txtGuide->loadResource(QTextDocument::ImageResource, picture).isNull());
}

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"

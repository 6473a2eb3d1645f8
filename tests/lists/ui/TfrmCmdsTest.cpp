#include "lists/ui/TfrmCmds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

// The Commands window shows replies that nobody asked a list window for; they may come
// in a stream while the user types a command in another window.
class TfrmCmdsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void repliesLeaveTheKeyboardWhereItIs();
    void aStreamOfRepliesBringsItForwardOncePerInterval();
};

void TfrmCmdsTest::repliesLeaveTheKeyboardWhereItIs()
{
    TfrmCmds window;
    window.showOrRaise();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QLineEdit typing;
    typing.show();
    typing.activateWindow();
    typing.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&typing));
    // Replies keep coming for longer than the interval while the user types.
    QElapsedTimer streaming;
    streaming.start();
    while (streaming.elapsed() < 2 * TfrmCmds::RaiseIntervalMs) {
        window.showOrRaise();
        QTest::qWait(20);
        QCOMPARE(QApplication::activeWindow(), &typing);
    }
    QCOMPARE(QApplication::focusWidget(), &typing);
    QVERIFY(window.isVisible());
}

void TfrmCmdsTest::aStreamOfRepliesBringsItForwardOncePerInterval()
{
    TfrmCmds window;
    window.showOrRaise();
    QVERIFY(window.isVisible());
    // The user closes it; the rest of the same stream does not bring it back at once.
    window.hide();
    for (int i = 0; i < 100; ++i)
        window.showOrRaise();
    QVERIFY(!window.isVisible());
    // A reply after the interval shows it again.
    QTRY_VERIFY_WITH_TIMEOUT((window.showOrRaise(), window.isVisible()),
                             int(3 * TfrmCmds::RaiseIntervalMs));
}

QTEST_MAIN(TfrmCmdsTest)
#include "TfrmCmdsTest.moc"

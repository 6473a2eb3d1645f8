#include "lists/ui/TfrmVars.h"
#include "session/CommandSender.h"
#include "widgets/ElidedLabel.h"

#include <QTest>

namespace {

class NoCommands : public CommandSender
{
public:
    void sendCommand(const QString&) override {}
};

} // namespace

// The variables window filled from a server's reply that a hostile or broken server
// may have made as long as it likes.
class VarsWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longValuesKeepTheWindowsSize();
};

void VarsWindowTest::longValuesKeepTheWindowsSize()
{
    NoCommands commands;
    TfrmVars window(commands);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize before = window.size();

    const QByteArray interface(20000, 'i');
    window.Fill({"Variable settings of Quenby:", "time=15 private=0 shout=1",
                 "Interface: \"" + interface + "\""});
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), before);
    QVERIFY(window.laInterface->fullText().contains(QString::fromLatin1(interface)));
    QVERIFY(window.laInterface->text().size() < 1000);
}

QTEST_MAIN(VarsWindowTest)
#include "VarsWindowTest.moc"

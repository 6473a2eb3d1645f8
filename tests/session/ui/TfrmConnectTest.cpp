/*
 * Drives the TfrmConnect dialog against a settings file in a temporary directory. It checks the
 * dialog's controls, the entries it loads, what OK and Cancel return and write back, and the Add,
 * Remove and Generate buttons. A test writes the file with put when it needs stored entries;
 * otherwise the dialog starts from its three built-in entries. Because run and the Add and Remove
 * buttons open modal windows that block, each of these tests schedules its answer with
 * whenModalShown before the blocking call. The dialog gets a fixed-seed random generator, and the
 * written file is read back through SettingsFile.
 */
#include "session/ui/TfrmConnect.h"
#include "settings/SettingsFile.h"
#include "session/ui/SocksProxyBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs act on the next modal window other than `under`, once it is up.
void whenModalShown(QWidget* under, std::function<void(QWidget*)> act)
{
    // The timer is a child of under, so it goes when under is destroyed; with nullptr it has no
    // parent and is deleted only once it has acted.
    auto* timer = new QTimer(under);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, under, act] {
        // Polling every 10 ms waits until the blocking call has actually opened its window, which
        // happens only after the caller has entered that call.
        QWidget* modal = QApplication::activeModalWidget();
        // Skipping under lets a caller wait for a box opened over a dialog that is itself the
        // active modal window.
        if (!modal || modal == under)
            return;
        // Stopping first makes act run only once, even if act spins the event loop itself.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start(10);
}

// Lists the tab captions in order, so one QCOMPARE can check them all.
QStringList tabTitles(const QTabBar* tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles.append(tabs->tabText(i));
    return titles;
}

} // namespace

class TfrmConnectTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void controlsHaveTheirCaptionsAndHints_data();
    void controlsHaveTheirCaptionsAndHints();
    void fieldsShowTheLastUsedEntry();
    void okReturnsTheFieldsOfTheSelectedTab();
    void cancelKeepsEditsOfOtherTabsOnly();
    void emptyHandleIsMadeUp_data();
    void emptyHandleIsMadeUp();
    void generateMakesAGuestHandle();
    void addAsksForATitle_data();
    void addAsksForATitle();
    void addWarnsAtTwentyEntries();
    void removeAsksFirst_data();
    void removeAsksFirst();
    void removingTheLastEntryLeavesNothingToConnectTo();
    void enablingTheProxyUnchecksTimeseal();
    void plainPasswordIsShownMaskedAndMoved();

private:
    // Every dialog in a test reads and writes this one file.
    QString path() const { return m_dir->filePath(QStringLiteral("Default.ini")); }
    void put(const QByteArray& content) const;
    std::unique_ptr<TfrmConnect> dialog();

    std::unique_ptr<QTemporaryDir> m_dir;
    // A fixed seed makes the handles the dialog makes up the same on every run.
    QRandomGenerator m_random{7};
};

void TfrmConnectTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Writes the bytes as given, so tests choose their own CR LF line ends; a failed QVERIFY here
// returns only from this helper, and the test goes on.
void TfrmConnectTest::put(const QByteArray& content) const
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

std::unique_ptr<TfrmConnect> TfrmConnectTest::dialog()
{
    // Each call builds a new dialog on the same file and generator, so it sees what earlier
    // dialogs wrote.
    return std::make_unique<TfrmConnect>(path(), m_random);
}

void TfrmConnectTest::controlsHaveTheirCaptionsAndHints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    // The row tag is also the object name looked up in the form.
    const auto row = [](const char* name, const char* caption, const char* hint) {
        QTest::newRow(name) << name << caption << hint;
    };
    row("txtAddress", "Address",
        "Enter the Internet address of the chess server (like 'freechess.org').");
    row("txtPort", "Port", "Enter the port number for the chess server (like '5000').");
    row("txtHandle", "Handle",
        "Enter your handle for the server, or 'g' for unregistered ICC usage.");
    row("txtPassword", "Password", "Enter your password for the server if you have one.");
    row("chkTimeseal", "Use Time Seal",
        "Select to use TMSEAL.EXE (FICS) or TMSTAMP.EXE (ICC).  The file must exist in the "
        "current directory or global path.");
    row("rgProtocol", "Protocol", "Select the chess server protocol.");
    // An empty hint means the control must have no tool tip.
    row("rbFICS", "FICS", "");
    row("rbICC", "ICC", "");
    row("btnGenerate", "Generate", "");
    row("lblMythological", "(Mythological)", "");
    // Captions keep their accelerator ampersand, as in "&Add".
    row("btnAdd", "&Add", "Creates a new connection.");
    row("btnRemove", "&Remove", "Discards the current connection.");
    row("btRegister", "Free Registration at FICS for Playing", "");
    row("OKBtn", "OK", "Establishes a connection.");
    row("CancelBtn", "Cancel", "Returns without connecting.");
    row("grpSocks", "Socks Proxy Info (Firewall)", "");
    row("txtSockServer", "Server", "");
    row("txtSockPort", "Port", "");
    row("cmbSockLevel", "Level", "");
    row("txtSockPass", "Password", "");
    row("txtSockUserCode", "User Code", "");
    row("chkSockEnabled", "Enabled Socks", "");
    row("chkSockAuth", "Authenticate User Code", "");
}

void TfrmConnectTest::controlsHaveTheirCaptionsAndHints()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    const auto form = dialog();
    QCOMPARE(form->windowTitle(), QStringLiteral("Connect"));
    auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->toolTip(), hint);
    // The caption check depends on the kind of control: a group box is checked by its title, a
    // line edit or combo box by its label, and anything else by its text property.
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        QCOMPARE(group->title(), caption);
    } else if (control->inherits("QLineEdit") || control->inherits("QComboBox")) {
        // Fields are named by the label beside them.
        QString labelText;
        // Every label under the same parent whose buddy is this field is checked; with none,
        // labelText stays empty and the comparison fails unless the caption is empty, and with
        // several the last one wins.
        for (const QLabel* label : control->parentWidget()->findChildren<QLabel*>())
            if (label->buddy() == control)
                labelText = label->text();
        QCOMPARE(labelText, caption);
    } else {
        QCOMPARE(control->property("text").toString(), caption);
    }
}

void TfrmConnectTest::fieldsShowTheLastUsedEntry()
{
    // Three entries with the second as the last used: the stored handle and password replace that
    // entry's fields, and the address comes from the built-in entry at that position.
    put("[Connections]\r\nNumber=3\r\nLastConnection=1\r\nHandle1=Bob\r\nPwd1=1310\r\n");
    const auto form = dialog();
    QCOMPARE(tabTitles(form->tabConnections),
             QStringList({QStringLiteral("Fics"), QStringLiteral("ICC"), QStringLiteral("Eics")}));
    QCOMPARE(form->tabConnections->currentIndex(), 1);
    QCOMPARE(form->txtAddress->text(), QStringLiteral("chessclub.com"));
    QCOMPARE(form->txtHandle->text(), QStringLiteral("Bob"));
    // Pwd keys hold the password in stored form; the field shows the plain text, masked.
    QCOMPARE(form->txtPassword->text(), QStringLiteral("ab"));
    QCOMPARE(form->txtPassword->echoMode(), QLineEdit::Password);
    // The built-in entries start without the Time Seal helper, which few users have.
    QVERIFY(!form->chkTimeseal->isChecked());
    // The protocol buttons follow the entry shown.
    QVERIFY(form->findChild<QRadioButton*>(QStringLiteral("rbICC"))->isChecked());
    QVERIFY(!form->findChild<QRadioButton*>(QStringLiteral("rbFICS"))->isChecked());
    QVERIFY(form->OKBtn->isEnabled());
}

void TfrmConnectTest::okReturnsTheFieldsOfTheSelectedTab()
{
    const auto form = dialog();
    // All edits go to the second tab, which is the one selected when OK is pressed.
    form->tabConnections->setCurrentIndex(1);
    form->txtAddress->setText(QStringLiteral("127.0.0.1"));
    form->txtPort->setText(QStringLiteral("5001"));
    form->txtHandle->setText(QStringLiteral("Bob"));
    form->txtPassword->setText(QStringLiteral("pw"));
    form->chkTimeseal->setChecked(false);
    form->findChild<QRadioButton*>(QStringLiteral("rbFICS"))->setChecked(true);
    form->grpSocks->txtSockServer->setText(QStringLiteral("proxy.example"));
    form->grpSocks->cmbSockLevel->setCurrentText(QStringLiteral("4A"));
    form->grpSocks->chkSockEnabled->setChecked(true);

    // run opens the dialog modally and returns only after OK; with nullptr as under, the dialog
    // itself is the window acted on.
    whenModalShown(nullptr, [&](QWidget*) { form->OKBtn->click(); });
    const std::optional<ConnectionChoice> choice = form->run();
    QVERIFY(choice);
    const TConnection expected{QStringLiteral("127.0.0.1"),
                               QStringLiteral("5001"),
                               QStringLiteral("Bob"),
                               QStringLiteral("pw"),
                               false,
                               QStringLiteral("ICC"),
                               0};
    QCOMPARE(choice->connection, expected);
    // The proxy fields come back beside the connection, not inside it.
    QVERIFY(choice->firewall.enabled);
    QCOMPARE(choice->firewall.server, QStringLiteral("proxy.example"));
    QCOMPARE(choice->firewall.level, QStringLiteral("4A"));

    // OK also writes the file: the selected index, the edited handle, the password in stored form
    // and the proxy fields.
    const SettingsFile file(path());
    QCOMPARE(file.readInteger("Connections", "LastConnection", -1), 1);
    QCOMPARE(file.readString("Connections", "Handle1", QString()), QStringLiteral("Bob"));
    QCOMPARE(file.readString("Connections", "Pwd1", QString()), QStringLiteral("0601"));
    QCOMPARE(file.readString("Firewall", "SockServer", QString()), QStringLiteral("proxy.example"));
    QVERIFY(file.readBool("Firewall", "SockEnabled", false));
}

void TfrmConnectTest::cancelKeepsEditsOfOtherTabsOnly()
{
    const auto form = dialog();
    // The handle edit on the first tab is made before switching away, and the switch keeps it.
    form->txtHandle->setText(QStringLiteral("Alice"));
    form->tabConnections->setCurrentIndex(2);
    // This edit is on the tab still shown when Cancel is pressed.
    form->txtHandle->setText(QStringLiteral("NotKept"));
    form->grpSocks->txtSockUserCode->setText(QStringLiteral("alice"));

    whenModalShown(nullptr, [&](QWidget*) { form->CancelBtn->click(); });
    QVERIFY(!form->run());

    // Cancel still writes the file: the first tab keeps its edit, the shown tab keeps its earlier
    // handle starting with Guest, and the selected index and the proxy field are stored.
    const SettingsFile file(path());
    QCOMPARE(file.readString("Connections", "Handle0", QString()), QStringLiteral("Alice"));
    QVERIFY(file.readString("Connections", "Handle2", QString()).startsWith("Guest"));
    QCOMPARE(file.readInteger("Connections", "LastConnection", -1), 2);
    QCOMPARE(file.readString("Firewall", "SockUserCode", QString()), QStringLiteral("alice"));
}

void TfrmConnectTest::emptyHandleIsMadeUp_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("tabs");
    // The quotes make the stored handle two spaces, which counts as empty; with no entries at all
    // there are no tabs.
    QTest::newRow("blank handle") << QByteArray("Number=1\r\nHandle0=\"  \"\r\nPwd0=1310") << 1;
    QTest::newRow("no entries") << QByteArray("Number=0") << 0;
}

void TfrmConnectTest::emptyHandleIsMadeUp()
{
    QFETCH(QByteArray, content);
    QFETCH(int, tabs);
    // put adds the section header and the final line end around each row's keys.
    put("[Connections]\r\n" + content + "\r\n");
    const auto form = dialog();
    QCOMPARE(form->tabConnections->count(), tabs);
    // QVERIFY2 prints the handle it got when the prefix is wrong.
    QVERIFY2(form->txtHandle->text().startsWith(QStringLiteral("Tol")),
             qPrintable(form->txtHandle->text()));
    // The made-up handle is longer than its three-letter prefix.
    QVERIFY(form->txtHandle->text().size() > 3);
    QVERIFY(form->txtPassword->text().isEmpty());
    // OK is usable only when at least one entry exists, although the fields are filled in both
    // cases.
    QCOMPARE(form->OKBtn->isEnabled(), tabs > 0);
}

void TfrmConnectTest::generateMakesAGuestHandle()
{
    const auto form = dialog();
    // Generate clears a typed password as well as making the handle.
    form->txtPassword->setText(QStringLiteral("secret"));
    form->btnGenerate->click();
    QVERIFY(form->txtHandle->text().startsWith(QStringLiteral("Tol")));
    QVERIFY(form->txtPassword->text().isEmpty());
}

void TfrmConnectTest::addAsksForATitle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QStringList>("titles");
    const QStringList defaults{"Fics", "ICC", "Eics"};
    // An empty title or a cancelled box adds no tab.
    QTest::newRow("title given") << "Home" << true << (defaults + QStringList{"Home"});
    QTest::newRow("title left empty") << "" << true << defaults;
    QTest::newRow("box cancelled") << "Home" << false << defaults;
}

void TfrmConnectTest::addAsksForATitle()
{
    QFETCH(QString, typed);
    QFETCH(bool, confirmed);
    QFETCH(QStringList, titles);
    const auto form = dialog();
    // An unsaved edit on the first tab must survive Add, whether or not a tab is added.
    form->txtHandle->setText(QStringLiteral("Edited"));
    QString caption, prompt, offered;
    // The form is passed as under, so the handler waits for the input box opened over it instead
    // of acting on the form.
    whenModalShown(form.get(), [&](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        prompt = box->labelText();
        offered = box->textValue();
        box->setTextValue(typed);
        confirmed ? box->accept() : box->reject();
    });
    // click returns only once the handler has closed the input box.
    form->btnAdd->click();
    QCOMPARE(caption, QStringLiteral("New Connection"));
    QCOMPARE(prompt, QStringLiteral("Connection Title"));
    // With three tabs open, the box offers Server 3.
    QCOMPARE(offered, QStringLiteral("Server 3"));
    QCOMPARE(tabTitles(form->tabConnections), titles);
    // An added tab becomes current with empty fields, Time Seal off and the FICS button on;
    // switching back then shows the first tab again.
    if (titles.size() == 4) {
        QCOMPARE(form->tabConnections->currentIndex(), 3);
        QVERIFY(form->txtAddress->text().isEmpty() && form->txtHandle->text().isEmpty());
        QVERIFY(!form->chkTimeseal->isChecked());
        QVERIFY(form->findChild<QRadioButton*>(QStringLiteral("rbFICS"))->isChecked());
        form->tabConnections->setCurrentIndex(0);
    }
    // In every row the first tab's handle still shows the edit made before Add.
    QCOMPARE(form->txtHandle->text(), QStringLiteral("Edited"));
}

void TfrmConnectTest::addWarnsAtTwentyEntries()
{
    // Twenty entries with no keys give twenty tabs filled from defaults.
    put("[Connections]\r\nNumber=20\r\n");
    const auto form = dialog();
    QCOMPARE(form->tabConnections->count(), 20);
    QString caption, text;
    // At twenty entries Add shows a message box instead of asking for a title, and it adds
    // nothing.
    whenModalShown(form.get(), [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        box->accept();
    });
    form->btnAdd->click();
    QCOMPARE(caption, QStringLiteral("New Connection"));
    QCOMPARE(text, QStringLiteral("Too many connection"));
    QCOMPARE(form->tabConnections->count(), 20);
}

void TfrmConnectTest::removeAsksFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("shownAddress");
    // Yes removes the second tab, so the selection stays at index 1 and now shows the former third
    // entry's stored address; No keeps the tab together with its unsaved address edit.
    QTest::newRow("yes") << QMessageBox::Yes << QStringList{"Fics", "Eics"}
                         << "chess.unix-ag.uni-kl.de";
    QTest::newRow("no") << QMessageBox::No << QStringList{"Fics", "ICC", "Eics"} << "edited";
}

void TfrmConnectTest::removeAsksFirst()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, titles);
    QFETCH(QString, shownAddress);
    const auto form = dialog();
    form->tabConnections->setCurrentIndex(1);
    form->txtAddress->setText(QStringLiteral("edited"));
    QString caption, question;
    whenModalShown(form.get(), [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        question = box->text();
        // The button that matches the row's answer is clicked.
        box->button(answer)->click();
    });
    form->btnRemove->click();
    QCOMPARE(caption, QStringLiteral("Remove Connection"));
    QCOMPARE(question, QStringLiteral("Really remove connection?"));
    QCOMPARE(tabTitles(form->tabConnections), titles);
    QCOMPARE(form->tabConnections->currentIndex(), 1);
    QCOMPARE(form->txtAddress->text(), shownAddress);
}

void TfrmConnectTest::removingTheLastEntryLeavesNothingToConnectTo()
{
    put("[Connections]\r\nNumber=1\r\n");
    const auto form = dialog();
    // A single stored entry, and the handler answers Yes to the removal question.
    whenModalShown(form.get(), [](QWidget* modal) {
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
    });
    form->btnRemove->click();
    QCOMPARE(form->tabConnections->count(), 0);
    QVERIFY(!form->OKBtn->isEnabled());

    form->btnRemove->click(); // nothing left: no question, no change
    QCOMPARE(form->tabConnections->count(), 0);

    // Cancel with no entries still writes the count as zero.
    whenModalShown(nullptr, [&](QWidget*) { form->CancelBtn->click(); });
    QVERIFY(!form->run());
    QCOMPARE(SettingsFile(path()).readInteger("Connections", "Number", -1), 0);
}

void TfrmConnectTest::enablingTheProxyUnchecksTimeseal()
{
    const auto form = dialog();
    // Turning the proxy on clears Time Seal, and turning it off leaves Time Seal cleared.
    form->chkTimeseal->setChecked(true);
    form->grpSocks->chkSockEnabled->setChecked(true);
    QVERIFY(!form->chkTimeseal->isChecked());
    form->grpSocks->chkSockEnabled->setChecked(false);
    QVERIFY(!form->chkTimeseal->isChecked());
}

void TfrmConnectTest::plainPasswordIsShownMaskedAndMoved()
{
    // An entry with its password under the Password key instead of Pwd.
    put("[Connections]\r\nNumber=1\r\nHandle0=Bob\r\nPassword0=ab\r\n");
    const auto form = dialog();
    QCOMPARE(form->txtPassword->text(), QStringLiteral("ab"));
    QCOMPARE(form->txtPassword->echoMode(), QLineEdit::Password);
    // Loading alone rewrites the file: the password moves to Pwd0 in stored form, and Password0
    // reads back empty rather than as the given default.
    const SettingsFile file(path());
    QCOMPARE(file.readString("Connections", "Pwd0", QString()), QStringLiteral("1310"));
    QCOMPARE(file.readString("Connections", "Password0", "missing"), QString());
}

QTEST_MAIN(TfrmConnectTest)
#include "TfrmConnectTest.moc"

/*
 * Tests TerminalView, the pane that shows server text. The tests cover fonts and colours chosen by
 * kind, speaker key and link, byte decoding, batched appends, the cut that drops the oldest lines,
 * scroll lock and resizing, and what each of these does to the view and the selection. Later tests
 * drive the mouse and keys for picking words, opening links, the menu request, selection and
 * copying, and they count scroll-bar repaints. init builds a fresh KindFonts, ScrollLock and shown
 * 400×200 view for every test. fill and append then call showPendingLines so that text is laid out
 * at once, not at the next frame.
 */
#include "chat/ui/TerminalView.h"
#include "chat/CustomFontList.h"
#include "chat/KindFonts.h"
#include "chat/ScrollLock.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <array>

class TerminalViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void linesTakeTheFontOfTheirKindOrSpeaker_data();
    void linesTakeTheFontOfTheirKindOrSpeaker();
    void linkGetsTheLinksFont();
    void serverTextShowsAsItsSenderWroteIt_data();
    void serverTextShowsAsItsSenderWroteIt();
    void linesAreDrawnInTheirColours_data();
    void linesAreDrawnInTheirColours();
    void partialLineStaysOpen();
    void selectionSurvivesNewLines();
    void scrollLockKeepsTheView();
    void followsTheEndWhenUnlocked();
    void linesWaitForTheNextFrame();
    void hiddenTerminalLaysOutNothingUntilShown();
    void longTerminalLosesItsOldestLines_data();
    void longTerminalLosesItsOldestLines();
    void selectionSurvivesTheCut();
    void lockedViewKeepsItsTextThroughTheCut();
    void resizedTerminalStaysOnTheNewestLine_data();
    void resizedTerminalStaysOnTheNewestLine();
    void resizeKeepsALockedView();
    void scrollBarRepaintsOnlyWhenItsHandleMoves();
    void wordPickAndSelect();
    void leftClickOpensALinkOrPicksAWord_data();
    void leftClickOpensALinkOrPicksAWord();
    void rightClickPicksAndAsksForTheMenu();
    void mouseAndKeysSelectAndCopy();

public Q_SLOTS:
    // This is registered as the URL handler during the click test, so links the view opens are
    // recorded here and never reach the desktop.
    void openUrl(const QUrl& url) { m_opened.append(url.toString()); }

private:
    // Appends the lines "line first" up to "line first+lines-1", each ended by CRLF, then shows
    // them at once.
    void fill(int lines, int first = 0);
    void append(const QByteArray& text, TextKind kind, const QByteArray& key);
    // Returns the text of the line drawn at the viewport's top-left corner, which shows whether
    // the view has moved.
    QString topLine() const;
    QPoint pointOf(int column) const;
    QStringList m_opened;
    QTextCharFormat formatAt(int column) const;

    // This list is shared by every test, and init builds a new KindFonts on it each time.
    CustomFontList m_custom;
    std::unique_ptr<KindFonts> m_fonts;
    std::unique_ptr<ScrollLock> m_lock;
    // Members are destroyed in reverse order, so the view goes before the fonts and lock it was
    // built from.
    std::unique_ptr<TerminalView> m_view;
};

void TerminalViewTest::init()
{
    m_fonts = std::make_unique<KindFonts>(m_custom);
    m_lock = std::make_unique<ScrollLock>();
    m_view = std::make_unique<TerminalView>(*m_fonts, *m_lock);
    m_view->resize(400, 200);
    m_view->show();
    // Pixel grabs and mouse events need the window to be really exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TerminalViewTest::cleanup()
{
    // Only the view is reset here, and the next init replaces the fonts and the lock.
    m_view.reset();
}

void TerminalViewTest::fill(int lines, int first)
{
    for (int i = first; i < first + lines; ++i)
        m_view->appendToTerminal("line " + QByteArray::number(i) + "\r\n", TextKind::Normal, "");
    m_view->showPendingLines();
}

void TerminalViewTest::append(const QByteArray& text, TextKind kind, const QByteArray& key)
{
    m_view->appendToTerminal(text, kind, key);
    m_view->showPendingLines();
}

QString TerminalViewTest::topLine() const
{
    return m_view->lineText(m_view->pointAt(QPoint(0, 0)).line);
}

QTextCharFormat TerminalViewTest::formatAt(int column) const
{
    return m_view->formatAt({0, column});
}

void TerminalViewTest::linesTakeTheFontOfTheirKindOrSpeaker_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QColor>("color");

    // The rows expect the default CustomFontList to give QUENBY and channel 4 their own fonts. A
    // channel tell is keyed by its full speaker label, while a shout keeps its kind's font even
    // for QUENBY.
    QTest::newRow("tell in the Tell font")
        << QByteArray("Bob tells you: hi\r\n") << int(TextKind::Tell) << QByteArray("BOB")
        << "Courier New" << QColor(Qt::red);
    QTest::newRow("tell from Quenby in its custom font")
        << QByteArray("Quenby tells you: hi\r\n") << int(TextKind::Tell) << QByteArray("QUENBY")
        << "Arial Black" << QColor(Qt::red);
    QTest::newRow("channel tell in the font of channel 4")
        << QByteArray("Anna(TM)(4): hi\r\n") << int(TextKind::ChannelTell)
        << QByteArray("Anna(TM)(4)") << "Arial" << QColor(0xFF, 0x00, 0xFF);
    QTest::newRow("channel tell without entry in green")
        << QByteArray("Anna(50): hi\r\n") << int(TextKind::ChannelTell) << QByteArray("Anna(50)")
        << "Courier New" << QColor(0x00, 0x80, 0x00);
    QTest::newRow("shout never custom")
        << QByteArray("Quenby shouts: hi\r\n") << int(TextKind::Shout) << QByteArray("QUENBY")
        << "Courier New" << QColor(0x00, 0x00, 0x80);
}

void TerminalViewTest::linesTakeTheFontOfTheirKindOrSpeaker()
{
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QFETCH(QByteArray, key);
    QFETCH(QString, family);
    QFETCH(QColor, color);

    append(line, TextKind(kind), key);
    // The first line must hold exactly the appended text without its CRLF.
    QCOMPARE(m_view->lineText(0), QString::fromLatin1(line.chopped(2)));
    const QTextCharFormat format = formatAt(0);
    // fontFamilies is a list, and its first entry is the family used.
    QCOMPARE(format.fontFamilies().toStringList().value(0), family);
    QCOMPARE(format.foreground().color(), color);
}

void TerminalViewTest::linkGetsTheLinksFont()
{
    // The link occupies columns 4 to 20, and the neighbouring columns 0 and 21 must not be
    // underlined.
    append("see www.freechess.org now\r\n", TextKind::Normal, "");
    QVERIFY(!formatAt(0).fontUnderline());
    QVERIFY(formatAt(4).fontUnderline());
    QVERIFY(formatAt(20).fontUnderline());
    QVERIFY(!formatAt(21).fontUnderline());
    QCOMPARE(formatAt(4).foreground().color(), QColor(0x00, 0x00, 0x80));
}

void TerminalViewTest::serverTextShowsAsItsSenderWroteIt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    // The UTF-8 pair and the single Latin-1 byte must both show as the same character, U+00E9.
    QTest::newRow("UTF-8 from another user")
        << QByteArray("bob tells you: caf\xc3\xa9\r\n") << QStringLiteral("bob tells you: caf\u00e9");
    QTest::newRow("Latin-1 as before")
        << QByteArray("bob tells you: caf\xe9\r\n") << QStringLiteral("bob tells you: caf\u00e9");
}

void TerminalViewTest::serverTextShowsAsItsSenderWroteIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    append(bytes, TextKind::Tell, "BOB");
    QCOMPARE(m_view->lineText(0), shown);
}

void TerminalViewTest::linesAreDrawnInTheirColours_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QColor>("color");

    QTest::newRow("a tell, one format")
        << QByteArray("Bob tells you: hi\r\n") << int(TextKind::Tell) << 0 << 17 << QColor(Qt::red);
    // Columns 0 to 13 hold "Bob tells you:", and the link fills columns 15 to 31, ending at 32.
    QTest::newRow("the text before a link") << QByteArray("Bob tells you: www.freechess.org\r\n")
                                            << int(TextKind::Tell) << 0 << 13 << QColor(Qt::red);
    QTest::newRow("the link") << QByteArray("Bob tells you: www.freechess.org\r\n")
                              << int(TextKind::Tell) << 15 << 32 << QColor(0x00, 0x00, 0x80);
}

void TerminalViewTest::linesAreDrawnInTheirColours()
{
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QColor, color);

    append(line, TextKind(kind), "BOB");
    const QRect start = m_view->pointRect({0, from});
    const QRect end = m_view->pointRect({0, to});
    // The grab comes after append has laid out the line, so the rectangles and the image agree.
    const QImage shot = m_view->viewport()->grab().toImage();
    // Antialiased glyphs blend into the white ground: a pixel of the colour's
    // ink lies between white and the colour; pixels with little ink say nothing.
    const auto ink = [](const QColor& c) {
        return std::array<int, 3>{255 - c.red(), 255 - c.green(), 255 - c.blue()};
    };
    // For pure red (255,0,0) the full ink is (0,255,255), and its largest part, fullMost, is 255.
    const std::array<int, 3> full = ink(color);
    const int fullMost = *std::max_element(full.begin(), full.end());
    int near = 0;
    int other = 0;
    for (int y = start.top(); y <= start.bottom(); ++y) {
        for (int x = start.left(); x < end.left(); ++x) {
            const std::array<int, 3> got = ink(shot.pixelColor(x, y));
            const int most = *std::max_element(got.begin(), got.end());
            // A pixel whose strongest ink is under 100 is mostly background or a faint edge, so it
            // is skipped.
            if (most < 100)
                continue;
            int distance = 0;
            for (std::size_t c = 0; c < 3; ++c)
                distance += qAbs(got[c] - full[c] * most / fullMost);
            ++(distance < 60 ? near : other);
        }
    }
    // This needs more than 10 near pixels and more than four times as many near as other, which
    // tolerates a few off-colour edge pixels.
    QVERIFY2(near > 10 && near > 4 * other,
             qPrintable(QStringLiteral("%1 near, %2 other").arg(near).arg(other)));
}

void TerminalViewTest::partialLineStaysOpen()
{
    // Text without CRLF stays an open line that the next append continues, so there is one line in
    // all.
    append("login: ", TextKind::Normal, "");
    append("guest\r\n", TextKind::Normal, "");
    QCOMPARE(m_view->lineText(0), QStringLiteral("login: guest"));
    QCOMPARE(m_view->lineCount(), 1);
}

void TerminalViewTest::selectionSurvivesNewLines()
{
    fill(50);
    m_view->select({1, 5}, {4, 2});
    const QString selected = m_view->selectedText();
    QCOMPARE(selected, QStringLiteral("1\nline 2\nline 3\nli"));
    const int scroll = m_view->verticalScrollBar()->value();

    // Appending below must leave the selection's start, its text and the scroll position
    // untouched, although an unlocked view otherwise follows the end.
    fill(50);
    QCOMPARE(m_view->selectionStart(), TextPoint({1, 5}));
    QCOMPARE(m_view->selectedText(), selected);
    QCOMPARE(m_view->verticalScrollBar()->value(), scroll);
}

void TerminalViewTest::scrollLockKeepsTheView()
{
    fill(100);
    m_view->verticalScrollBar()->setValue(10);
    // While locked, the view stays at value 10 as 100 lines arrive. After unlocking, the next
    // append jumps the view to the end.
    m_lock->setOn(true);
    fill(100);
    QCOMPARE(m_view->verticalScrollBar()->value(), 10);
    QCOMPARE(m_view->lineCount(), 200);

    m_lock->setOn(false);
    fill(1);
    QCOMPARE(m_view->verticalScrollBar()->value(), m_view->verticalScrollBar()->maximum());
}

void TerminalViewTest::followsTheEndWhenUnlocked()
{
    fill(100);
    QVERIFY(m_view->verticalScrollBar()->maximum() > 0);
    QCOMPARE(m_view->verticalScrollBar()->value(), m_view->verticalScrollBar()->maximum());
}

void TerminalViewTest::linesWaitForTheNextFrame()
{
    // linesShown must fire once for the three lines together.
    QSignalSpy changes(m_view.get(), &BatchedPane::linesShown);
    for (int i = 0; i < 3; ++i)
        m_view->appendToTerminal("line\r\n", TextKind::Normal, "");
    // Without showPendingLines the appended lines are held back, so none is counted yet.
    QCOMPARE(m_view->lineCount(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(m_view->lineCount(), 3, 20000);
    QCOMPARE(changes.count(), 1);
}

void TerminalViewTest::hiddenTerminalLaysOutNothingUntilShown()
{
    // A second, visible view gets the same text and serves as the reference for what m_view must
    // hold once it is shown.
    TerminalView shownAlong(*m_fonts, *m_lock);
    shownAlong.show();
    m_view->hide();
    QSignalSpy changes(m_view.get(), &BatchedPane::linesShown);
    QSignalSpy waiting(m_view.get(), &BatchedPane::linesWaiting);
    for (int i = 0; i < 1500; ++i) {
        const QByteArray line = "line " + QByteArray::number(i) + "\r\n";
        m_view->appendToTerminal(line, TextKind::Normal, "");
        shownAlong.appendToTerminal(line, TextKind::Normal, "");
        if (i % 100 == 0)
            shownAlong.showPendingLines();
    }
    // linesWaiting must be emitted while the view is hidden, within 20 seconds.
    QVERIFY(waiting.wait(20000));
    // The user's own echo waits with the server text it follows.
    m_view->appendLine(QStringLiteral("observe 1"), TextKind::Commands);
    shownAlong.appendLine(QStringLiteral("observe 1"), TextKind::Commands);
    // While hidden, m_view has laid out nothing: no linesShown and no lines.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(m_view->lineCount(), 0);
    // Shown again, it holds what it would have held had it been shown all along.
    m_view->show();
    // Showing m_view must lay out all the waiting lines at once, in a single linesShown. The
    // reference is flushed so that both views hold the full text for the comparison.
    shownAlong.showPendingLines();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(m_view->toPlainText(), shownAlong.toPlainText());
    QVERIFY(m_view->toPlainText().endsWith("line 1499\nobserve 1\n"));
}

void TerminalViewTest::longTerminalLosesItsOldestLines_data()
{
    QTest::addColumn<int>("linesPerFrame");

    QTest::newRow("one line a frame") << 1;
    // One row lays out one line per showPendingLines call and the other lays out all 5000 in a
    // single call, and both must end in the same state.
    QTest::newRow("all lines in one frame") << 5000;
}

void TerminalViewTest::longTerminalLosesItsOldestLines()
{
    QFETCH(int, linesPerFrame);

    int largest = 0;
    // Records the largest line count seen at any linesShown, to check that the pane never holds
    // more than 1001 lines.
    connect(m_view.get(), &BatchedPane::linesShown, this,
            [&] { largest = qMax(largest, m_view->lineCount()); });
    for (int first = 0; first < 5000; first += linesPerFrame)
        fill(linesPerFrame, first);

    // 5000 lines: cut at 1001 to 701, and so on every 300 lines.
    QCOMPARE(m_view->lineCount(), 800);
    QCOMPARE(m_view->lineText(0), QStringLiteral("line 4200"));
    QCOMPARE(m_view->lineText(799), QStringLiteral("line 4999"));
    // The bound must hold however many lines a single frame brings.
    QVERIFY2(largest <= 1001, qPrintable(QString::number(largest)));
}

void TerminalViewTest::selectionSurvivesTheCut()
{
    fill(1000);
    m_view->select({500, 0}, {500, 8});
    auto* input = new QLineEdit(m_view.get());
    m_view->setFocusTarget(input);
    const QString shown = topLine();

    fill(1, 1000);
    QCOMPARE(m_view->lineCount(), 701);
    QCOMPARE(m_view->lineText(0), QStringLiteral("line 300"));
    QCOMPARE(m_view->selectedText(), QStringLiteral("line 500"));
    QCOMPARE(topLine(), shown);
}

void TerminalViewTest::lockedViewKeepsItsTextThroughTheCut()
{
    fill(1000);
    // The view is scrolled to the middle and locked, so it must keep the same top line even though
    // 300 lines above it are removed.
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->maximum() / 2);
    const QString shown = topLine();
    m_lock->setOn(true);

    fill(1, 1000);
    QCOMPARE(m_view->lineCount(), 701);
    QCOMPARE(topLine(), shown);
}

void TerminalViewTest::resizedTerminalStaysOnTheNewestLine_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("shorter, as when a list tab opens") << QSize(400, 80);
    QTest::newRow("narrower, so that lines wrap") << QSize(150, 200);
    QTest::newRow("taller") << QSize(400, 600);
}

void TerminalViewTest::resizedTerminalStaysOnTheNewestLine()
{
    QFETCH(QSize, size);

    // The long last line wraps at width 150, which adds layout height after the resize.
    fill(100);
    append("a long last line that wraps once the pane is narrow enough for it\r\n",
           TextKind::Normal, "");
    m_view->resize(size);
    // Whatever the new size, an unlocked view must still sit at the scroll bar's maximum.
    QCOMPARE(m_view->verticalScrollBar()->value(), m_view->verticalScrollBar()->maximum());
}

void TerminalViewTest::resizeKeepsALockedView()
{
    fill(100);
    m_view->verticalScrollBar()->setValue(10);
    m_lock->setOn(true);
    // Shrinking the pane changes the scroll range, yet the locked view stays at value 10.
    m_view->resize(400, 80);
    QCOMPARE(m_view->verticalScrollBar()->value(), 10);
}

void TerminalViewTest::wordPickAndSelect()
{
    append("Anna(TM)(50): hi there\r\n", TextKind::Normal, "");
    // Column 2 is inside "Anna". The bracketed title is not part of the picked word, and there is
    // no link there to open.
    m_view->setCaret({0, 2});
    QCOMPARE(m_view->PickWordAt(), QStringLiteral("Anna"));
    QVERIFY(!m_view->OpenLinkAt());
    // SelectWordAt succeeds and selects the same word that PickWordAt found.
    QVERIFY(m_view->SelectWordAt());
    QCOMPARE(m_view->selectedText(), QStringLiteral("Anna"));

    m_view->setCaret({0, 12}); // the ":" after "(50)"
    QCOMPARE(m_view->PickWordAt(), QString());
}

QPoint TerminalViewTest::pointOf(int column) const
{
    return m_view->pointRect({0, column}).center() + QPoint(2, 0);
}

void TerminalViewTest::leftClickOpensALinkOrPicksAWord_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("picked");

    // Each row gives a line, a clicked column, and either a URL handed to the desktop or a word
    // sent by wordPicked, never both. The scheme's case does not matter, a trailing full stop is
    // left out, and neither a file address nor a bare mail address is opened.
    QTest::newRow("link without double slash")
        << QByteArray("go HTTP:example.org/x.") << 6 << "http://example.org/x"
        << "";
    QTest::newRow("mailto address") << QByteArray("write to mailto:anna@example.org.") << 20
                                    << "mailto:anna@example.org"
                                    << "";
    QTest::newRow("https address with a dash in the host")
        << QByteArray("see https://my-site.example.com/x now") << 10
        << "https://my-site.example.com/x"
        << "";
    QTest::newRow("a bare mail address is a word") << QByteArray("write to anna@example.org.") << 10
                                                   << ""
                                                   << "anna";
    QTest::newRow("too short for a link: the word is picked")
        << QByteArray("at a.com ok") << 3 << ""
        << "a";
    QTest::newRow("a handle") << QByteArray("Anna(TM)(50): hi") << 1 << ""
                              << "Anna";
    QTest::newRow("a file address is not opened") << QByteArray("see file:///etc/x.htm") << 5 << ""
                                                  << "file";
}

void TerminalViewTest::leftClickOpensALinkOrPicksAWord()
{
    QFETCH(QByteArray, line);
    QFETCH(int, column);
    QFETCH(QString, opened);
    QFETCH(QString, picked);

    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    m_opened.clear();
    QSignalSpy picks(m_view.get(), &TerminalPane::wordPicked);
    append(line + "\r\n", TextKind::Normal, "");
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, pointOf(column));
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(scheme);

    // value(0) is empty when nothing was opened, and both sides are lower-cased because the
    // scheme's case may differ.
    QCOMPARE(m_opened.value(0).toLower(), opened.toLower());
    // The first argument of the last wordPicked is the picked word, and an empty spy means no word
    // was picked.
    QCOMPARE(picks.isEmpty() ? QString() : picks.last().at(0).toString(), picked);
}

void TerminalViewTest::rightClickPicksAndAsksForTheMenu()
{
    append("bob tells you: hello alice\r\n", TextKind::Tell, "BOB");
    QSignalSpy menus(m_view.get(), &TerminalPane::menuRequested);
    QSignalSpy picks(m_view.get(), &TerminalPane::wordPicked);

    // Column 22 is inside "alice", and a right click there both picks that word and emits
    // menuRequested.
    QTest::mouseClick(m_view->viewport(), Qt::RightButton, {}, pointOf(22));
    QCOMPARE(menus.count(), 1);
    QCOMPARE(picks.last().at(0).toString(), QStringLiteral("alice"));

    // With a selection the caret stays and the word at the selection's start is picked.
    m_view->select({0, 15}, {0, 20});
    // Columns 15 to 20 select "hello". The click at column 2 leaves the selection as it is and
    // picks the word at the selection's start.
    QTest::mouseClick(m_view->viewport(), Qt::RightButton, {}, pointOf(2));
    QCOMPARE(menus.count(), 2);
    QCOMPARE(picks.last().at(0).toString(), QStringLiteral("hello"));
    QCOMPARE(m_view->selectedText(), QStringLiteral("hello"));
}

void TerminalViewTest::mouseAndKeysSelectAndCopy()
{
    append("bob tells you: hello alice\r\n", TextKind::Tell, "BOB");
    append("second line\r\n", TextKind::Normal, "");
    QWidget* viewport = m_view->viewport();

    QTest::mousePress(viewport, Qt::LeftButton, {}, pointOf(0));
    // A move event with the left button held, sent by hand, drags the selection from column 0 to
    // column 8.
    QMouseEvent drag(QEvent::MouseMove, pointOf(8), viewport->mapToGlobal(pointOf(8)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointOf(8));
    QCOMPARE(m_view->selectedText(), QStringLiteral("bob tell"));

    // A double click selects the word under it.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, pointOf(22));
    QCOMPARE(m_view->selectedText(), QStringLiteral("alice"));

    // Ctrl+A selects all and Ctrl+C copies, and the copied text ends every line with a newline,
    // including the last.
    QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("bob tells you: hello alice\nsecond line\n"));

    // The copy items take the selection, or the word at the caret, and leave nothing selected.
    QCOMPARE(m_view->copySelectionOrWord(),
             QStringLiteral("bob tells you: hello alice\nsecond line\n"));
    QVERIFY(!m_view->hasSelection());
    m_view->setCaret({1, 2});
    QCOMPARE(m_view->copySelectionOrWord(), QStringLiteral("second"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("second"));
}

namespace {

// Counts the paint events that reach the filtered object, and returns false so each event still
// passes through.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The bool adds 1 for a paint and 0 for any other event.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

void TerminalViewTest::scrollBarRepaintsOnlyWhenItsHandleMoves()
{
    fill(900);
    QScrollBar* bar = m_view->verticalScrollBar();
    PaintCounter counter;
    bar->installEventFilter(&counter);
    // Waits until the bar has reached the end after the 900 lines, then drains the pending events
    // so that earlier paints are not counted.
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() == bar->maximum(), 20000);
    QCoreApplication::processEvents();
    counter.paints = 0;

    // Ten batches of five lines are added at the end, and the bar must not repaint at all. Two
    // event-loop passes after each batch give any delayed layout and paint the chance to happen.
    for (int first = 900; first < 950; first += 5) {
        fill(5, first);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QCOMPARE(counter.paints, 0);

    // Moving to the top certainly moves the handle, so a repaint must follow, which also shows
    // that the counter sees paints.
    bar->setValue(0);
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, 20000);
}

QTEST_MAIN(TerminalViewTest)
#include "TerminalViewTest.moc"

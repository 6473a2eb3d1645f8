/*
 * Builds one board form and turns positions into what it shows: a vertical splitter holds the
 * board row (button column, framed chessboard, player info column, move list with strength bars)
 * above a chat pane. Records come in through ShowRecord, LoadRecords or list steps and go to the
 * BoardGame member; each result passes through apply, which plays its sound, sends a premove and
 * schedules a render on the frame clock. render redraws caption, players, clocks, piece grids,
 * last-move highlight and move list from the game's current record, while a RunningClock ticks the
 * moving side's clock label between server lines.
 */
#include "games/ui/TfrmBoard.h"

#include "games/BoardTexts.h"
#include "games/ClockText.h"
#include "games/LastMoveSquares.h"
#include "games/ui/BoardInfoColumn.h"
#include "games/ui/GameButtonPanel.h"
#include "games/ui/StrengthBarsView.h"
#include "games/ui/TChessBoard.h"
#include "games/ui/TPieceGrid.h"
#include "session/SoundSink.h"
#include "widgets/FrameClock.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int MovesWidth = 100;
constexpr int ButtonsWidth = 85;
// The chat pane's starting height, and the height the T button gives a collapsed pane back.
constexpr int CommandsHeight = 150;
// The width stored for a narrow column; on reading, any stored width but 85 means narrow.
constexpr int NarrowColumn = 17;
const QString MovesVisibleKey = QStringLiteral("Moves Visible");
const QString CommandsWidthKey = QStringLiteral("Commands Width");
const QString TerminalHeightKey = QStringLiteral("TerminalHeightX");

QToolButton* smallButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    return button;
}

// "C", "M" and "T": a letter says little, so the tooltip says what it shows or hides, and
// the button stays down while that part is shown.
QToolButton* toggleButton(QWidget* parent, const char* name, const QString& text,
                          const QString& hint)
{
    QToolButton* button = smallButton(parent, name, text);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setChecked(true);
    return button;
}

} // namespace

TfrmBoard::TfrmBoard(SoundSink& sounds, QWidget* parent) : QWidget(parent), m_sounds(sounds)
{
    setObjectName(QStringLiteral("frmBoard"));
    // Closing hides the form and keeps the object; closeEvent refuses a close outright while the
    // game is in use.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(760, 560);

    splitter = new QSplitter(Qt::Vertical, this);
    pnlBoard = new QWidget(splitter);
    pnlBoard->setObjectName(QStringLiteral("pnlBoard"));
    auto* row = new QHBoxLayout(pnlBoard);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);

    buildButtonColumn();
    row->addWidget(pnlButtons);

    Shape1 = new QFrame(pnlBoard);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    auto* frameLayout = new QVBoxLayout(Shape1);
    frameLayout->setContentsMargins(3, 3, 3, 3);
    chsBoard = new TChessBoard(Shape1);
    chsBoard->setObjectName(QStringLiteral("chsBoard"));
    chsBoard->setMinimumSize(160, 160);
    chsBoard->setAcceptDrops(true);
    chsBoard->installEventFilter(this);
    frameLayout->addWidget(chsBoard);
    row->addWidget(Shape1, 1);

    buildInfoPanel();
    row->addWidget(pnlBoardInfo);
    buildMovePanel();
    row->addWidget(panMoves);

    pnlCmds = new QWidget(splitter);
    pnlCmds->setObjectName(QStringLiteral("pnlCmds"));
    auto* chatLayout = new QVBoxLayout(pnlCmds);
    chatLayout->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(pnlBoard);
    splitter->addWidget(pnlCmds);
    splitter->setStretchFactor(0, 1);
    // The board row takes all extra height; the chat pane starts 150 pixels high.
    splitter->setSizes({400, CommandsHeight});

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(splitter);

    buildMenu();
    connect(&m_clock, &RunningClock::ticked, this,
            [this](const QString& text) { clockLabel()->setText(text); });
    connect(chsBoard, &TChessBoard::OnChessMove, this, &TfrmBoard::moveMade);
    connect(chsBoard, &TChessBoard::OnChessPromote, this, [this] {
        if (hooks.promotionRequest)
            hooks.promotionRequest();
    });
    connect(chsBoard, &TChessBoard::OnChessMouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, int, int, int boardX,
                   int boardY) { boardMouseDown(button, boardX, boardY); });
    // Starts cleared, inactive, with the observing buttons and a first render, so every label is
    // filled before any record arrives.
    ClearGameInfo();
    setActive(false);
    showButtonPanel(ButtonPanel::Observing, true);
    render();
}

TfrmBoard::~TfrmBoard() = default;

void TfrmBoard::buildInfoPanel()
{
    // Made without a parent: the info column's layout takes them in beside the rating lines.
    btTopInfo = smallButton(nullptr, "btTopInfo", QStringLiteral("i"));
    btTopPing = smallButton(nullptr, "btTopPing", QStringLiteral("p"));
    SpeedButton15 = smallButton(nullptr, "SpeedButton15", QStringLiteral("i"));
    lblBottomPing = smallButton(nullptr, "lblBottomPing", QStringLiteral("p"));
    pnlBoardInfo =
        new BoardInfoColumn({btTopInfo, btTopPing}, {SpeedButton15, lblBottomPing}, pnlBoard);
    pnlBoardInfo->setObjectName(QStringLiteral("pnlBoardInfo"));
    pnlBoardInfo->installEventFilter(this);
    // Aliases of lines the column owns; they live as long as the column.
    lblMove = &pnlBoardInfo->lastMove;
    lblTopName = &pnlBoardInfo->topName;
    lblTopRate = &pnlBoardInfo->topRate;
    lblTopTime = &pnlBoardInfo->topTime;
    lblBottomName = &pnlBoardInfo->bottomName;
    lblBottomRate = &pnlBoardInfo->bottomRate;
    lblBottomTime = &pnlBoardInfo->bottomTime;
    pgTop = pnlBoardInfo->topGrid;
    pgBottom = pnlBoardInfo->bottomGrid;
    pgTop->setObjectName(QStringLiteral("pgTop"));
    pgBottom->setObjectName(QStringLiteral("pgBottom"));
    for (TPieceGrid* grid : {pgTop, pgBottom})
        grid->installEventFilter(this);
    connect(btTopPing, &QToolButton::clicked, this, [this] { ping(true); });
    connect(lblBottomPing, &QToolButton::clicked, this, [this] { ping(false); });
    connect(btTopInfo, &QToolButton::clicked, this, [this] { info(true); });
    connect(SpeedButton15, &QToolButton::clicked, this, [this] { info(false); });
}

void TfrmBoard::buildMovePanel()
{
    panMoves = new QWidget(pnlBoard);
    panMoves->setObjectName(QStringLiteral("panMoves"));
    panMoves->setFixedWidth(MovesWidth);
    auto* column = new QVBoxLayout(panMoves);
    column->setContentsMargins(0, 0, 0, 0);
    lstMoves = new QListWidget(panMoves);
    lstMoves->setObjectName(QStringLiteral("lstMoves"));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    lstMoves->setFont(mono);
    QPalette palette = lstMoves->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    lstMoves->setPalette(palette);
    lstMoves->setFocusPolicy(Qt::NoFocus);
    // One line per entry: the list is laid out without asking every entry its size.
    lstMoves->setUniformItemSizes(true);
    panBars = new StrengthBarsView(panMoves);
    column->addWidget(lstMoves, 1);
    column->addWidget(panBars);
    connect(lstMoves, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) {
                // The marker row is no entry: row 0 under a marker gives index -1 and is ignored.
                const int index = lstMoves->row(item) - moveRowOffset();
                if (index >= 0)
                    apply(m_game.selectItem(index));
            });
}

void TfrmBoard::buildButtonColumn()
{
    pnlButtons = new QWidget(pnlBoard);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    pnlButtons->setFixedWidth(ButtonsWidth);
    auto* column = new QVBoxLayout(pnlButtons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_toggles = new QBoxLayout(QBoxLayout::LeftToRight);
    m_toggles->setSpacing(0);
    btColumn = toggleButton(pnlButtons, "btColumn", QStringLiteral("C"),
                            QStringLiteral("Show or hide the game buttons"));
    btMoves = toggleButton(pnlButtons, "btMoves", QStringLiteral("M"),
                           QStringLiteral("Show or hide the players and the move list"));
    btChat = toggleButton(pnlButtons, "btChat", QStringLiteral("T"),
                          QStringLiteral("Show or hide the chat pane"));
    for (QToolButton* toggle : {btColumn, btMoves, btChat})
        m_toggles->addWidget(toggle);
    column->addLayout(m_toggles);
    const ButtonPanel kinds[3] = {ButtonPanel::Playing, ButtonPanel::Examining,
                                  ButtonPanel::Observing};
    for (int i = 0; i < 3; ++i) {
        panels[i] = new GameButtonPanel(kinds[i], Qt::Vertical, pnlButtons);
        column->addWidget(panels[i], 1);
        connect(panels[i], &GameButtonPanel::tagClicked, this, &TfrmBoard::gameButton);
    }
    // Narrow, the column still holds the toggles, one above the other.
    column->addStretch(0);
    connect(btColumn, &QToolButton::clicked, this, [this] {
        setButtonColumnWide(!m_buttonsWide);
        // Stores 85 or 17, though a narrow column's real width comes from its toggles' size hints.
        storeLayout(CommandsWidthKey, QString::number(m_buttonsWide ? ButtonsWidth : NarrowColumn));
    });
    connect(btMoves, &QToolButton::clicked, this, [this] {
        setSidePanelsShown(!m_sidePanelsShown);
        storeLayout(MovesVisibleKey, m_sidePanelsShown ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(btChat, &QToolButton::clicked, this, [this] {
        // A pane 1 pixel high or less counts as collapsed: the button brings it back to 150,
        // otherwise collapses it to 1.
        setChatHeight(pnlCmds->height() <= 1 ? CommandsHeight : 1);
        storeLayout(TerminalHeightKey, QString::number(pnlCmds->height()));
    });
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        // A drag of the splitter keeps the T button's state and the stored height in step.
        btChat->setChecked(pnlCmds->height() > 1);
        storeLayout(TerminalHeightKey, QString::number(pnlCmds->height()));
    });
}

void TfrmBoard::setButtonColumnWide(bool wide)
{
    m_buttonsWide = wide;
    btColumn->setChecked(wide);
    m_toggles->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Narrow, the column is as wide as the widest toggle, since they then stand one above the
    // other.
    int narrow = 0;
    for (const QToolButton* toggle : {btColumn, btMoves, btChat})
        narrow = std::max(narrow, toggle->sizeHint().width());
    pnlButtons->setFixedWidth(wide ? ButtonsWidth : narrow);
    // Game buttons show only in a wide column, so the panels are shown or hidden again.
    showButtonPanel(m_panel, m_gameBarShown);
}

void TfrmBoard::setChatHeight(int height)
{
    // The board row gets the rest, never below 1: a 560-pixel splitter asked for 150 splits 410
    // and 150.
    splitter->setSizes({std::max(1, splitter->height() - height), height});
    // Read back, since the splitter may not give the pane exactly the height asked for.
    btChat->setChecked(pnlCmds->height() > 1);
}

void TfrmBoard::storeLayout(const QString& key, const QString& value)
{
    // Only a board in a window of its own writes layout keys.
    if (isWindow() && hooks.writeLayout)
        hooks.writeLayout(key, value);
}

// Separate windows keep their layout in shared keys; docked boards follow the settings
// for one or several boards instead.
void TfrmBoard::readLayoutKeys()
{
    if (!isWindow() || !hooks.readLayout)
        return;
    // Any stored value but 0 shows the side panels; a height that is no number gives 180, any
    // other is held to 1 to 2000.
    setSidePanelsShown(hooks.readLayout(MovesVisibleKey, QStringLiteral("1")) != u"0");
    setButtonColumnWide(hooks.readLayout(CommandsWidthKey, QStringLiteral("85")) == u"85");
    bool ok = false;
    const int height = hooks.readLayout(TerminalHeightKey, QStringLiteral("180")).toInt(&ok);
    setChatHeight(ok ? std::clamp(height, 1, 2000) : 180);
}

void TfrmBoard::showEvent(QShowEvent* event)
{
    // Runs on every show, so a window shown again takes the stored layout anew.
    readLayoutKeys();
    if (m_renderStale)
        render();
    QWidget::showEvent(event);
}

// A hidden board (another tab shown) draws nothing; it catches up, once, when shown.
void TfrmBoard::frameDue()
{
    if (isVisible())
        render();
    else
        m_renderStale = true;
}

void TfrmBoard::ShowRecord(const Style12Record& record, bool redisplay)
{
    // The position shown until now, copied before showRecord replaces it; it becomes the slide's
    // starting point only when the new record was displayed.
    const Style12Record before = m_game.current();
    const BoardGame::Shown shown = m_game.showRecord(record, redisplay);
    if (shown.displayed)
        m_stepBefore = before;
    apply(shown);
}

void TfrmBoard::LoadRecords(const QList<Style12Record>& records)
{
    apply(m_game.loadRecords(records));
}

void TfrmBoard::apply(const BoardGame::Shown& shown)
{
    if (!shown.sound.isEmpty())
        m_sounds.playSound(shown.sound);
    // The premove is sent as Latin-1 text.
    if (!shown.premoveToSend.isEmpty())
        send(QString::fromLatin1(shown.premoveToSend));
    if (shown.listChanged || shown.displayed)
        scheduleRender();
}

void TfrmBoard::scheduleRender()
{
    // Own games are drawn at the next frame, observed ones at the text panes' turn; either way the
    // render lands in frameDue.
    if (drawnAtNextFrame())
        FrameClock::instance().request(this, 1, [this] { frameDue(); });
    else
        FrameClock::instance().requestTurn(this, [this] { frameDue(); });
}

// An observed game's new position waits for the turn, the frame the text panes take:
// four observed games flooding in share a few paint passes, and a move is still on the
// screen sooner than an onlooker can tell. The user's own game (played or examined) is
// drawn at the next frame. Slides keep every frame.
bool TfrmBoard::drawnAtNextFrame() const
{
    // Relation 2 means the user examines the game.
    return m_game.playing() || m_game.relation() == 2;
}

bool TfrmBoard::renderPending() const
{
    return FrameClock::instance().waits(this);
}

void TfrmBoard::renderNow()
{
    // The pending frame is cancelled before drawing so frameDue does not render the same state
    // again; with nothing pending nothing happens.
    if (renderPending()) {
        FrameClock::instance().cancel(this);
        render();
    }
}

void TfrmBoard::render()
{
    m_renderStale = false;
    const Style12Record& record = m_game.current();
    const QString caption = BoardTexts::caption(record, m_game.gameInfo());
    // The title is set only when it changes.
    if (caption != m_caption) {
        m_caption = caption;
        setWindowTitle(caption);
    }
    const GameInfo& info = m_game.gameInfo();
    panBars->setValues(QByteArray::number(record.WhiteStrength.value()),
                       QByteArray::number(record.BlackStrength.value()), info.whiteRating,
                       info.blackRating);
    panBars->setColours(chsBoard->WPColor(), chsBoard->BPColor());
    renderPlayers(record);
    renderGrids(record);
    lblMove->setText(BoardTexts::lastMove(record));
    // Positions that came within one frame are drawn once, yet the last move still slides
    // from the position it was made in (an opponent answering at once, for one).
    const Style12Record& drawn = chsBoard->LastRecord();
    // Example: the board drew ply 10, then plies 11 and 12 arrived within one frame. m_stepBefore
    // holds 11 and the record is 12, one ply on in the same game; the board last drew 10, not 11,
    // so 11 is set first and the slide runs from 11 to 12. Had the board already drawn 11, it
    // slides without the extra step.
    if (m_stepBefore.GameNumber.value() == record.GameNumber.value() &&
        m_stepBefore.PlyIndex() + 1 == record.PlyIndex() &&
        (drawn.GameNumber.value() != m_stepBefore.GameNumber.value() ||
         drawn.PlyIndex() != m_stepBefore.PlyIndex()))
        chsBoard->SetPosition(m_stepBefore);
    chsBoard->SetPosition(record);
    showLastMove(record);
    syncMoveList();
}

void TfrmBoard::lookChanged()
{
    chsBoard->FullRebuild();
    pgTop->update();
    pgBottom->update();
    panBars->setColours(chsBoard->WPColor(), chsBoard->BPColor());
    showLastMove(m_game.current());
}

void TfrmBoard::renderPlayers(const Style12Record& record)
{
    // A non-zero Flip puts black at the bottom: names, ratings and clocks swap sides with it.
    const bool blackBottom = record.Flip;
    const QByteArray& bottomName =
        blackBottom ? record.BlackName.value() : record.WhiteName.value();
    const QByteArray& topName = blackBottom ? record.WhiteName.value() : record.BlackName.value();
    const QString bottomHandle = QString::fromLatin1(bottomName);
    const QString topHandle = QString::fromLatin1(topName);
    // Handles are elided, and their tooltips set, only when one changes.
    if (bottomHandle != m_bottomHandle || topHandle != m_topHandle) {
        m_bottomHandle = bottomHandle;
        m_topHandle = topHandle;
        lblBottomName->setElidedText(m_bottomHandle);
        lblTopName->setElidedText(m_topHandle);
    }
    const GameInfo& info = m_game.gameInfo();
    const QString whiteRate = QString::fromLatin1(info.whiteRating);
    const QString blackRate = QString::fromLatin1(info.blackRating);
    lblBottomRate->setText(blackBottom ? blackRate : whiteRate);
    lblTopRate->setText(blackBottom ? whiteRate : blackRate);
    // The clocks tell the game as it stands, also while the user reviews an earlier move.
    const Style12Record& clocks = m_game.latest();
    const QString whiteTime = ClockText::format(clocks.WhiteTime.value());
    const QString blackTime = ClockText::format(clocks.BlackTime.value());
    // Once the clock has ticked, its label shows the running time, not the server's.
    InfoLine* running = m_clock.isRunning() && m_clock.hasTicked() ? clockLabel() : nullptr;
    for (InfoLine* label : {lblBottomTime, lblTopTime}) {
        if (label == running)
            continue;
        const bool bottom = label == lblBottomTime;
        label->setText(bottom == blackBottom ? blackTime : whiteTime);
    }
    // Dimmed, yet readable on the grey and yellow label backgrounds.
    const QColor waiting(112, 112, 112);
    // Names follow the shown record, clocks the latest one: white to move with white at the bottom
    // gives true != false, the bottom side.
    const bool bottomToMove = bool(record.WhitesMove) != blackBottom;
    const bool bottomClockRuns = bool(clocks.WhitesMove) != blackBottom;
    for (InfoLine* label : {lblBottomName, lblTopName})
        label->setTextColour((label == lblBottomName) == bottomToMove ? QColor() : waiting);
    for (InfoLine* label : {lblBottomTime, lblTopTime})
        label->setTextColour((label == lblBottomTime) == bottomClockRuns ? QColor() : waiting);
}

void TfrmBoard::renderGrids(const Style12Record& record)
{
    const bool whiteBottom = !record.Flip;
    // The grid by a player holds the pieces that player may drop, or has captured.
    const auto fill = [](TPieceGrid* grid, bool white, const std::array<int, 6>& counts) {
        grid->setWhite(white);
        grid->SetPieces(counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]);
    };
    // In holdings mode each grid shows the last parsed holdings of the player beside it, white's
    // in white.
    if (m_game.HoldingsMode()) {
        fill(whiteBottom ? pgBottom : pgTop, true, m_holdings.white);
        fill(whiteBottom ? pgTop : pgBottom, false, m_holdings.black);
        return;
    }
    // Otherwise the top grid is drawn in the bottom player's colour and filled from lostPieces for
    // that colour, and the bottom grid the other way round.
    fill(pgTop, whiteBottom, BoardTexts::lostPieces(record, whiteBottom));
    fill(pgBottom, !whiteBottom, BoardTexts::lostPieces(record, !whiteBottom));
}

void TfrmBoard::showLastMove(const Style12Record& record)
{
    const QPoint none(-1, -1);
    // With no highlight hook, or one that returns false, both squares are cleared.
    if (!(hooks.highlightLastMove && hooks.highlightLastMove())) {
        chsBoard->setHighlight(none, none);
        return;
    }
    const LastMoveSquares squares = LastMoveSquares::of(record);
    const auto displayed = [this, none](const QByteArray& name) {
        // An empty or unparsable square name gives (-1, -1), no highlight for that square.
        return name.isEmpty() ? none : chsBoard->ParseSquare(name).value_or(none);
    };
    chsBoard->setHighlight(displayed(squares.from), displayed(squares.to));
}

// A hidden list (four docked boards hide theirs) catches up when it is shown again.
// Row 0 is a marker while the list has dropped its oldest entries; the other rows hold
// each entry's serial.
int TfrmBoard::moveRowOffset() const
{
    // Row 0 holding serial 0 is the marker, giving an offset of 1.
    return lstMoves->count() > 0 && lstMoves->item(0)->data(Qt::UserRole).toULongLong() == 0 ? 1
                                                                                               : 0;
}

void TfrmBoard::syncMoveList()
{
    // A hidden list is left as it is; showSidePanels syncs it when the panel comes back.
    if (!panMoves->isVisibleTo(this))
        return;
    const MoveList& moves = m_game.moveList();
    const int size = moves.size();
    // No list signal fires while rows are removed, added or selected here.
    const QSignalBlocker blocker(lstMoves);
    syncDroppedMarker(moves);
    const int offset = moveRowOffset();
    // Rows of entries dropped from the front go first.
    const quint64 firstSerial = size > 0 ? moves.at(0).serial : 0;
    // Example: with the first kept entry at serial 6, rows at the front holding serials 1 to 5 are
    // deleted; deletion stops at the first row at or above 6.
    while (lstMoves->count() > offset
           && lstMoves->item(offset)->data(Qt::UserRole).toULongLong() < firstSerial)
        delete lstMoves->takeItem(offset);
    const int shown = lstMoves->count() - offset;
    // The rows agree with the list up to the first entry that changed (a takeback, a new
    // game, a loaded file); from there on they are replaced. Most often that is no row.
    int kept = std::min(shown, size);
    // Walks back until the row and the entry at one index carry the same serial: with 10 matching
    // rows and 10 entries nothing is removed or added, and after a takeback whose last entry is
    // new, that row and any after it are replaced.
    while (kept > 0 && lstMoves->item(offset + kept - 1)->data(Qt::UserRole).toULongLong() !=
                           moves.at(kept - 1).serial)
        --kept;
    while (lstMoves->count() > offset + kept)
        delete lstMoves->takeItem(lstMoves->count() - 1);
    for (int i = kept; i < size; ++i) {
        auto* item = new QListWidgetItem(moves.at(i).text);
        item->setData(Qt::UserRole, moves.at(i).serial);
        lstMoves->addItem(item);
    }
    const int selected = m_game.selectedItem();
    if (selected < 0 || selected >= size)
        return;
    const int row = offset + selected;
    // The selection scrolls into view when it moved or the row count changed.
    const bool moved = row != lstMoves->currentRow() || shown != size;
    if (row != lstMoves->currentRow())
        lstMoves->setCurrentRow(row);
    if (moved)
        lstMoves->scrollToItem(lstMoves->currentItem());
}

void TfrmBoard::syncDroppedMarker(const MoveList& moves)
{
    const bool marked = moveRowOffset() == 1;
    // With nothing dropped any marker goes.
    if (moves.dropped() == 0) {
        if (marked)
            delete lstMoves->takeItem(0);
        return;
    }
    const QString text = QStringLiteral("(%1 earlier moves not kept)").arg(moves.dropped());
    if (!marked) {
        auto* marker = new QListWidgetItem(text);
        // Serial 0 and no flags: the marker can't be selected and moveRowOffset recognises it.
        marker->setData(Qt::UserRole, quint64(0));
        marker->setFlags(Qt::NoItemFlags);
        lstMoves->insertItem(0, marker);
    } else if (lstMoves->item(0)->text() != text) {
        lstMoves->item(0)->setText(text);
    }
}

InfoLine* TfrmBoard::clockLabel() const
{
    const bool whiteBottom = !m_game.current().Flip;
    // The clock's side is fixed when it starts; the label is picked against the current
    // orientation, so a flip moves the running count to the other label.
    return m_clockForWhite == whiteBottom ? lblBottomTime : lblTopTime;
}

void TfrmBoard::ApplyGameInfo(const GameInfo& info)
{
    m_game.setGameInfo(info);
    scheduleRender();
}

void TfrmBoard::ClearGameInfo()
{
    m_game.ClearGameInfo();
}

void TfrmBoard::ApplyHoldings(const QByteArray& line)
{
    // Holdings mode is set even when the line does not parse; the grids then keep the last
    // holdings.
    m_game.setHoldingsMode(true);
    if (const auto holdings = HoldingsLine::parse(line)) {
        m_holdings = *holdings;
        scheduleRender();
    }
}

void TfrmBoard::startClock()
{
    m_clock.stop();
    const Style12Record& record = m_game.latest();
    // Stopped first, so a game not in use, not live or paused leaves no clock running; otherwise
    // the side to move in the latest record starts from its server time.
    if (!m_game.InUse() || !record.LiveGame || m_game.clockPaused())
        return;
    m_clockForWhite = record.WhitesMove;
    m_clock.start(m_clockForWhite ? record.WhiteTime.value() : record.BlackTime.value());
}

void TfrmBoard::stopClock()
{
    m_clock.stop();
}

void TfrmBoard::setClockPaused(bool paused)
{
    m_game.setClockPaused(paused);
    if (paused)
        m_clock.pause();
    else if (!m_clock.resume())
        startClock(); // stopped meanwhile (a refresh): the server's times are current
}

void TfrmBoard::setActive(bool active)
{
    m_active = active;
    QPalette palette = Shape1->palette();
    // An active board's frame takes the button colour, an inactive one the base colour.
    palette.setColor(QPalette::Window, active ? QPalette().color(QPalette::Button)
                                              : QPalette().color(QPalette::Base));
    Shape1->setPalette(palette);
}

void TfrmBoard::showButtonPanel(ButtonPanel panel, bool gameBarShown)
{
    m_panel = panel;
    m_gameBarShown = gameBarShown;
    for (GameButtonPanel* candidate : panels)
        candidate->setVisible(m_buttonsWide && gameBarShown && candidate->kind() == panel);
}

void TfrmBoard::SetUserFlip(bool value)
{
    // An unchanged flip does nothing; a change drops any pending frame and draws at once.
    if (!m_game.setUserFlip(value))
        return;
    FrameClock::instance().cancel(this);
    render();
}

// A window of its own grows or shrinks by the list when the look changes (the first board
// takes the one-board look when the second closes): the board keeps its width, neither
// squeezed by the list nor stretched into its place.
void TfrmBoard::SetMoveListShown(bool value)
{
    // Only a window of its own, shown, with side panels up and the list's state actually changing,
    // keeps its board width.
    const bool keepBoard =
        isWindow() && isVisible() && m_sidePanelsShown && value != m_moveListShown;
    // Measured before showSidePanels changes the layout.
    const int boardWidth = Shape1->width();
    m_moveListShown = value;
    showSidePanels();
    if (keepBoard)
        fitWidthToBoard(boardWidth);
}

void TfrmBoard::setSidePanelsShown(bool value)
{
    m_sidePanelsShown = value;
    btMoves->setChecked(value);
    showSidePanels();
}

void TfrmBoard::showSidePanels()
{
    pnlBoardInfo->setVisible(m_sidePanelsShown);
    panMoves->setVisible(m_sidePanelsShown && m_moveListShown);
    syncMoveList();
}

void TfrmBoard::fitWidthToBoard(int boardWidth)
{
    const int besideBoard =
        pnlBoard->layout()->minimumSize().width() - Shape1->minimumSizeHint().width();
    int width = std::max(besideBoard + boardWidth, minimumSizeHint().width());
    if (const QScreen* shown = screen())
        width = std::min(width, shown->availableGeometry().right() + 1 - x());
    if (width != this->width())
        resize(width, height());
}

// Only a strip is widened: a board a little taller than wide is the user's own choice.
void TfrmBoard::fitWidthToBoard()
{
    // A strip is narrower than three quarters of its height: 300 x 500 gives 1200 < 1500, so the
    // window widens for a 500-pixel board.
    if (isWindow() && isVisible() && Shape1->width() * 4 < Shape1->height() * 3)
        fitWidthToBoard(Shape1->height());
}

void TfrmBoard::SetStayOnTop(bool value)
{
    m_stayOnTop = value;
    // A docked board only keeps the value; a window changes its flag only when it differs.
    if (isWindow() && bool(windowFlags() & Qt::WindowStaysOnTopHint) != value) {
        // Changing a window's flags hides it: a shown window is shown again.
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, value);
        if (shown)
            show();
    }
}

void TfrmBoard::setChatPane(QWidget* pane)
{
    // The previous pane is deleted; passing null leaves the chat area empty.
    delete m_chat;
    m_chat = pane;
    if (pane) {
        pane->setParent(pnlCmds);
        pnlCmds->layout()->addWidget(pane);
        pane->show();
    }
}

void TfrmBoard::setDocked(bool docked)
{
    // Docked, the chat pane and its toggle are hidden.
    pnlCmds->setVisible(!docked);
    btChat->setVisible(!docked);
}

void TfrmBoard::listBack()
{
    apply(m_game.back());
}

void TfrmBoard::listForward()
{
    apply(m_game.forward());
}

void TfrmBoard::listRevert()
{
    apply(m_game.revert());
}

void TfrmBoard::closeEvent(QCloseEvent* event)
{
    // A game in use keeps the form open; the hook decides whether to close or abort it.
    if (m_game.InUse()) {
        event->ignore();
        if (hooks.closeOrAbort)
            hooks.closeOrAbort();
        return;
    }
    // The bounds are reported on close, and on hide for windows.
    if (hooks.boundsChanged)
        hooks.boundsChanged(geometry());
    QWidget::closeEvent(event);
}

void TfrmBoard::hideEvent(QHideEvent* event)
{
    if (isWindow() && hooks.boundsChanged)
        hooks.boundsChanged(geometry());
    QWidget::hideEvent(event);
}

void TfrmBoard::changeEvent(QEvent* event)
{
    // Only a window of its own gaining activation calls askActivation.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        askActivation();
    QWidget::changeEvent(event);
}

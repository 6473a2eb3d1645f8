/*
 * Paints a 4 x 4 grid of one colour's pieces from six counts, filled kings first, with pictures
 * and colours from the shared piece state; setters repaint only when a value changes. Each grid
 * tells the shared state when it is built, shown and destroyed, and the first paint of any grid
 * makes the shared pictures.
 */
#include "games/ui/TPieceGrid.h"

#include "games/ui/SharedPieceState.h"

#include <QPainter>

namespace {
constexpr PieceKind FillOrder[] = {PieceKind::King,   PieceKind::Queen,  PieceKind::Rook,
                                   PieceKind::Bishop, PieceKind::Knight, PieceKind::Pawn};
// The standing 3D pieces stand in the upper middle of their pictures, the king's cross
// near the top edge: the cells show the upper four fifths, across the middle.
constexpr int StandingSet = 0;
// With this set a very light white-piece colour makes the white pictures unreadable.
constexpr int OutlinedSet = 2;
// Compared with the white-piece colour's red, green and blue summed, which runs from 0 to 765.
constexpr int LightColourSum = 600;
} // namespace

TPieceGrid::TPieceGrid(QWidget* parent) : QWidget(parent)
{
    // The grid paints every pixel of itself: a change of its pieces then repaints the
    // grid alone, not the panels and window behind it as well.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SharedPieceState::instance().controlCreated();
}

TPieceGrid::~TPieceGrid()
{
    SharedPieceState::instance().controlDestroyed();
}

void TPieceGrid::setWhite(bool white)
{
    if (white == m_white)
        return;
    m_white = white;
    update();
}

void TPieceGrid::setCount(PieceKind kind, int n)
{
    if (m_counts[int(kind)] == n)
        return;
    m_counts[int(kind)] = n;
    update();
}

void TPieceGrid::SetPieces(int pawns, int knights, int bishops, int rooks, int queens, int kings)
{
    const std::array<int, PieceKindCount> counts{pawns, knights, bishops, rooks, queens, kings};
    if (counts == m_counts)
        return;
    m_counts = counts;
    update();
}

QColor TPieceGrid::WPColor() const
{
    return SharedPieceState::instance().colour(BoardColour::WhitePieces);
}

QColor TPieceGrid::BPColor() const
{
    return SharedPieceState::instance().colour(BoardColour::BlackPieces);
}

void TPieceGrid::setWPColor(const QColor& colour)
{
    SharedPieceState::instance().setColour(BoardColour::WhitePieces, colour);
}

void TPieceGrid::setBPColor(const QColor& colour)
{
    SharedPieceState::instance().setColour(BoardColour::BlackPieces, colour);
}

std::array<PieceCode, TPieceGrid::Cells> TPieceGrid::cellPieces() const
{
    std::array<PieceCode, Cells> cells{};
    int next = 0;
    for (PieceKind kind : FillOrder) {
        // Kinds are taken in fill order until the 16 cells are full; pieces past that are not
        // shown, and a count of zero or less adds none. One king and two queens fill cells 0 to 2.
        for (int i = 0; i < count(kind) && next < Cells; ++i)
            cells[next++] = pieceCodeOf(kind, m_white);
    }
    return cells;
}

PieceCode TPieceGrid::PieceAt(int x, int y) const
{
    const int cellWidth = width() / 4, cellHeight = height() / 4;
    // A grid under 4 pixels wide or high has no cells.
    if (cellWidth <= 0 || cellHeight <= 0 || x < 0 || y < 0)
        return PieceCode::Empty;
    const int column = x / cellWidth, row = y / cellHeight;
    // Leftover pixels at the right or bottom edge lie outside: at width 102 a cell is 25 wide, so
    // x = 101 falls in column 4.
    if (column > 3 || row > 3)
        return PieceCode::Empty;
    return cellPieces()[row * 4 + column];
}

QRect TPieceGrid::pictureArea(int pieceSet, int size)
{
    if (pieceSet != StandingSet)
        return QRect(0, 0, size, size);
    // At size 100 the standing set shows the 80 x 80 square at (10, 0).
    const int side = size * 4 / 5;
    return QRect((size - side) / 2, 0, side, side);
}

void TPieceGrid::showEvent(QShowEvent* event)
{
    SharedPieceState::instance().controlWindowCreated();
    QWidget::showEvent(event);
}

void TPieceGrid::paintEvent(QPaintEvent*)
{
    SharedPieceState& shared = SharedPieceState::instance();
    if (!shared.picturesMade())
        shared.makePictures();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::white);
    const QRect source = pictureArea(shared.pieceSet(), shared.pictureSize());
    const QColor wp = WPColor();
    // A white grid also takes the black pictures with the outlined set and a white-piece colour
    // above the limit; the piece kind is kept, only the picture's side changes.
    const bool useBlackPictures = !m_white || (shared.pieceSet() == OutlinedSet &&
                                               wp.red() + wp.green() + wp.blue() > LightColourSum);
    const int cellWidth = width() / 4, cellHeight = height() / 4;
    const std::array<PieceCode, Cells> cells = cellPieces();
    // Filled cells come first, so the first Empty ends the drawing.
    for (int i = 0; i < Cells && cells[i] != PieceCode::Empty; ++i) {
        const PieceCode shown = pieceCodeOf(pieceKindOf(cells[i]), !useBlackPictures);
        const QRect cell((i % 4) * cellWidth, (i / 4) * cellHeight, cellWidth, cellHeight);
        painter.drawImage(cell, shared.pieceImage(shown).opaque(), source);
    }
}

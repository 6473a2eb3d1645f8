/*
 * Qt Test cases for TPieceGrid, a grid of cells that each show one piece. They check the order
 * SetPieces fills the cells in and its limit of sixteen, PieceAt's lookup by point, white empty
 * cells, and which pictures a grid draws under SharedPieceState's colours. They also check that a
 * changed grid repaints only itself and that every piece of every set fits pictureArea.
 * SharedPieceState is one instance shared by every grid, so cleanup restores its set and white
 * colour and rebuilds the pictures after each test.
 */
#include "games/ui/TPieceGrid.h"

#include "games/PieceSetCatalog.h"
#include "games/ui/SharedPieceState.h"
#include "support/ui/PaintCounter.h"

#include <QTest>
#include <QVBoxLayout>

class TPieceGridTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt runs cleanup after every test function. makePictures comes last because the pictures are
    // built from the set and colour chosen just before.
    void cleanup()
    {
        SharedPieceState& shared = SharedPieceState::instance();
        shared.setPieceSet(0);
        shared.setColour(BoardColour::WhitePieces,
                         SharedPieceState::builtInColour(BoardColour::WhitePieces));
        shared.makePictures();
    }

    void fillsKingsFirstAndStopsAtSixteen()
    {
        TPieceGrid grid;
        // Judging by the cells checked, the counts run pawns, knights, bishops, rooks, queen,
        // king. The cells fill in the other direction: king 0, queen 1, rooks 2-3, bishops 4-5,
        // knights 6-7, pawns 8-15, 16 in all.
        grid.SetPieces(8, 2, 2, 2, 1, 1);
        const auto cells = grid.cellPieces();
        QCOMPARE(cells[0], PieceCode::WhiteKing);
        QCOMPARE(cells[1], PieceCode::WhiteQueen);
        QCOMPARE(cells[2], PieceCode::WhiteRook);
        QCOMPARE(cells[4], PieceCode::WhiteBishop);
        QCOMPARE(cells[6], PieceCode::WhiteKnight);
        QCOMPARE(cells[8], PieceCode::WhitePawn);
        QCOMPARE(cells[15], PieceCode::WhitePawn);
        // Nine pawns would make 17 pieces. The extra one is dropped and no cell changes.
        grid.setPawns(9); // a seventeenth piece has no cell
        QCOMPARE(grid.cellPieces(), cells);
    }

    void pieceAtReadsTheCellUnderThePoint_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("code");
        // The rows imply four 40-pixel cells to a row in 160 pixels. The queen takes cell 0 and
        // the knights cells 1-3, so the pawn opens the second row at y = 40. (45, 39) is still
        // cell 1, and (120, 120) is cell 15, which is empty.
        QTest::newRow("first cell") << 5 << 5 << int(PieceCode::BlackQueen);
        QTest::newRow("second cell") << 45 << 39 << int(PieceCode::BlackKnight);
        QTest::newRow("second row") << 0 << 40 << int(PieceCode::BlackPawn);
        QTest::newRow("empty cell") << 120 << 120 << 0;
        QTest::newRow("outside") << 170 << 10 << 0;
    }
    void pieceAtReadsTheCellUnderThePoint()
    {
        TPieceGrid grid;
        grid.resize(160, 160);
        grid.setWhite(false);
        grid.SetPieces(1, 3, 0, 0, 1, 0);
        QFETCH(int, x);
        QFETCH(int, y);
        QTEST(int(grid.PieceAt(x, y)), "code");
    }

    void negativeCountsDrawNothing()
    {
        TPieceGrid grid;
        // The negative pawn count fills no cell, and the king still takes cell 0.
        grid.SetPieces(-2, 0, 0, 0, 0, 1);
        QCOMPARE(grid.cellPieces()[0], PieceCode::WhiteKing);
        QCOMPARE(grid.cellPieces()[1], PieceCode::Empty);
    }

    void setTwoWithVeryLightWhiteShowsBlackPictures()
    {
        SharedPieceState& shared = SharedPieceState::instance();
        TPieceGrid white, black;
        for (TPieceGrid* grid : {&white, &black}) {
            grid->resize(120, 120);
            grid->SetPieces(1, 1, 1, 1, 1, 1);
        }
        black.setWhite(false);
        shared.setPieceSet(2);
        // The channel sum here is 765, above the 600 that the second colour shows is not enough.
        // The white grid then draws the black pictures, so both grabs match.
        shared.setColour(BoardColour::WhitePieces, QColor(255, 255, 255));
        shared.makePictures();
        QCOMPARE(white.grab().toImage(), black.grab().toImage());
        shared.setColour(BoardColour::WhitePieces, QColor(200, 200, 200)); // sum 600: not above
        shared.makePictures();
        QVERIFY(white.grab().toImage() != black.grab().toImage());
    }

    void emptyCellsArePaintedWhite()
    {
        TPieceGrid grid;
        grid.resize(80, 80);
        grid.SetPieces(1, 0, 0, 0, 0, 0);
        const QImage image = grid.grab().toImage();
        // The mask drops the alpha byte. The loop below scans the top-left 20 by 20 pixels, where
        // the one pawn sits in cell 0.
        QCOMPARE(image.pixel(70, 70) & 0xFFFFFF, 0xFFFFFFu);
        bool pieceDrawn = false;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x)
                pieceDrawn |= (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        }
        QVERIFY(pieceDrawn);
    }

    // A captured piece changes the grid many times in a game on four boards at once: the
    // grid repaints itself alone, not the panel and the window behind it.
    void aChangedGridRepaintsNothingBehindIt()
    {
        QWidget window;
        auto* grid = new TPieceGrid(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(grid);
        window.resize(80, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The counters start after the window is exposed, so its first paints are not counted.
        const PaintCounter windowPaints(&window), gridPaints(grid);
        grid->SetPieces(2, 0, 0, 0, 0, 0);
        QTRY_COMPARE(gridPaints.paints(), 1);
        // The wait gives a repaint of the window time to arrive before its count is checked.
        QTest::qWait(50);
        QCOMPARE(windowPaints.paints(), 0);
    }

    // A cell shows the whole piece: no cross, crown or ear is cut off at any edge.
    void aCellShowsTheWholePiece_data()
    {
        QTest::addColumn<int>("set");
        for (int set = 0; set < PieceSetCatalog::Count; ++set)
            QTest::addRow("set %d", set) << set;
    }
    void aCellShowsTheWholePiece()
    {
        QFETCH(int, set);
        TPieceGrid grid; // the pictures live while a control does
        SharedPieceState& shared = SharedPieceState::instance();
        QVERIFY(shared.setPieceSet(set));
        shared.makePictures();
        // The area is asked for at the size the pictures were just made at, and must be square.
        const QRect area = TPieceGrid::pictureArea(set, shared.pictureSize());
        QCOMPARE(area.width(), area.height());
        // Codes 1 to 12 are the pieces. 0 is the empty cell, as PieceAt returns for an empty
        // point.
        for (int code = 1; code <= 12; ++code) {
            const QImage& picture = shared.pieceImage(PieceCode(code)).opaque();
            QRect drawn;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    // A pixel counts as drawn when any channel is below 240, so near-white edges
                    // are ignored. drawn grows into the box bounding every such pixel.
                    if (std::min({pixel.red(), pixel.green(), pixel.blue()}) < 240)
                        drawn |= QRect(x, y, 1, 1);
                }
            }
            QVERIFY2(area.contains(drawn), qPrintable(QStringLiteral("piece %1").arg(code)));
        }
    }
};

QTEST_MAIN(TPieceGridTest)
#include "TPieceGridTest.moc"

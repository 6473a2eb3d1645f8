/*
 * Drives the promotion dialog through a modal answer and checks the text it returns, then checks
 * promotionText alone for each piece. The modal test arms answerNextModal before calling
 * ChoosePromotion, so the callback sees the shown dialog, records PieceGrid1's cells and clicks
 * the first one; the returned text then shows which piece sat there.
 */
#include "games/ui/TfrmDropPiece.h"

#include "games/GameInfo.h"
#include "games/ui/TPieceGrid.h"
#include "support/ModalAnswer.h"

#include <QTest>

class TfrmDropPieceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The king is a promotion piece in suicide and giveaway; FICS reads a king asked for
    // in any other game as a knight, so there the dialog leaves it out.
    void theKingIsOfferedWhereTheGameAllowsIt_data()
    {
        QTest::addColumn<bool>("icc");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("king");
        QTest::newRow("FICS suicide") << false << QByteArray("suicide") << true;
        QTest::newRow("FICS giveaway") << false << QByteArray("giveaway") << true;
        QTest::newRow("FICS blitz") << false << QByteArray("blitz") << false;
        QTest::newRow("FICS crazyhouse") << false << QByteArray("crazyhouse") << false;
        // On ICC the king is offered whatever the game type; blitz is used to show that.
        QTest::newRow("ICC") << true << QByteArray("blitz") << true;
    }
    void theKingIsOfferedWhereTheGameAllowsIt()
    {
        QFETCH(bool, icc);
        QFETCH(QByteArray, type);
        QFETCH(bool, king);
        // Only the t= field varies, and allowsKingPromotion is read from that type.
        const GameInfo info =
            GameInfo::parse("<g1> 7 p=0 t=" + type + " r=0 u=0,0 it=300,0 i=300,0 pt=0 rt=0,0");
        TfrmDropPiece dialog;
        std::array<PieceCode, TPieceGrid::Cells> offered{};
        answerNextModal(this, [&](QWidget* modal) {
            auto* shown = qobject_cast<TfrmDropPiece*>(modal);
            QVERIFY(shown);
            QVERIFY(!shown->PieceGrid2->isVisible());
            offered = shown->PieceGrid1->cellPieces();
            // The first cell: the king when it is offered, else the queen.
            const QSize cell = shown->PieceGrid1->size() / 4;
            QTest::mousePress(shown->PieceGrid1, Qt::LeftButton, {},
                              QPoint(cell.width() / 2, cell.height() / 2));
        });
        const QString text = dialog.ChoosePromotion(icc, info.allowsKingPromotion());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Promote"));
        QCOMPARE(offered[0], king ? PieceCode::WhiteKing : PieceCode::WhiteQueen);
        // With the king first every piece moves up by one, so the knight ends the row at index 4
        // instead of 3 and the cell after it is empty.
        QCOMPARE(offered[king ? 4 : 3], PieceCode::WhiteKnight);
        QCOMPARE(offered[king ? 5 : 4], PieceCode::Empty);
        QCOMPARE(text, king ? QStringLiteral("promote Ki") : QStringLiteral("promote Q"));
    }

    void eachPieceGivesItsCommand_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<bool>("icc");
        QTest::addColumn<QString>("text");
        QTest::newRow("knight on FICS") << int(PieceCode::WhiteKnight) << false << "promote N";
        // Only the knight's word differs between the servers; the king is Ki on both.
        QTest::newRow("knight on ICC") << int(PieceCode::WhiteKnight) << true << "promote knight";
        QTest::newRow("bishop") << int(PieceCode::WhiteBishop) << false << "promote B";
        QTest::newRow("rook") << int(PieceCode::WhiteRook) << false << "promote R";
        QTest::newRow("queen") << int(PieceCode::WhiteQueen) << true << "promote Q";
        QTest::newRow("king on FICS") << int(PieceCode::WhiteKing) << false << "promote Ki";
        QTest::newRow("king on ICC") << int(PieceCode::WhiteKing) << true << "promote Ki";
        // Code 0, cast like the other pieces, gives no command.
        QTest::newRow("an empty cell") << 0 << false << "";
    }
    void eachPieceGivesItsCommand()
    {
        QFETCH(int, piece);
        QFETCH(bool, icc);
        QTEST(TfrmDropPiece::promotionText(PieceCode(piece), icc), "text");
    }
};

QTEST_MAIN(TfrmDropPieceTest)
#include "TfrmDropPieceTest.moc"

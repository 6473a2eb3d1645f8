#pragma once

#include "games/PieceCode.h"

#include <QDialog>

class QPushButton;
class TPieceGrid;

// The small dialog that picks a piece: one to drop on the board, or the promotion piece.
class TfrmDropPiece : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDropPiece(QWidget* parent = nullptr);

    // Both colours, one of each piece; Empty when cancelled or an empty cell was clicked.
    PieceCode ChooseDropPiece();
    // The promote command for the piece picked, or empty. The king is offered where the
    // game allows it, and always on ICC; FICS takes a king asked for in other games as
    // a knight.
    QString ChoosePromotion(bool icc, bool kingAllowed);

    // The command a promotion choice gives ("promote Q", "promote knight" on ICC, ...).
    static QString promotionText(PieceCode piece, bool icc);

    TPieceGrid* PieceGrid1 = nullptr; // white
    TPieceGrid* PieceGrid2 = nullptr; // black
    QPushButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PieceCode m_chosen = PieceCode::Empty;
};

/*
 * Declares the adapter that lets hint code, written against HintBoard, read and change the board
 * of a running game. It holds only references, and a single private lookup serves the methods that
 * work on one cell.
 */
#pragma once

#include "Hint/HintBoard.h"

namespace tilvaro {

// Forward declarations are enough, since the class holds these types by reference only.
class ISudokuGame;
class ISudokuItem;
class ISudokuLayer;

/// A game's board on the screen, as the hint finders and appliers see it. The board must be a plain 9x9 one.
class LiveHintBoard : public HintBoard {
public:
    // Neither object is owned, so both must outlive this adapter.
    LiveHintBoard(ISudokuGame& game, ISudokuLayer& board) : _game(game), _board(board) {}

    CellState cellState(Cell cell) const override;
    int answer(Cell cell) const override;
    CandidateGrid candidates() const override;
    GameRecord toRecord() const override;

    void saveSudokuFrameState() override;
    void setNumber(Cell cell, int digit, CellOwner owner) override;
    void setNotes(Cell cell, DigitSet notes) override;
    void eraseRelativeCandidates(Cell cell, int digit) override;
    void askToOverwriteNotes(std::function<void(bool overwrite)> reply) override;

    void cancelSelect() override;
    void highlight(Cell cell) override;
    void setNoteColor(Cell cell, int digit, ColorId color) override;
    void showNoteBase(Cell cell, int digit, int kind, ColorId color) override;
    void checkError() override;
    void markError(Cell cell) override;
    void checkSudokuCompleted() override;
    void showNumberCount() override;

private:
    // Const, so that the reading methods can use it, yet it returns a changeable item, which the
    // setters need.
    ISudokuItem& item(Cell cell) const;

    ISudokuGame& _game;
    ISudokuLayer& _board;
};

} // namespace tilvaro

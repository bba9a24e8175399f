#pragma once

#include "Core/SudokuSkillType.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Training/CandidateExercise.h"

#include <algorithm>
#include <concepts>

namespace tilvaro {

/// A look's board base, set up to train one technique.
///
/// The four singles are trained by solving a whole puzzle, as on any board. Every other technique is a
/// `CandidateExercise`: the board starts with its notes, marks mistakes against it, and is complete after that one
/// step.
template <std::derived_from<ISudokuLayer> Board>
class TrainingBoard : public Board {
public:
    /// To be called before `setSudokuData`.
    virtual void setSudokuSkillType(SudokuSkillType skill) { _skill = skill; }
    SudokuType getSudokuType() const override { return this->storedType(); }

    bool setSudokuData(ByteView puzzle, ByteView answer, ByteView extra = {}, ByteView user = {},
                       ByteView history = {}) override {
        const bool byCandidates = _skill > SudokuSkillType::NakedSingle && !extra.empty();
        const auto exercise = byCandidates ? CandidateExercise::parse(extra) : std::nullopt;
        if ((byCandidates && !exercise) || !Board::setSudokuData(puzzle, answer, extra, user, history))
            return false;
        _exercise = exercise;
        startExercise();
        return true;
    }

    void restartSudoku() override {
        Board::restartSudoku();
        startExercise();
    }

    bool restoreSudokuState() override {
        const bool restored = Board::restoreSudokuState();
        checkError();
        return restored;
    }

    void checkError() override {
        if (_exercise)
            checkCandidates();
        else
            Board::checkError();
    }

    bool isSudokuCompleted() const override {
        if (!_exercise)
            return Board::isSudokuCompleted();
        return std::ranges::all_of(AllCells, [this](Cell cell) { return _exercise->isDone(cell, stateOf(cell)); });
    }

    /// Not in an exercise, where it would strike notes that the step keeps.
    void eraseRelativeCandidates(Cell cell, int digit) override {
        if (!_exercise)
            Board::eraseRelativeCandidates(cell, digit);
    }

    // Hints see an exercise as it began, so they show the whole of its step however far the player has got.

    CandidateGrid getCurCandidates(bool& complete) const override {
        if (!_exercise)
            return Board::getCurCandidates(complete);
        complete = true;
        return _exercise->before();
    }

    GameRecord getSudokuData() const override {
        if (!_exercise)
            return Board::getSudokuData();
        std::vector<CellState> cells;
        for (const Cell cell : this->layout().cells()) {
            const CellState state = stateOf(cell);
            // A wrong digit stays, for the hint that points at it.
            const bool wrongDigit = state.digit() != 0 && state.digit() != this->getAnswer(cell);
            const DigitSet notes = _exercise->startingNotes(cell);
            cells.push_back(notes.empty() || wrongDigit ? state : CellState::notes(notes));
        }
        return this->toRecord(cells);
    }

protected:
    /// Shows on the cell's background whether the player has gone wrong in it.
    virtual void showCellError(Cell cell, bool wrong) { this->getSudokuItem(cell)->setItemError(wrong); }

private:
    CellState stateOf(Cell cell) const {
        const ISudokuItem* item = this->getSudokuItem(cell);
        return item ? item->getCellState() : CellState{};
    }

    void startExercise() {
        if (!_exercise)
            return;
        for (const Cell cell : AllCells) {
            ISudokuItem* item = this->getSudokuItem(cell);
            if (!item)
                continue;
            if (const DigitSet notes = _exercise->startingNotes(cell); !notes.empty())
                item->setCellState(CellState::notes(notes));
            showCellError(cell, false);
        }
    }

    void checkCandidates() {
        for (const Cell cell : AllCells) {
            ISudokuItem* item = this->getSudokuItem(cell);
            if (!item || item->getSudokuItemType() != SudokuItemType::Player)
                continue;
            const auto [wrong, wrongNotes] = _exercise->judge(cell, item->getCellState());
            const bool wrongNumber = wrong && item->getSudokuItemMode() == SudokuItemMode::Number;
            item->setSudokuItemState(wrongNumber ? SudokuItemState::Error : SudokuItemState::Normal);
            for (const int digit : wrongNotes)
                item->setNoteError(digit);
            showCellError(cell, wrong);
        }
    }

    SudokuSkillType _skill = SudokuSkillType::NakedSingle;
    std::optional<CandidateExercise> _exercise;
};

} // namespace tilvaro

/*
 * Builds puzzles from greater-than signs alone. A complete grid is made or supplied, signs are
 * read from it, some designs erase a part of them, and the search then runs on an empty board. The
 * classes differ in which neighbours get signs, how many are erased and whether joined cells are
 * searched as groups.
 */
#include "Generator/Variants/SignsOnlyVariants.h"

#include "Generator/Variants/PairRuleVariants.h"

#include <algorithm>
#include <iostream>

namespace tilvaro {

std::optional<Cells> SignsOnlySudoku::generateCompleteSudoku() {
    if (isStopped())
        return std::nullopt;
    Grid grid{};
    grid[0] = randomDigits();
    // Any order of the nine digits in the first line can be completed, so the result of fill needs
    // no check.
    fill(grid, randomDigits());
    _answer = toCells(grid);
    analyzeSudoku(_answer);
    return _answer;
}

bool SignsOnlySudoku::checkSudoku(CellView grid) {
    _answer = toCells(toGrid(grid));
    analyzeSudoku(_answer);
    return isSudokuOnlyOneAnswer(Cells(CellCount));
}

/// With each digit renamed to its place in the order, this is the ascending search.
bool SignsOnlySudoku::fill(Grid& grid, const DigitOrder& order) {
    // With an order that starts 4, 7, the digit 7 becomes place 2, and place 2 turns back into 7
    // at the end. Empty cells stay 0, and the grid is written only after success.
    Grid places{};
    for (const Cell cell : AllCells)
        if (at(grid, cell) != 0)
            at(places, cell) = 1 + static_cast<int>(std::ranges::find(order, at(grid, cell)) - order.begin());
    if (!Sudoku::DFSForGetResult(places))
        return false;
    for (const Cell cell : AllCells)
        at(grid, cell) = order[at(places, cell) - 1];
    return true;
}

std::vector<int> SignsOnlySudoku::generateOneLine(int length) {
    return PairRuleSudoku::generateOneLine(length);
}

void SignsOnlySudoku::Output(const Grid& grid) {
    std::cout << "\n\nAnswer:";
    Sudoku::Output(grid);
}

void SudokuGT::DLX::analyzeSudoku(CellView answer) {
    constexpr int Draws = 20;
    readSigns(answer, Reach::Board);
    // Draws may hit the same pair again, so each direction loses between 1 and 20 signs.
    for (int draw = 0; draw < Draws; ++draw)
        for (const int side : {Above, Right})
            eraseSign(side, randomBelow(PairsPerSide));
    applySigns();
}

void SudokuInequality::DLX::analyzeSudoku(CellView answer) {
    readSigns(answer, Reach::Boxes);
    applySigns();
}

namespace SudokuGT2 {

void DLX::analyzeSudoku(CellView answer) {
    readSigns(answer, Reach::Board);
    applySigns();
}

void DLX::makeSudokuIncomplete(Cells& puzzle, int count) {
    puzzle.assign(CellCount, 0);
    for (const int side : {Right, Above}) {
        const std::vector<int> order = randomOrder(PairsPerSide);
        // The order holds each pair once, so a count of 60 erases exactly 60 of the 72 signs and
        // leaves 12.
        for (const int pair : std::span(order).first(std::clamp(count, 0, PairsPerSide)))
            eraseSign(side, pair);
    }
    applySigns();
}

void DLX::generateGTNode() {
    constexpr int LargestGroup = 5;
    applySigns(LargestGroup);
}

std::optional<GeneratedPuzzle> DLX::generateIncompleteSudoku(int /*holes*/) {
    constexpr int ErasedSigns = 60;
    while (const std::optional<Cells> answer = generateCompleteSudoku()) {
        Cells puzzle;
        makeSudokuIncomplete(puzzle, ErasedSigns);
        generateGTNode();
        if (isSudokuOnlyOneAnswer(puzzle))
            return finish(GeneratedPuzzle{puzzle, *answer});
    }
    return std::nullopt;
}

} // namespace SudokuGT2

} // namespace tilvaro

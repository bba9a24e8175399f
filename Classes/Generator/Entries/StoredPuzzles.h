#pragma once

#include "Generator/Packs/Sudoku17Pack.h"
#include "Generator/PuzzleData.h"

namespace tilvaro {

class SudokuCollectionDataMgr;

/// The entries for fixed puzzles. Each gives empty data for a level that is missing, or has not exactly one answer.
class StoredPuzzles {
public:
    explicit StoredPuzzles(const SudokuCollectionDataMgr& collections) : _collections(collections) {}

    /// The only operation that writes. It runs once, on the worker, before any other.
    void loadSudoku17Pack();

    const Sudoku17Pack& sudoku17Pack() const { return _sudoku17; }

    static PuzzleData generateSudokuHardest();
    PuzzleData generateSudoku17(int level) const;
    PuzzleData generateSudokuCollectionEasy(int level) const;
    PuzzleData generateSudokuCollectionLevelData(SudokuType type, int level) const;

private:
    const SudokuCollectionDataMgr& _collections;
    Sudoku17Pack _sudoku17;
};

} // namespace tilvaro

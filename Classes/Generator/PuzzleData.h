#pragma once

#include "Core/Names.h"
#include "Core/Storage/Bytes.h"

namespace tilvaro {

struct PuzzleRequest {
    SudokuType type = SudokuType::Standard;
    SudokuDifficulty difficulty = SudokuDifficulty::Easy;
    SudokuGameMode mode = SudokuGameMode::Practise; ///< matters to the standard and ring types only

    /// The level of a collection, the `SudokuSkillType` of a training game, or the number of givens of a generated one.
    int value = 0;

    /// Whether the type plays by the standard rules, so that its puzzles can also be made by technique or by number of
    /// givens.
    bool hasStandardRules() const {
        return type == SudokuType::Standard || type == SudokuType::Ring || type == SudokuType::Training;
    }
    /// A puzzle that trains a technique, whose extra data are the two candidate tables.
    bool isTraining() const { return hasStandardRules() && mode == SudokuGameMode::Training; }
};

/// A puzzle as boards take it and saved games store it. Values are 32-bit and in buffer order unless said otherwise.
///
///     type                 puzzle, answer               extra
///     most                 9x9
///     killer               9x9                          cage numbers from 1
///     jigsaw               9x9                          region numbers 1..9
///     odd, even, odd/even  9x9                          marks
///     8x8                  9x9                          1 at the masked cells
///     inequality           9x9                          four relations for each cell
///     LED                  81 bit bytes, 9x9
///     windmill             12x12, -1 at the holes
///     overlapping grids    one 9x9 after the other
///     training             9x9                          none, or the candidates before and after the step to learn,
///                                                       each table ten bytes a cell
struct PuzzleData {
    Bytes puzzle;
    Bytes answer;
    Bytes extra;

    /// No puzzle could be made or found.
    bool empty() const { return puzzle.empty(); }
};

/// What the calculator learns of a typed-in puzzle.
struct TypedAnswer {
    int count = 0; ///< 1; 2 for several answers; for none -1, or 0 with overlapping grids and anti-knight
    Bytes answer;  ///< one of the answers; empty when there is none
};

} // namespace tilvaro

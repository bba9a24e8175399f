#pragma once

#include "Core/Names.h"
#include "Core/Storage/GameRecord.h"

#include <optional>
#include <vector>

namespace tilvaro {

/// The solved games of one variant and difficulty as the history pages of every look show them: only the records that
/// make a solved board of that game, in the order of solving, numbered from 1. Each record that does not is named on
/// standard error and left out of the count and of the pages.
class SolvedHistory {
public:
    SolvedHistory(SudokuType type, SudokuDifficulty difficulty);

    int count() const { return static_cast<int>(_numbers.size()); }

    /// The record on page `page`, from 1 to `count`; nothing for another page, or one that can no longer be read.
    std::optional<GameRecord> record(int page) const;

private:
    SudokuType _type;
    SudokuDifficulty _difficulty;
    /// The number in its table of the record on each page.
    std::vector<int> _numbers;
};

} // namespace tilvaro

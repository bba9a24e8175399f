#pragma once

#include "Core/Grid/Grid.h"
#include "Core/Storage/Bytes.h"

#include <optional>

namespace tilvaro {

/// The puzzles with 17 givens. Their file is one zlib stream of 49,151 records, one for each level; a record is 17
/// pairs of bytes, a cell's index and its digit.
class Sudoku17Pack {
public:
    static constexpr std::string_view FileName = "sudoku17_data.db";
    static constexpr int Levels = 49'151;
    static constexpr int Givens = 17;

    /// A pack without levels.
    Sudoku17Pack() = default;

    /// Has no levels unless the file inflates to exactly its full size.
    explicit Sudoku17Pack(ByteView file);

    /// The file for `Levels` puzzles of `Givens` givens each; nothing for anything else.
    static std::optional<Bytes> encode(std::span<const Grid> puzzles);

    int levelCount() const { return _records.empty() ? 0 : Levels; }

    /// Nothing for a level outside 1..`levelCount`, or a damaged record.
    std::optional<Grid> level(int number) const;

private:
    Bytes _records;
};

} // namespace tilvaro

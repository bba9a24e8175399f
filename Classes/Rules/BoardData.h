#pragma once

#include "Core/Storage/Bytes.h"
#include "Rules/BoardLayout.h"
#include "Rules/CellState.h"

#include <optional>
#include <span>
#include <vector>

namespace tilvaro {

class GameRecord;

/// A puzzle of one variant and the state of its cells, read from record blocks and checked. A board parses into one of
/// these first and changes itself only afterwards, so bad data leaves it untouched. It owns copies of all it read.
///
/// "sudokudata"  an int32 for each slot of the layout, 0 when empty. LED: one bit byte for each cell.
/// "answerdata"  an int32 for each slot.
/// "userdata"    a word for each address of the layout, padded with zeros to the number of slots.
/// "exdata"      an int32 for each cell: the cage from 1 (killer), the region 1..9 (jigsaw), the mark (odd, even,
///               odd/even), 1 when masked (8x8); or four of them, the signs towards `SideSteps` (inequality).
///               The windmill and overlapping grids have none; other types carry theirs along unread.
class BoardData {
public:
    /// An empty board without extra data.
    explicit BoardData(SudokuType type = SudokuType::Standard);

    /// Nothing when a block has the wrong length or a value that the variant cannot have. `user` may be empty, and so
    /// may `answer`, which then reads as zeros, unless the variant derives its cages or bars from it.
    static std::optional<BoardData> parse(SudokuType type, ByteView puzzle, ByteView answer, ByteView extra = {},
                                          ByteView user = {});

    /// A saved game of the record's own type. Besides what `parse` checks, the game must be one that can be finished:
    /// the answer is whole and agrees with the givens. The selected cell is the game's to check.
    static std::optional<BoardData> fromSave(const GameRecord& record);

    /// A solved game, its puzzle and answer rebuilt from the cells. Nothing unless every cell holds a number, as in a
    /// solved game.
    static std::optional<BoardData> fromResult(SudokuType type, const GameRecord& record);

    /// A record tagged as a save, with the puzzle, the answer, any extra data and `cells`, in this order.
    GameRecord toSave(std::span<const CellState> cells) const;

    /// A record tagged as a result, with the blocks that `fromResult` needs. The caller stamps the header.
    GameRecord toResult(std::span<const CellState> cells) const;

    SudokuType type() const { return _type; }
    const BoardLayout& layout() const { return *_layout; }

    /// The state that the blocks gave each cell, in the order of `layout().cells()`. The 8x8 board's masked cells
    /// are givens without a digit.
    const std::vector<CellState>& cells() const { return _cells; }

    /// The same before the player's first move.
    std::vector<CellState> startingCells() const;

    // These take only addresses that the layout contains.
    int givenAt(Cell address) const;
    int answerAt(Cell address) const { return _answer[_layout->slotOf(address)]; }
    /// LED only: the cell's bit byte.
    std::uint8_t segmentsAt(Cell cell) const { return static_cast<std::uint8_t>(_puzzle[cell.bufferIndex()]); }

    /// The extra data's int32 at `index`; 0 beyond its end.
    int extraValue(int index) const;

    /// The first 81 values of the extra data: cages, regions, marks or mask.
    Grid extraGrid() const;

    /// Whether this is an 8x8 board and `cell` one of the nine that stay empty.
    bool isMasked(Cell cell) const;

    Bytes puzzleBlock() const;
    Bytes answerBlock() const;
    const Bytes& extraBlock() const { return _extra; }
    Bytes userBlock(std::span<const CellState> cells) const;

private:
    bool hasSoundDigits() const;
    bool hasSoundExtra() const;
    bool canBeFinished() const;
    bool isFilled() const;

    SudokuType _type;
    const BoardLayout* _layout;
    std::vector<int> _puzzle;
    std::vector<int> _answer;
    Bytes _extra;
    std::vector<CellState> _cells;
};

} // namespace tilvaro

#pragma once

#include "Core/Storage/Bytes.h"
#include "SudokuUI/Undo/UndoRecord.h"

#include <deque>
#include <optional>

namespace tilvaro {

/// A board's undo history, and its form in a saved game. It needs neither a board nor a window.
///
///     "v1.1", int32 count, the records from the oldest, zeros up to a multiple of 8 bytes
///     one cell   0, x, y, uint16 (bit 0 notes mode, bit d digit d), number, note
///     snapshot   1, count, x, y (255 for none), number, note, then for each cell x, y and a uint64
///
/// The old form has no head, and four int32 for each record: x, y, digits (bit d - 1), notes mode.
class ISudokuState {
public:
    /// Beyond this the oldest record is dropped.
    static constexpr std::size_t MaxRecords = 4000;
    static constexpr std::size_t MaxSnapshotCells = 162;

    /// Records what one cell held, with the digits that were highlighted.
    void pushBackOperateData(Cell cell, const CellState& before, int number, int note);
    /// Records up to `MaxSnapshotCells` cells; `selected` may be `NoCell`.
    void pushBackSudokuData(BoardSnapshot before, Cell selected, int number, int note);
    /// Takes the newest record off.
    std::optional<UndoRecord> popSudokuState();
    void removeAllState() { _records.clear(); }

    const std::deque<UndoRecord>& records() const { return _records; }

    std::size_t getSudokuStateDataSize() const;
    Bytes getSudokuStateData() const;

    /// Appends the records of either form. A record that is cut short, or that a board of this layout cannot have
    /// written, ends the read with false; those before it stay.
    bool setSudokuStateData(ByteView data, const BoardLayout& layout);
    bool setSudokuStateDataFromOldVersionData(ByteView data, const BoardLayout& layout);

private:
    void append(UndoRecord record);

    std::deque<UndoRecord> _records;
};

} // namespace tilvaro

/*
 * Packs puzzles into records of equal size and reads single levels back. The constructor inflates
 * the whole file and keeps it only at its exact size, which lets a level be found by arithmetic
 * alone. The contents of a record are checked when its level is asked for, so one bad record costs
 * one level and not the pack.
 */
#include "Generator/Packs/Sudoku17Pack.h"

#include "Core/Storage/CompressSupport.h"

namespace tilvaro {

namespace {

constexpr size_t RecordSize = 2 * size_t{Sudoku17Pack::Givens};
constexpr size_t InflatedSize = RecordSize * Sudoku17Pack::Levels;

/// The records are close to random, so trying harder costs every build seconds and saves next to nothing.
constexpr int CompressionLevel = 1;

} // namespace

Sudoku17Pack::Sudoku17Pack(ByteView file) {
    std::optional<Bytes> records = CompressSupport::dataUncompress(file, InflatedSize);
    if (records && records->size() == InflatedSize)
        _records = std::move(*records);
}

std::optional<Bytes> Sudoku17Pack::encode(std::span<const Grid> puzzles) {
    Bytes records;
    for (const Grid& puzzle : puzzles) {
        if (countFilled(puzzle) != Givens)
            return std::nullopt;
        for (const Cell cell : AllCellsByRow) {
            if (at(puzzle, cell) != 0) {
                records.push_back(static_cast<std::uint8_t>(cell.index()));
                records.push_back(static_cast<std::uint8_t>(at(puzzle, cell)));
            }
        }
    }
    // Each puzzle added exactly 34 bytes, so the size matches only for `Levels` puzzles.
    return records.size() == InflatedSize ? CompressSupport::dataCompress2(records, CompressionLevel) : std::nullopt;
}

std::optional<Grid> Sudoku17Pack::level(int number) const {
    if (number < 1 || number > levelCount())
        return std::nullopt;
    // Levels count from 1: level 3 starts at byte 34 * 2 = 68.
    ByteReader record(ByteView(_records).subspan(RecordSize * (number - 1), RecordSize));
    Grid puzzle{};
    for (int given = 0; given < Givens; ++given) {
        const Cell cell = Cell::fromIndex(record.get<std::uint8_t>());
        const int digit = record.get<std::uint8_t>();
        // The grid test comes first, so that `at` is not asked for a cell outside. A cell named
        // twice is refused too, as it would leave fewer than 17 givens.
        if (!cell.isOnGrid() || digit < 1 || digit > GridSize || at(puzzle, cell) != 0)
            return std::nullopt;
        at(puzzle, cell) = digit;
    }
    return puzzle;
}

} // namespace tilvaro

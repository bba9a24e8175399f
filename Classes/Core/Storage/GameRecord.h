#pragma once

#include "Core/Names.h"
#include "Core/Storage/Bytes.h"

#include <bit>
#include <optional>
#include <string>

namespace tilvaro {

enum class RecordTag {
    None,
    Save,   ///< "savedata": a game that can be continued
    Result, ///< "resultdata": a solved game
};

/// The names of a record's blocks. Tables of cells run column by column, the cell (x, y) at x * 9 + y.
namespace RecordBlock {
constexpr std::string_view Puzzle = "sudokudata";  ///< an int32 for each cell, 0 when empty
constexpr std::string_view Answer = "answerdata";  ///< likewise
constexpr std::string_view Extra = "exdata";       ///< the variant's cages, regions or marks
constexpr std::string_view User = "userdata";      ///< a `CellWord` for each cell
constexpr std::string_view History = "recorddata"; ///< the undo history
constexpr std::string_view Hints = "hintdata";     ///< three int32: hints used, hints left, seconds of the refill timer
} // namespace RecordBlock

/// The uint16 that holds one cell in the "userdata" block: who filled it, its mode, and its digit or notes.
namespace CellWord {
constexpr std::uint16_t Given = 0x8000;
constexpr std::uint16_t Player = 0x4000;
constexpr std::uint16_t Hinted = 0x2000;
constexpr std::uint16_t NumberMode = 0x1000;
constexpr std::uint16_t NotesMode = 0x0800;
constexpr std::uint16_t Digits = 0x01FF; ///< bit d - 1 for the digit, or for each note, d

/// The lowest digit in the word, or 0.
constexpr int digit(std::uint16_t word) {
    return (word & Digits) == 0 ? 0 : std::countr_zero(word) + 1;
}
} // namespace CellWord

/// A saved or solved game: a few facts about it, and named blocks of bytes. The only code that knows the stored layout.
class GameRecord {
public:
    struct Block {
        std::string name;
        Bytes data;

        bool operator==(const Block&) const = default;
    };

    RecordTag tag = RecordTag::None;
    SudokuType type = SudokuType::Standard;
    SudokuDifficulty difficulty = SudokuDifficulty::Easy;
    SudokuGameMode mode = SudokuGameMode::Collection;
    int selectedX = 0; ///< in a save, -1 when no cell is selected
    int selectedY = 0;
    std::int64_t spentTime = 0; ///< seconds
    int hintsUsed = 0;
    std::int64_t writtenAt = 0; ///< seconds since 1970
    int level = 0;

    /// Nothing unless the bytes are one whole record, of at most `CompressSupport::MaxRecordSize` bytes. The values
    /// and the blocks' contents are the caller's to check.
    static std::optional<GameRecord> parse(ByteView bytes);

    /// Like `parse`, for a value from the database, which may be compressed or plain.
    static std::optional<GameRecord> fromStored(ByteView stored);

    Bytes serialize() const;

    /// The form to put in the database: compressed, or plain should compressing fail.
    Bytes toStored() const;

    /// Adds a block after the others, or replaces the one of that name.
    void setBlock(std::string_view name, Bytes data);

    bool hasBlock(std::string_view name) const;

    /// The block's bytes; none when there is no such block. See `unpackValues` and `ByteReader`.
    ByteView block(std::string_view name) const;

    const std::vector<Block>& blocks() const { return _blocks; }

    /// Whether every block bears one of the names in `RecordBlock`.
    bool hasOnlyKnownBlocks() const;

    bool operator==(const GameRecord&) const = default;

private:
    std::vector<Block> _blocks;
};

using _sudoku_data_ = GameRecord;

/// How the log names the saved games of a type: by its id, or by its number when it has none.
std::string savedGameName(SudokuType type);

/// Names on standard error a value of a saved game that no game holds, and what the game goes on with instead, such as
/// a count that no game reaches. The game itself is kept.
void refuseSavedValue(SudokuType type, std::string_view name, std::string_view stored, std::string_view readsAs);

} // namespace tilvaro

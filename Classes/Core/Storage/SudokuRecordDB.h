#pragma once

#include "Core/Names.h"
#include "Core/Singleton.h"
#include "Core/Storage/Bytes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tilvaro {

class GameRecord;

/// The history of solved puzzles: a table for each variant and difficulty, its rows numbered from 1 in the order of
/// solving. The first use creates the tables that are missing.
///
/// A result is kept until the next `saveDataToDisk`, so that it is written in one transaction with the rest of the
/// game's end. One that cannot be written is kept for the save after, before any later one of its table, so that the
/// history keeps the order of solving.
class SudokuRecordDB : public Singleton<SudokuRecordDB> {
public:
    /// The highest number that a record may have: a game a minute for nineteen years. A row whose key is no number up
    /// to it is passed over, so that no count can overflow.
    static constexpr int MaxRecordNumber = 10'000'000;

    /// The number of the last record; 0 for a table that does not exist.
    int getSudokuRecordCount(SudokuType type, SudokuDifficulty difficulty) const;

    /// Overrides the remembered count; false for a table that does not exist.
    bool setSudokuRecordCount(SudokuType type, SudokuDifficulty difficulty, int count);

    /// Keeps a serialised result for the next save; false when it has no table to go to.
    bool saveSudokuRecordData(SudokuType type, SudokuDifficulty difficulty, ByteView record);

    /// Writes the results that are kept; true when all of them were written. Each counts as saved once its
    /// transaction is committed.
    bool saveDataToDisk();

    /// The numbers under which the table holds a record, ascending; a gap is a number that holds none.
    std::vector<int> getSudokuRecordNumbers(SudokuType type, SudokuDifficulty difficulty) const;

    std::optional<Bytes> getSudokuRecordData(SudokuType type, SudokuDifficulty difficulty, int number) const;
    /// The record, read and checked: a game of that variant and difficulty, solved in play by difficulty. Nothing, and
    /// the reason logged, for one that cannot be read, is damaged or is of another game.
    std::optional<GameRecord> getSudokuRecord(SudokuType type, SudokuDifficulty difficulty, int number) const;

private:
    friend Singleton;
    SudokuRecordDB() { init(); }

    void init();

    using Counts = std::map<std::string, int>;

    static bool createSudokuRecordTable(const std::string& name);
    void getAllRecordCount();
    /// The number that the record was written under, after `last`; nothing when it could not be written.
    static std::optional<int> append(const std::string& table, int last, ByteView record);

    struct Unsaved {
        Counts::iterator table;
        Bytes record;
        int id = 0;
    };

    Counts _recordCountMap;
    std::vector<Unsaved> _unsaved;
    int _lastId = 0;
};

} // namespace tilvaro

#pragma once

#include "Core/Names.h"
#include "Core/Singleton.h"
#include "Core/Storage/Bytes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tilvaro {

/// The history of solved puzzles: a table for each variant and difficulty, its rows numbered from 1 in the order of
/// solving. The first use creates the tables that are missing.
///
/// A result is written at once. One that cannot be written is kept, and written before the next one of its table or
/// by the next `saveDataToDisk`, so that the history keeps the order of solving.
class SudokuRecordDB : public Singleton<SudokuRecordDB> {
public:
    /// The number of the last record; 0 for a table that does not exist.
    int getSudokuRecordCount(SudokuType type, SudokuDifficulty difficulty) const;

    /// Overrides the remembered count; false for a table that does not exist.
    bool setSudokuRecordCount(SudokuType type, SudokuDifficulty difficulty, int count);

    /// Appends a serialised result at once; false when it is kept for later, or has no table to go to.
    bool saveSudokuRecordData(SudokuType type, SudokuDifficulty difficulty, ByteView record);

    /// Writes the results that could not be written before; true when none is left over.
    bool saveDataToDisk();

    std::optional<Bytes> getSudokuRecordData(SudokuType type, SudokuDifficulty difficulty, int number) const;

private:
    friend Singleton;
    SudokuRecordDB() { init(); }

    void init();

    using Counts = std::map<std::string, int>;

    static bool createSudokuRecordTable(const std::string& name);
    void getAllRecordCount();
    static bool append(Counts::value_type& table, ByteView record);

    struct Unsaved {
        Counts::iterator table;
        Bytes record;
    };

    Counts _recordCountMap;
    std::vector<Unsaved> _unsaved;
};

} // namespace tilvaro

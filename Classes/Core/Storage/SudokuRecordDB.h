#pragma once

#include "Core/Names.h"
#include "Core/Singleton.h"
#include "Core/Storage/Bytes.h"

#include <map>
#include <optional>
#include <string>

namespace tilvaro {

/// The history of solved puzzles: a table for each variant and difficulty, its rows numbered from 1 in the order of
/// solving. The first use creates the tables that are missing.
class SudokuRecordDB : public Singleton<SudokuRecordDB> {
public:
    /// The number of the last record; 0 for a table that does not exist.
    int getSudokuRecordCount(SudokuType type, SudokuDifficulty difficulty) const;

    /// Overrides the remembered count; false for a table that does not exist.
    bool setSudokuRecordCount(SudokuType type, SudokuDifficulty difficulty, int count);

    /// Appends a serialised result at once. A failure changes nothing.
    bool saveSudokuRecordData(SudokuType type, SudokuDifficulty difficulty, ByteView record);

    std::optional<Bytes> getSudokuRecordData(SudokuType type, SudokuDifficulty difficulty, int number) const;

private:
    friend Singleton;
    SudokuRecordDB() { init(); }

    void init();

    static bool createSudokuRecordTable(const std::string& name);
    void getAllRecordCount();

    std::map<std::string, int> _recordCountMap;
};

} // namespace tilvaro

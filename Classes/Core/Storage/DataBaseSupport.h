#pragma once

#include "Core/Singleton.h"
#include "Core/Storage/Statement.h"

#include <atomic>
#include <filesystem>
#include <optional>

namespace tilvaro {

/// The SQLite file that holds everything the game keeps: texts by key in `Config`, bytes by key in `Data_table`, and
/// the tables that the stores add.
///
/// A failed operation changes nothing and leaves the connection open. When the file cannot be opened at all, the reason
/// is logged, the file is left alone and every operation fails. The worker may read while the main thread writes.
///
/// When `getKeyValue` or `readData` cannot get at the file, the game goes on with defaults. So that these never replace
/// the player's real progress, every `save` and `set` fails from then on; rows can still be inserted.
class DataBaseSupport : public Singleton<DataBaseSupport> {
public:
    static constexpr std::string_view FileName = "sudoku_collection_game.db";

    /// One row of a table. The names are the program's own; anything but a plain identifier is refused.
    struct Row {
        std::string_view table;
        std::string_view keyColumn;
        std::string_view keyValue;
    };

    /// A connection of its own to the file at `path`; see `isOpen`.
    DataBaseSupport(const std::filesystem::path& path, bool readOnly);

    /// Opens the file `name` of the writable directory, which is first copied from the assets if it is missing.
    static std::unique_ptr<DataBaseSupport> openDataBaseInstance(const std::string& name, bool readOnly);

    /// Opens the file, creating it if there is none.
    bool initDatabase(const std::filesystem::path& path, bool readOnly);

    /// Makes a file with the two standard tables, and closes it again.
    static bool createDatabase(const std::filesystem::path& path);

    void closeDatabase() { _db.reset(); }
    bool isOpen() const { return _db != nullptr; }
    /// Whether a key has looked missing only because the file could not be read.
    bool hasMissedData() const { return _missedData; }

    bool setKeyValue(std::string_view key, std::string_view value);

    /// Empty when there is no such key.
    std::string getKeyValue(std::string_view key) const;

    bool isConfigRecordExisted(std::string_view key) const;

    bool saveData(std::string_view key, ByteView data);
    std::optional<Bytes> readData(std::string_view key) const;

    bool isTableExisted(std::string_view name) const;

    /// Whether the table has a row with that value in its column "key".
    bool isKeyExisted(std::string_view table, std::string_view key) const;

    bool isKeyValueExisted(const Row& row) const;

    // One column of a row. Reading gives nothing without such a row or column; saving adds the row if need be.
    std::optional<Bytes> readTableData(const Row& row, std::string_view column) const;
    std::optional<std::string> readTableString(const Row& row, std::string_view column) const;
    std::optional<int> readTableInt(const Row& row, std::string_view column) const;
    bool saveTableData(const Row& row, std::string_view column, ByteView data);
    bool saveTableString(const Row& row, std::string_view column, std::string_view value);
    bool saveTableInt(const Row& row, std::string_view column, int value);

    /// Adds a row, and never replaces one.
    bool insertTableData(const Row& row, std::string_view column, ByteView data);

    bool deleteTableData(const Row& row);

    /// 0 when the table cannot be read.
    int getTableRowCount(std::string_view table) const;

    /// The greatest value in the table's column "key", read as a number; 0 when there is none.
    int getHighestKey(std::string_view table) const;

    /// Runs one of the program's own fixed statements.
    bool executeSql(const std::string& sql);

    bool beginTranction();

    /// Commits. If that fails the transaction is rolled back, so that it cannot swallow later writes.
    bool endTranction();

    /// A row callback for `sqlite3_exec` of a count: sets the int at `flag` to 1 when rows were counted, provided that
    /// it still holds `NotCounted` or the number after it.
    static int SqliteCallback(void* flag, int columns, char** values, char** names);
    static constexpr int NotCounted = 10000;

private:
    friend Singleton;
    DataBaseSupport();

    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    static Connection connect(const std::filesystem::path& path, int flags);

    /// The answer at its first row, if it has one.
    Statement query(const std::string& sql, std::initializer_list<Statement::Parameter> parameters = {}) const;
    Statement select(const Row& row, std::string_view column) const;
    /// A `select` of something that its owner will later save over.
    Statement load(const Row& row, std::string_view column) const;
    int selectInteger(std::string_view expression, std::string_view table) const;
    bool insert(const Row& row, std::string_view column, const Statement::Parameter& value);
    bool save(const Row& row, std::string_view column, const Statement::Parameter& value);
    bool write(const std::string& sql, std::initializer_list<Statement::Parameter> parameters = {});

    Connection _db;
    mutable std::atomic<bool> _missedData = false;
};

} // namespace tilvaro

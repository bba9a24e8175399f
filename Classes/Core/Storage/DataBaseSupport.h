#pragma once

#include "Core/Singleton.h"
#include "Core/Storage/Statement.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace tilvaro {

/// The SQLite file that holds everything the game keeps: texts by key in `Config`, bytes by key in `Data_table`, and
/// the tables that the stores add.
///
/// A failed operation changes nothing and leaves the connection open. When the file cannot be opened at all, the reason
/// is logged, the file is left alone and every operation fails. The worker may read while the main thread writes.
///
/// A write that finds the file damaged says once that saving has stopped. Later saves fail the same way without a word,
/// until one that writes is committed, which says that saving works again.
///
/// When `getKeyValue` or `readData` cannot get at the file, the game goes on with defaults. So that these never replace
/// the player's real progress, every `save` and `set` fails from then on; rows can still be inserted.
///
/// No read brings more than `MaxValueSize` bytes into memory: a longer value is refused, and its key logged.
class DataBaseSupport : public Singleton<DataBaseSupport> {
public:
    static constexpr std::string_view FileName = "sudoku_collection_game.db";

    /// Twice the largest record that the game keeps, so that any record fits in its compressed or its plain form.
    static constexpr int MaxValueSize = 2 << 20;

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

    /// The greatest value in the table's column "key", read as a number, that is at most `limit`; 0 when there is none.
    int getHighestKey(std::string_view table, int limit = std::numeric_limits<int>::max()) const;

    /// The number of rows whose "key" is no number from 1 to `limit`.
    int countKeysBeyond(std::string_view table, int limit) const;

    /// The values of the table's column "key" that are numbers from 1 to `limit` in decimal, ascending.
    std::vector<int> getNumberKeys(std::string_view table, int limit) const;

    /// Runs one of the program's own fixed statements.
    bool executeSql(const std::string& sql);

    /// Begins a transaction, or joins the one that is open. False when none could begin, or the open one has failed.
    /// Unless `lockAtOnce`, it waits for another process's lock only at its first write, so that a transaction that
    /// writes nothing never waits.
    bool beginTranction(bool lockAtOnce = true);

    /// Leaves the transaction, and commits it if it is the outermost. After any write in it that may have cost the
    /// transaction, or a failed commit, everything since `beginTranction` is rolled back and false returned, so that
    /// the file holds all of it or none.
    bool endTranction();

    /// Runs `stored` once what has just been written is in the file: at once outside a transaction, at the commit
    /// inside one. A rollback drops it. Stores mark what they wrote as saved in here, so that a rolled back save is
    /// tried again.
    void whenCommitted(std::function<void()> stored);

    bool isInTransaction() const { return _depth > 0; }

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
    /// The bytes of a value too long to read; nothing when that cannot be told.
    std::optional<int> storedSize(const Row& row, std::string_view column) const;
    /// A `select` of something that its owner will later save over.
    Statement load(const Row& row, std::string_view column) const;
    int selectInteger(std::string_view expression, std::string_view table, std::string_view condition = {},
                      std::initializer_list<Statement::Parameter> parameters = {}) const;
    bool insert(const Row& row, std::string_view column, const Statement::Parameter& value);
    bool save(const Row& row, std::string_view column, const Statement::Parameter& value);
    bool write(const std::string& sql, std::initializer_list<Statement::Parameter> parameters = {});

    Connection _db;
    mutable std::atomic<bool> _missedData = false;

    /// A write has found the file damaged, and no save has been committed since.
    bool _damaged = false;

    // The open transaction, which only the main thread writes in.
    int _depth = 0;
    bool _failedInTransaction = false;
    bool _wroteInTransaction = false;
    std::vector<std::function<void()>> _whenCommitted;
};

} // namespace tilvaro

#include "Core/Storage/DataBaseSupport.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>

namespace tilvaro {
namespace {

// How long to wait for another process's lock. A write that fails is tried again by the next save, so it should not
// freeze the screen; opening the file and loading from it get only one chance.
constexpr int UsualWaitMilliseconds = 100;
constexpr int LoadWaitMilliseconds = 3000;

constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS Config (key VARCHAR(256) PRIMARY KEY, value VARCHAR(256));"
                               "CREATE TABLE IF NOT EXISTS Data_table (key VARCHAR(256) PRIMARY KEY, data BLOB);";

DataBaseSupport::Row configRow(std::string_view key) {
    return {"Config", "key", key};
}

DataBaseSupport::Row dataRow(std::string_view key) {
    return {"Data_table", "key", key};
}

/// A table or column name as it may stand in a statement. Any other text becomes a syntax error.
std::string identifier(std::string_view name) {
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; };
    return !name.empty() && std::ranges::all_of(name, isPlain) ? "[" + std::string(name) + "]" : "()";
}

std::string whereKey(const DataBaseSupport::Row& row) {
    return " WHERE " + identifier(row.keyColumn) + " = ?";
}

template <class Value>
std::optional<Value> firstValue(const Statement& statement, Value (Statement::*get)() const) {
    return statement.hasRow() ? std::optional((statement.*get)()) : std::nullopt;
}

/// Errors after which SQLite may have rolled back the whole transaction, not only the statement.
bool mayHaveEndedTransaction(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_BUSY || primary == SQLITE_NOMEM ||
           primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// Errors that say that the file itself is damaged, which trying again does not mend.
bool isDamage(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// The rows of the two standard tables, as the file holds them now; nothing when it cannot be read.
std::optional<int> countRows(sqlite3* connection) {
    Statement count(connection, "SELECT (SELECT COUNT(*) FROM Config) + (SELECT COUNT(*) FROM Data_table)");
    return count.nextRow() ? std::optional(count.integer()) : std::nullopt;
}

/// How many of the two standard tables the file holds.
std::optional<int> countStandardTables(sqlite3* connection) {
    Statement count(connection,
                    "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN ('Config', 'Data_table')");
    return count.nextRow() ? std::optional(count.integer()) : std::nullopt;
}

/// The rows of the file as it stands, without rolling back a journal beside it.
std::optional<int> countRowsIgnoringJournal(const std::filesystem::path& path) {
    // In a URI these three would end or escape the path.
    std::string uri = "file:";
    for (const char letter : path.string()) {
        constexpr std::string_view Hex = "0123456789ABCDEF";
        const auto code = static_cast<unsigned char>(letter);
        uri += letter == '%' || letter == '?' || letter == '#' ? std::string{'%', Hex[code >> 4], Hex[code & 0xF]}
                                                               : std::string(1, letter);
    }
    uri += "?immutable=1";
    sqlite3* opened = nullptr;
    sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::optional<int> rows = opened != nullptr ? countRows(opened) : std::nullopt;
    sqlite3_close_v2(opened);
    return rows;
}

} // namespace

DataBaseSupport::DataBaseSupport() {
    const std::filesystem::path directory = engine::files::writableDirectory();
    // Command-line tools have no such directory, and keep nothing.
    if (!directory.empty()) {
        initDatabase(directory / FileName, false);
    }
}

DataBaseSupport::DataBaseSupport(const std::filesystem::path& path, bool readOnly) {
    initDatabase(path, readOnly);
}

std::unique_ptr<DataBaseSupport> DataBaseSupport::openDataBaseInstance(const std::string& name, bool readOnly) {
    const std::filesystem::path path = engine::files::writableDirectory() / name;
    if (!engine::files::exists(path) && engine::files::exists(name)) {
        engine::files::write(path, engine::files::read(name));
    }
    return std::make_unique<DataBaseSupport>(path, readOnly);
}

bool DataBaseSupport::initDatabase(const std::filesystem::path& path, bool readOnly) {
    closeDatabase();
    _missedData = false;
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error && !createDatabase(path)) {
        std::filesystem::remove(path, error);
        return false;
    }
    _db = connect(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    return isOpen();
}

bool DataBaseSupport::createDatabase(const std::filesystem::path& path) {
    return connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != nullptr;
}

DataBaseSupport::Connection DataBaseSupport::connect(const std::filesystem::path& path, int flags) {
    // SQLite rolls back a journal that it finds beside the file, and cannot tell whether it belongs to it. A stale one
    // can take everything with it, which should at least not pass unseen.
    std::filesystem::path journal = path;
    journal += "-journal";
    std::error_code error;
    const bool hasJournal = std::filesystem::file_size(journal, error) > 0 && !error;
    const int rowsBefore = hasJournal ? countRowsIgnoringJournal(path).value_or(0) : 0;

    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &opened, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    Connection connection(opened);
    if (opened != nullptr) {
        sqlite3_limit(opened, SQLITE_LIMIT_LENGTH, MaxValueSize);
    }

    // Opening reads nothing; the first statement shows whether the file is a database. Making the tables every time
    // also completes a file whose creation was cut short.
    // The first read rolls the journal back. The tables are made in a save of their own before any row is stored, so
    // a journal of this file takes it back to them at the least.
    std::optional<int> tablesLeft;
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(opened, LoadWaitMilliseconds);
        tablesLeft = hasJournal ? countStandardTables(opened) : std::nullopt;
        const bool readOnly = (flags & SQLITE_OPEN_READONLY) != 0;
        result = sqlite3_exec(opened, readOnly ? "SELECT 1 FROM sqlite_master" : Schema, nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(opened, UsualWaitMilliseconds);
    }
    if (result != SQLITE_OK) {
        engine::logError("Cannot open ", path.string(), ": ", sqlite3_errstr(result), ". Nothing will be saved.");
        return nullptr;
    }
    if (hasJournal && !std::filesystem::exists(journal, error)) {
        const int rowsAfter = countRows(opened).value_or(0);
        engine::logError("Rolled back the journal of a save cut short beside ", path.string(), ": ", rowsBefore,
                         " rows before, ", rowsAfter, " after");
        constexpr int StandardTables = 2;
        if (rowsBefore > 0 && rowsAfter == 0 && tablesLeft == StandardTables) {
            // Every launch stores its count at once, so the first save to store any row is the first launch's.
            engine::logError("The save cut short beside ", path.string(), " was the first launch's, which never ",
                             "finished; the file is as it was before it, and the game starts as on a first launch");
        } else if (rowsBefore > 0 && rowsAfter == 0) {
            engine::logError("The database ", path.string(), " held data and opens empty after its journal was rolled ",
                             "back; the game starts as on a first launch");
        }
    }
    return connection;
}

void DataBaseSupport::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

bool DataBaseSupport::setKeyValue(std::string_view key, std::string_view value) {
    return saveTableString(configRow(key), "value", value);
}

std::string DataBaseSupport::getKeyValue(std::string_view key) const {
    return firstValue(load(configRow(key), "value"), &Statement::text).value_or("");
}

bool DataBaseSupport::isConfigRecordExisted(std::string_view key) const {
    return isKeyValueExisted(configRow(key));
}

bool DataBaseSupport::saveData(std::string_view key, ByteView data) {
    return saveTableData(dataRow(key), "data", data);
}

std::optional<Bytes> DataBaseSupport::readData(std::string_view key) const {
    return firstValue(load(dataRow(key), "data"), &Statement::blob);
}

bool DataBaseSupport::isTableExisted(std::string_view name) const {
    return query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {name}).hasRow();
}

bool DataBaseSupport::isKeyExisted(std::string_view table, std::string_view key) const {
    return isKeyValueExisted({table, "key", key});
}

bool DataBaseSupport::isKeyValueExisted(const Row& row) const {
    return select(row, row.keyColumn).hasRow();
}

std::optional<Bytes> DataBaseSupport::readTableData(const Row& row, std::string_view column) const {
    return firstValue(select(row, column), &Statement::blob);
}

std::optional<std::string> DataBaseSupport::readTableString(const Row& row, std::string_view column) const {
    return firstValue(select(row, column), &Statement::text);
}

std::optional<int> DataBaseSupport::readTableInt(const Row& row, std::string_view column) const {
    return firstValue(select(row, column), &Statement::integer);
}

bool DataBaseSupport::saveTableData(const Row& row, std::string_view column, ByteView data) {
    return save(row, column, data);
}

bool DataBaseSupport::saveTableString(const Row& row, std::string_view column, std::string_view value) {
    return save(row, column, value);
}

bool DataBaseSupport::saveTableInt(const Row& row, std::string_view column, int value) {
    return save(row, column, value);
}

bool DataBaseSupport::insertTableData(const Row& row, std::string_view column, ByteView data) {
    return insert(row, column, data);
}

bool DataBaseSupport::deleteTableData(const Row& row) {
    return write("DELETE FROM " + identifier(row.table) + whereKey(row), {row.keyValue});
}

int DataBaseSupport::getTableRowCount(std::string_view table) const {
    return selectInteger("COUNT(*)", table);
}

int DataBaseSupport::getHighestKey(std::string_view table, int limit) const {
    return selectInteger("MAX(CAST(key AS INTEGER))", table, "CAST(key AS INTEGER) BETWEEN 1 AND ?", {limit});
}

int DataBaseSupport::countKeysBeyond(std::string_view table, int limit) const {
    return selectInteger("COUNT(*)", table, "CAST(key AS INTEGER) NOT BETWEEN 1 AND ?", {limit});
}

std::vector<int> DataBaseSupport::getNumberKeys(std::string_view table, int limit) const {
    // Only a key in the form that a number is written in can be found again by its number.
    Statement keys(_db.get(),
                   "SELECT CAST(key AS INTEGER) FROM " + identifier(table) +
                       " WHERE CAST(key AS INTEGER) BETWEEN 1 AND ? AND key = CAST(CAST(key AS INTEGER) AS TEXT) "
                       "ORDER BY 1",
                   {limit});
    std::vector<int> numbers;
    while (keys.nextRow()) {
        numbers.push_back(keys.integer());
    }
    return numbers;
}

bool DataBaseSupport::executeSql(const std::string& sql) {
    return write(sql);
}

bool DataBaseSupport::beginTranction(bool lockAtOnce) {
    if (_depth > 0) {
        ++_depth;
        return !_failedInTransaction;
    }
    if (!write(lockAtOnce ? "BEGIN IMMEDIATE" : "BEGIN")) {
        return false;
    }
    _depth = 1;
    _failedInTransaction = false;
    _wroteInTransaction = false;
    return true;
}

bool DataBaseSupport::endTranction() {
    if (_depth == 0 || --_depth > 0) {
        return _depth > 0 && !_failedInTransaction;
    }
    std::vector<std::function<void()>> stored = std::exchange(_whenCommitted, {});
    if (_failedInTransaction || !write("COMMIT")) {
        if (sqlite3_get_autocommit(_db.get()) == 0) {
            Statement(_db.get(), "ROLLBACK").run();
        }
        // A damaged file has been named once, and would fail the next save just as well.
        if (!_damaged) {
            engine::logError("Database: the save was rolled back and will be tried again");
        }
        return false;
    }
    // A save that wrote nothing tells nothing of the file.
    if (_wroteInTransaction && std::exchange(_damaged, false)) {
        engine::logError("Saving works again: ", sqlite3_db_filename(_db.get(), "main"), " took the whole save");
    }
    for (const std::function<void()>& done : stored) {
        done();
    }
    return true;
}

void DataBaseSupport::whenCommitted(std::function<void()> stored) {
    if (_depth > 0) {
        _whenCommitted.push_back(std::move(stored));
    } else {
        stored();
    }
}

int DataBaseSupport::SqliteCallback(void* flag, int columns, char** values, char** /*names*/) {
    int& found = *static_cast<int*>(flag);
    const bool counted = columns > 0 && values[0] != nullptr && std::atoi(values[0]) != 0;
    if (counted && (found == NotCounted || found == NotCounted + 1)) {
        found = 1;
    }
    return 0;
}

Statement DataBaseSupport::query(const std::string& sql, std::initializer_list<Statement::Parameter> parameters) const {
    Statement statement(_db.get(), sql, parameters);
    statement.nextRow();
    return statement;
}

Statement DataBaseSupport::select(const Row& row, std::string_view column) const {
    const std::string from = " FROM " + identifier(row.table) + whereKey(row);
    Statement statement = query("SELECT " + identifier(column) + from, {row.keyValue});
    if (statement.result() == SQLITE_TOOBIG) {
        const std::optional<int> size = storedSize(row, column);
        engine::logError("Refused ", row.keyValue, " of ", row.table, ": ",
                         size ? std::to_string(*size) + " bytes, more than " : "more than ", MaxValueSize,
                         size ? "" : " bytes");
    }
    return statement;
}

std::optional<int> DataBaseSupport::storedSize(const Row& row, std::string_view column) const {
    // Asked in SQL, the length of a text would read all of it, which the bound forbids; a handle on the value only
    // looks at its header.
    const Statement rowid = query("SELECT rowid FROM " + identifier(row.table) + whereKey(row), {row.keyValue});
    if (!rowid.hasRow())
        return std::nullopt;
    sqlite3_blob* value = nullptr;
    const int opened = sqlite3_blob_open(_db.get(), "main", std::string(row.table).c_str(), std::string(column).c_str(),
                                         rowid.integer64(), 0, &value);
    const std::optional<int> size = opened == SQLITE_OK ? std::optional(sqlite3_blob_bytes(value)) : std::nullopt;
    sqlite3_blob_close(value);
    return size;
}

Statement DataBaseSupport::load(const Row& row, std::string_view column) const {
    Statement statement = select(row, column);
    // A launch loads dozens of keys; only the first to meet a lock sits it out.
    for (int waited = UsualWaitMilliseconds; waited < LoadWaitMilliseconds; waited += UsualWaitMilliseconds) {
        if (statement.result() != SQLITE_BUSY || _missedData) {
            break;
        }
        statement = select(row, column);
    }
    // Only what may pass counts: a damaged row stays so, and must not stop the saving at every launch.
    const int result = statement.result();
    if ((result == SQLITE_BUSY || result == SQLITE_IOERR) && !_missedData.exchange(true)) {
        engine::logError("Cannot read ", row.keyValue, ": ", sqlite3_errstr(result),
                         ". Settings and games will not be saved until the next launch.");
    }
    return statement;
}

int DataBaseSupport::selectInteger(std::string_view expression, std::string_view table, std::string_view condition,
                                   std::initializer_list<Statement::Parameter> parameters) const {
    std::string sql = "SELECT " + std::string(expression) + " FROM " + identifier(table);
    if (!condition.empty()) {
        sql += " WHERE " + std::string(condition);
    }
    return firstValue(query(sql, parameters), &Statement::integer).value_or(0);
}

bool DataBaseSupport::insert(const Row& row, std::string_view column, const Statement::Parameter& value) {
    return write("INSERT INTO " + identifier(row.table) + " (" + identifier(row.keyColumn) + ", " + identifier(column) +
                     ") VALUES (?, ?)",
                 {row.keyValue, value});
}

bool DataBaseSupport::save(const Row& row, std::string_view column, const Statement::Parameter& value) {
    if (_missedData) {
        return false;
    }
    const std::string update =
        "UPDATE " + identifier(row.table) + " SET " + identifier(column) + " = ?" + whereKey(row);
    return write(update, {value, row.keyValue}) && (sqlite3_changes(_db.get()) > 0 || insert(row, column, value));
}

bool DataBaseSupport::write(const std::string& sql, std::initializer_list<Statement::Parameter> parameters) {
    // Once the transaction may have gone, a write would stand on its own and break the save in two.
    if (_depth > 0 && _failedInTransaction) {
        return false;
    }
    Statement statement(_db.get(), sql, parameters);
    const bool done = statement.run();
    if (!done && isOpen()) {
        const int result = statement.result();
        if (!isDamage(result)) {
            engine::logError("Database: ", sqlite3_errstr(result), " in: ", sql);
        } else {
            // Without the damaged pages that it keeps, the connection reads the file afresh, should it be mended.
            sqlite3_db_release_memory(_db.get());
            // The stores keep what they could not write, but every save fails the same way until then.
            if (!std::exchange(_damaged, true)) {
                engine::logError("Saving has stopped: the database ", sqlite3_db_filename(_db.get(), "main"),
                                 " is damaged (", sqlite3_errstr(result), "). Until the file is mended, the game ",
                                 "plays on without saving; a save after that says so here");
            }
        }
        if (_depth > 0 && (mayHaveEndedTransaction(result) || sqlite3_get_autocommit(_db.get()) != 0)) {
            _failedInTransaction = true;
        }
    }
    _wroteInTransaction |= done && _depth > 0;
    return done;
}

} // namespace tilvaro

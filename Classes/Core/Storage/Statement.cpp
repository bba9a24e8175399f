/*
 * Wraps one SQLite statement from preparing to finalizing. `_result` steers everything: the
 * constructor prepares and binds until something fails, `nextRow` steps only while the last code
 * was OK or ROW, and the column getters read the row it stopped at. They are for use only while
 * `hasRow` is true.
 */
#include "Core/Storage/Statement.h"

#include <sqlite3.h>

namespace tilvaro {

Statement::Statement(sqlite3* connection, const std::string& sql, std::initializer_list<Parameter> parameters)
    : _result(SQLITE_CANTOPEN) {
    if (connection == nullptr) {
        return;
    }
    sqlite3_stmt* prepared = nullptr;
    _result = sqlite3_prepare_v2(connection, sql.c_str(), -1, &prepared, nullptr);
    _statement.reset(prepared);

    int position = 0;
    for (const Parameter& parameter : parameters) {
        if (_result == SQLITE_OK) {
            // SQLite counts parameters from 1, hence the increment before use.
            _result = bind(++position, parameter);
        }
    }
}

int Statement::bind(int position, const Parameter& parameter) {
    // SQLite takes a null pointer for NULL, so empty values are given an address.
    if (const auto* text = std::get_if<std::string_view>(&parameter)) {
        // `SQLITE_STATIC` makes SQLite keep the pointer without copying the text.
        return sqlite3_bind_text64(_statement.get(), position, text->empty() ? "" : text->data(), text->size(),
                                   SQLITE_STATIC, SQLITE_UTF8);
    }
    if (const auto* bytes = std::get_if<ByteView>(&parameter)) {
        return bytes->empty()
                   ? sqlite3_bind_zeroblob(_statement.get(), position, 0)
                   : sqlite3_bind_blob64(_statement.get(), position, bytes->data(), bytes->size(), SQLITE_STATIC);
    }
    return sqlite3_bind_int(_statement.get(), position, std::get<int>(parameter));
}

bool Statement::run() {
    while (nextRow()) {
    }
    return _result == SQLITE_DONE;
}

bool Statement::nextRow() {
    // After DONE another step would start the statement afresh, so DONE ends it just as an error
    // does.
    if (_result == SQLITE_OK || _result == SQLITE_ROW) {
        _result = sqlite3_step(_statement.get());
    }
    return hasRow();
}

bool Statement::hasRow() const {
    return _result == SQLITE_ROW;
}

int Statement::integer() const {
    return sqlite3_column_int(_statement.get(), 0);
}

std::int64_t Statement::integer64() const {
    return sqlite3_column_int64(_statement.get(), 0);
}

std::string Statement::text() const {
    const Bytes bytes = blob();
    return {bytes.begin(), bytes.end()};
}

Bytes Statement::blob() const {
    // The pointer lasts only until the next step, so the bytes are copied. It is null for NULL and
    // for an empty blob, and both come back as no bytes.
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(_statement.get(), 0));
    return data == nullptr ? Bytes() : Bytes(data, data + sqlite3_column_bytes(_statement.get(), 0));
}

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

} // namespace tilvaro

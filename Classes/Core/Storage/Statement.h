#pragma once

#include "Core/Storage/Bytes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace tilvaro {

/// One SQL statement with its parameters bound. After any failure it does nothing more, and `result` tells why.
class Statement {
public:
    using Parameter = std::variant<int, std::string_view, ByteView>;

    /// `connection` may be null, which counts as a failure. What the parameters point to must outlive the statement.
    Statement(sqlite3* connection, const std::string& sql, std::initializer_list<Parameter> parameters = {});

    /// Runs the statement to its end; true when that worked.
    bool run();

    /// Moves to the next row of the answer; false when there is none.
    bool nextRow();
    bool hasRow() const;

    /// SQLite's code for the last thing done.
    int result() const { return _result; }

    // The first column of the current row.
    int integer() const;
    std::int64_t integer64() const;
    std::string text() const;
    Bytes blob() const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    int bind(int position, const Parameter& parameter);

    std::unique_ptr<sqlite3_stmt, Finalizer> _statement;
    int _result;
};

} // namespace tilvaro

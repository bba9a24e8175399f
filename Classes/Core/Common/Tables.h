#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

// Helpers for constant tables of small structs.

namespace tilvaro {

/// The first row whose `field` equals `value`.
template <class Table, class Row, class Field, class Value>
constexpr std::optional<Row> findRow(const Table& table, Field Row::*field, const Value& value) {
    const auto found = std::ranges::find(table, value, field);
    return found == std::ranges::end(table) ? std::nullopt : std::optional<Row>(*found);
}

/// One field of every row.
template <class Table, class Row, class Field>
std::vector<Field> column(const Table& table, Field Row::*field) {
    std::vector<Field> values(std::size(table));
    std::ranges::transform(table, values.begin(), field);
    return values;
}

} // namespace tilvaro

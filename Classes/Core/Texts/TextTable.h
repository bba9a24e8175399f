#pragma once

#include "Core/Storage/Bytes.h"

#include <map>
#include <string>

namespace tilvaro {

/// Texts by key, read from a flat JSON object.
class TextTable {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    TextTable() = default;

    /// Bytes that are not such an object are logged under `name`, and give an empty table.
    TextTable(ByteView file, std::string_view name);

    /// Empty when there is no such key.
    const std::string& operator[](std::string_view key) const;

    const Entries& entries() const { return _entries; }

private:
    Entries _entries;
};

} // namespace tilvaro

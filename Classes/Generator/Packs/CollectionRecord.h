#pragma once

#include "Core/Storage/Bytes.h"

#include <optional>
#include <string>

namespace tilvaro {

constexpr std::string_view CollectionPackName = "collection.db";

/// One collection in the pack, which is a run of these:
///
///     4 bytes    the payload's length
///     64 bytes   the collection's name, padded with NULs
///     payload    a scrambled zlib stream of puzzles, each 81 digits in buffer order
struct CollectionRecord {
    std::string name;
    Bytes payload;

    /// Nothing when the puzzles cannot be stored in a form that `puzzles` would read back.
    static std::optional<CollectionRecord> make(std::string_view name, ByteView puzzles);

    /// The whole records at the start of a pack.
    static std::vector<CollectionRecord> readAll(ByteView pack);

    /// Nothing when the payload is damaged, or inflates to more than ten times its length.
    std::optional<Bytes> puzzles() const;

    void appendTo(Bytes& pack) const;
    /// The bytes that `appendTo` adds.
    std::size_t storedSize() const;
};

/// Scrambles a stream, or undoes that. It keeps casual eyes off the puzzles and is no protection.
void decodeData(std::span<std::uint8_t> bytes);

} // namespace tilvaro

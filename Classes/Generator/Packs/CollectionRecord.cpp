/*
 * Turns a collection into a record of the pack and back. Making one compresses the puzzles and
 * then scrambles the stream; reading them undoes the two steps in reverse order. Both directions
 * keep to the same inflation limit, so a record that was made here is not refused for its size
 * later.
 */
#include "Generator/Packs/CollectionRecord.h"

#include "Core/Storage/CompressSupport.h"

namespace tilvaro {

namespace {
constexpr size_t NameWidth = 64;
constexpr size_t MaxInflation = 10;
} // namespace

// The mask depends on the position alone, so a second pass restores the bytes. It wraps at 256:
// 0x5B, 0xF8, 0x95.
void decodeData(std::span<std::uint8_t> bytes) {
    constexpr std::uint8_t FirstMask = 0x5B;
    constexpr std::uint8_t MaskStep = 0x9D;
    std::uint8_t mask = FirstMask;
    for (std::uint8_t& byte : bytes) {
        byte ^= mask;
        mask += MaskStep;
    }
}

std::optional<CollectionRecord> CollectionRecord::make(std::string_view name, ByteView puzzles) {
    std::optional<Bytes> stream = CompressSupport::dataCompress2(puzzles);
    // Puzzles of 8100 bytes need a stream of at least 810, or `puzzles` would refuse to inflate
    // them.
    if (!stream || name.empty() || puzzles.size() > MaxInflation * stream->size())
        return std::nullopt;
    decodeData(*stream);
    return CollectionRecord{std::string(name), std::move(*stream)};
}

std::vector<CollectionRecord> CollectionRecord::readAll(ByteView pack) {
    std::vector<CollectionRecord> records;
    for (ByteReader reader(pack);;) {
        const auto length = reader.get<std::uint32_t>();
        const std::string_view name = reader.getName(NameWidth);
        const ByteView payload = reader.getBytes(length);
        // Reached at the end of the pack as well as at a record cut short, which is dropped.
        if (!reader.ok())
            return records;
        records.push_back({std::string(name), {payload.begin(), payload.end()}});
    }
}

std::optional<Bytes> CollectionRecord::puzzles() const {
    // Unscrambles a copy, since the payload must stay as it is stored.
    Bytes stream = payload;
    decodeData(stream);
    return CompressSupport::dataUncompress(stream, MaxInflation * stream.size());
}

std::size_t CollectionRecord::storedSize() const {
    return sizeof(std::uint32_t) + NameWidth + payload.size();
}

void CollectionRecord::appendTo(Bytes& pack) const {
    ByteWriter writer;
    writer.putBytes(pack);
    writer.put(static_cast<std::uint32_t>(payload.size()));
    writer.putName(name, NameWidth);
    writer.putBytes(payload);
    pack = writer.take();
}

} // namespace tilvaro

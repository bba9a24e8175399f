/*
 * Converts a game record between its fields in memory and one flat run of bytes, and wraps that
 * form for the database. `parse` and `serialize` walk the same layout in the same order, so a
 * change to one needs the same change in the other. `fromStored` and `toStored` put the
 * compression around them. The blocks sit in a list searched by name, whose order is also the
 * order in which they are written.
 */
#include "Core/Storage/GameRecord.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Storage/CompressSupport.h"
#include "Engine/Base/Log.h"

#include <array>

// A record is a header and then its blocks, without padding. Integers are little-endian; "-" is written as zeros.
//
//   header   0 total size    4 -             8 type         12 difficulty   16 mode        20 selected x
//           24 selected y   28 -            32 time spent (64 bits)         40 hints used  44 -
//           48 written at (64 bits)         56 level        60 block count  64 tag[16]     80 - (8 bytes)
//
//   block    0 data length   4 name[16]     20 checksum     24 - (8 bytes)  32 data

namespace tilvaro {
namespace {

// `serialize` adds this to the total size that it writes, and `parse` compares that total with the
// real length. It must therefore stay equal to the widths of the header fields, or records would
// be refused when read back.
constexpr std::size_t HeaderSize = 88;
constexpr std::size_t BlockHeadSize = 32;
constexpr std::size_t NameWidth = 16;
constexpr std::size_t ShortGap = 4;
constexpr std::size_t LongGap = 8;
/// Far more than the blocks that a record knows; it keeps a forged record from taking long to read.
constexpr std::uint32_t MostBlocks = 64;

// Indexed by the value of `RecordTag`, both in reading and in writing, so the order here must
// follow the enum.
constexpr std::array<std::string_view, 3> TagNames{"", "savedata", "resultdata"};
constexpr std::array KnownBlocks{RecordBlock::Puzzle, RecordBlock::Answer,  RecordBlock::Extra,
                                 RecordBlock::User,   RecordBlock::History, RecordBlock::Hints};

// An unknown name gives `None`, as an empty one does, and the record is still read. "resultdata",
// at index 2, gives `Result`.
RecordTag tagNamed(std::string_view name) {
    const auto* found = std::ranges::find(TagNames, name);
    return found == TagNames.end() ? RecordTag::None : static_cast<RecordTag>(found - TagNames.begin());
}

/// The sum of the bytes taken as signed, for the blocks that carry one. Readers do not check it.
std::uint32_t checksum(RecordTag tag, const GameRecord::Block& block) {
    if (block.name == RecordBlock::History || block.name == RecordBlock::Hints ||
        (tag == RecordTag::Result && block.name == RecordBlock::Puzzle)) {
        return 0;
    }
    std::uint32_t sum = 0;
    for (const std::uint8_t byte : block.data) {
        // The sign is extended before adding, and the sum wraps at 32 bits: the bytes 0x01 and
        // 0xFF add 1 and 0xFFFFFFFF, which makes 0.
        sum += static_cast<std::uint32_t>(static_cast<std::int8_t>(byte));
    }
    return sum;
}

} // namespace

std::optional<GameRecord> GameRecord::parse(ByteView bytes) {
    if (bytes.size() > CompressSupport::MaxRecordSize) {
        return std::nullopt;
    }
    // Fields are taken without a check after each one; a failed read is noticed in the loop's
    // condition and in the final test, which drops the half-filled record.
    ByteReader reader(bytes);
    GameRecord record;
    const auto size = reader.get<std::uint32_t>();
    reader.skip(ShortGap);
    record.type = SudokuType{reader.get<std::int32_t>()};
    record.difficulty = SudokuDifficulty{reader.get<std::int32_t>()};
    record.mode = SudokuGameMode{reader.get<std::int32_t>()};
    record.selectedX = reader.get<std::int32_t>();
    record.selectedY = reader.get<std::int32_t>();
    reader.skip(ShortGap);
    record.spentTime = reader.get<std::int64_t>();
    record.hintsUsed = reader.get<std::int32_t>();
    reader.skip(ShortGap);
    record.writtenAt = reader.get<std::int64_t>();
    record.level = reader.get<std::int32_t>();
    const auto blockCount = reader.get<std::uint32_t>();
    record.tag = tagNamed(reader.getName(NameWidth));
    reader.skip(LongGap);

    // The count comes from the input, so the loop has its own bound. With a count of 65 it stops
    // after 64 blocks, and the test below then refuses the record.
    for (std::uint32_t i = 0; i < blockCount && i < MostBlocks && reader.ok(); ++i) {
        const auto length = reader.get<std::uint32_t>();
        const std::string_view name = reader.getName(NameWidth);
        // Passes over the checksum and the gap, 12 bytes in all.
        reader.skip(sizeof(std::uint32_t) + LongGap);
        const ByteView data = reader.getBytes(length);
        // When a name comes twice, the later data replaces the earlier.
        record.setBlock(name, Bytes(data.begin(), data.end()));
    }

    if (!reader.ok() || size != bytes.size() || blockCount > MostBlocks) {
        return std::nullopt;
    }
    return record;
}

std::optional<GameRecord> GameRecord::fromStored(ByteView stored) {
    if (!CompressSupport::isCompressedRecord(stored)) {
        return parse(stored);
    }
    const std::optional<Bytes> plain = CompressSupport::uncompressRecord(stored);
    return plain ? parse(*plain) : std::nullopt;
}

Bytes GameRecord::serialize() const {
    // The total stands first in the record, so it is added up before anything is written. One
    // block of 324 bytes gives 88 + 32 + 324 = 444.
    std::size_t size = HeaderSize;
    for (const Block& block : _blocks) {
        size += BlockHeadSize + block.data.size();
    }

    ByteWriter writer;
    writer.put(static_cast<std::uint32_t>(size));
    writer.putZeros(ShortGap);
    writer.put(static_cast<std::int32_t>(type));
    writer.put(static_cast<std::int32_t>(difficulty));
    writer.put(static_cast<std::int32_t>(mode));
    writer.put<std::int32_t>(selectedX);
    writer.put<std::int32_t>(selectedY);
    writer.putZeros(ShortGap);
    writer.put(spentTime);
    writer.put<std::int32_t>(hintsUsed);
    writer.putZeros(ShortGap);
    writer.put(writtenAt);
    writer.put<std::int32_t>(level);
    writer.put(static_cast<std::uint32_t>(_blocks.size()));
    // `at` throws for a tag outside the table.
    writer.putName(TagNames.at(static_cast<std::size_t>(tag)), NameWidth);
    writer.putZeros(LongGap);

    for (const Block& block : _blocks) {
        writer.put(static_cast<std::uint32_t>(block.data.size()));
        writer.putName(block.name, NameWidth);
        writer.put(checksum(tag, block));
        writer.putZeros(LongGap);
        writer.putBytes(block.data);
    }
    return writer.take();
}

Bytes GameRecord::toStored() const {
    const Bytes plain = serialize();
    // The plain fallback can be read back because `fromStored` tells the two forms apart.
    return CompressSupport::compressRecord(plain).value_or(plain);
}

void GameRecord::setBlock(std::string_view name, Bytes data) {
    // A replaced block keeps its place, which matters because both `serialize` and `==` depend on
    // the order.
    if (const auto found = std::ranges::find(_blocks, name, &Block::name); found != _blocks.end()) {
        found->data = std::move(data);
    } else {
        _blocks.push_back({std::string(name), std::move(data)});
    }
}

bool GameRecord::hasBlock(std::string_view name) const {
    return std::ranges::find(_blocks, name, &Block::name) != _blocks.end();
}

// A block without data looks the same here as a missing one; `hasBlock` tells them apart.
ByteView GameRecord::block(std::string_view name) const {
    const auto found = std::ranges::find(_blocks, name, &Block::name);
    return found == _blocks.end() ? ByteView() : ByteView(found->data);
}

// Also true for a record with no blocks. `parse` accepts other names, so this is a separate
// question for the caller.
bool GameRecord::hasOnlyKnownBlocks() const {
    return std::ranges::all_of(
        _blocks, [](const Block& block) { return std::ranges::find(KnownBlocks, block.name) != KnownBlocks.end(); });
}

std::string savedGameName(SudokuType type) {
    const std::string id = ConfigStringMgr::getSudokuID(type);
    return id.empty() ? "variant " + std::to_string(static_cast<int>(type)) : id;
}

// Only writes the log line; putting the other value in place is left to the caller.
void refuseSavedValue(SudokuType type, std::string_view name, std::string_view stored, std::string_view readsAs) {
    engine::logError("Refused the ", name, " of a saved game of ", savedGameName(type), ": ", stored,
                     " is out of range, and reads as ", readsAs);
}

} // namespace tilvaro

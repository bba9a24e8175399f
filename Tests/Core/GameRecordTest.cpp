/*
 * Fixes the byte layout of saved games and checks that damaged input is refused instead of read
 * out of bounds. Most tests start from sampleSave, turn it into bytes, alter those and parse them
 * again; a parse that fails gives no record. The offsets used in the tests depend on the sizes of
 * the sample's blocks, so a change to the sample moves them. Two shorter tests cover the
 * decompression limit and the shared memory buffers.
 */
#include "Core/Storage/GameRecord.h"

#include "Core/Storage/CompressSupport.h"
#include "Core/Storage/MemoryMgr.h"
#include "Core/Storage/SudokuRunningDataMgr.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using testing::ElementsAre;

// The values are chosen to reveal mistakes in width and sign: a column of -1, and a time of
// 5000000000, which does not fit in 32 bits.
GameRecord sampleSave() {
    GameRecord record;
    record.tag = RecordTag::Save;
    record.type = SudokuType::Killer;
    record.difficulty = SudokuDifficulty::Expert;
    record.mode = SudokuGameMode::Practise;
    record.selectedX = -1;
    record.selectedY = 8;
    record.spentTime = 5'000'000'000;
    record.hintsUsed = 4;
    record.writtenAt = 1'800'000'000;
    record.level = 12;
    record.setBlock(RecordBlock::Extra, {1, 200, 3}); // Of odd length, so the next block is unaligned.
    record.setBlock(RecordBlock::Hints, {9});
    record.setBlock(RecordBlock::User, packValues<std::uint16_t>(std::array{0x9010, 0x4901}));
    return record;
}

template <class T>
T fieldAt(ByteView bytes, std::size_t offset) {
    // Reads through ByteReader because some offsets, such as 123, are not multiples of four.
    return ByteReader(bytes.subspan(offset)).get<T>();
}

TEST(GameRecord, KeepsTheStoredLayout) {
    const Bytes bytes = sampleSave().serialize();
    // Each block has 32 bytes of header, starting with its length, and then its data without
    // padding. The first starts at 88 and holds 3 bytes, so the next starts at 88 + 32 + 3 = 123,
    // the third at 156 and its data at 188. With 4 bytes of data the whole is 192 long, the number
    // at offset 0.
    const std::map<int, int> fields{{0, 192}, {4, 0},  {8, 7},  {12, 3},    {16, 2},  {20, -1}, {24, 8}, {40, 4},
                                    {56, 12}, {60, 3}, {88, 3}, {108, -52}, {123, 1}, {143, 0}, {156, 4}};
    for (const auto& [offset, value] : fields) {
        EXPECT_EQ(fieldAt<std::int32_t>(bytes, offset), value) << "at " << offset;
    }
    EXPECT_EQ(fieldAt<std::int64_t>(bytes, 32), 5'000'000'000);
    EXPECT_EQ(fieldAt<std::int64_t>(bytes, 48), 1'800'000'000);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[64]), "savedata");
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[92]), "exdata");
    // Values of 16 bits are stored low byte first, so 0x9010 becomes 0x10, 0x90.
    EXPECT_THAT(Bytes(bytes.begin() + 188, bytes.end()), ElementsAre(0x10, 0x90, 0x01, 0x49));
}

TEST(GameRecord, IsReadBackPlainOrCompressed) {
    const GameRecord record = sampleSave();
    EXPECT_EQ(GameRecord::fromStored(record.serialize()), record);
    EXPECT_EQ(GameRecord::fromStored(record.toStored()), record);
    // The length is given because the marker need not be followed by a zero byte.
    EXPECT_THAT(std::string(reinterpret_cast<const char*>(record.toStored().data()), 12), "compressdata");
}

TEST(GameRecord, RefusesBytesThatAreCutShort) {
    for (const Bytes& whole : {sampleSave().serialize(), sampleSave().toStored()}) {
        for (std::size_t length = 0; length < whole.size(); ++length) {
            Bytes cut(whole.begin(), whole.begin() + static_cast<int>(length));
            EXPECT_FALSE(GameRecord::fromStored(cut)) << length;
            if (!cut.empty()) {
                // The size field at the start would give away a cut record, so it is made to
                // agree. One byte is enough for the plain form, which is 192 bytes long. The check
                // for empty input protects the access to the first byte.
                cut[0] = static_cast<std::uint8_t>(length);
                EXPECT_FALSE(GameRecord::fromStored(cut)) << length << ", with its size to match";
            }
        }
    }
}

TEST(GameRecord, RefusesCountsAndLengthsThatPointOutside) {
    // These are the total size, the number of blocks and the lengths of the first and third block.
    // A length of -32 would cancel the block's own header, so a reader that trusted it would stand
    // still, and the largest int overflows when anything is added.
    for (const int offset : {0, 60, 88, 156}) {
        for (const int value : {-1, -32, 500, std::numeric_limits<int>::max()}) {
            Bytes bytes = sampleSave().serialize();
            std::ranges::copy(packValues<std::int32_t>(std::array{value}), bytes.begin() + offset);
            EXPECT_FALSE(GameRecord::parse(bytes)) << value << " at " << offset;
        }
    }
}

TEST(GameRecord, ANameWithoutAnEndStaysInItsField) {
    Bytes bytes = sampleSave().serialize();
    // Fills the 16 bytes of the name, the rest of the header and the 3 bytes of data, from 92 to
    // 122, and stops just before the next block. Without a limit, reading the name would run on
    // past its field.
    std::fill_n(bytes.begin() + 92, 31, 'x');
    const GameRecord record = GameRecord::parse(bytes).value();
    EXPECT_EQ(record.blocks().front().name, std::string(16, 'x'));
    EXPECT_EQ(GameRecord::parse(record.serialize()), record);
}

TEST(GameRecord, OnlyASaveOfKnownBlocksGivesAPreview) {
    GameRecord record = sampleSave();
    const RunningData preview = SudokuRunningDataMgr::parseRunningData(record.serialize()).value();
    EXPECT_THAT(preview.extra, ElementsAre(1, 200, 3));
    EXPECT_THAT(unpackValues<std::uint16_t>(preview.user), ElementsAre(0x9010, 0x4901));
    // A block the record lacks is no error; its part of the preview is just empty.
    EXPECT_TRUE(preview.puzzle.empty());

    record.tag = RecordTag::Result;
    EXPECT_FALSE(SudokuRunningDataMgr::parseRunningData(record.serialize()));
    // The tag is put back so that the last refusal can only come from the unknown block.
    record.tag = RecordTag::Save;
    record.setBlock("notes", {1});
    EXPECT_FALSE(SudokuRunningDataMgr::parseRunningData(record.serialize()));
}

TEST(CompressSupport, InflatesUpToItsLimitAndNoFurther) {
    const Bytes data(300'000, 7);
    const Bytes stream = CompressSupport::dataCompress2(data).value();
    // A limit of exactly the data's size is enough. One byte less gives nothing at all, not a
    // shortened result.
    EXPECT_EQ(CompressSupport::dataUncompress(stream, data.size()), data);
    EXPECT_FALSE(CompressSupport::dataUncompress(stream, data.size() - 1));
}

TEST(MemoryMgr, LendsSixBuffersThatStayTheSame) {
    MemoryMgr& buffers = *MemoryMgr::getInstance();
    // Valid numbers run from 0 to 5; the values just outside give an empty span.
    for (const int id : {-1, 6}) {
        EXPECT_TRUE(buffers.getBufferByID(id).empty()) << id;
    }
    const std::span<std::uint8_t> first = buffers.getBufferByID(5);
    first.back() = 7;
    EXPECT_EQ(first.size(), 512U * 1024);
    // The same memory is lent each time and is not cleared in between, so the 7 is still there.
    EXPECT_EQ(buffers.getBufferByID(5).data(), first.data());
    EXPECT_EQ(buffers.getBufferByID(5).back(), 7);
    EXPECT_NE(buffers.getBufferByID(0).data(), first.data());
    // The spans do not own their memory, so the buffers are released only after the last check.
    MemoryMgr::destroyInstance();
}

} // namespace
} // namespace tilvaro

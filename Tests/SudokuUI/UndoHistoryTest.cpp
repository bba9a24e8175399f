/*
 * Checks how the undo history turns into bytes and back, in the current form and an older one.
 * Most tests start from one sample of three records, which is built anew at each call, so changes
 * to one copy do not reach another. Its stored bytes are first compared as a whole and then serve
 * later tests as material to cut and damage. Each read is given the standard layout.
 */
#include "Rules/BoardLayout.h"
#include "SudokuUI/Undo/ISudokuState.h"

#include <gtest/gtest.h>

#include <random>

namespace tilvaro {
namespace {

const BoardLayout& standard() {
    return BoardLayout::of(SudokuType::Standard);
}

/// A one-cell record, a snapshot of two cells, and another one-cell record.
ISudokuState sampleHistory() {
    ISudokuState history;
    history.pushBackOperateData({3, 4}, CellState::notes({2, 3}), 5, 6);
    history.pushBackSudokuData({{{0, 1}, ItemSnapshot{.number = 7}.toWord()}, {{8, 8}, 0}}, NoCell, 0, 9);
    history.pushBackOperateData({8, 0}, CellState::number(7), 0, 0);
    return history;
}

TEST(UndoHistory, KeepsItsStoredLayout) {
    const Bytes expected{'v', '1', '.',  '1',  3, 0, 0, 0,       //
                         0,   3,   4,    0x0D, 0, 5, 6,          //
                         1,   2,   255,  255,  0, 9,             //
                         0,   1,   0xC1, 0x05, 0, 0, 0, 0, 0, 0, //
                         8,   8,   0,    0,    0, 0, 0, 0, 0, 0, //
                         0,   8,   0,    0x80, 0, 0, 0};
    EXPECT_EQ(sampleHistory().getSudokuStateData(), expected);

    ISudokuState read;
    EXPECT_TRUE(read.setSudokuStateData(expected, standard()));
    EXPECT_EQ(read.records(), sampleHistory().records());
    read.popSudokuState();
    // The last record took 7 of the 48 bytes. The stored size is rounded up, so it stays the same.
    EXPECT_EQ(read.getSudokuStateData().size(), 48); // 41, padded

    ItemSnapshot notes{.inNotesMode = true, .current = true, .frameColor = 5};
    notes.noteColors[8] = 2;
    notes.noteBaseColors[8] = 4;
    const ItemSnapshot number{.highlighted = true,
                              .number = 9,
                              .owner = CellOwner::Hinted,
                              .error = true,
                              .numberColor = 3,
                              .numberBase = 2,
                              .numberBaseColor = 5};
    // The ULL suffixes are needed, as 2 << 30 and 4 << 57 do not fit an int.
    EXPECT_EQ(notes.toWord(), 4 | 5 << 3 | 2ULL << 30 | 4ULL << 57);
    EXPECT_EQ(number.toWord(), 3 | 9 << 6 | 2 << 10 | 1 << 12 | 3 << 13 | 2 << 17 | 5 << 19);
    EXPECT_EQ(ItemSnapshot::fromWord(notes.toWord()), notes);
    EXPECT_EQ(ItemSnapshot::fromWord(number.toWord()), number);
}

TEST(UndoHistory, DropsTheOldestRecordWhenFull) {
    ISudokuState history = sampleHistory();
    // Starts at 2 although the sample holds three records, so the pushes exceed the limit by one
    // and the oldest record has to go.
    for (std::size_t i = 2; i < ISudokuState::MaxRecords; ++i)
        history.pushBackOperateData({}, {}, 0, 0);
    EXPECT_EQ(history.records().size(), ISudokuState::MaxRecords);
    EXPECT_EQ(history.records().front(), sampleHistory().records()[1]);
}

TEST(UndoHistory, ReadsTheOldForm) {
    // Four values make a record: x, y, a mask with bit 0 for digit 1, and a value that is 0 for a
    // number. 0x40 is bit 6, the number 7; 0x101 is bits 0 and 8, the notes 1 and 9. 0x3 names two
    // digits where one number is due, so the cell reads as empty.
    const Bytes old = packValues<std::int32_t>(std::array{1, 2, 0x40, 0, 3, 4, 0x101, 7, 5, 6, 0x3, 0});
    ISudokuState history;
    // 20 bytes are one record of 16 and a part of the next.
    EXPECT_FALSE(history.setSudokuStateData(ByteView(old).first(20), standard()));
    EXPECT_TRUE(history.setSudokuStateData(old, standard()));
    EXPECT_EQ(history.records(), (std::deque<UndoRecord>{{{1, 2}, 7, 7, CellState::number(7)},
                                                         {{3, 4}, 0, 0, CellState::notes({1, 9})},
                                                         {{5, 6}, 0, 0, CellState{}}}));
}

TEST(UndoHistory, ABadRecordEndsTheRead) {
    struct Damage {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
        std::size_t recordsKept;
    };
    // Offsets count into the bytes listed in KeepsItsStoredLayout. Bytes 23 and 24 start a
    // snapshot word, 0x05C1, with digit 7 from bit 6 and owner 1 from bit 10. Writing 0x07 to byte
    // 24 makes the digit 15, and 0x0D makes the owner 3. Records before the bad one are kept.
    for (const Damage& damage : {Damage{"cell beside the board", 9, 9, 0}, Damage{"too many entries", 16, 163, 1},
                                 Damage{"entry beside the board", 22, 200, 1}, Damage{"digit 15", 24, 0x07, 1},
                                 Damage{"no such owner", 24, 0x0D, 1}, Damage{"count beyond the end", 7, 0x7F, 3}}) {
        Bytes bytes = sampleHistory().getSudokuStateData();
        bytes[damage.offset] = damage.value;
        ISudokuState history;
        EXPECT_FALSE(history.setSudokuStateData(bytes, standard())) << damage.what;
        EXPECT_EQ(history.records().size(), damage.recordsKept) << damage.what;
    }
}

TEST(UndoHistory, WhateverItAcceptsFromDamagedBytesItCanStoreAgain) {
    std::mt19937 random(1);
    const Bytes whole = sampleHistory().getSudokuStateData();
    for (int round = 0; round < 20000; ++round) {
        // A cut takes at most 47 of the 48 bytes, so one is left and the modulo below is not by
        // zero.
        Bytes bytes(whole.begin(), whole.end() - static_cast<long>(round % 3 == 0 ? random() % whole.size() : 0));
        for (int flips = round % 4; flips > 0; --flips)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());

        ISudokuState history;
        // The result is ignored on purpose: what a failed read has kept must be storable too.
        history.setSudokuStateData(bytes, standard());
        ISudokuState again;
        ASSERT_TRUE(again.setSudokuStateData(history.getSudokuStateData(), standard()));
        ASSERT_EQ(again.records(), history.records());
    }
}

} // namespace
} // namespace tilvaro

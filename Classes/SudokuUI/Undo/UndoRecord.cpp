/*
 * Packs how a cell looked into one 64-bit word and unpacks it again. Both directions walk the
 * fields through one shared visitor, so their order and widths cannot drift apart. Changing either
 * would misread words packed before the change.
 */
#include "SudokuUI/Undo/UndoRecord.h"

namespace tilvaro {

namespace {

constexpr int ColorBits = 3;

/// Visits the fields that follow the word's lowest bit, which is set in number mode, with their widths in bits.
template <class Snapshot, class Visit>
void forEachField(Snapshot& item, Visit visit) {
    visit(item.highlighted, 1);
    visit(item.current, 1);
    visit(item.frameColor, ColorBits);
    // The notes branch is the longer one: 6 bits come before it, and 2 * 9 colours of 3 bits bring
    // the word to 60.
    if (item.inNotesMode) {
        for (auto& color : item.noteColors)
            visit(color, ColorBits);
        for (auto& color : item.noteBaseColors)
            visit(color, ColorBits);
        return;
    }
    // Keeps bit 16 occupied, so that the marker fields after it stay in place; zero when packed,
    // dropped when unpacked.
    int unused = 0;
    visit(item.number, 4);
    visit(item.owner, 2);
    visit(item.error, 1);
    visit(item.numberColor, ColorBits);
    visit(unused, 1);
    visit(item.numberBase, 2);
    visit(item.numberBaseColor, ColorBits);
}

constexpr std::uint64_t lowBits(std::uint64_t value, int count) {
    return value & ((std::uint64_t{1} << count) - 1);
}

} // namespace

std::uint64_t ItemSnapshot::toWord() const {
    std::uint64_t word = inNotesMode ? 0 : 1;
    int shift = 1;
    forEachField(*this, [&](auto field, int width) {
        word |= lowBits(static_cast<std::uint64_t>(field), width) << shift;
        shift += width;
    });
    return word;
}

ItemSnapshot ItemSnapshot::fromWord(std::uint64_t word) {
    ItemSnapshot item;
    // Must be set before the walk, which picks its branch by it.
    item.inNotesMode = lowBits(word, 1) == 0;
    word >>= 1;
    forEachField(item, [&word]<class Field>(Field& field, int width) {
        field = static_cast<Field>(lowBits(word, width));
        word >>= width;
    });
    return item;
}

} // namespace tilvaro

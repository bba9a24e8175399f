/*
 * Keeps a bounded stack of undo records and turns it into bytes and back. A record holds the
 * earlier state of one cell or a snapshot of several, with a selected cell, a number and a note.
 * Saving writes a magic number, a count, the records from oldest to newest and zero padding.
 * Loading reads them in that order and checks them against the board's layout. Data that does not
 * start with the magic number is read as the old format of 16-byte records.
 */
#include "SudokuUI/Undo/ISudokuState.h"

#include "Rules/BoardLayout.h"

#include <cassert>

namespace tilvaro {

namespace {

constexpr std::uint32_t Magic = 0x312E3176; // "v1.1"
constexpr std::uint8_t OneCellKind = 0;
constexpr std::uint8_t SnapshotKind = 1;

// These sizes must match what the write functions put out: one cell takes 1 + 2 + 2 + 2 = 7 bytes,
// and a snapshot entry 2 + 8 = 10. A field added there must be counted here, or the padding comes
// out wrong.
constexpr std::size_t HeadSize = 8;
constexpr std::size_t OneCellSize = 7;
constexpr std::size_t SnapshotHeadSize = 6;
constexpr std::size_t EntrySize = 10;
constexpr std::size_t OldRecordSize = 16;
constexpr std::size_t Alignment = 8;

std::size_t unpaddedSize(const std::deque<UndoRecord>& records) {
    std::size_t size = HeadSize;
    for (const UndoRecord& record : records) {
        const auto* snapshot = std::get_if<BoardSnapshot>(&record.before);
        size += snapshot ? SnapshotHeadSize + EntrySize * snapshot->size() : OneCellSize;
    }
    return size;
}

// Each value is cut to one byte, so -1 would be stored as 255 and read back as 255.
void putPair(ByteWriter& writer, int first, int second) {
    writer.put(static_cast<std::uint8_t>(first));
    writer.put(static_cast<std::uint8_t>(second));
}

void write(ByteWriter& writer, const UndoRecord& record, const CellState& before) {
    writer.put(OneCellKind);
    putPair(writer, record.cell.x, record.cell.y);
    // The lowest bit holds the mode and the digits sit above it: digit bits 101 in notes mode
    // become 1011. The digit bits must fit in 15 bits.
    writer.put(static_cast<std::uint16_t>(before.digits.bits() << 1 | (before.inNotesMode ? 1 : 0)));
    putPair(writer, record.number, record.note);
}

void write(ByteWriter& writer, const UndoRecord& record, const BoardSnapshot& before) {
    putPair(writer, SnapshotKind, static_cast<int>(before.size()));
    putPair(writer, record.cell.x, record.cell.y);
    putPair(writer, record.number, record.note);
    for (const auto& [cell, word] : before) {
        putPair(writer, cell.x, cell.y);
        writer.put(word);
    }
}

Cell readCell(ByteReader& reader) {
    // Braces guarantee that x is read before y; arguments in parentheses would have no fixed
    // order.
    return {reader.get<std::uint8_t>(), reader.get<std::uint8_t>()};
}

bool readHighlights(ByteReader& reader, UndoRecord& record) {
    record.number = reader.get<std::uint8_t>();
    record.note = reader.get<std::uint8_t>();
    // The bytes are unsigned, so only the upper bound needs a test. Asking ok() here, after the
    // reads of a single-cell record, covers its earlier fields too.
    return reader.ok() && record.number <= GridSize && record.note <= GridSize;
}

/// In number mode, several digits leave the cell empty.
CellState playerCell(bool inNotesMode, DigitSet digits) {
    return inNotesMode ? CellState::notes(digits) : CellState::number(digits.size() == 1 ? digits.first() : 0);
}

std::optional<UndoRecord> readOneCell(ByteReader& reader, const BoardLayout& layout) {
    UndoRecord record;
    record.cell = readCell(reader);
    const unsigned bits = reader.get<std::uint16_t>();
    record.before = playerCell((bits & 1) != 0, DigitSet::fromBits(bits >> 1));
    if (!readHighlights(reader, record) || !layout.contains(record.cell))
        return std::nullopt;
    return record;
}

bool isSound(const _item_state_data_& entry, const BoardLayout& layout) {
    const ItemSnapshot item = ItemSnapshot::fromWord(entry.word);
    // A hinted cell must carry a number, while a given or player's cell may have 0. Other owner
    // values are refused.
    const bool ownerFits = item.owner == CellOwner::Given || item.owner == CellOwner::Player ||
                           (item.owner == CellOwner::Hinted && item.number != 0);
    return layout.contains(entry.cell) && item.number <= GridSize && ownerFits;
}

std::optional<UndoRecord> readSnapshot(ByteReader& reader, const BoardLayout& layout) {
    UndoRecord record;
    // The count is a single byte, so at most 255 entries are allocated before the limit is checked
    // below.
    BoardSnapshot entries(reader.get<std::uint8_t>());
    // A selection outside the layout is no error: the record keeps its default cell.
    if (const Cell selected = readCell(reader); layout.contains(selected))
        record.cell = selected;
    if (!readHighlights(reader, record) || entries.size() > ISudokuState::MaxSnapshotCells)
        return std::nullopt;
    for (_item_state_data_& entry : entries) {
        entry = {readCell(reader), reader.get<std::uint64_t>()};
        if (!reader.ok() || !isSound(entry, layout))
            return std::nullopt;
    }
    record.before = std::move(entries);
    return record;
}

} // namespace

void ISudokuState::pushBackOperateData(Cell cell, const CellState& before, int number, int note) {
    append({cell, number, note, before});
}

void ISudokuState::pushBackSudokuData(BoardSnapshot before, Cell selected, int number, int note) {
    assert(before.size() <= MaxSnapshotCells);
    append({selected, number, note, std::move(before)});
}

void ISudokuState::append(UndoRecord record) {
    _records.push_back(std::move(record));
    // The oldest record goes first, so loading more than MaxRecords keeps the newest.
    if (_records.size() > MaxRecords)
        _records.pop_front();
}

std::optional<UndoRecord> ISudokuState::popSudokuState() {
    std::optional<UndoRecord> record;
    if (!_records.empty()) {
        record = std::move(_records.back());
        _records.pop_back();
    }
    return record;
}

std::size_t ISudokuState::getSudokuStateDataSize() const {
    // Rounds up to a multiple of 8: a single one-cell record needs 8 + 7 = 15 bytes and takes 16.
    return (unpaddedSize(_records) + Alignment - 1) / Alignment * Alignment;
}

Bytes ISudokuState::getSudokuStateData() const {
    ByteWriter writer;
    writer.put(Magic);
    writer.put(static_cast<std::int32_t>(_records.size()));
    // The type held in before selects the matching write function.
    for (const UndoRecord& record : _records)
        std::visit([&](const auto& before) { write(writer, record, before); }, record.before);
    writer.putZeros(getSudokuStateDataSize() - unpaddedSize(_records));
    return writer.take();
}

bool ISudokuState::setSudokuStateData(ByteView data, const BoardLayout& layout) {
    ByteReader reader(data);
    if (reader.get<std::uint32_t>() != Magic)
        return setSudokuStateDataFromOldVersionData(data, layout);

    // The count ends the loop, so the padding is not taken for records of kind 0. Records join
    // those already held, and those read before a failure stay.
    for (auto left = reader.get<std::int32_t>(); left > 0 && reader.ok(); --left) {
        const auto kind = reader.get<std::uint8_t>();
        if (kind != OneCellKind && kind != SnapshotKind)
            continue;
        auto record = kind == OneCellKind ? readOneCell(reader, layout) : readSnapshot(reader, layout);
        if (!record)
            return false;
        append(std::move(*record));
    }
    return reader.ok();
}

bool ISudokuState::setSudokuStateDataFromOldVersionData(ByteView data, const BoardLayout& layout) {
    // Empty data passes this test and adds no records.
    if (data.size() % OldRecordSize != 0)
        return false;
    for (ByteReader reader(data); reader.remaining() > 0;) {
        const Cell cell{reader.get<std::int32_t>(), reader.get<std::int32_t>()};
        const DigitSet digits = DigitSet::fromBits(reader.get<std::uint32_t>());
        const CellState before = playerCell(reader.get<std::int32_t>() != 0, digits);
        if (!layout.contains(cell))
            return false;
        // The old format stores no number or note to highlight, so the cell's digit serves as
        // both.
        pushBackOperateData(cell, before, before.digit(), before.digit());
    }
    return true;
}

} // namespace tilvaro

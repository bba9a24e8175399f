/*
 * Turns record blocks into a checked board and back. Saves and results both pass through `parse`,
 * which checks the block lengths, unpacks, checks the values and only then lays the player's words
 * over the starting cells; `fromSave` and `fromResult` each add a condition of their own. Writing
 * goes through the block functions, which must keep to the order and widths that `parse` reads.
 * The functions that look up a cell index the vectors unchecked, so they rely on the lengths
 * established there.
 */
#include "Rules/BoardData.h"

#include "Core/Storage/GameRecord.h"
#include "Rules/LEDNumber.h"
#include "Rules/WindMill.h"

#include <algorithm>

namespace tilvaro {
namespace {

constexpr size_t ValueBytes = sizeof(std::int32_t);
constexpr size_t WordBytes = sizeof(std::uint16_t);
constexpr size_t GridBytes = CellCount * ValueBytes;
// Limits extra data that is carried along without being interpreted; the types that use theirs
// must match an exact length instead.
constexpr size_t MostExtraBytes = 4096;

bool isBetween(int value, int low, int high) {
    return value >= low && value <= high;
}

// Only boards with the slots of a single 9x9 grid keep extra data; for the others `parse` drops
// the block.
bool keepsExtra(const BoardLayout& layout) {
    return layout.slotCount() == CellCount;
}

bool needsAnswer(SudokuType type) {
    return type == SudokuType::Killer || type == SudokuType::Consecutive;
}

// LED clues are segment patterns that fit in a byte, so 81 cells take 81 bytes instead of 324.
Bytes packPuzzle(SudokuType type, const std::vector<int>& puzzle) {
    return type == SudokuType::LED ? packValues<std::uint8_t>(puzzle) : packValues<std::int32_t>(puzzle);
}

/// Whether the numbers put every cell in a region, none with fewer than `least` or more than nine cells.
bool isPartition(const Grid& numbers, size_t least) {
    size_t covered = 0;
    for (const Region& region : numberedRegions(numbers)) {
        // With `least` at nine, as for jigsaw, both limits meet and every region must have exactly
        // nine cells.
        if (region.size() < least || region.size() > GridSize)
            return false;
        covered += region.size();
    }
    return covered == CellCount;
}

} // namespace

// The sizes come from `_layout`, so it has to be initialised before the vectors. It points to a
// shared layout that lives as long as the program, so copies of the board may share it.
BoardData::BoardData(SudokuType type)
    : _type(type),
      _layout(&BoardLayout::of(type)),
      _puzzle(_layout->slotCount()),
      _answer(_layout->slotCount()),
      _cells(_layout->cells().size()) {}

std::optional<BoardData> BoardData::parse(SudokuType type, ByteView puzzle, ByteView answer, ByteView extra,
                                          ByteView user) {
    BoardData data(type);
    const BoardLayout& layout = data.layout();
    const size_t slots = layout.slotCount();
    const bool isLED = type == SudokuType::LED;
    // For 81 slots this means 324 bytes of puzzle (81 for LED), 324 of answer and 162 of user
    // words. It precedes the unpacking because later lookups by slot do not check bounds.
    if (puzzle.size() != (isLED ? slots : slots * ValueBytes) ||
        (answer.empty() ? needsAnswer(type) : answer.size() != slots * ValueBytes) ||
        (!user.empty() && user.size() != slots * WordBytes))
        return std::nullopt;

    data._puzzle = isLED ? std::vector<int>(puzzle.begin(), puzzle.end()) : unpackValues<std::int32_t>(puzzle);
    if (!answer.empty())
        data._answer = unpackValues<std::int32_t>(answer);
    if (keepsExtra(layout))
        data._extra.assign(extra.begin(), extra.end());
    // Must pass before the cells are built: it keeps the givens within 1 to 9 and the mask to
    // zeros and ones.
    if (!data.hasSoundDigits() || !data.hasSoundExtra())
        return std::nullopt;

    data._cells = data.startingCells();
    ByteReader words(user);
    // Each address uses up one word, even a given's, so that the reader stays in step. A shared
    // cell has one word for each of its addresses, applied in turn. An empty block reads as zero
    // words, which leave the starting cells as they are.
    for (const Cell address : layout.addresses()) {
        const auto word = words.get<std::uint16_t>();
        // Givens come from the puzzle, whatever a damaged word says.
        if (CellState& cell = data._cells[layout.indexOf(address)]; cell.owner != CellOwner::Given)
            cell.applyWord(word);
    }
    return data;
}

std::optional<BoardData> BoardData::fromSave(const GameRecord& record) {
    auto data = parse(record.type, record.block(RecordBlock::Puzzle), record.block(RecordBlock::Answer),
                      record.block(RecordBlock::Extra), record.block(RecordBlock::User));
    return data && data->canBeFinished() ? data : std::nullopt;
}

std::optional<BoardData> BoardData::fromResult(SudokuType type, const GameRecord& record) {
    const BoardLayout& layout = BoardLayout::of(type);
    const ByteView user = record.block(RecordBlock::User);
    // An empty user block has to be refused here, since `parse` accepts one as a board not yet
    // played.
    if (record.tag != RecordTag::Result || user.empty())
        return std::nullopt;

    std::vector<int> puzzle(layout.slotCount());
    std::vector<int> answer(layout.slotCount());
    ByteReader words(user);
    for (const Cell address : layout.addresses()) {
        const auto word = words.get<std::uint16_t>();
        const int digit = CellWord::digit(word);
        // In a solved game the digit in any filled cell is the answer, whoever put it there.
        if ((word & (CellWord::Given | CellWord::Player | CellWord::Hinted)) != 0)
            answer[layout.slotOf(address)] = digit;
        // A given without a digit, such as a masked cell, must stay 0: for LED, `bitsOf(0)` would
        // make it the figure of nought.
        if ((word & CellWord::Given) != 0 && digit != 0)
            puzzle[layout.slotOf(address)] = type == SudokuType::LED ? LEDNumber::bitsOf(digit) : digit;
    }
    // Named so that it outlives the view of it passed to `parse`, which copies what it reads. It
    // serves when the record has no puzzle block of its own.
    const Bytes rebuilt = packPuzzle(type, puzzle);
    std::optional<BoardData> data =
        parse(type, record.hasBlock(RecordBlock::Puzzle) ? record.block(RecordBlock::Puzzle) : rebuilt,
              packValues<std::int32_t>(answer), record.block(RecordBlock::Extra), user);
    // Damaged words would show a board of stray digits.
    return data && data->isFilled() ? data : std::nullopt;
}

GameRecord BoardData::toSave(std::span<const CellState> cells) const {
    GameRecord record;
    record.tag = RecordTag::Save;
    record.setBlock(RecordBlock::Puzzle, puzzleBlock());
    record.setBlock(RecordBlock::Answer, answerBlock());
    if (!_extra.empty())
        record.setBlock(RecordBlock::Extra, _extra);
    record.setBlock(RecordBlock::User, userBlock(cells));
    return record;
}

// No answer block is written, because `fromResult` rebuilds the answer from the cells' words.
GameRecord BoardData::toResult(std::span<const CellState> cells) const {
    GameRecord record;
    record.tag = RecordTag::Result;
    if (!_extra.empty())
        record.setBlock(RecordBlock::Extra, _extra);
    record.setBlock(RecordBlock::User, userBlock(cells));
    // The cells' words hold digits only, and would lose the partial figures.
    if (_type == SudokuType::LED)
        record.setBlock(RecordBlock::Puzzle, puzzleBlock());
    return record;
}

std::vector<CellState> BoardData::startingCells() const {
    std::vector<CellState> cells;
    for (const Cell cell : _layout->cells()) {
        // Tested first, or a masked cell would count as an empty one that the player may fill.
        if (isMasked(cell))
            cells.push_back(CellState::number(0, CellOwner::Given));
        else if (const int given = givenAt(cell); given != 0)
            cells.push_back(CellState::number(given, CellOwner::Given));
        else
            cells.emplace_back();
    }
    return cells;
}

int BoardData::givenAt(Cell address) const {
    const int value = _type == SudokuType::LED ? LEDNumber::fromBits(segmentsAt(address)).getDstNumber()
                                               : _puzzle[_layout->slotOf(address)];
    // A partial LED figure reads as -1 and a windmill hole may be negative; both count as no
    // given.
    return std::max(value, 0);
}

int BoardData::extraValue(int index) const {
    ByteReader reader(_extra);
    // Values lie four bytes apart, so index 3 starts at byte 12.
    reader.skip(index * ValueBytes);
    return reader.get<std::int32_t>();
}

Grid BoardData::extraGrid() const {
    Grid grid;
    for (const Cell cell : AllCells)
        at(grid, cell) = extraValue(cell.bufferIndex());
    return grid;
}

bool BoardData::isMasked(Cell cell) const {
    // The type is tested first because a 1 in another type's extra data means a cage, a region or
    // a mark.
    return _type == SudokuType::Sudoku8 && cell.isOnGrid() && extraValue(cell.bufferIndex()) == 1;
}

Bytes BoardData::puzzleBlock() const {
    return packPuzzle(_type, _puzzle);
}

Bytes BoardData::answerBlock() const {
    return packValues<std::int32_t>(_answer);
}

Bytes BoardData::userBlock(std::span<const CellState> cells) const {
    // Word i belongs to `addresses()[i]`, not to slot i, just as `parse` reads them. Slots beyond
    // the number of addresses leave zeros at the end. `cells` must be in the order of
    // `layout().cells()`.
    std::vector<std::uint16_t> words(_layout->slotCount());
    std::ranges::transform(_layout->addresses(), words.begin(),
                           [&](Cell address) { return cells[_layout->indexOf(address)].toWord(); });
    return packValues<std::uint16_t>(words);
}

bool BoardData::hasSoundDigits() const {
    const auto isSoundClue = [this](Cell address, int clue) {
        // A partial figure passes as it is; one flagged as whole must stand for a digit other than
        // 0.
        if (_type == SudokuType::LED)
            return (clue & LEDNumber::WholeDigitBit) == 0 || givenAt(address) != 0;
        return isBetween(clue, _type == SudokuType::WindMill ? windmill::Hole : 0, GridSize);
    };
    return std::ranges::all_of(_layout->addresses(), [&](Cell address) {
        // A cell shared by several grids has a value in each, and all must agree with those at its
        // own address. Later checks can then look at own addresses alone.
        const Cell own = _layout->cells()[_layout->indexOf(address)];
        return isSoundClue(address, _puzzle[_layout->slotOf(address)]) && isBetween(answerAt(address), 0, GridSize) &&
               givenAt(address) == givenAt(own) && answerAt(address) == answerAt(own);
    });
}

bool BoardData::hasSoundExtra() const {
    switch (_type) {
    case SudokuType::Killer: return _extra.size() == GridBytes && isPartition(extraGrid(), 1);
    case SudokuType::Jigsaw: return _extra.size() == GridBytes && isPartition(extraGrid(), GridSize);
    case SudokuType::Odd:
    case SudokuType::Even:
    case SudokuType::OddEven: return _extra.size() == GridBytes;
    case SudokuType::Sudoku8:
        return _extra.size() == GridBytes &&
               std::ranges::all_of(unpackValues<std::int32_t>(_extra), [](int mask) { return isBetween(mask, 0, 1); });
    // One grid of values for each direction: 4 x 324 = 1296 bytes.
    case SudokuType::Inequality: return _extra.size() == GridBytes * SideSteps.size();
    // Also reached by boards whose extra data `parse` has dropped; an empty block passes.
    default: return _extra.size() <= MostExtraBytes;
    }
}

bool BoardData::isFilled() const {
    // Masked cells never hold a digit, so they are exempt. A cell in notes mode has digit 0 and
    // counts as unfilled.
    return std::ranges::all_of(
        _layout->cells(), [this](Cell cell) { return isMasked(cell) || _cells[_layout->indexOf(cell)].digit() != 0; });
}

bool BoardData::canBeFinished() const {
    return std::ranges::all_of(_layout->cells(), [this](Cell cell) {
        // A given of 0, which includes a partial LED figure, has nothing to contradict; its cell
        // still needs an answer.
        return isMasked(cell) || (answerAt(cell) != 0 && (givenAt(cell) == 0 || givenAt(cell) == answerAt(cell)));
    });
}

} // namespace tilvaro

/*
 * Turns a board and a finder's data into an ordered list of hint steps. setHintData stores the
 * data and runs the virtual parseHintData, whose overrides can draw the board with parseSudokuData
 * and append pictures with addStep. The hint owns the steps, and getHint lends out plain pointers
 * to them.
 */
#include "Hint/IHint.h"

namespace tilvaro {
namespace {

/// A word that makes no sense leaves the cell blank.
void drawCellWord(ItemStateData& item, std::uint16_t word) {
    // With several flags combined, one of them is enough.
    const auto has = [word](std::uint16_t flag) { return (word & flag) != 0; };
    const DigitSet digits = DigitSet::fromBits(word & CellWord::Digits);
    const bool given = has(CellWord::Given);
    // Given wins when a word carries both flags.
    const bool entered = !given && has(CellWord::Player);

    if (entered && !has(CellWord::NumberMode)) {
        if (!has(CellWord::NotesMode))
            return;
        // The notes branch takes any number of digits, while the number branch below needs exactly
        // one digit and an owner flag.
        item.setMultiMode();
    } else if (digits.size() != 1 || !has(CellWord::Given | CellWord::Player | CellWord::Hinted)) {
        return;
    }

    // A digit from an earlier hint looks like the player's: the hint colour is kept for what is being explained.
    for (const int digit : digits) {
        // Numbers and notes share one set of shown digits, so this call serves both modes. It adds
        // to the set, which is why the cell must start out fresh.
        item.setNoteShow(digit, true);
        item.setNoteColor(digit, given ? ColorId::Given : ColorId::Input);
    }
}

} // namespace

bool IHint::setHintData(const HintData& data) {
    // The data is replaced before parsing, so getHintData returns the new data even after a
    // failure.
    _data = data;
    return parseHintData();
}

const IHintStep* IHint::getHint(int index) const {
    return index >= 0 && index < getHintCount() ? _steps[index].get() : nullptr;
}

std::string IHint::unitList2String(PositionSet positions, SUDOKU_AREA area) {
    DigitSet labels;
    for (const int position : positions) {
        switch (area) {
        case SUDOKU_AREA::Row: labels.insert(position + 1); break;
        // A position in a column is a y counted from the bottom: 0, 6 and 8 become 9, 3 and 1, and
        // the set puts them in order as "139".
        case SUDOKU_AREA::Column: labels.insert(getShowRowIndex(position)); break;
        case SUDOKU_AREA::Box: labels.insert(getShowBoxIndex(position)); break;
        case SUDOKU_AREA::None: break;
        }
    }
    std::string text;
    for (const int label : labels)
        text += _strNums[label];
    return text;
}

std::string IHint::numList2String(std::span<const int> numbers, const std::string& separator) {
    std::string text;
    // The text is empty only before the first number, so no separator leads or trails.
    for (const int number : numbers)
        text += (text.empty() ? "" : separator) + std::to_string(number);
    return text;
}

void IHint::parseSudokuData(GridOf<ItemStateData>& cells) {
    ByteReader words(_record ? _record->block(RecordBlock::User) : ByteView{});
    for (const Cell cell : AllCells) {
        drawCellWord(at(cells, cell), words.get<std::uint16_t>());
        // Cells with notes and blank cells are remembered as 0. boardNumber returns 0 everywhere
        // until this has run.
        at(_numbers, cell) = at(cells, cell).getNumber();
    }
}

void IHint::addStep(const HintStepData& state, std::initializer_list<std::string> lines) {
    auto step = IHintStep::createHintStep(HINT_STEP_TYPE::State);
    step->setHintStepData(state);
    for (const std::string& line : lines)
        step->addHintText(line);
    _steps.push_back(std::move(step));
}

} // namespace tilvaro

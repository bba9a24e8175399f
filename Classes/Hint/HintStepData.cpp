/*
 * Holds what one hint step draws: label colours, the framed cells and the links of a chain. Unit
 * selection passes through selectUnit, and setLabelColor sends a unit's colour to the row, column
 * or box label. Links are kept as packed words; parseChainData undoes what addChain packs.
 */
#include "Hint/HintStepData.h"

namespace tilvaro {
namespace {

constexpr int FromShift = 24;
constexpr int ToShift = 16;
constexpr int DigitsShift = 8;
constexpr std::uint32_t SolidBit = 1;

// An unpacked byte can hold 0 to 255, so both the cell and the digit need a range check.
bool exists(Candidate candidate) {
    return candidate.cell.isOnGrid() && candidate.digit >= 1 && candidate.digit <= GridSize;
}

} // namespace

void HintStepData::setBoxColor(int box, ColorId color) {
    _boxColor = color;
    // The colour is stored even when the number is out of range and no box is highlighted.
    _highlightedBox = box >= 0 && box < GridSize ? box : -1;
}

void HintStepData::setLabelColor(Unit unit, ColorId color) {
    if (unit.area == SUDOKU_AREA::Row)
        setRowColor(unit.index, color);
    else if (unit.area == SUDOKU_AREA::Column)
        setColColor(unit.index, color);
    else
        setBoxColor(unit.index, color);
}

void HintStepData::selectItem(int x, int y, bool on) {
    _selected = on ? _selected.with({x, y}) : _selected.without({x, y});
}

void HintStepData::selectUnit(Unit unit, ColorId color, bool on) {
    // Deselecting takes out every cell of the unit, even one that was also selected on its own or
    // through a crossing unit.
    _selected = on ? _selected | unit.cells() : _selected - unit.cells();
    _selectColor = color;
}

void HintStepData::selectUnitAndIndex(Unit unit, ColorId color, bool on) {
    selectUnit(unit, color, on);
    setLabelColor(unit, color);
}

void HintStepData::cancelAllSelect() {
    // The chain links are left in place.
    cancelSelectArea();
    for (const Unit unit : AllUnits)
        setLabelColor(unit, ColorId::Given);
}

void HintStepData::addChain(std::uint32_t packed) {
    if (_chains.size() < MaxChainLinks)
        _chains.push_back(packed);
}

void HintStepData::addChain(const ChainLink& link) {
    const auto field = [](int value, int shift) { return static_cast<std::uint32_t>(value) << shift; };
    // Cell 10 with digit 3, joined to cell 20 with digit 7 by a solid link, packs as 0x0A142501:
    // 10, 20, 37 and 1.
    addChain(field(link.from.cell.index(), FromShift) | field(link.to.cell.index(), ToShift) |
             field(10 * link.from.digit + link.to.digit, DigitsShift) | (link.solid ? SolidBit : 0));
}

std::optional<ChainLink> HintStepData::parseChainData(std::uint32_t packed) {
    const auto field = [packed](int shift) { return static_cast<int>(packed >> shift & 0xFFU); };
    // A digits byte of 37 splits into 3 and 7. One of 30 gives a second digit of 0, which makes
    // the whole link fail the check below.
    const ChainLink link{{Cell::fromIndex(field(FromShift)), field(DigitsShift) / 10},
                         {Cell::fromIndex(field(ToShift)), field(DigitsShift) % 10},
                         (packed & SolidBit) != 0};
    return exists(link.from) && exists(link.to) ? std::optional(link) : std::nullopt;
}

} // namespace tilvaro

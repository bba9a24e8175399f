/*
 * Puts together the text of the explanation lines. Names of cells and places are built from
 * unitName, so the conversion from stored indexes to the player's numbers happens in few places.
 * Sentences come from the current HintString, and about and aboutUnit set a subject before them.
 * Nothing here touches the state of a hint.
 */
#include "Hint/Explanations/Wording.h"

#include "Core/Common/CommonFunc.h"
#include "Hint/IHint.h"

namespace tilvaro {

const HintString& texts() {
    return *HintString::getInstance();
}

std::string skillName(SudokuSkillType skill) {
    return texts().getSudokuSkillName(skill);
}

std::string cellName(Cell cell) {
    // Column before row, in the order that placesName uses for a row: "C137R5".
    return unitName(Unit::column(cell.x)) + unitName(Unit::row(cell.y));
}

std::string unitName(Unit unit) {
    switch (unit.area) {
    // Rows and boxes go through a conversion, columns just add 1: column index 0 is "C1".
    case SUDOKU_AREA::Row: return "R" + std::to_string(IHint::getShowRowIndex(unit.index));
    case SUDOKU_AREA::Column: return "C" + std::to_string(unit.index + 1);
    default: return "B" + std::to_string(IHint::getShowBoxIndex(unit.index));
    }
}

std::string placeNumbers(Unit unit, CellSet cells) {
    // Cells outside the unit are dropped first, so callers may pass a larger set. Being a set, the
    // positions do not depend on the order of the cells.
    PositionSet positions;
    for (const Cell cell : cells& unit.cells())
        positions.insert(unit.positionOf(cell));
    return IHint::unitList2String(positions, unit.area);
}

std::string placesName(Unit unit, CellSet cells) {
    const std::string numbers = placeNumbers(unit, cells);
    switch (unit.area) {
    case SUDOKU_AREA::Row: return "C" + numbers + unitName(unit);
    case SUDOKU_AREA::Column: return unitName(unit) + "R" + numbers;
    default: return unitName(unit) + "N" + numbers;
    }
}

std::string equation(Candidate candidate) {
    return cellName(candidate.cell) + " = " + std::to_string(candidate.digit);
}

std::string about(const std::string& subject, const std::string& sentence) {
    return subject + texts().getTextOfColon() + sentence;
}

std::string aboutUnit(Unit unit, const std::string& sentence) {
    return Bullet + about(unitName(unit), sentence);
}

std::string withDigit(const std::string& sentence, int digit) {
    // The digit is used as an index into a table, so it must be one that the table has.
    return CommonFunc::replaceString(sentence, IHint::_strNumReplace, IHint::_strNums[digit]);
}

const std::string& noRepeatSentence(SUDOKU_AREA area) {
    // Anything that is neither row nor column gets the sentence for boxes.
    switch (area) {
    case SUDOKU_AREA::Row: return texts().getTextOfNotRepeatInSameRow();
    case SUDOKU_AREA::Column: return texts().getTextOfNotRepeatInSameCol();
    default: return texts().getTextOfNotRepeatInSameBox();
    }
}

} // namespace tilvaro

#pragma once

#include "Rules/VariantRules.h"

#include <ostream>

namespace tilvaro {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

/// The blocks of a small game of any type, for a test to edit before it parses them.
struct Blocks {
    SudokuType type;
    std::vector<int> puzzle;
    std::vector<int> answer;
    std::vector<int> extra;

    /// No givens, and an answer whose rows run 1..9 from a shifting start. Cages and pieces are the boxes.
    explicit Blocks(SudokuType boardType) : type(boardType) {
        const BoardLayout& layout = BoardLayout::of(type);
        puzzle.resize(layout.slotCount());
        answer.resize(layout.slotCount());
        for (const Cell address : layout.addresses()) {
            const Cell place = layout.placeOf(address);
            answer[layout.slotOf(address)] = (place.x + BoxSize * place.y + place.y / BoxSize) % GridSize + 1;
        }
        if (type == SudokuType::Killer || type == SudokuType::Jigsaw)
            for (const Cell cell : AllCells)
                extra.push_back(cell.box() + 1);
        if (type == SudokuType::Odd || type == SudokuType::Even || type == SudokuType::OddEven ||
            type == SudokuType::Sudoku8)
            extra.resize(CellCount);
        if (type == SudokuType::Inequality)
            extra.resize(CellCount * SideSteps.size());
    }

    Blocks& withExtra(std::initializer_list<std::pair<int, int>> valuesByIndex) {
        for (const auto& [index, value] : valuesByIndex)
            extra[index] = value;
        return *this;
    }

    std::optional<BoardData> parse(ByteView user = {}) const {
        const Bytes clues = type == SudokuType::LED ? packValues<std::uint8_t>(puzzle) : packValues<int>(puzzle);
        return BoardData::parse(type, clues, packValues<int>(answer), packValues<int>(extra), user);
    }
};

} // namespace tilvaro

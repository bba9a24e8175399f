#pragma once

#include "Core/Storage/GameRecord.h"
#include "Core/Texts/HintString.h"
#include "Hint/HintData.h"
#include "Hint/IHintStep.h"

#include <string_view>

namespace tilvaro {

/// One technique found on a board, explained in steps. Give it the board, then the finder's data, which builds the
/// steps.
class IHint {
public:
    /// Where a sentence takes digits, and where it takes cells.
    static constexpr std::string_view _strNumReplace = HintString::DigitsPlaceholder;
    static constexpr std::string_view _strUnitReplace = HintString::UnitsPlaceholder;
    static constexpr std::array<std::string_view, 10> _strNums{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

    /// Null for a type that has no class.
    static std::unique_ptr<IHint> createHint(HINT_TYPE type);

    virtual ~IHint() = default;

    HINT_TYPE getHintType() const { return _type; }
    void setHintType(HINT_TYPE type) { _type = type; }

    /// The board, as the "userdata" block of a record. Null until it has been given.
    const GameRecord* getSudokuDataPtr() const { return _record ? &*_record : nullptr; }
    void setSudokuData(GameRecord record) { _record = std::move(record); }

    /// Appends the steps. False, and no step, without a board or with the data of another kind of hint.
    bool setHintData(const HintData& data);
    const HintData& getHintData() const { return _data; }

    int getHintCount() const { return static_cast<int>(_steps.size()); }

    /// Null when there is no such step.
    const IHintStep* getHint(int index) const;

    // The player counts from 1 and from the top left.

    static constexpr int getShowRowIndex(int y) { return GridSize - y; }

    /// Serves for the positions inside a box too.
    static constexpr int getShowBoxIndex(int box) { return std::array{7, 8, 9, 4, 5, 6, 1, 2, 3}[box]; }

    /// Positions in a unit as the player counts them, ascending and run together: "137". Empty without an area.
    static std::string unitList2String(PositionSet positions, SUDOKU_AREA area);

    /// The numbers in their order, with the separator between: "1,5,9".
    static std::string numList2String(std::span<const int> numbers, const std::string& separator = ",");

    /// Removes the frame and puts every label at rest.
    static void resetSudokuState(HintStepData& state) { state.cancelAllSelect(); }

protected:
    /// Builds the steps from the board and the data.
    virtual bool parseHintData() { return true; }

    /// Draws the board into fresh cells and remembers its numbers.
    void parseSudokuData(GridOf<ItemStateData>& cells);

    /// The number that the board holds in a cell, or 0.
    int boardNumber(Cell cell) const { return at(_numbers, cell); }

    /// Appends a step with a copy of the picture.
    void addStep(const HintStepData& state, std::initializer_list<std::string> lines = {});

private:
    HINT_TYPE _type = HINT_TYPE::None;
    std::optional<GameRecord> _record;
    HintData _data;
    Grid _numbers{};
    std::vector<std::unique_ptr<IHintStep>> _steps;
};

} // namespace tilvaro

#pragma once

#include "Core/Storage/GameRecord.h"
#include "SudokuUI/BoardScreen.h"

namespace tilvaro {

class IKeyItem;
enum class InputResult;

/// The screen of a tool, in any look: an empty board and an info bar without a clock. A tool adds its controls and
/// lays everything out.
class ToolScreen : public BoardScreen {
public:
    /// Builds one part a frame, each of that look, lays them out in the parent's area and calls `created` with the
    /// screen. For a type that the look has no board or keypad for, that is logged and `created` is never called.
    bool createLayerLaszy(SudokuType type, Look look, engine::NodeCallback created);

    // A tool is no game: it has nothing to save, and counts as the standard type whatever its board.

    SudokuType getSudokuType() const { return SudokuType::Standard; }
    std::optional<GameRecord> getSudokuData(RecordTag /*tag*/) const { return std::nullopt; }
    std::optional<GameRecord> getResultData() const { return std::nullopt; }

protected:
    /// Called between the board and the info bar; false when a control cannot be built.
    virtual bool buildControls() { return true; }
    /// Called once all parts exist, if the screen has a parent.
    virtual void onCreateSudokuLayerCompleted() = 0;

    /// Sounds, and for a refused key shakes and explains, what the board made of it. False when it was refused.
    bool answerKey(IKeyItem* key, int code, InputResult result);

    Look look() const { return _look; }

    SudokuType _sudokuType = SudokuType::Standard;

private:
    bool buildBoard();
    bool buildGameInfo();

    Look _look = Look::Modern;
};

} // namespace tilvaro

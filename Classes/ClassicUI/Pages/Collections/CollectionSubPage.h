#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Layer.h"
#include "Generator/GenerationTicket.h"

#include <functional>

namespace tilvaro {

class CommonButton;
class ISudokuLayer;

namespace classic {
class StagedBoard;
}

/// What the two pages of the classic collections share: a puzzle of the collection on a standard board, which the
/// page asks the puzzle manager for, and buttons that start it, share it and go back.
///
/// The board is built over several frames while the puzzle is on its way; whichever comes second shows the puzzle.
class CollectionSubPage : public engine::Layer {
public:
    using StartCallback = std::function<void(SudokuType, SudokuDifficulty, int level)>;

    /// `start` is told the level to play; `back` is told the page.
    void setCallbackInterface(StartCallback start, engine::NodeCallback back);

    /// Opens the share card with a picture of the board.
    void share();

    classic::StagedBoard& boardView() const { return *_board; }
    /// Whether the puzzle last asked for has arrived.
    bool isDataLoaded() const { return !_puzzle.empty(); }
    const PuzzleData& getPuzzle() const { return _puzzle; }

protected:
    CollectionSubPage() = default;

    /// Puts a board of the standard type, fitted to `area`, at the lower-left corner of `panel`.
    void addBoard(engine::Node& panel, engine::Size area);
    /// Asks for a level's puzzle, in place of any that is on its way; the board keeps the last until it comes.
    void requestPuzzle(SudokuType type, int level);
    /// Shows the puzzle that has arrived on the board, once both are there.
    virtual void showPuzzle(ISudokuLayer& board, const PuzzleData& puzzle) = 0;
    void updateSudokuData();

    void onExit() override;

    CommonButton* addButton(engine::Node& panel, const std::string& text, engine::Vec2 corner,
                            std::function<void()> clicked);

    StartCallback _startCallback;
    engine::NodeCallback _backCallback;

private:
    classic::StagedBoard* _board = nullptr;
    GenerationTicket _request;
    PuzzleData _puzzle;
};

} // namespace tilvaro

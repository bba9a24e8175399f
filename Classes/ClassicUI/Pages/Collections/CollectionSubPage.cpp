/*
 * Brings a board and a puzzle together that arrive in either order. `requestPuzzle` stores the
 * puzzle when it comes and calls `updateSudokuData`, which hands it to the derived page's
 * `showPuzzle` once the board is built.
 */
#include "ClassicUI/Pages/Collections/CollectionSubPage.h"

#include "ClassicUI/Pages/PageParts.h"
#include "Generator/SudokuMgr.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

void CollectionSubPage::setCallbackInterface(StartCallback start, NodeCallback back) {
    _startCallback = std::move(start);
    _backCallback = std::move(back);
}

void CollectionSubPage::addBoard(Node& panel, Size area) {
    _board = classic::StagedBoard::create(SudokuType::Standard, area);
    panel.addChild(_board);
}

void CollectionSubPage::requestPuzzle(SudokuType type, int level) {
    // Emptied first, so that `isDataLoaded` is false and the previous level cannot be shown again
    // while the new one is awaited.
    _puzzle = {};
    _request = SudokuMgr::getInstance()->generateSudoku(
        {type, SudokuDifficulty::Easy, SudokuGameMode::Collection, level}, [this](const PuzzleData& puzzle) {
            _puzzle = puzzle;
            updateSudokuData();
        });
}

void CollectionSubPage::updateSudokuData() {
    // The puzzle is captured by value, since a later request empties `_puzzle` while this may
    // still be waiting for the board.
    if (_board && !_puzzle.empty())
        _board->whenBuilt([this, puzzle = _puzzle](ISudokuLayer& board) { showPuzzle(board, puzzle); });
}

void CollectionSubPage::share() {
    if (_board)
        classic::shareBoard(*this, _board->board());
}

void CollectionSubPage::onExit() {
    // The generation callback holds `this`, so it is cancelled when the page leaves the scene.
    _request.cancelGenCallback();
    Layer::onExit();
}

CommonButton* CollectionSubPage::addButton(Node& panel, const std::string& text, Vec2 corner,
                                           std::function<void()> clicked) {
    return classic::addPageButton(panel, text, corner, [clicked = std::move(clicked)](Node*) { clicked(); });
}

} // namespace tilvaro

/*
 * Gives the page tests their shared steps on the running program: tapping buttons, choosing from
 * drop-down lists, opening the two collection pages, reading boards and solving a game. Steps that
 * start work in the background wait for a condition with runUntil and then settle, so the next tap
 * meets a page at rest. The board readers return one entry per cell, which lets a test compare
 * what is shown with the answer directly. storeSolved goes round the pages and writes a finished
 * game straight to the record store.
 */
#include "Tests/ClassicUI/ClassicPages.h"

#include "ClassicUI/Pages/Collections/Sudoku17SelectLayer.h"
#include "ClassicUI/Pages/Collections/SudokuCollectionLayer.h"
#include "ClassicUI/Pages/Collections/SudokuHardestSelectLayer.h"
#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/ListViewEx.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/Storage/GameRecord.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "Generator/SudokuMgr.h"
#include "Rules/BoardData.h"
#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro::test {

using namespace engine;

namespace {

// A node counts as within itself, and a null node is within nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    for (; node; node = node->getParent())
        if (node == &ancestor)
            return true;
    return false;
}

} // namespace

void ClassicPages::tapButton(const CommonButton* button) {
    require(button != nullptr, "looking for a button");
    tap(button);
    settle();
}

void ClassicPages::choose(ListViewEx& list, std::string_view text) {
    tap(list.getHead());
    settle();
    // The head is a ListViewItem too and may carry the text of the current choice, so it is left
    // out; tapping it would fold the list instead of choosing.
    const auto findRow = [this, &list, text]() -> const ListViewItem* {
        for (const ListViewItem* row : findAll<ListViewItem>())
            if (row != list.getHead() && row->getTitle() == text)
                return row;
        return nullptr;
    };
    // A row below the panel's end comes into view as the rows scroll.
    for (int scrolls = 0; scrolls < 10 && !findRow(); ++scrolls) {
        // Points 200 below the head, so that the wheel turns over the rows and not over the head.
        stage().wheel(centerOf(*list.getHead()) - Vec2{0, 200}, -3);
        settle();
    }
    const ListViewItem* row = findRow();
    require(row != nullptr, "choosing " + std::string(text));
    tap(row);
    settle();
}

// The collections menu is addressed by position: entry 0 leads to the 17 givens and entry 1 to the
// hardest puzzle, so reordering it breaks both helpers.
Sudoku17SelectLayer& ClassicPages::open17Givens() {
    tapTile(texts().getTextOfCollection());
    auto* collections = classicPage<SudokuCollectionLayer>();
    require(collections != nullptr, "looking for the collections");
    tap(collections->getMenu()->getItems().at(0));
    // Asks for the sub-page anew each time, because it may not exist yet. The data must have
    // arrived and the board must be built, or the caller would read an empty board.
    const auto ready = [collections] {
        auto* page = dynamic_cast<Sudoku17SelectLayer*>(collections->getSubPage());
        return page && page->isDataLoaded() && page->boardView().isBuilt();
    };
    require(runUntil(ready), "waiting for a level of 17 givens");
    settle();
    // The wait above has just found a page of this type, so the cast does not give null.
    return *dynamic_cast<Sudoku17SelectLayer*>(collections->getSubPage());
}

SudokuHardestSelectLayer& ClassicPages::openHardest() {
    tapTile(texts().getTextOfCollection());
    auto* collections = classicPage<SudokuCollectionLayer>();
    require(collections != nullptr, "looking for the collections");
    tap(collections->getMenu()->getItems().at(1));
    // The same three conditions as for the 17 givens, checked against the other page type.
    const auto ready = [collections] {
        auto* page = dynamic_cast<SudokuHardestSelectLayer*>(collections->getSubPage());
        return page && page->isDataLoaded() && page->boardView().isBuilt();
    };
    require(runUntil(ready), "waiting for the hardest puzzle");
    settle();
    return *dynamic_cast<SudokuHardestSelectLayer*>(collections->getSubPage());
}

// Reads what is drawn and not what the board stores. An item whose number is 5 yields 5 if a shown
// label inside it reads "5"; with that label hidden it yields 0.
std::vector<int> ClassicPages::shownDigits(const ISudokuLayer& board) {
    // Collected once for the whole board, since walking the scene again for each cell would give
    // the same nodes.
    const std::vector<Node*> nodes = shownNodes();
    std::vector<int> digits;
    for (const ISudokuItem* item : board.getAllSudokuItem()) {
        int shown = 0;
        for (const Node* node : nodes)
            if (const auto* label = dynamic_cast<const Label*>(node);
                label && isWithin(label, *item) && label->getText() == std::to_string(item->getNumber()))
                shown = item->getNumber();
        digits.push_back(shown);
    }
    return digits;
}

std::vector<int> ClassicPages::answers(const ISudokuLayer& board) {
    std::vector<int> digits;
    for (const Cell cell : board.layout().cells())
        digits.push_back(board.getAnswer(cell));
    return digits;
}

void ClassicPages::solveToResult() {
    solve();
    // The result page arrives some time after the last digit, so its appearance is awaited.
    require(runUntil([] { return classicPage<ResultLayer>() != nullptr; }), "waiting for the result");
    settle();
}

void ClassicPages::storeSolved(SudokuType type, SudokuDifficulty difficulty, int seconds, SudokuGameMode mode) {
    const PuzzleData sample = SudokuMgr::getInstance()->getTutorialSudokuData(type);
    // A sample that does not parse for its variant throws here instead of storing a broken record.
    const BoardData data = BoardData::parse(type, sample.puzzle, sample.answer, sample.extra).value();
    std::vector<CellState> cells = data.cells();
    // Cells with an even index become givens and the others the player's: of 81 cells, 41 are
    // given and 40 are the player's. Each holds the right answer, which makes the game a solved
    // one.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = CellState::number(data.answerAt(data.layout().cells()[i]),
                                     i % 2 == 0 ? CellOwner::Given : CellOwner::Player);
    GameRecord solved = data.toResult(cells);
    // The type is set on the record as well as passed to the save below, so that the two agree.
    solved.type = type;
    solved.difficulty = difficulty;
    solved.mode = mode;
    solved.spentTime = seconds;
    // A failed assertion returns from this function alone: the write to disk is skipped, but the
    // calling test goes on.
    ASSERT_TRUE(SudokuRecordDB::getInstance()->saveSudokuRecordData(type, difficulty, solved.serialize()));
    ASSERT_TRUE(SudokuRecordDB::getInstance()->saveDataToDisk());
}

} // namespace tilvaro::test

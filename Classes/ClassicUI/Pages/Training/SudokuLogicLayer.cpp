/*
 * Runs a practice page on which most buttons apply one solving step to a board. The singles read
 * the digits back from the board's cells, while the other steps work on _candidates, which
 * updateCandidates() writes out to the cells. A puzzle comes by callback from the generator, waits
 * in _waiting while the board is still being built, and is then filled in by autoFill(). The steps
 * that remove candidates rely on showAllCandidates() having worked them out from the digits
 * beforehand.
 */
#include "ClassicUI/Pages/Training/SudokuLogicLayer.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Generator/SudokuMgr.h"
#include "Solver/SudokuSolver.h"
#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::size_t ButtonsInRow = 3;
constexpr float ButtonGap = 12;
constexpr float ButtonHeight = 60;
/// Hard puzzles seldom fall to singles alone, which leaves something to try the other techniques on.
constexpr PuzzleRequest Request{SudokuType::Standard, SudokuDifficulty::Hard, SudokuGameMode::Practise, 0};

// Integer division by 3 gives coordinates 0 to 2, 3 to 5 and 6 to 8 one box index each, so (4, 1)
// and (5, 2) share box (1, 0). A cell also shares a unit with itself, and updateCandidates()
// depends on that.
bool sharesUnit(Cell first, Cell second) {
    return first.x == second.x || first.y == second.y || (first.x / 3 == second.x / 3 && first.y / 3 == second.y / 3);
}

} // namespace

bool SudokuLogicLayer::init(Size size, SudokuType type) {
    if (!initPage(size))
        return false;
    _type = type;
    _host = add<ColorLayer>(colors::Black.withAlpha(0), size);
    addExitConfirmMenu(StringMgr::getInstance()->getTextOfExitConfirmTitle());
    return true;
}

bool SudokuLogicLayer::loadLayerLaszy(NodeCallback loaded, NodeCallback cancelled) {
    // Loading starts before the puzzle is asked for, because onPuzzle() is what finishes it.
    startLoading(std::move(loaded), std::move(cancelled));
    _board = ISudokuLayer::createSudokuLayer(SudokuType::Standard, Look::Classic);
    if (_board) {
        _host->addChild(_board);
        // A puzzle that comes before the cells waits for them.
        _board->createLayerLaszy([this](Node*) {
            // The slot is emptied before onPuzzle() runs, so a waiting puzzle is handed on once.
            if (const auto waiting = std::exchange(_waiting, std::nullopt))
                onPuzzle(waiting->first, waiting->second);
        });
        const Size board = _board->getContentSize();
        _board->setPosition({(_size.width - board.width) / 2, _size.height - board.height});
    }
    requestPuzzle(true);
    addButtons();
    return true;
}

void SudokuLogicLayer::addButtons() {
    // Without a board the height counts as 0 and the panel takes the whole page.
    const float boardHeight = _board ? _board->getContentSize().height : 0;
    _panel = _host->add<Node>();
    _panel->setContentSize({_size.width, _size.height - boardHeight});
    struct Row {
        const char* title;
        std::function<void()> action;
    };
    // The names of the steps as the page has always shown them, in every language: the techniques in the order in
    // which a solver tries them, then the whole fill-in and a new puzzle.
    const std::array<Row, 12> rows{{
        {"宫摒除", [this] { hiddenSingleInBox(); }},
        {"行摒除", [this] { hiddenSingleInRow(); }},
        {"列摒除", [this] { hiddenSingleInCol(); }},
        {"唯一余数", [this] { nakedSingle(); }},
        {"获取候选数", [this] { setAllCandidates(); }},
        {"宫对列移除候选数", [this] { removeCandidatesByPointing(); }},
        {"宫对行移除候选数", [this] { removeCandidatesByClaiming(); }},
        {"显性数对", [this] { nakedPair(); }},
        {"隐性数对", [this] { hiddenPair(); }},
        {"假设法", [this] { hypothesis(); }},
        {"基础方法填写", [this] { autoFill(); }},
        {"生成数独", [this] { generateSudoku(); }},
    }};
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    // Rows of three under the board, from the top.
    const Size size{(_size.width - (ButtonsInRow + 1) * ButtonGap) / ButtonsInRow, ButtonHeight};
    const float top = _size.height - boardHeight - ButtonGap;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& [title, action] = rows[index];
        CommonButton* button =
            CommonButton::create(title, size, theme.getColorOfCommonText(), theme.getColorOfBackground(),
                                 theme.getColorOfCommonText(), classic::accentColor());
        const auto column = static_cast<float>(index % ButtonsInRow);
        const auto row = static_cast<float>(index / ButtonsInRow);
        // On a page 600 wide a button is (600 - 4 * 12) / 3 = 184 wide, so the columns start at
        // 12, 208 and 404 and the last one ends 12 before the edge. The row is counted as row + 1
        // because the position is the button's lower edge.
        button->setPosition(
            {ButtonGap + column * (size.width + ButtonGap), top - (row + 1) * size.height - row * ButtonGap});
        // The action is copied into the callback, since the table of rows ends with this method.
        button->_clickCallback = [action](Node*) { action(); };
        _panel->addChild(button);
        _buttons.push_back(button);
    }
}

// The callback reaches the page through a plain pointer, so the ticket is kept in _request for
// onExit() to cancel.
void SudokuLogicLayer::requestPuzzle(bool first) {
    _request = SudokuMgr::getInstance()->generateSudoku(
        Request, [this, first](const PuzzleData& puzzle) { onPuzzle(puzzle, first); });
}

void SudokuLogicLayer::onPuzzle(const PuzzleData& puzzle, bool first) {
    if (_board && !_board->isSudokuLayerCreateCompleted()) {
        // A newer puzzle replaces one that is already waiting.
        _waiting = {puzzle, first};
        return;
    }
    if (!_board || puzzle.empty() || !_board->setSudokuData(puzzle.puzzle, puzzle.answer, puzzle.extra))
        return;
    // Puzzles asked for later pass false, so they do not finish the loading a second time.
    if (first)
        finishLoading(0);
    // This has to follow setSudokuData(), as the singles are found from the digits that are on the
    // board by then.
    autoFill();
    // Singles alone should not solve it: then there is nothing else to try.
    if (_board->isSudokuCompleted())
        requestPuzzle(false);
}

void SudokuLogicLayer::onExit() {
    _request.cancelGenCallback();
}

Grid SudokuLogicLayer::getSudokuNumbers() const {
    Grid grid{};
    if (!_board)
        return grid;
    // Both the mode and the count are checked, because a cell in notes mode could hold a single
    // digit without it being placed. Cells that fail either check keep their 0.
    for (const Cell cell : AllCells)
        if (const ISudokuItem* item = _board->getSudokuItem(cell);
            item && item->getSudokuItemMode() == SudokuItemMode::Number && item->getNumbers().size() == 1)
            at(grid, cell) = item->getNumber();
    return grid;
}

// Returns true only after writing a digit. The loop in autoFill() runs for as long as it gets
// true, so a true without a change on the board could keep it going forever.
bool SudokuLogicLayer::place(const std::optional<Candidate>& single) {
    ISudokuItem* item = single && _board ? _board->getSudokuItem(single->cell) : nullptr;
    if (!item || item->getSudokuItemType() != SudokuItemType::Player)
        return false;
    item->setSudokuItemMode(SudokuItemMode::Number);
    // The 0 goes in before the digit; the other way round the cell would end up without its
    // number.
    item->setNumber(0);
    item->setNumber(single->digit, NumberAnimation::Zoom);
    return true;
}

// The four singles differ only in the solver call. Each reads the board afresh, so a digit placed
// by one press counts for the next, but none of them brings _candidates up to date.
bool SudokuLogicLayer::hiddenSingleInBox() {
    return place(SudokuSolver::hiddenSingleInBox(getSudokuNumbers()));
}

bool SudokuLogicLayer::hiddenSingleInRow() {
    return place(SudokuSolver::hiddenSingleInRow(getSudokuNumbers()));
}

bool SudokuLogicLayer::hiddenSingleInCol() {
    return place(SudokuSolver::hiddenSingleInCol(getSudokuNumbers()));
}

bool SudokuLogicLayer::nakedSingle() {
    return place(SudokuSolver::nakedSingle(getSudokuNumbers()));
}

void SudokuLogicLayer::setAllCandidates() {
    showAllCandidates();
}

void SudokuLogicLayer::showAllCandidates() {
    SudokuSolver::getAllCandidates(getSudokuNumbers(), _candidates);
    updateCandidates();
}

// This step and the three after it narrow _candidates in place, so each builds on what the earlier
// ones left.
void SudokuLogicLayer::removeCandidatesByPointing() {
    SudokuSolver::removeCandidatesByPointing(_candidates);
    updateCandidates();
}

void SudokuLogicLayer::removeCandidatesByClaiming() {
    SudokuSolver::removeCandidatesByClaiming(_candidates);
    updateCandidates();
}

void SudokuLogicLayer::nakedPair() {
    SudokuSolver::nakedPair(_candidates);
    updateCandidates();
}

void SudokuLogicLayer::hiddenPair() {
    SudokuSolver::hiddenPair(_candidates);
    updateCandidates();
}

void SudokuLogicLayer::hypothesis() {
    (void)getSudokuNumbers();
}

void SudokuLogicLayer::autoFill() {
    // The calls short-circuit: after each success the search starts again with the box, and the
    // later techniques are tried only when the earlier ones find nothing. The loop ends when all
    // four fail in a row.
    while (hiddenSingleInBox() || hiddenSingleInRow() || hiddenSingleInCol() || nakedSingle()) {
    }
    showAllCandidates();
}

void SudokuLogicLayer::generateSudoku() {
    requestPuzzle(false);
}

void SudokuLogicLayer::updateCandidates() {
    if (!_board)
        return;
    // Placing a number can leave another cell with one candidate, even a cell this sweep has
    // already passed. If {5, 7} is visited first and {5} in the same row later, placing the 5
    // leaves {7}, which the next sweep turns into a number.
    for (bool changed = true; changed;) {
        changed = false;
        for (const Cell cell : AllCells) {
            DigitSet digits;
            // The flags count from 0, so digit 5 is read at index 4.
            for (const int digit : DigitSet::all())
                if (at(_candidates, cell)[digit - 1] == 1)
                    digits.insert(digit);
            ISudokuItem* item = _board->getSudokuItem(cell);
            // A cell with no candidates keeps what it shows; that includes the numbers placed by
            // an earlier sweep, whose flags are cleared below.
            if (digits.empty() || !item || item->getSudokuItemType() != SudokuItemType::Player)
                continue;
            if (digits.size() > 1) {
                item->setSudokuItemMode(SudokuItemMode::Notes);
                item->setNumbers(digits);
                continue;
            }
            const int digit = *digits.begin();
            item->setSudokuItemMode(SudokuItemMode::Number);
            item->setNumber(digit, NumberAnimation::Zoom);
            // The cell itself is among the others, so its last flag goes too and later sweeps pass
            // it by, which lets the loop end. The exchange has to run for each cell that shares a
            // unit, so the |= must not become a short-circuiting test.
            for (const Cell other : AllCells)
                if (sharesUnit(cell, other))
                    changed |= std::exchange(at(_candidates, other)[digit - 1], 0) != 0;
        }
    }
}

} // namespace tilvaro

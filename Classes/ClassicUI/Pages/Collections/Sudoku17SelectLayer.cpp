/*
 * Lets the player page through one collection, level by level, on a preview board with a lock over
 * it. init picks the level and the count first, then initUI builds the widgets, and last loadLevel
 * fills them, since it writes to the label, mask and buttons that initUI creates. Everything turns
 * on comparing _level with currentLevel(): below it a level is solved, equal to it playable, above
 * it locked. showPuzzle puts the puzzle on the board, and _answerShown carries the hide or show
 * choice from one level to the next.
 */
#include "ClassicUI/Pages/Collections/Sudoku17SelectLayer.h"

#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "Generator/CollectionProgress.h"
#include "Rules/CellState.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr SudokuType Collection = SudokuType::Sudoku17;
// Height of the board panel as a share of the page width, so a page 600 wide gets a panel 552
// high.
constexpr float BoardShare = 0.92F;
constexpr float UpperRowY = 90;
constexpr float MaxGap = 20;
/// Kept free under the buttons of a tall page, where a banner may go.
constexpr float BottomRoom = 60;
constexpr Color LockShade{0, 0, 0, 180};
constexpr float LockScale = 0.5F;
constexpr int LockOpacity = 230;

/// A solved level shows its answer as the player's digits.
Bytes solvedCells(const PuzzleData& puzzle) {
    const std::vector<std::int32_t> givens = unpackValues<std::int32_t>(puzzle.puzzle);
    const std::vector<std::int32_t> answer = unpackValues<std::int32_t>(puzzle.answer);
    std::vector<std::uint16_t> words;
    for (std::size_t cell = 0; cell < givens.size() && cell < answer.size(); ++cell)
        words.push_back(givens[cell] != 0 ? CellState::number(givens[cell], CellOwner::Given).toWord()
                                          : CellState::number(answer[cell]).toWord());
    return packValues<std::uint16_t>(words);
}

} // namespace

int Sudoku17SelectLayer::currentLevel() {
    return collections::currentLevel(Collection);
}

bool Sudoku17SelectLayer::init(Size size) {
    _size = size;
    setContentSize(size);
    _levelCount = collections::levelCount(Collection);
    const int current = currentLevel();
    // A stored level outside 1 to _levelCount falls back to 1. With 100 levels, a current level of
    // 101 opens the page at level 1, and so does an empty collection.
    _level = current >= 1 && current <= _levelCount ? current : 1;
    initUI();
    loadLevel();
    return true;
}

void Sudoku17SelectLayer::initUI() {
    const StringMgr& texts = *StringMgr::getInstance();
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const float width = _size.width;
    const float button = classic::PageButtonSize.width;

    auto* buttons = add<Node>();
    buttons->setContentSize({width, ButtonPanelHeight});
    addButton(*buttons, texts.getTextOfPrev(), {0.05F * width, UpperRowY}, [this] { prevLevel(); });
    _startButton =
        addButton(*buttons, texts.getTextOfStartGame(), {(width - button) / 2, UpperRowY}, [this] { startLevel(); });
    addButton(*buttons, texts.getTextOfNext(), {0.95F * width - button, UpperRowY}, [this] { nextLevel(); });
    // Three buttons leave four equal gaps. With a width of 640 and buttons of 160 the gap is 40,
    // and the left edges lie at 40, 240 and 440.
    const float gap = (width - 3 * button) / 4;
    // This title is only a first value; the last call of initUI sets the one that fits
    // _answerShown.
    _showHideButton = addButton(*buttons, texts.getTextOfHideAnswer(), {gap, 0}, [this] { showHideAnswer(); });
    addButton(*buttons, texts.getTextOfShare(), {2 * gap + button, 0}, [this] { share(); });
    addButton(*buttons, texts.getTextOfBack(), {3 * gap + 2 * button, 0}, [this] { notify(_backCallback, this); });

    const auto titleHeight = static_cast<float>(ThemeMgr::getFontSizeOfMenuItemTitle());
    auto* title = add<Node>();
    title->setContentSize({width, titleHeight});
    _levelLabel =
        classic::addLabel(*title, "", titleHeight, theme.getColorOfCommonText(), {width / 2, titleHeight / 2});

    const Size boardArea{width, BoardShare * width};
    auto* boardPanel = add<Node>();
    boardPanel->setContentSize(boardArea);
    addBoard(*boardPanel, boardArea);
    // The mask is a square with the panel's height as its side, centred across the page. At a
    // width of 600 it measures 552 and starts at x 24.
    auto* mask = boardPanel->add<ColorLayer>(LockShade, Size{boardArea.height, boardArea.height});
    mask->setPositionX((width - boardArea.height) / 2);
    auto* lock = mask->add<Sprite>("lock.png");
    lock->setScale(LockScale);
    lock->setOpacity(LockOpacity);
    lock->setColor(colors::White);
    lock->setPosition(Size{boardArea.height, boardArea.height}.center());
    mask->setVisible(false);
    _lockMask = mask;

    const float free = _size.height - (ButtonPanelHeight + titleHeight + boardArea.height);
    const float gapBetween = std::min(free / 5, MaxGap);
    // With little space to spare all gaps are a fifth of it: 80 free gives gaps of 16 and leaves
    // 32 at the top. Above 100 the gaps stay at 20 and the buttons move up instead: 300 free puts
    // them at 0.9 * (300 - 60) = 216.
    buttons->setPositionY(free / 5 <= MaxGap ? gapBetween : 0.9F * (free - BottomRoom));
    title->setPositionY(buttons->getPosition().y + ButtonPanelHeight + gapBetween);
    boardPanel->setPositionY(title->getPosition().y + titleHeight + gapBetween);

    updateShowHideAnswerButtonTitle();
}

// Callers set _level first, because the request, the label and showPuzzle all go by it.
void Sudoku17SelectLayer::loadLevel() {
    requestPuzzle(Collection, _level);
    _levelLabel->setText("-  " + std::to_string(_level) + "/" + std::to_string(_levelCount) + "  -");
    const int current = currentLevel();
    // If the current level is 5, level 4 can be played and its answer toggled, level 5 can only be
    // played, and level 6 is covered with both buttons off.
    _lockMask->setVisible(current < _level);
    // A locked level cannot be played, and only a solved one has an answer to show.
    _startButton->enableButton(_level <= current);
    _showHideButton->enableButton(_level < current);
}

void Sudoku17SelectLayer::showPuzzle(ISudokuLayer& board, const PuzzleData& puzzle) {
    // A solved level shows its answer; the others their givens.
    if (_level < currentLevel())
        board.setSudokuData(puzzle.puzzle, puzzle.answer, {}, solvedCells(puzzle));
    else
        board.setSudokuData(puzzle.puzzle, puzzle.answer);
    // Applied after the data, so a newly loaded level follows the choice made on an earlier one.
    board.showInput(_answerShown);
}

void Sudoku17SelectLayer::prevLevel() {
    // Without this check an empty collection would step from level 1 to level 0.
    if (_levelCount < 1)
        return;
    _level = _level > 1 ? _level - 1 : _levelCount;
    loadLevel();
}

void Sudoku17SelectLayer::nextLevel() {
    if (_levelCount < 1)
        return;
    // Wraps from the last level to the first, as prevLevel wraps the other way.
    _level = _level < _levelCount ? _level + 1 : 1;
    loadLevel();
}

void Sudoku17SelectLayer::startLevel() {
    // A locked level cannot be played.
    if (_level <= currentLevel())
        notify(_startCallback, Collection, SudokuDifficulty::Unrated, _level);
}

void Sudoku17SelectLayer::showHideAnswer() {
    _answerShown = !_answerShown;
    // Before the board is ready only the flag changes; showPuzzle applies it once the puzzle
    // arrives.
    if (isDataLoaded() && boardView().isBuilt())
        boardView().board().showInput(_answerShown);
    updateShowHideAnswerButtonTitle();
}

void Sudoku17SelectLayer::updateShowHideAnswerButtonTitle() {
    const StringMgr& texts = *StringMgr::getInstance();
    // The title names what the next press will do, not the present state.
    _showHideButton->setString(_answerShown ? texts.getTextOfHideAnswer() : texts.getTextOfShowAnswer());
}

} // namespace tilvaro

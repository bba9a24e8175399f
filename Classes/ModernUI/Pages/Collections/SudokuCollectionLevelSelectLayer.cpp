/*
 * Shows one level of a collection at a time and lets the player step through them, start one, or
 * hide the answer of a solved one. loadLevel is the way to every change of level: it sets _level,
 * asks for the puzzle and adjusts the lock and buttons. What the board shows is settled later, in
 * updateSudokuData, which compares _level with the collection's current level.
 */
#include "ModernUI/Pages/Collections/SudokuCollectionLevelSelectLayer.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "Generator/CollectionProgress.h"
#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "ModernUI/Widgets/Style.h"
#include "SharedUI/PreviewBoard.h"

namespace tilvaro {

using namespace engine;

SudokuCollectionLevelSelectLayer::SudokuCollectionLevelSelectLayer(SudokuType type, Size size)
    : CollectionPuzzlePage(type, size) {
    addButtons(size.width);
    addLock();
}

// Three buttons share the row with equal gaps. On a page 720 wide the gap is (720 - 624) / 4 = 24,
// so the centres lie at 128, 360 and 592.
void SudokuCollectionLevelSelectLayer::addButtons(float pageWidth) {
    constexpr float Width = 208;
    constexpr float Row = ButtonHeight / 2;
    const float gap = (pageWidth - 3 * Width) / 4;
    const float outer = gap + Width / 2;
    const StringMgr& texts = *StringMgr::getInstance();

    addButton(texts.getTextOfPrev(), Width, {outer, Row}, [this] { onPrev(); });
    addButton(texts.getTextOfNext(), Width, {pageWidth - outer, Row}, [this] { onNext(); });
    _startButton = addButton(texts.getTextOfStartGame(), Width, {pageWidth / 2, Row}, [this] { onStart(); });
    // The title starts as "hide" because _answerShown starts true.
    _answerButton = addButton(texts.getTextOfHideAnswer(), Width, {pageWidth / 2, 1.8F * ButtonHeight},
                              [this] { onShowHideAnswer(); });
}

// The lock is a child of the preview and so lies over the board. The shadow goes in first, to be
// drawn beneath the lock.
void SudokuCollectionLevelSelectLayer::addLock() {
    _lock = preview().add<Node>();
    _lock->setPosition(preview().getBounds().center());
    auto* shadow = _lock->add<Sprite>("sudoku-base.webp");
    shadow->setColor(colors::Black);
    shadow->setOpacity(128);
    _lock->add<Sprite>("lock.png")->setName("lock");
}

void SudokuCollectionLevelSelectLayer::updateLayer() {
    const int current = collections::currentLevel(getCollectionType());
    // Once all are solved the current level lies past the last: 51 of 50 opens level 1.
    loadLevel(current >= 1 && current <= collections::levelCount(getCollectionType()) ? current : 1);
}

void SudokuCollectionLevelSelectLayer::loadLevel(int level) {
    // Set before the request, since the callback and the methods below read _level.
    _level = level;
    requestPuzzle(level);
    updatePageInfo();

    // With 5 as the current level, 1 to 4 are solved, 5 can be played and 6 is locked.
    const bool locked = level > collections::currentLevel(getCollectionType());
    _lock->setVisible(locked);
    _startButton->setTouchEnabled(!locked);
    updateShowHideAnswerButtonState();
}

void SudokuCollectionLevelSelectLayer::updatePageInfo() {
    const int count = collections::levelCount(getCollectionType());
    setPageText("-- " + std::to_string(_level) + "/" + std::to_string(count) + " --");
}

void SudokuCollectionLevelSelectLayer::updateShowHideAnswerButtonState() {
    style::setAvailable(*_answerButton, isSolved());
}

bool SudokuCollectionLevelSelectLayer::isSolved() const {
    return _level < collections::currentLevel(getCollectionType());
}

// A last game of another level counts as none. Otherwise it would be drawn on this level, and play
// would continue it from here.
std::optional<GameRecord> SudokuCollectionLevelSelectLayer::getLastGame() const {
    std::optional<GameRecord> game = CollectionPuzzlePage::getLastGame();
    return game && game->level == _level ? game : std::nullopt;
}

// A solved level shows its last game or else its answer; an unsolved one, or one where both fail,
// is left to the base class. The choice to hide is applied after each load, as it outlasts the
// level.
void SudokuCollectionLevelSelectLayer::updateSudokuData(const PuzzleData& puzzle) {
    const bool shown = isSolved() && (showLastGame() || showSolved(puzzle));
    if (!shown)
        CollectionPuzzlePage::updateSudokuData(puzzle);
    preview().board().showInput(_answerShown);
}

// Only a collection's last game is kept, so the earlier levels are filled in from their answers.
bool SudokuCollectionLevelSelectLayer::showSolved(const PuzzleData& puzzle) {
    const auto data = BoardData::parse(SudokuType::Standard, puzzle.puzzle, puzzle.answer);
    if (!data)
        return false;
    // Each cell gets its answer, but only the givens are marked as such. The rest count as the
    // player's, so that showInput can hide them.
    std::vector<CellState> cells;
    for (const Cell cell : data->layout().cells())
        cells.push_back(
            CellState::number(data->answerAt(cell), data->givenAt(cell) != 0 ? CellOwner::Given : CellOwner::Player));
    return preview().showRecord(data->toResult(cells));
}

void SudokuCollectionLevelSelectLayer::onPrev() {
    // Going back from level 1 leads to the last; max keeps an empty collection at 1 instead of 0.
    loadLevel(_level > 1 ? _level - 1 : std::max(1, collections::levelCount(getCollectionType())));
}

void SudokuCollectionLevelSelectLayer::onNext() {
    loadLevel(collections::levelAfter(getCollectionType(), _level));
}

void SudokuCollectionLevelSelectLayer::onShowHideAnswer() {
    const StringMgr& texts = *StringMgr::getInstance();
    _answerShown = !_answerShown;
    preview().board().showInput(_answerShown);
    _answerButton->title().setText(_answerShown ? texts.getTextOfHideAnswer() : texts.getTextOfShowAnswer());
}

} // namespace tilvaro

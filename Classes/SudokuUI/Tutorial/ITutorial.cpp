/*
 * Builds a tutorial from a board, two labels and a list of pages, and turns those pages on
 * request. The pages are collected first, as texts paired with actions, while the board is still
 * missing. Once the board reports that it is built, updateSudokuData puts the sample into it and
 * sets _ready, the flag that page turning depends on. From then on a page turn ends in updatePage,
 * which sets the texts, resets the board and runs the page's action.
 */
#include "SudokuUI/Tutorial/ITutorial.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Text/Label.h"
#include "Generator/SudokuMgr.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "SudokuUI/Tutorial/TutorialLayout.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float FadeInTime = 1.2F;
constexpr float FadeOutTime = 0.45F;

std::string counterText(int page, int pageCount) {
    return "--  " + std::to_string(page) + "/" + std::to_string(pageCount) + "  --";
}

void reveal(ISudokuItem& item, bool blink) {
    item.fadeNumberItem(true, FadeInTime);
    item.blinkItem(blink);
}

} // namespace

// Building.

void ITutorial::initData(SudokuType type, Size size, Look look) {
    // The type picks the sample and the board, while _subject picks the texts and the layout of
    // the steps. The two differ for a type that borrows the standard tutorial.
    _type = type;
    _look = look;
    _sample = SudokuMgr::getInstance()->getTutorialSudokuData(type);
    setContentSize(size);
}

void ITutorial::initUI() {
    // The tutorial of each look lays its board and texts out as the look says.
    if (const GameKit* kit = kits::game(_look))
        build(kit->tutorialLayout());
}

void ITutorial::build(const TutorialLayout& layout) {
    const Size size = getContentSize();
    const auto addLabel = [&](const char* name, const Rect& area) {
        auto* label = add<Label>("", "", layout.fontSize);
        label->setName(name);
        label->setTextColor(layout.textColor);
        label->setArea(area.size);
        label->setPosition(area.center());
        return label;
    };
    _textLabel = addLabel("Text_page", layout.textArea(size));
    _counterLabel = addLabel("Text_counter", layout.counterArea(size));
    // The page count is already final here, because initPageInfo runs before initUI.
    _counterLabel->setText(counterText(1, getPageCount()));

    _board = ISudokuLayer::createSudokuLayer(_type, _look);
    if (!_board)
        return;
    addChild(_board);
    const Rect area = layout.boardArea(size);
    // Only the height sets the scale: an area 600 high and a board 900 high give 2/3. The position
    // uses the unscaled size, which lines up the centres of a board scaled about its own centre.
    _board->setScale(area.size.height / _board->getContentSize().height);
    _board->setPosition(area.center() - _board->getContentSize().center());
    _board->enableTouch(false);
    _board->createLayerLaszy([this](Node*) { updateSudokuData(); });
}

void ITutorial::updateSudokuData() {
    // An empty sample never reaches the board. If either test fails, _ready stays false and
    // updatePage returns at once.
    _ready = !_sample.empty() && _board->setSudokuData(_sample.puzzle, _sample.answer, _sample.extra);
    updatePage();
}

// Turning pages.

void ITutorial::nextPage() {
    // With five pages this is true at index 4. The index stays there, so another call notifies
    // again.
    if (_ready && _pageIndex + 1 == getPageCount())
        notify(_completedCallback, this);
    else
        showPage(_pageIndex + 1);
}

void ITutorial::showPage(int index) {
    // Also stops prevPage on the first page, which passes -1.
    if (!_ready || index < 0 || index >= getPageCount())
        return;
    _pageIndex = index;
    updatePage();
}

void ITutorial::updatePage() {
    if (!_ready || _pages.empty())
        return;
    const Page& page = _pages[_pageIndex];
    _textLabel->setText(page.text);
    _counterLabel->setText(counterText(_pageIndex + 1, getPageCount()));
    // Must come before the action, which only fades in and lights its own cells and would leave
    // the previous page's showing.
    resetPage();
    page.action();
}

// Writing pages.

void ITutorial::addPage(std::string text, PageAction action) {
    _pages.push_back({std::move(text), std::move(action)});
}

void ITutorial::addSteps(std::initializer_list<PageAction> actions) {
    // _stepCount runs on across calls: the standard steps take texts 0 to 3, so the next call
    // starts at 4. A page from continueStep does not advance it.
    for (const PageAction& action : actions)
        addPage(StringMgr::getInstance()->getTextOfTutorialStep(_subject, _stepCount++), action);
}

void ITutorial::addLineSteps() {
    const BoardLayout& layout = BoardLayout::of(_subject);
    addSteps({wholeBoard(), only(block({0, 0}, layout.width(), 1)), only(block({0, 0}, 1, layout.height()))});
}

void ITutorial::addStandardSteps() {
    addLineSteps();
    addSteps({only(block({0, 0}, BoxSize, BoxSize))});
}

ITutorial::PageAction ITutorial::wholeBoard() {
    return [this] { revealAll(); };
}

ITutorial::PageAction ITutorial::only(Region cells) {
    return [this, cells = std::move(cells)] { highlight(cells); };
}

Region ITutorial::block(Cell lowerLeft, int width, int height) {
    Region cells;
    // With a width of 3, i = 4 gives the step {1, 1}, the middle of a box.
    for (int i = 0; i < width * height; ++i)
        cells.push_back(lowerLeft + Step{i % width, i / width});
    return cells;
}

// Acting on the board.

void ITutorial::resetPage() {
    for (ISudokuItem* item : board().getAllSudokuItem()) {
        item->blinkItem(false);
        item->fadeNumberItem(false, FadeOutTime);
    }
}

void ITutorial::revealAll() {
    for (ISudokuItem* item : board().getAllSudokuItem())
        reveal(*item, false);
}

void ITutorial::highlight(const Region& cells) {
    for (const Cell cell : cells)
        if (ISudokuItem* item = board().getSudokuItem(cell))
            reveal(*item, true);
}

} // namespace tilvaro

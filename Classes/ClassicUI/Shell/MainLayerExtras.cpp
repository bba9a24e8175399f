/*
 * Opens the pages of singles and of solver techniques, opens a calculator directly, and hands edge
 * swipes to the page stack. A page from createSudokuLogicLayer comes back unpushed, while
 * startCalculator and showSkillLayer push theirs themselves. Swipes take two steps: the swipe
 * layer reports to the page on top, and onSideSlided turns a direction into opening or closing the
 * side menu.
 */
#include "ClassicUI/Pages/Calculator/SudokuCalculatorLayer.h"
#include "ClassicUI/Pages/Training/SudokuLogicLayer.h"
#include "ClassicUI/Pages/Training/SudokuSkillSelectLayer.h"
#include "ClassicUI/Shell/MainLayer.h"
#include "ClassicUI/Shell/SideSlideSupportLayer.h"
#include "Engine/Widgets/Widget.h"

namespace tilvaro {

using namespace engine;

namespace {

/// Over the pages, the top bar and the side menu.
constexpr int SwipeDepth = 9998;

} // namespace

void MainLayer::showSkillLayer() {
    SudokuSkillSelectLayer* page = SudokuSkillSelectLayer::create(_pageSize);
    if (!page)
        return;
    page->setCallbackInterface([this](Node*) { exitCurPage(); },
                               [this, page](SudokuType /*type*/, SudokuSkillType skill) {
                                   page->showScroll(false, -1);
                                   // The chosen skill travels in the level argument as its enum
                                   // value, and the difficulty is Easy for each skill.
                                   startGame(SudokuType::Training, SudokuDifficulty::Easy, static_cast<int>(skill),
                                             SudokuGameMode::Training);
                               });
    page->setTopbarChangedCallback([this](Node* changed) { onTopbarChanged(changed); });
    openPage(page);
}

// Null when the page cannot be created, so the caller has to check before pushing it. Once loaded,
// only the pointer to the select page is dropped: that page stays on the stack, and a calculator
// opened later will not remove it.
SudokuLogicLayer* MainLayer::createSudokuLogicLayer(SudokuType type) {
    SudokuLogicLayer* page = SudokuLogicLayer::createLogicLayer(_pageSize, type);
    if (!page)
        return nullptr;
    // Unlike the calculator, it leaves the pages under it where they are.
    loadBoardToolPage(*page, [this] { _calculatorSelectLayer = nullptr; });
    return page;
}

void MainLayer::startCalculator(SudokuType type) {
    _sudokuType = type;
    addPageAndShow(createCalculatorLayer(type));
}

void MainLayer::initSideSlideSupport() {
    if (_sideSlideSupport)
        return;
    _sideSlideSupport = SideSlideSupportLayer::create();
    addChild(_sideSlideSupport, SwipeDepth);
    _sideSlideSupport->setGlobalZOrder(SwipeDepth);
    // The page on top hears of the swipe, unless it is sliding.
    const auto toTopPage = [this](auto report) {
        // The page is looked up at each swipe, not at set-up, so reports follow the stack as pages
        // come and go. A swipe before the main menu exists is dropped.
        return [this, report](SideSlideDirection direction, float distance) {
            if (IPage* page = getCurPage(); page && page->isControlEnabled())
                report(*page, direction, distance);
        };
    };
    _sideSlideSupport->setSlideCallback(
        toTopPage([](IPage& page, SideSlideDirection direction, float) { page.onSideSlided(direction); }),
        toTopPage(
            [](IPage& page, SideSlideDirection direction, float distance) { page.onSideSliding(direction, distance); }),
        toTopPage([](IPage& page, SideSlideDirection direction, float distance) {
            page.onSideSlideEnded(direction, distance);
        }));
}

// Any direction but Left counts as closing. With the menu already open, a Left swipe gives open ==
// true, equal to _sideMenuOpen, and nothing is slid twice.
void MainLayer::onSideSlided(SideSlideDirection direction) {
    const bool open = direction == SideSlideDirection::Left;
    if (open == _sideMenuOpen)
        return;
    showSideMenu(open);
    _sideMenuOpen = open;
}

} // namespace tilvaro

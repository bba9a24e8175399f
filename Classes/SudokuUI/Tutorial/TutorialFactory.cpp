/*
 * Maps a variant to its tutorial class and brings the new object to life in a fixed order: data,
 * pages, then labels and board. Types without a case give null, which is passed on to the caller.
 */
#include "SudokuUI/Tutorial/GridTutorials.h"
#include "SudokuUI/Tutorial/PairTutorials.h"
#include "SudokuUI/Tutorial/RegionTutorials.h"

namespace tilvaro {

namespace {

ITutorial* createTutorial(SudokuType type) {
    switch (type) {
    case SudokuType::Standard:
    case SudokuType::Hardest:
    case SudokuType::Sudoku17:
    case SudokuType::CollectionEasy:
    // These types share one class and its texts, but the requested type still reaches initData, so
    // each gets the sample and board of its own type.
    case SudokuType::CollectionLockCandidates: return TutorialStandard::create();
    case SudokuType::Sudoku8: return TutorialSudoku8::create();
    case SudokuType::WindMill: return TutorialWindmill::create();
    case SudokuType::Ring: return TutorialRing::create();
    case SudokuType::LED: return TutorialLED::create();
    case SudokuType::Multi2: return TutorialMulti2::create();
    case SudokuType::Multi3: return TutorialMulti3::create();
    case SudokuType::Multi4: return TutorialMulti4::create();
    case SudokuType::Multi5: return TutorialMulti5::create();
    case SudokuType::X: return TutorialX::create();
    case SudokuType::Window: return TutorialWindow::create();
    case SudokuType::Percent: return TutorialPercent::create();
    case SudokuType::Pyramid: return TutorialPyramid::create();
    case SudokuType::XBend: return TutorialXBend::create();
    case SudokuType::Killer: return TutorialKiller::create();
    case SudokuType::Jigsaw: return TutorialJigsaw::create();
    case SudokuType::Odd: return TutorialOdd::create();
    case SudokuType::Even: return TutorialEven::create();
    case SudokuType::OddEven: return TutorialOddEven::create();
    case SudokuType::Consecutive: return TutorialConsecutive::create();
    case SudokuType::NonConsecutive: return TutorialNonConsecutive::create();
    case SudokuType::AntiKnight: return TutorialAntiKnight::create();
    default: return nullptr;
    }
}

} // namespace

ITutorial* ITutorial::createTutorialLayer(SudokuType type, engine::Size size, Look look) {
    ITutorial* tutorial = createTutorial(type);
    if (tutorial) {
        tutorial->initData(type, size, look);
        // Has to follow create, since a constructor could not reach the subclass's pages through a
        // virtual call. It has to precede initUI, which shows the page count and starts the board
        // whose callback opens the first page.
        tutorial->initPageInfo();
        tutorial->initUI();
    }
    return tutorial;
}

} // namespace tilvaro

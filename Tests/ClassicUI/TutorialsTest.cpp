// The classic tutorial page by taps on the real program: every variant chosen from its drop-down and paged to its end,
// with the digits and the lit regions that each page shows.

#include "ClassicUI/Pages/TutorialLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"
#include "ClassicUI/SudokuUI/Variants/WideBoardsClassic.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/ListViewEx.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Text/Label.h"
#include "Rules/VariantRules.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Tutorial/ITutorial.h"
#include "Tests/ClassicUI/ClassicBoard.h"
#include "Tests/ClassicUI/ClassicPages.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using enum SudokuType;
using testing::ElementsAre;
using testing::IsEmpty;

class ClassicTutorials : public test::ClassicPages {
protected:
    TutorialLayer& openPage() {
        tapTile(texts().getTextOfTutorial());
        auto* page = classicPage<TutorialLayer>();
        require(page != nullptr, "opening the tutorial page");
        return *page;
    }

    /// Chooses the variant from the drop-down, and waits for its tutorial.
    ITutorial& choose(TutorialLayer& page, SudokuType type) {
        const std::string name = texts().getSudokuName(type);
        ClassicPages::choose(*page.getListView(), name);
        EXPECT_EQ(page.getListView()->getHead()->getTitle(), name);
        EXPECT_FALSE(page.getListView()->isOpen());
        ITutorial* tutorial = page.getTutorial(type);
        require(tutorial != nullptr && tutorial->isVisible(), "showing the tutorial of " + name);
        require(runUntil([tutorial] { return tutorial->isCreateSudokuCompleted(); }), "building the tutorial");
        return *tutorial;
    }

    /// The digits that can be seen on the tutorial's board, in the order of its cells.
    std::vector<int> digitsInSight(const ITutorial& tutorial) {
        std::vector<int> digits;
        for (const Cell cell : cellsInSight(tutorial.board()))
            digits.push_back(tutorial.board().getSudokuItem(cell)->getNumber());
        return digits;
    }

    /// The regions whose marks or frames are lit.
    static std::vector<int> litRegions(const ISudokuLayer& board) {
        std::vector<int> lit;
        if (const auto* multi = dynamic_cast<const ISudokuMultiLayer*>(&board)) {
            for (int grid = 0; multi->frame(grid); ++grid)
                if (multi->frame(grid)->getColor() != ISudokuLayerClassic::unlitColor())
                    lit.push_back(grid);
        } else if (const auto* classic = dynamic_cast<const ISudokuLayerClassic*>(&board)) {
            for (int mark = 0; mark < classic->litMarkCount(); ++mark)
                if (classic->isMarkLit(mark))
                    lit.push_back(mark);
        }
        return lit;
    }

    /// Where a tutorial lights one region a page, the page that lights the first.
    static std::optional<int> firstRegionPage(SudokuType type) {
        switch (type) {
        case X:
        case Window:
        case Percent:
        case Pyramid:
        case XBend:
        case Killer:
        case Odd:
        case Even:
        case OddEven: return 4;
        case Jigsaw: return 3;
        case Multi2: return 1;
        default: return std::nullopt;
        }
    }

    /// On the parity boards a page lights a mark for each cell of its kind, as many as the puzzle has; nothing
    /// where a region has a mark or frame of its own.
    static std::optional<std::size_t> cellMarksOfRegion(const ISudokuLayer& board, int region) {
        const VariantRules& rules = board.rules();
        const auto count = [](auto isMarked) {
            return static_cast<std::size_t>(std::ranges::count_if(AllCells, isMarked));
        };
        switch (board.getSudokuType()) {
        case Odd: return count([&](Cell cell) { return rules.isOddItem(cell); });
        case Even: return count([&](Cell cell) { return rules.isEvenItem(cell); });
        case OddEven:
            return count([&](Cell cell) { return region == 0 ? rules.isOddItem(cell) : rules.isEvenItem(cell); });
        default: return std::nullopt;
        }
    }
};

TEST_F(ClassicTutorials, PageEveryVariantToItsEndAndLightItsRegions) {
    launchClassic();
    TutorialLayer& page = openPage();
    const std::vector<SudokuType> variants = test::classicVariants();
    ASSERT_EQ(variants.size(), 18U);
    for (const SudokuType type : variants) {
        const std::string name = ConfigStringMgr::getSudokuID(type);
        ITutorial& tutorial = choose(page, type);
        const ISudokuLayer& board = tutorial.board();
        const std::size_t cells = board.getAllSudokuItem().size();
        const int pageCount = tutorial.getPageCount();
        ASSERT_GT(pageCount, 2) << name;
        for (int number = 1; number <= pageCount; ++number) {
            SCOPED_TRACE(name + ", page " + std::to_string(number));
            EXPECT_EQ(tutorial.getCurPageIndex(), number - 1);
            EXPECT_TRUE(showsText("--  " + std::to_string(number) + "/" + std::to_string(pageCount) + "  --"));

            // The whole board first and last, and a part of it in between.
            const std::size_t shown = cellsInSight(board).size();
            if (number == 1 || number == pageCount) {
                EXPECT_EQ(shown, cells);
            } else {
                EXPECT_GT(shown, 0U);
                EXPECT_LT(shown, cells);
            }
            if (std::getenv("TILVARO_SCREENSHOTS"))
                saveScreenshot("classic-tutorial-" + name + "-" + std::to_string(number));

            const std::vector<int> lit = litRegions(board);
            const std::optional<int> first = firstRegionPage(type);
            if (type == Multi2 && number == pageCount) {
                // The last page shows how the grids overlap.
                EXPECT_THAT(lit, ElementsAre(0, 1));
            } else if (first && number > *first && number < pageCount) {
                const int region = number - 1 - *first;
                if (const std::optional<std::size_t> marks = cellMarksOfRegion(board, region)) {
                    EXPECT_EQ(lit.size(), *marks);
                } else {
                    EXPECT_THAT(lit, ElementsAre(region));
                }
            } else {
                EXPECT_THAT(lit, IsEmpty());
            }
            tap(page.getNextButton());
        }
        // The last page stays.
        EXPECT_EQ(tutorial.getCurPageIndex(), pageCount - 1) << name;
    }
    tap(page.getBackButton());
    settle();
    EXPECT_EQ(root().getCurPage(), root().getMainMenu());
    EXPECT_THAT(logLines(), IsEmpty());
}

/// In every language, each page's text fits the room that the page gives it.
class ClassicTutorialsIn : public ClassicTutorials, public testing::WithParamInterface<Language> {};

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ClassicTutorialsIn, testing::ValuesIn(ConfigStringMgr::getLanguageList()),
                         [](const auto& test) { return ConfigStringMgr::getLanguageKeyName(test.param); });

TEST_P(ClassicTutorialsIn, HaveTextsThatFit) {
    launchClassic(GetParam());
    TutorialLayer& page = openPage();
    for (const SudokuType type : test::classicVariants()) {
        ITutorial& tutorial = choose(page, type);
        for (int number = 1; number <= tutorial.getPageCount(); ++number) {
            SCOPED_TRACE(ConfigStringMgr::getSudokuID(type) + ", page " + std::to_string(number));
            const auto* text = dynamic_cast<const Label*>(findByName("Text_page"));
            ASSERT_NE(text, nullptr);
            EXPECT_NE(text->getText(), "");
            EXPECT_LE(text->getTextSize().height, text->getContentSize().height) << text->getText();
            EXPECT_LE(text->getTextSize().width, text->getContentSize().width) << text->getText();
            tap(page.getNextButton());
        }
    }
    EXPECT_THAT(logLines(), IsEmpty());
}

TEST_F(ClassicTutorials, TheKillerTutorialShowsTheDigitsOfItsFirstCageAtTheBottomLeft) {
    launchClassic();
    TutorialLayer& page = openPage();
    ITutorial& tutorial = choose(page, Killer);
    for (int turn = 0; turn < 4; ++turn)
        tap(page.getNextButton());
    ASSERT_EQ(tutorial.getCurPageIndex(), 4);
    EXPECT_THAT(digitsInSight(tutorial), ElementsAre(3, 5, 1));
    for (const Cell cell : cellsInSight(tutorial.board()))
        EXPECT_TRUE(cell.x < BoxSize && cell.y < BoxSize) << cell.x << ", " << cell.y;

    // Back and forth, the page looks the same.
    tap(page.getNextButton());
    tap(page.getPrevButton());
    EXPECT_THAT(digitsInSight(tutorial), ElementsAre(3, 5, 1));
    EXPECT_THAT(litRegions(tutorial.board()), ElementsAre(0));
}

} // namespace
} // namespace tilvaro

// The classic selection page by taps on the real program: the variants that it lists and the previews that it builds.

#include "ClassicUI/Pages/SudokuSelectLayer.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Texts/StringMgr.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Game/ClassicHarness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using enum SudokuType;

class ClassicSelection : public testing::Test, public test::ClassicHarness {
protected:
    static const StringMgr& texts() { return *StringMgr::getInstance(); }
};

TEST_F(ClassicSelection, ListsEveryVariantButTheEightByEightWithAFilledPreviewThatTakesNoTapUntilBuilt) {
    launchClassic();
    tapTile(texts().getTextOfSudokuGame());
    auto* shown = classicPage<SudokuSelectLayer>();
    ASSERT_NE(shown, nullptr);
    SudokuSelectLayer& page = *shown;

    const std::vector<SudokuType> variants{Standard,       Ring,    LED,        Jigsaw,   Killer, Consecutive,
                                           NonConsecutive, Multi2,  AntiKnight, WindMill, X,      Window,
                                           Percent,        Pyramid, XBend,      Odd,      Even,   OddEven};
    std::vector<std::string> names;
    for (const SudokuType type : variants)
        names.push_back(texts().getSudokuName(type));
    std::vector<std::string> rows;
    for (const IMenuItemEx* row : page.getSudokuMenu()->getItems())
        rows.push_back(dynamic_cast<const MenuItemEx&>(*row).getItemText());
    EXPECT_EQ(rows, names);

    for (const SudokuType type : variants) {
        const std::string& name = names[static_cast<std::size_t>(std::ranges::find(variants, type) - variants.begin())];
        SCOPED_TRACE(name);
        // A tap on a cell of the preview while the others are still being made does nothing.
        if (type != Standard) {
            tap(&showRow(name));
            ISudokuLayer* preview = page.getPreview();
            ASSERT_NE(preview, nullptr);
            ASSERT_TRUE(runUntil([preview] { return !preview->getAllSudokuItem().empty(); }));
            ASSERT_FALSE(preview->isSudokuLayerCreateCompleted());
            tap(preview->getAllSudokuItem().front());
            tap(preview);
            EXPECT_EQ(preview->getSelectedCell(), NoCell);
            ASSERT_TRUE(runUntil([preview] { return preview->isSudokuLayerCreateCompleted(); }));
            settle();
        }
        ISudokuLayer& preview = *page.getPreview();
        EXPECT_EQ(page.getSelectedType(), type);
        EXPECT_EQ(preview.getSudokuType(), type);
        EXPECT_EQ(preview.getSelectedCell(), NoCell);
        // The page opens under the game's name, and a variant's name follows each choice.
        EXPECT_EQ(root().getTopTitle(), type == Standard ? "TILVARO" : name);

        // Filled with the variant's sample, every digit in sight.
        const std::vector<ISudokuItem*> cells = preview.getAllSudokuItem();
        EXPECT_TRUE(std::ranges::all_of(cells, [&preview](const ISudokuItem* item) {
            return item->getNumber() == preview.getAnswer(preview.getItemPos(item));
        }));
        EXPECT_EQ(cellsInSight(preview).size(), cells.size());
        saveScreenshot("classic-select-" + ConfigStringMgr::getSudokuID(type));

        // Built, it is a board like any other.
        tap(preview.getSudokuItem(preview.getItemPos(cells.front())));
        EXPECT_EQ(preview.getSelectedCell(), preview.getItemPos(cells.front()));
    }
    EXPECT_EQ(page.getPreviews().size(), variants.size());
}

} // namespace
} // namespace tilvaro

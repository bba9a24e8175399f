/*
 * Shows the calculator's variants as a list and opens a calculator page for the one that is
 * picked. The new page takes this page's size and starts loading before it is handed to the layer
 * manager.
 */
#include "ModernUI/Tools/SudokuCalculatorSelectLayerModern.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Pages/SudokuListItem.h"
#include "ModernUI/Tools/SudokuCalculatorLayerModern.h"
#include "Rules/VariantTraits.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

SudokuCalculatorSelectLayerModern::SudokuCalculatorSelectLayerModern(Size size)
    : TitledPage(size, StringMgr::getInstance()->getTextOfCalculator()) {
    addChild(SudokuListItem::createList(size, calculatorMenu(), [this](SudokuType type) { startSudoku(type); }));
}

void SudokuCalculatorSelectLayerModern::startSudoku(SudokuType type) {
    auto* page = SudokuCalculatorLayerModern::createCalculatorLayer(getContentSize(), type);
    // Both callbacks are left empty: this page has nothing to do when loading ends or is
    // cancelled.
    page->loadLayerLaszy({}, {});
    LayerMgr::getInstance()->openPage(page);
}

} // namespace tilvaro

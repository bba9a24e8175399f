#include "ModernUI/Tools/SudokuCalculatorSelectLayerModern.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Pages/SudokuListItem.h"
#include "ModernUI/Tools/SudokuCalculatorLayerModern.h"
#include "Toolkit/LayerMgr.h"

#include <array>

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::array Variants{SudokuType::Standard, SudokuType::Ring,    SudokuType::AntiKnight, SudokuType::X,
                              SudokuType::Window,   SudokuType::Percent, SudokuType::Pyramid,    SudokuType::XBend};

} // namespace

SudokuCalculatorSelectLayerModern::SudokuCalculatorSelectLayerModern(Size size)
    : TitledPage(size, StringMgr::getInstance()->getTextOfCalculator()) {
    addChild(SudokuListItem::createList(size, Variants, [this](SudokuType type) { startSudoku(type); }));
}

void SudokuCalculatorSelectLayerModern::startSudoku(SudokuType type) {
    auto* page = SudokuCalculatorLayerModern::createCalculatorLayer(getContentSize(), type);
    page->loadLayerLaszy({}, {});
    LayerMgr::getInstance()->openPage(page);
}

} // namespace tilvaro

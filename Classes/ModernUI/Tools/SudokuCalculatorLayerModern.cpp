#include "ModernUI/Tools/SudokuCalculatorLayerModern.h"

#include "Core/Texts/StringMgr.h"
#include "ModernUI/Tools/ISudokuCalculatorModern.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr float ShortestLoad = 1.5F;
}

SudokuCalculatorLayerModern::SudokuCalculatorLayerModern(Size size, SudokuType type)
    : ToolPage(size, StringMgr::getInstance()->getTextOfCalculator()), _type(type) {}

void SudokuCalculatorLayerModern::loadLayerLaszy(NodeCallback done, NodeCallback cancelled) {
    ISudokuCalculatorModern* screen = ISudokuCalculatorModern::create();
    addChild(screen);
    screen->setVisible(false); // The loading screen has no backdrop to hide it.
    createLoadingUI(std::move(cancelled));
    // The paper look has no tools of its own.
    screen->createLayerLaszy(_type, Look::Modern, [this, screen, done = std::move(done)](Node*) {
        finishLoading(
            ShortestLoad, [screen] { screen->setVisible(true); }, [this, done] { notify(done, this); });
    });
}

} // namespace tilvaro

/*
 * Puts the generator or the editor on a page and slides it in from the right after loading. The
 * constructor picks the tool, and both choices go through load, which builds the tool behind the
 * loading screen for at least ShortestLoad seconds.
 */
#include "ModernUI/Tools/SudokuGenerateLayer.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Texts/StringMgr.h"
#include "ModernUI/Tools/ISudokuGenerate.h"
#include "ModernUI/Tools/ISudokuPadLayer.h"
#include "Toolkit/Banner.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr float ShortestLoad = 0.4F;
}

SudokuGenerateLayer::SudokuGenerateLayer(Size size, SudokuToolType tool)
    : ToolPage(size, StringMgr::getInstance()->getTextOfGenerator()), _tool(tool) {
    switch (tool) {
    case SudokuToolType::Generator: createGeneratorLayer(); break;
    case SudokuToolType::Editor: createPadLayer(); break;
    }
}

void SudokuGenerateLayer::createGeneratorLayer() {
    load(ISudokuGenerate::create());
}

void SudokuGenerateLayer::createPadLayer() {
    load(ISudokuPadLayer::create());
}

void SudokuGenerateLayer::load(ToolScreen* screen) {
    addChild(screen);
    // Parked one page width to the right, out of view, until slideIn moves it to the origin.
    screen->setPosition({getContentSize().width, 0});
    createLoadingUI({});

    const auto slideIn = [screen] {
        SoundMgr::getInstance()->playStart();
        screen->runAction(act::moveTo(SlideTime, {}));
    };
    // The paper look has no tools of its own.
    screen->createLayerLaszy(SudokuType::Standard, Look::Modern, [this, slideIn](Node*) {
        // The slide and the fade of the loading screen both take SlideTime, so the callback comes
        // as the tool arrives. It is read only then, which lets the opener set it after
        // construction.
        finishLoading(ShortestLoad, slideIn, [this] { notify(_createCompleted, this); });
    });
}

void SudokuGenerateLayer::updateLayer() {
    showBanner(true);
}

TOP_RIGHT_BUTTON_TYPE SudokuGenerateLayer::getTopRightButtonType() const {
    return _tool == SudokuToolType::Editor ? TOP_RIGHT_BUTTON_TYPE::More : TOP_RIGHT_BUTTON_TYPE::Share;
}

} // namespace tilvaro

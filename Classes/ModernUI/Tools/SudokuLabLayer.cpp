/*
 * Lists the tools as menu buttons and opens the page of the chosen one. The calculator leads to a
 * list of variants first, while generator and editor share openTool, which ties the banner to the
 * page: shown when loading completes, hidden on exit.
 */
#include "ModernUI/Tools/SudokuLabLayer.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/StringMgr.h"
#include "ModernUI/Tools/SudokuCalculatorSelectLayerModern.h"
#include "ModernUI/Tools/SudokuGenerateLayer.h"
#include "Toolkit/Banner.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

SudokuLabLayer* SudokuLabLayer::createLayer(Size size) {
    // The switch is read once, on creation, so changing it later doesn't alter a page that is
    // already built.
    return make<SudokuLabLayer>(size, PlatformSupport::isDebug());
}

SudokuLabLayer::SudokuLabLayer(Size size, bool withEditor)
    : ButtonColumnPage(size, StringMgr::getInstance()->getTextOfTools()) {
    const StringMgr& texts = *StringMgr::getInstance();
    addMenuItem(texts.getTextOfCalculator(), [this] { onCalc(); });
    addMenuItem(texts.getTextOfGenerator(), [this] { onSudokuGenerate(); });
    if (withEditor)
        addMenuItem("数独编辑器", [this] { onSudokuPad(); });
}

void SudokuLabLayer::onCalc() {
    playClickSound();
    LayerMgr::getInstance()->openPage(SudokuCalculatorSelectLayerModern::createLayer(getContentSize()));
}

void SudokuLabLayer::onSudokuGenerate() {
    playClickSound();
    openTool(SudokuToolType::Generator);
}

void SudokuLabLayer::onSudokuPad() {
    openTool(SudokuToolType::Editor);
}

void SudokuLabLayer::openTool(SudokuToolType tool) {
    SudokuGenerateLayer* page = SudokuGenerateLayer::createLayer(tool, getContentSize());
    // A page that is left at once finishes loading while it slides out.
    page->_createCompleted = [page](Node*) {
        // Without this check, a load that completes after the exit callback has hidden the banner
        // would bring it back over another page.
        if (LayerMgr::getInstance()->getCurLayer() == page)
            showBanner(true);
    };
    page->setExitCallback([](Node*) {
        showBanner(false);
        LayerMgr::getInstance()->exitCurLayer();
    });
    // Shown only after both callbacks are set, so neither loading nor leaving can miss them.
    LayerMgr::getInstance()->addLayerAndShow(page);
}

} // namespace tilvaro

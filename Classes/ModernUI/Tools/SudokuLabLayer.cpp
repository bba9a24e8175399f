#include "ModernUI/Tools/SudokuLabLayer.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Tools/SudokuCalculatorSelectLayerModern.h"
#include "ModernUI/Tools/SudokuGenerateLayer.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/PageLayout.h"
#include "Toolkit/Banner.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size ButtonSize{564, 88};
constexpr float RowHeight = 120;

} // namespace

SudokuLabLayer* SudokuLabLayer::createLayer(Size size) {
    return make<SudokuLabLayer>(size, PlatformSupport::isDebug());
}

SudokuLabLayer::SudokuLabLayer(Size size, bool withEditor)
    : TitledPage(size, StringMgr::getInstance()->getTextOfTools()), _list(addPageList(*this, size)) {
    const StringMgr& texts = *StringMgr::getInstance();
    addMenuItem(texts.getTextOfCalculator(), [this] { onCalc(); });
    addMenuItem(texts.getTextOfGenerator(), [this] { onSudokuGenerate(); });
    if (withEditor)
        addMenuItem("数独编辑器", [this] { onSudokuPad(); });
}

void SudokuLabLayer::addMenuItem(const std::string& caption, std::function<void()> action) {
    Button* added = ModernUIBase::createModernButton(caption, ButtonSize);
    added->setClickCallback([action = std::move(action)](Node*) { action(); });
    _list->addChild(added);
    _buttons.push_back(added);

    const float width = _list->getContentSize().width;
    _list->setInnerSize({width, RowHeight * static_cast<float>(_buttons.size())});
    float top = _list->getInnerSize().height;
    for (Node* button : _buttons) {
        button->setPosition({width / 2, top - RowHeight / 2});
        top -= RowHeight;
    }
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
        if (LayerMgr::getInstance()->getCurLayer() == page)
            showBanner(true);
    };
    page->setExitCallback([](Node*) {
        showBanner(false);
        LayerMgr::getInstance()->exitCurLayer();
    });
    LayerMgr::getInstance()->addLayerAndShow(page);
}

} // namespace tilvaro

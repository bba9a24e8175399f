/*
 * Shows paragraphs in a pop-up window whose height follows the text. Each addText lays out the new
 * paragraph and then calls repositionText, which measures the text and resizes the window. Closing
 * goes through the window, whose exit callback removes this layer after the slide.
 */
#include "PaperUI/Windows/IXMessageBoxInPage.h"

#include "Engine/Scene/Stage.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/Windows/IXPopWindow.h"
#include "SharedUI/RuledText.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float LeastShareOfScreen = 0.4F;
constexpr float BottomMargin = 120;

} // namespace

IXMessageBoxInPage::IXMessageBoxInPage()
    : _window(IXPopWindow::createWindow(
          {stage().getVisibleSize().width, LeastShareOfScreen * stage().getVisibleSize().height})),
      _text(make<RuledText>(Size{TextWidth, 0}, colors::Black, FontSize,
                            FontMgrPaper::getInstance()->getTextFontName())) {
    addChild(_window);
    _window->_exitCallback = [this](Node*) { removeFromParent(); };
    _window->getWindowContainer()->addChild(_text);
    _text->setRuleColor(colors::Black);
    _text->setPosition({(stage().getVisibleSize().width - TextWidth) / 2, 0});
    repositionText();
    ILayer::setAsTopLayer(true);
}

void IXMessageBoxInPage::addText(const std::string& text) {
    _text->addParagraph(text);
    repositionText();
}

// With a screen and safe area 1000 high from 0, the margins are 80 + 0 + 120 = 200 and the least
// height is 400. Text of 100 wants 300 and gets 400; text of 500 gets 700; text of 1500 wants 1700
// and is held at 1000.
void IXMessageBoxInPage::repositionText() {
    const Size visible = stage().getVisibleSize();
    const float least = LeastShareOfScreen * visible.height;
    const float greatest = stage().getSafeArea().maxY();
    const float margins = TitleHeight + stage().getSafeArea().minY() + BottomMargin;
    const float wanted = _text->getTextHeight() + margins;

    // The paragraphs lay out their real lines, each on a rule; the window grows with them, then they scroll.
    const float height = std::clamp(wanted, least, greatest);
    _text->setContentSize({TextWidth, height - TitleHeight});
    _text->setBottomReserve(wanted > least ? margins : 0);
    // This also slides the window in anew, so each added paragraph does.
    _window->setWindowSize({visible.width, height});
}

void IXMessageBoxInPage::showPage() {
    _window->showWindowWithAnimation();
}

void IXMessageBoxInPage::hidePage() {
    _window->exitLayerWithAnimation();
}

void IXMessageBoxInPage::onBack(bool& handled) {
    handled = true;
    // While the window slides out, the key is still consumed but makes no second click sound.
    if (_window->isExiting())
        return;
    playClickSound();
    _window->exitLayerWithAnimation();
}

} // namespace tilvaro

/*
 * Puts ruled paragraphs on a drag sheet and fits the sheet's height to them. The constructor wires
 * the sheet's callbacks, and each added paragraph goes through repositionText, so sheet and text
 * area stay in step.
 */
#include "ModernUI/Widgets/MessageBoxInPage.h"

#include "Engine/Scene/Stage.h"
#include "ModernUI/Widgets/Style.h"
#include "SharedUI/DragSheet.h"
#include "SharedUI/RuledText.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float GripHeight = 80;
constexpr float TextWidth = 702;
constexpr float BottomMargin = 120;
constexpr float LeastShareOfScreen = 0.4F;

} // namespace

MessageBoxInPage::MessageBoxInPage()
    : _sheet(add<DragSheet>(DragSheet::Options{.size = stage().getVisibleSize(), .gripHeight = GripHeight})),
      _text(_sheet->panel().add<RuledText>(Size{TextWidth, 0}, style::Brown)) {
    _text->setPosition({(stage().getVisibleSize().width - TextWidth) / 2, 0});

    // The page is removed through this callback alone; the tap below only asks the sheet to
    // dismiss.
    _sheet->setDismissCallback([this] { removeFromParent(); });
    _sheet->setTouchBeganCallback([](const Touch&) { vibrateOnPress(); });
    _sheet->setTouchEndedCallback([this](const Touch& touch) {
        if (DragSheet::isTap(touch)) {
            playClickSound();
            _sheet->dismiss();
        }
    });

    repositionText();
    showPage();
    ILayer::setAsTopLayer(true);
}

void MessageBoxInPage::addText(const std::string& text) {
    _text->addParagraph(text);
    repositionText();
}

// On a screen 1000 high with no safe area at the bottom, the margins are 200 and the sheet stays
// between 400 and 920. Text of 100 wants 300 and gets 400 without a reserve; text of 500 gets 700
// with a reserve of 200. std::clamp needs its lower bound not to exceed the upper, so the screen
// must be at least 134 high.
void MessageBoxInPage::repositionText() {
    const float screenHeight = stage().getVisibleSize().height;
    const float margins = GripHeight + stage().getSafeArea().minY() + BottomMargin;
    const float wanted = _text->getTextHeight() + margins;
    const float least = LeastShareOfScreen * screenHeight;
    const float height = std::clamp(wanted, least, screenHeight - GripHeight);

    _sheet->setSheetHeight(height);
    _text->setContentSize({TextWidth, height - GripHeight});
    _text->setBottomReserve(wanted > least ? margins : 0);
}

void MessageBoxInPage::showPage(std::function<void()> done) {
    _sheet->show(std::move(done));
}

void MessageBoxInPage::hidePage(std::function<void()> done) {
    _sheet->close(std::move(done));
}

void MessageBoxInPage::onBack(bool& handled) {
    _sheet->onBack(handled);
}

} // namespace tilvaro

/*
 * Slides a clipped panel between its resting place at y 0 and a place just below the bottom edge,
 * fading a dimmer alongside. Programmed slides go through slideTo, while a drag of the grip sets
 * the panel's position directly and endDrag then decides between dismissal and return. The closing
 * flag ties it together: once close has set it, new touches, back presses, show and further closes
 * are ignored until reopen clears it.
 */
#include "SharedUI/DragSheet.h"

#include "Core/Looks/ShaderDataMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Widgets/Widget.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr int Dimmed = 200;
/// The sheet's picture is clear for this much of its top.
constexpr float ClearTop = 22;
constexpr float GripDepth = 60;
constexpr Color GripColor{206, 108, 19};

// Upward is positive, so a pull down has negative travel. Clamping at 0 keeps an upward drag from
// lifting the panel above its open place.
float pulledDown(const Touch& touch) {
    return std::max(0.F, -touch.travel().y);
}

} // namespace

DragSheet::DragSheet(const Options& options)
    : _options(options), _dimmer(add<ColorLayer>(colors::Transparent)), _panel(add<Panel>()) {
    // An undimmed sheet keeps the node, merely hidden, so that slideTo can fade it without a
    // check.
    _dimmer->setVisible(options.dimsScreen);
    _panel->setClipping(true);
    if (options.drawsPaper) {
        _paper = _panel->add<NineSlice>("pop-window-bg.png");
        _paper->setShader(ShaderDataMgr::getInstance()->getTextureMixProgram())
            ->setTexture("u_texture_mix", textures::load("background-1.jpg"));
        _grip = _panel->add<Sprite>("pop-window-flag.png");
        _grip->setColor(GripColor);
    }
    // This and the next call need the paper and grip to exist already: one hides the grip, the
    // other sizes and places both.
    setDragging(false);
    setSheetHeight(options.size.height);
    enableTouch(true, true);
}

void DragSheet::setSheetHeight(float height) {
    _options.size.height = height;
    _panel->setContentSize(_options.size);
    _panel->setPosition({0, -height});
    if (_paper) {
        _paper->setContentSize(_options.size);
        _paper->setPosition(_options.size.center());
        _grip->setPosition({_options.size.width / 2, height - GripDepth});
    }
}

// Stopping the panel's actions also drops the callback of a slide still under way. A close during
// show, for instance, means that the callback given to show is not called.
void DragSheet::slideTo(float y, int dimming, std::function<void()> done) {
    _dimmer->stopAllActions();
    _dimmer->runAction(act::fadeTo(SlideTime, dimming));
    _panel->stopAllActions();
    _panel->runAction(
        act::sequence({act::moveTo(SlideTime, {0, y}), act::call([done = std::move(done)] { notify(done); })}));
}

void DragSheet::show(std::function<void()> done) {
    if (!_closing)
        slideTo(0, Dimmed, std::move(done));
}

// The flag has to fall first, as show does nothing while it is set. If the sheet is still sliding
// out, that slide is cut short along with its callback.
void DragSheet::reopen() {
    _closing = false;
    if (Node* blocker = std::exchange(_blocker, nullptr))
        blocker->removeFromParent();
    show();
}

void DragSheet::close(std::function<void()> done) {
    if (std::exchange(_closing, true))
        return;
    // Letting go of the grip here keeps a finger that is still down from moving the panel or
    // starting a slide back up when it lifts.
    setDragging(false);
    onGripHeld(false);
    slideTo(-getSheetHeight(), 0, std::move(done));
    if (_options.blocksWhileClosing) {
        auto* blocker = add<TouchLayer>();
        blocker->enableTouch(true, true);
        _blocker = blocker;
    }
}

void DragSheet::dismiss() {
    close([this] { notify(_dismissCallback); });
}

void DragSheet::onBack(bool& handled) {
    if (_closing)
        return;
    handled = true;
    playClickSound();
    dismiss();
}

void DragSheet::dismissOnTapAbove(TouchCallback onTapOnPaper) {
    setTouchEndedCallback([this, onTapOnPaper = std::move(onTapOnPaper)](const Touch& touch) {
        // The lower end of the touch decides, so both ends must be above the paper. With a height
        // of 800 that means y 778 or more, and a drag from the paper to above it does not dismiss.
        const float lowest = std::min(convertToNodeSpace(touch.start).y, convertToNodeSpace(touch.location).y);
        if (lowest >= getSheetHeight() - ClearTop) {
            playClickSound();
            dismiss();
        } else if (isTap(touch)) {
            notify(onTapOnPaper, touch);
        }
    });
}

bool DragSheet::onTouchBegan(const Touch& touch) {
    if (_closing)
        return false;
    // The strip is in the panel's coordinates and so follows it during a slide. A 600 high sheet
    // with the default grip can be dragged from y 520 upwards.
    const Rect strip{0, getSheetHeight() - _options.gripHeight, _options.size.width, _options.gripHeight};
    if (!isShown() || strip.size.empty() || !strip.contains(_panel->convertToNodeSpace(touch.location)))
        return TouchLayer::onTouchBegan(touch);

    setDragging(true);
    onGripHeld(true);
    if (_options.vibratesOnGrip)
        vibrateOnPress();
    return true;
}

void DragSheet::onTouchMoved(const Touch& touch) {
    if (_dragging)
        _panel->setPositionY(-pulledDown(touch));
    else if (!_closing)
        TouchLayer::onTouchMoved(touch);
}

void DragSheet::onTouchEnded(const Touch& touch) {
    if (_dragging)
        endDrag(touch);
    else if (!_closing)
        TouchLayer::onTouchEnded(touch);
}

void DragSheet::onTouchCancelled(const Touch& touch) {
    if (_dragging)
        endDrag(touch);
    else
        TouchLayer::onTouchCancelled(touch);
}

void DragSheet::setDragging(bool dragging) {
    _dragging = dragging;
    if (_grip)
        _grip->setVisible(dragging);
}

void DragSheet::endDrag(const Touch& touch) {
    setDragging(false);
    // A drag that dismisses reports false twice, here and again in close, so an override must bear
    // the repetition.
    onGripHeld(false);
    playClickSound();
    // At a height of 900, a pull of exactly 300 still returns and anything beyond it dismisses. A
    // cancelled touch is judged the same way.
    if (pulledDown(touch) > getSheetHeight() / 3)
        dismiss();
    else // Beside any slide-in that is still under way, as that has yet to report its end.
        _panel->runAction(act::moveTo(SlideTime, {}));
}

} // namespace tilvaro

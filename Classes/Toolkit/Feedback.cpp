/*
 * Gives controls their sound, vibration and visual response to a finger. The fade and the tint are
 * both built on the press feedback, which reduces the touch phases to pressed or not pressed.
 */
#include "Toolkit/Feedback.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Engine/Widgets/Widget.h"

namespace tilvaro {

using namespace engine;

void playClickSound() {
    SoundMgr::getInstance()->playDefaultEffect();
}

void vibrateOnPress() {
    VibrateMgr::getInstance()->vibratePhone();
}

void setPressFeedback(Widget& widget, std::function<void(bool pressed)> show) {
    widget.setTouchCallback([show = std::move(show)](TouchPhase phase) {
        if (phase == TouchPhase::Began)
            vibrateOnPress();
        // Any phase but a move or the beginning counts as the end, so a cancelled touch restores
        // the look too.
        if (show && phase != TouchPhase::Moved)
            show(phase == TouchPhase::Began);
    });
}

void fadeWhilePressed(Widget& widget, Node& target) {
    setPressFeedback(widget, [&target](bool pressed) { target.setOpacity(pressed ? 128 : 255); });
}

void tintWhilePressed(Widget& widget, Node& target, Color tint) {
    // The resting colour is read once, here; a colour set later is lost at the next release.
    setPressFeedback(widget, [&target, tint, resting = target.getColor()](bool pressed) {
        target.setColor(pressed ? tint : resting);
    });
}

void shake(engine::Node& node, engine::Vec2 home, float reach) {
    using namespace engine::act;
    constexpr float Pause = 0.05F;
    const engine::Vec2 swing{reach, 0};
    node.stopAllActions();
    // Each swing takes two pauses of 0.05 s, so three last 0.3 s.
    node.runAction(sequence(
        {repeat(sequence({place(home + swing), delay(Pause), place(home - swing), delay(Pause)}), 3), place(home)}));
}

} // namespace tilvaro

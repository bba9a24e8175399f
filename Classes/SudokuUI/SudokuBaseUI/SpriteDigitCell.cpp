/*
 * Shows, hides, fades, zooms and tints the sprites of a cell's digits and markers. The functions
 * keep no state of their own: each works from the sprite's present opacity and colour, and the
 * marker functions stop running actions first, so a new request replaces a fade that is half done.
 */
#include "SudokuUI/SudokuBaseUI/SpriteDigitCell.h"

#include "Engine/Actions/Action.h"

namespace tilvaro::cellsprites {

using namespace engine;

namespace {
constexpr float NumberAnimationTime = 0.1F;
constexpr float ZoomScale = 2.5F;
constexpr float MarkerFadeTime = 0.3F;
} // namespace

void showAtOnce(Sprite& sprite, bool show) {
    sprite.stopAllActions();
    sprite.setVisible(show);
    sprite.setOpacity(show ? 255 : 0);
}

void fadeIn(Sprite& sprite, Color color) {
    sprite.stopAllActions();
    sprite.setVisible(true);
    // At opacity 0 no old colour can be seen, so the new one is set directly. A half-faded sprite
    // instead tints from the colour it shows.
    if (sprite.getOpacity() == 0)
        sprite.setColor(color);
    if (sprite.getOpacity() < 255 || sprite.getColor() != color)
        sprite.runAction(act::spawn({act::fadeIn(MarkerFadeTime), act::tintTo(MarkerFadeTime, color)}));
}

void fadeOut(Sprite& sprite) {
    sprite.stopAllActions();
    sprite.runAction(act::sequence({act::fadeOut(MarkerFadeTime), act::hide()}));
}

void showMarker(Sprite& marker, bool show, Color color, bool animate) {
    if (!animate) {
        showAtOnce(marker, show);
        marker.setColor(color);
    } else if (show) {
        fadeIn(marker, color);
    } else {
        // The new colour is not used here: the marker fades out in the one it has.
        fadeOut(marker);
    }
}

void animateArrival(Sprite& number, NumberAnimation animation) {
    if (animation == NumberAnimation::Fade) {
        number.setOpacity(0);
        number.runAction(act::fadeIn(NumberAnimationTime));
    } else if (animation == NumberAnimation::Zoom) {
        number.setScale(ZoomScale);
        number.runAction(act::scaleTo(NumberAnimationTime, 1));
    }
}

void animateLeaving(Sprite& number, NumberAnimation animation) {
    // Stops an arrival that is still running, which would work against the leaving action. The
    // sprite ends up removed, so callers must not keep a pointer to it.
    number.stopAllActions();
    if (animation == NumberAnimation::Fade)
        number.runAction(act::sequence({act::fadeOut(NumberAnimationTime), act::removeSelf()}));
    else if (animation == NumberAnimation::Zoom)
        number.runAction(act::sequence({act::scaleTo(NumberAnimationTime, 0), act::removeSelf()}));
    else
        number.removeFromParent();
}

void colorNumber(Sprite& number, Color color, NumberAnimation animation) {
    if (animation == NumberAnimation::Tint)
        number.runAction(act::tintTo(NumberAnimationTime, color));
    else
        number.setColor(color);
}

} // namespace tilvaro::cellsprites

#pragma once

#include "Toolkit/TouchLayer.h"

namespace tilvaro {

/// One choice of an option group, in any look. It vibrates when touched; implementations turn touch on.
class IOptionItem : public TouchLayer {
public:
    IOptionItem() { enableVibrate(true); }

    /// Shows or hides the selection mark.
    virtual void selectItem(bool select) = 0;
    /// Redraws the item in the current colours.
    virtual void updateAppearance() = 0;
    /// The room that the group gives the item.
    virtual engine::Size getRenderSize() const = 0;

    void setClickCallback(engine::NodeCallback callback) { _clickCallback = std::move(callback); }

    /// Plays the click sound and runs the callback.
    void onClicked(engine::Vec2 point) override;

private:
    engine::NodeCallback _clickCallback;
};

} // namespace tilvaro

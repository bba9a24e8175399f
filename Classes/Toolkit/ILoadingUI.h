#pragma once

#include "Engine/Scene/Node.h"

namespace tilvaro {

/// What the loading screens of all looks have in common.
class ILoadingUI {
public:
    virtual ~ILoadingUI() = default;

    /// Called after each whole cycle of the animation, with the number of cycles so far.
    virtual void onAnimationFrame(engine::Node* source, int count) = 0;
    virtual void stopLoadingAnimation() = 0;
    virtual void resumeLoadingAnimation() = 0;

    /// For loading screens that have a menu button of their own.
    void setMenuCallback(engine::NodeCallback callback) { _menuCallback = std::move(callback); }

protected:
    engine::NodeCallback _menuCallback;
};

} // namespace tilvaro

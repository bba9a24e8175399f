#pragma once

#include "Toolkit/ILayer.h"
#include "Toolkit/ILoadingUI.h"

namespace tilvaro {

/// The loading page: sliding blocks in the middle of the screen. It swallows touches, and fades as a whole.
class LoadingUIModern : public ILayer, public ILoadingUI {
public:
    static LoadingUIModern* createLayer(engine::Size size) { return engine::make<LoadingUIModern>(size); }
    explicit LoadingUIModern(engine::Size size);

    int getLayerOpacity() const override { return FaintBackground; }

    // The blocks keep sliding for as long as the page is shown, also while it fades.
    void onAnimationFrame(engine::Node* /*source*/, int /*count*/) override {}
    void stopLoadingAnimation() override {}
    void resumeLoadingAnimation() override {}
};

} // namespace tilvaro

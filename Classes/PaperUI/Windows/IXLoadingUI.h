#pragma once

#include "Toolkit/ILayer.h"
#include "Toolkit/ILoadingUI.h"

#include <array>

namespace engine {
class Label;
}

namespace tilvaro {

/// The paper loading page: the digits 1 to 9 in a random order and random inks, in a drawn frame in the middle of the
/// screen, fading out and in for as long as it is shown. It swallows touches.
class IXLoadingUI : public ILayer, public ILoadingUI {
public:
    static constexpr engine::Size CellSize{48, 48};
    static constexpr float FontSize = 30;

    static IXLoadingUI* createLayer(engine::Size size) { return engine::make<IXLoadingUI>(size); }
    explicit IXLoadingUI(engine::Size size);

    /// Row by row from the bottom left.
    const std::array<engine::Label*, 9>& digits() const { return _digits; }

    std::string getTitle() const override { return {}; }
    TOP_LEFT_BUTTON_TYPE getTopLeftButtonType() const override { return TOP_LEFT_BUTTON_TYPE::Back; }
    TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const override { return TOP_RIGHT_BUTTON_TYPE::More; }
    int getLayerOpacity() const override { return FaintBackground; }

    // The digits keep fading for as long as the page is shown, also while it fades itself.
    void onAnimationFrame(engine::Node* /*source*/, int /*count*/) override {}
    void stopLoadingAnimation() override {}
    void resumeLoadingAnimation() override {}

private:
    std::array<engine::Label*, 9> _digits{};
};

} // namespace tilvaro

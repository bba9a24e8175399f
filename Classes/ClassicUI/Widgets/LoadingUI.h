#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "Toolkit/ILoadingUI.h"

#include <array>
#include <cstdint>

namespace engine {
class ColorLayer;
class Sprite;
} // namespace engine

namespace tilvaro {

/// The classic loading page: the theme's background with a 3 x 3 grid of small squares in the accent colour, which
/// shrink away and come back in a wave from the lower left to the upper right. It swallows every touch on it.
class LoadingUI : public ILoadingUI, public IPage {
public:
    /// One wave: the squares go, and come back.
    static constexpr double CycleTime = 1.7;

    static LoadingUI* createLayer(engine::Size size) { return engine::create<LoadingUI>(size); }

    bool init(engine::Size size);
    void initData(engine::Size size);
    void initUI();

    void onAnimationFrame(engine::Node* /*source*/, int /*count*/) override {}
    /// Freezes the wave and the tick counter where they are.
    void stopLoadingAnimation() override;
    void resumeLoadingAnimation() override;

    /// Hands the top bar's button to whoever owns the page.
    void onTopMenu(bool& handled) override;

    void run(float elapsed);
    /// Ten ticks a second, and one more after each wave.
    std::int64_t getTickCount() const { return _tickCount; }
    /// Column 0 is the left one, row 0 the bottom one.
    engine::Sprite* getBlock(int column, int row) const { return _blocks[column][row]; }
    engine::Node* getBlockContainer() const { return _container; }

private:
    static constexpr int Side = 3;

    engine::Sprite* createBlock(int width, int height) const;
    void advanceWave(float elapsed);
    void drawWave() const;

    engine::Size _size;
    engine::Layer* _container = nullptr;
    engine::ColorLayer* _background = nullptr;
    std::array<std::array<engine::Sprite*, Side>, Side> _blocks{};
    int _blockWidth = 32;
    int _blockHeight = 32;
    std::int64_t _tickCount = 0;
    double _wavePhase = 0; ///< Seconds into the current wave.
};

} // namespace tilvaro

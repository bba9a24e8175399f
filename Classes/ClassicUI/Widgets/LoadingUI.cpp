/*
 * Animates a grid of squares that shrink and fade out one diagonal after another and then grow
 * back. init builds the squares and starts two timers: one counts ticks, the other advances the
 * phase of the wave, from which drawWave works out each square's scale and opacity. Stopping the
 * timers leaves the phase alone, so resuming carries the wave on from the same point.
 */
#include "ClassicUI/Widgets/LoadingUI.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Layer.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view TickTimer = "run";
constexpr std::string_view WaveTimer = "wave";
constexpr float TickInterval = 0.1F;

/// The wave reaches each square this much later than the one before it along the diagonal.
constexpr double Stagger = 0.1;
/// When the squares start coming back.
constexpr double ShowStart = 1.0;
constexpr double ShrinkTime = 0.5;
constexpr double VanishTime = 0.25;
constexpr double GrowTime = 0.2;
constexpr double AppearTime = 0.1;
/// A square's share of the grid's pitch.
constexpr float BlockShare = 0.92F;

double progress(double time, double start, double duration) {
    // Stays at 0 before the start and at 1 after the end, so a square waits for its turn and then
    // keeps its final state.
    return std::clamp((time - start) / duration, 0.0, 1.0);
}

} // namespace

bool LoadingUI::init(Size size) {
    if (!IPage::init())
        return false;
    initData(size);
    // Comes after the base init, so that the mask and the blocker shrink or grow from the screen's
    // size to the page's.
    setContentSize(size);
    initUI();
    setTouchRect({{}, size});
    enableTouch(true, true);
    resumeLoadingAnimation();
    return true;
}

void LoadingUI::initData(Size size) {
    _size = size;
    _blocks = {};
    _tickCount = 0;
    _blockWidth = 32;
    _blockHeight = 32;
}

void LoadingUI::initUI() {
    // Cascading is switched on at each level down to the grid, so that fading the page fades the
    // squares too.
    setCascadeOpacity(true);
    _background = add<ColorLayer>(ThemeMgr::getInstance()->getColorOfBackground(), _size);
    _background->setCascadeOpacity(true);

    _container = _background->add<Layer>();
    _container->setCascadeOpacity(true);
    _container->setContentSize({static_cast<float>(Side * _blockWidth), static_cast<float>(Side * _blockHeight)});
    // Centred across the page and a little above its middle.
    _container->setPosition({(_size.width - Side * _blockWidth) * 0.5F, (_size.height - Side * _blockHeight) * 0.6F});
    for (int column = 0; column < Side; ++column) {
        for (int row = 0; row < Side; ++row) {
            // The cast cuts 32 * 0.92 = 29.44 to 29, which leaves a gap of 3 between squares.
            Sprite* block =
                createBlock(static_cast<int>(_blockWidth * BlockShare), static_cast<int>(_blockHeight * BlockShare));
            block->setPosition({_blockWidth * (column + 0.5F), _blockHeight * (row + 0.5F)});
            _container->addChild(block);
            _blocks[column][row] = block;
        }
    }
    // The first wave starts with the squares all there.
    _wavePhase = 0;
    drawWave();
}

Sprite* LoadingUI::createBlock(int width, int height) const {
    // All nine share the white picture, and so one draw call.
    auto* block = make<Sprite>(textures::white());
    block->setContentSize({static_cast<float>(width), static_cast<float>(height)});
    block->setColor(classic::accentColor());
    return block;
}

void LoadingUI::advanceWave(float elapsed) {
    _wavePhase += elapsed;
    // A loop, since one long frame may span several waves: 4 s from phase 0 counts two waves and
    // leaves 0.6 s.
    while (_wavePhase >= CycleTime) {
        // The squares are all back: the next wave takes them away again.
        _wavePhase -= CycleTime;
        ++_tickCount;
        onAnimationFrame(this, static_cast<int>(_tickCount));
    }
    drawWave();
}

void LoadingUI::drawWave() const {
    const bool showing = _wavePhase >= ShowStart;
    const double time = showing ? _wavePhase - ShowStart : _wavePhase;
    for (int column = 0; column < Side; ++column) {
        for (int row = 0; row < Side; ++row) {
            // Delays run from 0 at the lower left to 0.4 at the upper right. The last square has
            // shrunk at 0.9 s, before ShowStart, and has regrown at 1.6 s, within CycleTime;
            // longer times would make squares jump.
            const double delay = Stagger * (column + row);
            // At phase 0.3 the middle square, delayed by 0.2, is 0.1 s into leaving: its scale is
            // 1 - 0.1 / 0.5 = 0.8 and its opacity 255 * (1 - 0.1 / 0.25) = 153.
            const double grown = showing ? progress(time, delay, GrowTime) : 1 - progress(time, delay, ShrinkTime);
            const double shown = showing ? progress(time, delay, AppearTime) : 1 - progress(time, delay, VanishTime);
            Sprite* block = _blocks[column][row];
            block->setScale(static_cast<float>(grown));
            block->setOpacity(static_cast<int>(std::lround(255 * shown)));
        }
    }
}

void LoadingUI::run(float /*elapsed*/) {
    ++_tickCount;
}

void LoadingUI::stopLoadingAnimation() {
    unschedule(TickTimer);
    unschedule(WaveTimer);
}

void LoadingUI::resumeLoadingAnimation() {
    // Clearing both timers first lets this be called while they already run.
    stopLoadingAnimation();
    schedule(TickTimer, TickInterval, [this](float elapsed) { run(elapsed); });
    schedule(WaveTimer, 0, [this](float elapsed) { advanceWave(elapsed); });
}

void LoadingUI::onTopMenu(bool& /*handled*/) {
    // The handled flag is left as the caller set it.
    notify(_menuCallback, this);
}

} // namespace tilvaro

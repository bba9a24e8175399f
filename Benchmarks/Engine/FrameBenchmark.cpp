/*
 * Checks two costs of the renderer on scenes of small sprites that share one picture: how many
 * draw calls a thousand of them need, and how much processor time a larger, partly moving scene
 * takes for each frame. Both scenes are built before the measured loop, so building them is in
 * neither figure.
 */
#include "Benchmarks/Goal.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Tests/Support/Engine/Harness.h"

#include <ctime>

namespace engine {
namespace {

Sprite* addSprite(Node& parent, int index) {
    auto* sprite = parent.add<Sprite>("icon-app.png");
    sprite->setContentSize({20, 20});
    // Rows of 35, 20 units apart: index 36 lands at (20, 20).
    sprite->setPosition({index % 35 * 20, index / 35 * 20});
    return sprite;
}

void spritesOfOneTexture(benchmark::State& state) {
    test::Harness harness;
    for (int index = 0; index < 1000; ++index)
        addSprite(harness.scene(), index);
    int calls = 0;
    for ([[maybe_unused]] auto iteration : state)
        calls = harness.draw();
    tilvaro::bench::Goals(state).atMost("draw calls", calls, 1);
}
BENCHMARK(spritesOfOneTexture)->Iterations(10)->Unit(benchmark::kMillisecond);

/// 2,000 nodes, a tenth of them animated, up to where the driver takes over.
void updateAndPrepareAFrame(benchmark::State& state) {
    test::Harness harness;
    Node* group = nullptr;
    for (int index = 0; index < 2000; ++index) {
        // Index 0 opens the first group, so `group` is set before a sprite needs it. Each group
        // takes the next 19 sprites, and those at 1, 11, 21 and so on turn, 200 in all.
        if (index % 20 == 0)
            group = harness.scene().add<Node>();
        else if (Sprite* sprite = addSprite(*group, index); index % 10 == 1)
            sprite->runAction(act::repeatForever(act::rotateBy(1, 360)));
    }
    const Surface surface{.viewport = stage().viewport(), .size = stage().getVisibleSize()};

    const std::clock_t start = std::clock();
    for ([[maybe_unused]] auto iteration : state) {
        harness.step();
        renderer().prepare(harness.scene(), {}, surface);
    }
    // Total time of the loop, divided by the iterations below.
    const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    tilvaro::bench::Goals(state).atMost("frame", milliseconds / static_cast<double>(state.iterations()), 1, " ms");
}
BENCHMARK(updateAndPrepareAFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine

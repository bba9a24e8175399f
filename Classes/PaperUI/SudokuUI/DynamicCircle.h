#pragma once

#include "Engine/Rendering/Sprite.h"

namespace tilvaro {

/// The ring of blue ink around the current cell of a paper board. Each time it is shown it draws itself in one sweep,
/// faster and faster, as the pen went.
class DynamicCircle : public engine::Sprite {
public:
    /// The ring takes 22 steps of this to close.
    static constexpr float StepTime = 0.01F;

    /// Null when the picture is missing.
    static DynamicCircle* create();
    explicit DynamicCircle(engine::Texture* texture);

    /// Starts the sweep afresh, also if one is under way.
    void showAnimation();
    /// 0 before the sweep and 360 once the ring is whole.
    float getAngle() const { return _angle; }

private:
    void run(float elapsed);
    void setAngle(float angle);

    float _angle = 0;
    float _pending = 0; ///< Time not yet swept.
};

} // namespace tilvaro

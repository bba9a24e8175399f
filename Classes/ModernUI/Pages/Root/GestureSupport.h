#pragma once

#include "Toolkit/TouchLayer.h"

namespace tilvaro {

/// Recognises a swipe from the left or right edge of the screen as "back", and shows an arrow that follows the finger.
class GestureSupport : public TouchLayer {
public:
    static GestureSupport* create() { return engine::make<GestureSupport>(); }
    GestureSupport();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    bool onWheel(engine::Vec2 /*location*/, float /*steps*/) override { return false; }

    std::function<void()> _backCallback;

private:
    engine::Node* _arrow;
    bool _atStop = false;
};

} // namespace tilvaro

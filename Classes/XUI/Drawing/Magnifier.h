#pragma once

#include "Engine/Scene/Node.h"

namespace tilvaro {

/// A framed window that shows the spot under the finger enlarged. Placed by its lower-left corner.
class Magnifier : public engine::Node {
public:
    static constexpr engine::Size WindowSize{200, 200};

    explicit Magnifier(engine::Color frameColor);

    /// The parent of what is enlarged, laid out as on the canvas.
    engine::Node& subject() const { return *_subject; }
    /// Brings that point of the subject to the middle of the window.
    void pointAt(engine::Vec2 point);

private:
    engine::Node* _subject = nullptr;
};

} // namespace tilvaro

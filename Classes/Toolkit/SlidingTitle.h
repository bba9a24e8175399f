#pragma once

#include <functional>
#include <string>

namespace engine {
class Label;
}

namespace tilvaro {

/// A title that changes by rising out of its bar while the new one rises in from below.
class SlidingTitle {
public:
    /// Both labels are children of the bar, which should clip. The title rests `lift` above the bar's centre.
    SlidingTitle(engine::Label& shown, engine::Label& incoming, float lift = 0);

    const std::string& getText() const { return _text; }
    /// Does nothing for the text that it already has. `arrived` is given the label that then shows the text.
    void setText(const std::string& text, std::function<void(engine::Label&)> arrived = {});

private:
    engine::Label* _shown;
    engine::Label* _incoming;
    float _lift;
    std::string _text;
};

} // namespace tilvaro

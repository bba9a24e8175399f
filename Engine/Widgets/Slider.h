#pragma once

#include "Engine/Rendering/Sprite.h"
#include "Engine/Widgets/Widget.h"

namespace engine {

/// A thumb on a horizontal bar, placed by its centre. It starts with the bar picture's size.
class Slider : public Widget {
public:
    Slider(const std::string& barPicture, const std::string& thumbPicture);

    /// 0..100.
    int getPercent() const { return _percent; }
    void setPercent(int percent);
    /// Runs when the user changes the value. Press and release arrive through the touch callback.
    void setChangeCallback(std::function<void(int percent)> callback) { _changeCallback = std::move(callback); }

    void setContentSize(Size size) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    Rect touchArea() const override;

private:
    void follow(const Touch& touch);

    NineSlice* _bar;
    Sprite* _thumb;
    std::function<void(int)> _changeCallback;
    int _percent = 0;
};

} // namespace engine

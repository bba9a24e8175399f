#pragma once

#include "Core/Names.h"
#include "SharedUI/DragSheet.h"

namespace tilvaro {

class NoiseSprite;

/// A sheet of grained paper that rises from the bottom of the screen over a dimmed background, with a flag on its top
/// strip. Dragging that strip down by more than a third of the window's height, a tap above the window or the back key
/// closes it; it then calls its exit callback, which is where its owner removes it. Paper pop-ups are built in it.
class IXPopWindow : public DragSheet {
public:
    /// The strip along the top edge by which it is dragged.
    static constexpr float StripHeight = 64;

    /// The window is already sliding in.
    static IXPopWindow* createWindow(engine::Size size);

    explicit IXPopWindow(engine::Size size);

    /// What the owner fills. The top shadow and the flag lie over it.
    engine::Node* getWindowContainer() const { return _container; }
    /// Fits the window to another size, and slides it in anew.
    void setWindowSize(engine::Size size);

    /// Slides in, also after closing.
    void showWindowWithAnimation() { reopen(); }
    /// Slides out, and then calls the exit callback. Only the first request counts.
    void exitLayerWithAnimation() { dismiss(); }
    bool isExiting() const { return isClosing(); }

    /// Is told the window. Runs once, when the window has slid out.
    engine::NodeCallback _exitCallback;
    /// Is told of each tap on the window that its controls have left to it.
    TouchCallback _tapCallback;

protected:
    void onGripHeld(bool held) override;

private:
    void layOut();

    engine::Size _size;
    NoiseSprite* _paper;
    engine::Node* _container;
    engine::Sprite* _shadow;
    engine::Sprite* _flag;
};

} // namespace tilvaro

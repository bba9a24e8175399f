#pragma once

#include "Toolkit/TouchLayer.h"

namespace engine {
class NineSlice;
class Sprite;
} // namespace engine

namespace tilvaro {

/// A sheet of paper that slides up from the bottom of the screen, and is dismissed by dragging its grip down by more
/// than a third of its height. An overlay adds one as its child and fills its `panel`.
///
/// It swallows every touch that the panel's children leave. Those that do not start on the grip reach the touch
/// callbacks of `TouchLayer`.
class DragSheet : public TouchLayer {
public:
    struct Options {
        engine::Size size;
        float gripHeight = 80; ///< The strip along the top edge where a drag can start; 0 for none.
        bool dimsScreen = true;
        bool vibratesOnGrip = true;
        bool blocksWhileClosing = false; ///< Otherwise touches fall through while the sheet slides out.
        /// Otherwise the panel is bare, for a look that draws its own paper and grip, and `onGripHeld` says when to
        /// show the grip held.
        bool drawsPaper = true;
    };

    /// The sheet waits below the screen until `show`.
    explicit DragSheet(const Options& options);

    /// The part that moves. It clips, and its origin is the sheet's lower-left corner.
    engine::Node& panel() const { return *_panel; }
    float getSheetHeight() const { return _options.size.height; }
    /// Also puts the sheet back below the screen.
    void setSheetHeight(float height);

    /// Slides in, then calls `done`.
    void show(std::function<void()> done = {});
    /// Slides in, also after a `close`. For an overlay that is kept, and does not block while closing.
    void reopen();
    /// Slides out, then calls `done` and not the dismiss callback. Only the first request to close counts.
    void close(std::function<void()> done);
    /// Closes and then runs the dismiss callback, which should remove the overlay.
    void dismiss();
    void setDismissCallback(std::function<void()> callback) { _dismissCallback = std::move(callback); }
    bool isClosing() const { return _closing; }

    /// For the overlay's own `onBack`: dismisses with a click, unless already closing.
    void onBack(bool& handled);
    /// From now on a touch that starts and ends above the paper dismisses the sheet, and other taps go to
    /// `onTapOnPaper`. Takes the touch-ended callback.
    void dismissOnTapAbove(TouchCallback onTapOnPaper = {});
    /// Whether a finished touch stayed close enough to its start to be a tap.
    static bool isTap(const engine::Touch& touch) { return touch.travel().length() <= TapTolerance; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    /// A drag of the grip has begun or ended.
    virtual void onGripHeld(bool /*held*/) {}

private:
    void slideTo(float y, int dimming, std::function<void()> done);
    void setDragging(bool dragging);
    void endDrag(const engine::Touch& touch);

    Options _options;
    engine::Node* _dimmer;
    engine::Node* _panel;
    engine::NineSlice* _paper = nullptr;
    engine::Sprite* _grip = nullptr;
    engine::Node* _blocker = nullptr;
    std::function<void()> _dismissCallback;
    bool _dragging = false;
    bool _closing = false;
};

} // namespace tilvaro

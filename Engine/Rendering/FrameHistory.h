#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Rendering/Damage.h"

#include <optional>
#include <span>

namespace engine {

/// What a frame of the window is drawn for.
struct FrameSetting {
    Size pixels;      ///< Of the window.
    Rect viewport;    ///< The pixels that the stage fills.
    Size size;        ///< The points that fill the viewport.
    Color clearColor; ///< What shows where nothing is drawn.

    bool operator==(const FrameSetting&) const = default;
};

/// Where a frame must be drawn, in the window's pixels and within them: into the window, and into the pictures
/// kept under and over its restless pieces.
struct FrameChange {
    bool whole = false; ///< Nothing that the window held before is of use.
    std::vector<PixelBox> window;
    std::vector<PixelBox> under;
    std::vector<PixelBox> over;
};

/// The window's frames, as recorded piece by piece: what the latest was drawn for, whether the window still holds
/// it, and where the next one differs from it.
///
/// A frame is recorded into `startFrame`'s record, compared by `finishFrame` with the one before, and drawn from
/// `latest`. It makes no OpenGL call.
class FrameHistory {
public:
    /// The record of the next frame, empty.
    FrameRecord& startFrame();
    /// Ends the frame recorded since `startFrame`, which is to be drawn for `setting`, with its pieces in
    /// `restless` drawn over kept pictures, if any. Returns where it must be drawn: all of the window unless it
    /// holds the frame before, drawn for the same setting; all of each picture unless the frame before had them.
    FrameChange finishFrame(const FrameSetting& setting, std::optional<PieceRange> restless);
    /// The frame that `finishFrame` ended.
    const FrameRecord& latest() const { return _latest; }

    /// The latest frame was drawn where `change` says, and the window now holds it.
    void drawn(FrameChange change);
    /// The window holds nothing of use, so that the next frame is drawn whole.
    void forget() { _held = false; }
    /// Where the frame that was drawn last differed from the one before: all that the screen must be shown again.
    std::span<const PixelBox> damage() const { return _damage; }

private:
    FrameRecord _recording;
    FrameRecord _latest;
    FrameSetting _setting;               ///< Of the latest frame.
    std::optional<PieceRange> _restless; ///< Of the latest frame.
    bool _held = false;                  ///< Whether the window holds the latest frame that was drawn.
    std::vector<PixelBox> _damage;
};

} // namespace engine

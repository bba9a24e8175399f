#include "Engine/Rendering/FrameHistory.h"

#include <cmath>

namespace engine {

FrameRecord& FrameHistory::startFrame() {
    _recording.clear();
    return _recording;
}

FrameChange FrameHistory::finishFrame(const FrameSetting& setting, std::optional<PieceRange> restless) {
    // What lies outside the pieces, and where they land, is the same for all of them.
    const bool whole = !_held || setting != _setting;
    const PixelBox all{0, 0, static_cast<int>(std::lround(setting.pixels.width)),
                       static_cast<int>(std::lround(setting.pixels.height))};
    const auto within = [&all](std::vector<PixelBox> boxes) {
        for (PixelBox& box : boxes)
            box = box.intersection(all);
        std::erase_if(boxes, &PixelBox::empty);
        return boxes;
    };
    // Under and over a node that changes in nearly every frame, the kept pictures change only where their own pieces
    // do.
    const bool freshPictures = whole || !_restless;
    Damage damage =
        whole ? Damage{{all}, {}, {}}
              : findDamage(_latest, _restless.value_or(PieceRange{}), _recording, restless.value_or(PieceRange{}));
    FrameChange change{.whole = whole,
                       .window = within(std::move(damage.whole)),
                       .under = freshPictures ? std::vector{all} : within(std::move(damage.under)),
                       .over = freshPictures ? std::vector{all} : within(std::move(damage.over))};
    std::swap(_latest, _recording);
    _setting = setting;
    _restless = restless;
    _damage.clear();
    return change;
}

void FrameHistory::drawn(FrameChange change) {
    _held = true;
    _damage = std::move(change.window);
}

} // namespace engine

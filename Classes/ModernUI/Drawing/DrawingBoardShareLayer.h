#pragma once

#include "SharedUI/SharePage.h"

namespace tilvaro {

/// Shares a drawing from the scratch paper: the card takes the drawing's shape.
class DrawingBoardShareLayer : public SharePage {
public:
    /// Takes a picture of `drawing` and shows it over the running scene, in place of any share page that is open.
    static DrawingBoardShareLayer* open(engine::Node& drawing, const SharedPuzzle& puzzle);

    /// A page that has no picture yet, for the caller to add.
    static DrawingBoardShareLayer* createLayer(engine::Size size, const SharedPuzzle& puzzle) {
        return engine::make<DrawingBoardShareLayer>(size, puzzle);
    }
    DrawingBoardShareLayer(engine::Size size, const SharedPuzzle& puzzle);

private:
    void fitPicture(engine::Sprite& picture) override;
};

} // namespace tilvaro

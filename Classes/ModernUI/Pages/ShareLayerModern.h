#pragma once

#include "SharedUI/SharePage.h"

namespace tilvaro {

/// Shares a puzzle: the card shows its board above the game's emblem and an invitation to play.
class ShareLayerModern : public SharePage {
public:
    /// Takes a picture of `board` and shows it over the running scene, in place of any share page that is open.
    static ShareLayerModern* open(engine::Node& board, const SharedPuzzle& puzzle);
    static ShareLayerModern* open(const engine::Image& picture, const SharedPuzzle& puzzle);

    /// A page that has no picture yet, for the caller to add.
    static ShareLayerModern* createLayer(engine::Size size, const SharedPuzzle& puzzle) {
        return engine::make<ShareLayerModern>(size, puzzle);
    }
    ShareLayerModern(engine::Size size, const SharedPuzzle& puzzle);

private:
    void fitPicture(engine::Sprite& picture) override;
};

} // namespace tilvaro

#pragma once

#include "Core/Names.h"
#include "SharedUI/SharePage.h"

namespace tilvaro {

/// The paper share card: the game's title on the band of a paper card, a picture of the board on a mount, and an
/// invitation to play beside the game's emblem.
class IXShareLayer : public SharePage {
public:
    /// Takes a picture of `board` at once and shows it over the running scene, in place of any share page that is
    /// open; so a page closed at once leaves nothing to arrive later.
    static IXShareLayer* open(engine::Node& board, const SharedPuzzle& puzzle);
    /// The page has no picture yet, for the caller to add.
    static IXShareLayer* createLayer(const SharedPuzzle& puzzle) { return engine::make<IXShareLayer>(puzzle); }

    explicit IXShareLayer(const SharedPuzzle& puzzle);

private:
    void fitPicture(engine::Sprite& picture) override;
};

} // namespace tilvaro

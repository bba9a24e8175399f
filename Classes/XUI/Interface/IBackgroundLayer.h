#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Layer.h"

namespace tilvaro {

/// What a look draws behind the game.
class IBackgroundLayer : public engine::Layer {
public:
    /// Null for a look that is not built, or that has none.
    static IBackgroundLayer* createBackground(Look look);
};

/// Nothing: the modern look lets the root's background show.
class BackgroundDefault : public IBackgroundLayer {};

} // namespace tilvaro

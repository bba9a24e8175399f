#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Layer.h"

namespace tilvaro {

/// What a look draws in front of the game.
class IXForegroundLayer : public engine::Layer {
public:
    /// Null for a look that is not built, or that has none.
    static IXForegroundLayer* createForeground(Look look);
};

/// The modern look draws nothing there.
class ForegroundDefault : public IXForegroundLayer {};

} // namespace tilvaro

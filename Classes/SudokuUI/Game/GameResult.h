#pragma once

#include "Engine/Rendering/Image.h"
#include "Engine/Scene/Node.h"

#include <optional>
#include <string>

namespace tilvaro {

/// What a look's result window shows of a solved game, and where its three buttons lead. The window leaves by
/// exactly one of them, which is to remove it.
struct GameResult {
    engine::Image withAnswer; ///< shown first
    engine::Image withoutAnswer;
    std::string gameName;
    bool offersNewGame = true;
    int seconds = 0;
    std::optional<std::string> difficulty;
    std::optional<int> level;
    int hintsUsed = 0;

    engine::NodeCallback back;
    engine::NodeCallback newGame;
    engine::NodeCallback restart;
};

} // namespace tilvaro

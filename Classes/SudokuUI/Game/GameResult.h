#pragma once

#include "Core/Names.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Scene/Node.h"

#include <optional>
#include <string>

namespace tilvaro {

/// What a look's result window shows of a solved game, and where its three buttons lead. The window leaves by
/// exactly one of them; its owner removes it.
struct GameResult {
    SudokuType type = SudokuType::Standard;
    SudokuGameMode mode = SudokuGameMode::Practise;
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

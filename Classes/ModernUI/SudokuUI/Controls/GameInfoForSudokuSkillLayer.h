#pragma once

#include "ModernUI/SudokuUI/Controls/GameInfoLayerModern.h"

namespace tilvaro {

/// The info bar of a training game. The technique's name takes the room of both the mode and the clock.
class GameInfoForSudokuSkillLayer : public GameInfoLayerModern {
public:
    static GameInfoForSudokuSkillLayer* create() { return engine::make<GameInfoForSudokuSkillLayer>(); }
    GameInfoForSudokuSkillLayer() : GameInfoLayerModern(TextWidth, ButtonWidth, &IGameInfoLayer::_skillInfoCallback) {}

    void setInfo(const std::string& text) override { GameInfoLayerModern::setGameMode(text); }
    void setTime(int /*seconds*/) override {}
    void setGameMode(const std::string& /*text*/) override {}

private:
    static constexpr float TextWidth = 560; // Up to the buttons.
    static constexpr float ButtonWidth = 78;
};

} // namespace tilvaro

#pragma once

#include "SudokuUI/Controls/IGameInfoLayer.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// The classic strip above the board: the variant's name over the difficulty or level, and the clock. Its layout
/// file decides where they stand; it shows no buttons.
class GameInfoLayer : public IGameInfoLayer {
public:
    static constexpr std::string_view LayoutFile = "GameInfoLayer.csb";

    /// Null when the layout file is missing or lacks one of its texts.
    static GameInfoLayer* create();

    bool init();

    /// As in "01:02:03", hours unbounded; "--:--:--" for a negative time.
    static std::string formatTime(int seconds);

    void setTime(int seconds) override;
    void setGameName(const std::string& name) override;
    void setGameMode(const std::string& text) override;

    const engine::Label& timeLabel() const { return *_time; }
    const engine::Label& nameLabel() const { return *_name; }
    const engine::Label& modeLabel() const { return *_mode; }

private:
    engine::Label* _time = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _mode = nullptr;
};

} // namespace tilvaro

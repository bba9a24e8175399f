#pragma once

#include "ClassicUI/Pages/BackButtonPage.h"

#include <cstdint>

namespace engine {
class Label;
} // namespace engine

namespace tilvaro {

class CommonButton;

/// The page of the timed challenge: the time limit that the next challenge gives, and a button that starts one. A
/// challenge is a hard classic Sudoku whose clock counts the limit down. When one ends, the page counts from the old
/// limit to the new one.
class ChallengeLayer : public BackButtonPage {
public:
    /// How long the count from one limit to the next takes, and in how many steps.
    static constexpr int CountSteps = 40;
    static constexpr float CountStepTime = 0.015F;
    /// The pause before the count, while the game slides away.
    static constexpr float CountDelay = 0.45F;

    static ChallengeLayer* create(engine::Size size) { return engine::create<ChallengeLayer>(size); }

    bool init(engine::Size size);

    void setCallbackInterface(engine::NodeCallback exit) { _exitCallback = std::move(exit); }
    /// Told the page when the player starts a challenge.
    void setStartCallback(engine::NodeCallback start) { _startCallback = std::move(start); }

    /// Counts, after a pause, to the limit that the challenge has now.
    void updateTimeData();
    /// Counts from the limit on show to `seconds`, in place of any count that is running.
    void setChallengeTime(std::int64_t seconds);

    std::int64_t getShownTime() const { return _shownTime; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    CommonButton* getStartButton() const { return _startButton; }

private:
    void initUI() override;
    void setChallengeTimeInternal(std::int64_t seconds);

    std::int64_t _shownTime = 0; ///< Where the next count starts; it changes only when a count ends.
    engine::NodeCallback _startCallback;
    engine::Label* _timeLabel = nullptr;
    CommonButton* _startButton = nullptr;
};

} // namespace tilvaro

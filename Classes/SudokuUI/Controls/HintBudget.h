#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace tilvaro {

/// A game's stock of hints, which refills with time. It runs on a timer of the node that keeps it as a member.
class HintBudget {
public:
    static constexpr int MaxHints = 3;
    static constexpr int RefillSeconds = 120;

    /// A full stock, as a toolbar shows it before it is given a game's.
    HintBudget() = default;
    /// Starts full. `changed` is called after every change, to redraw.
    HintBudget(engine::Node& owner, std::function<void()> changed) : _owner(&owner), _changed(std::move(changed)) {}
    HintBudget(const HintBudget&) = delete;
    HintBudget& operator=(const HintBudget&) = delete;

    int getHintCount() const { return _hintCount; }
    /// Ignores a count outside 0..`MaxHints`, and returns false. The time towards the next hint stays, unless the
    /// stock is now full.
    bool setHintCount(int count);

    /// The seconds that have passed towards the next hint.
    int getTimeCount() const { return _timeCount; }
    /// Ignores a time outside 0..`RefillSeconds`, and returns false.
    bool setTimeCount(int seconds);

    bool isFull() const { return _hintCount == MaxHints; }
    /// How much of the next hint has been earned, 0..1.
    float getRefillShare() const { return static_cast<float>(_timeCount) / RefillSeconds; }

private:
    void restartTimer();
    void tick();

    engine::Node* _owner = nullptr;
    std::function<void()> _changed;
    int _hintCount = MaxHints;
    int _timeCount = 0;
};

} // namespace tilvaro

#pragma once

#include "Core/Settings/ConfigData.h"
#include "Core/Singleton.h"

#include <cstdint>
#include <limits>

namespace tilvaro {

/// The time limit of the timed challenge, which follows the player: a solve within the limit brings it down to a
/// minute under the time taken, and each time-out adds two minutes. It changes in memory and reaches the database in
/// `saveDataToDisk`.
class ChallengeDataMgr : public Singleton<ChallengeDataMgr> {
public:
    /// The limit of a first challenge, and the most that a launch starts with.
    static constexpr int MaxStartLimit = 1800;
    /// A solve never brings the limit below this.
    static constexpr int MinLimit = 10;
    /// What a solve takes off the time it took.
    static constexpr int SolveMargin = 60;
    /// What a time-out adds.
    static constexpr int TimeOutBonus = 120;
    /// Time-outs raise the limit no further than this.
    static constexpr int MaxLimit = std::numeric_limits<std::int32_t>::max() - 1;
    /// What the limit is ever stored as. Anything else reads as the limit of a first challenge.
    static constexpr NumberRange StoredRange{.least = 1, .most = MaxLimit, .firstLaunch = MaxStartLimit};

    /// In whole seconds. Time-outs may raise it above `MaxStartLimit` until the next launch.
    int getChallengeTime() const { return _challengeTime.getInt(); }
    /// Outside 1..`MaxStartLimit`, the limit becomes `MaxStartLimit`.
    void setCahllengeTime(int seconds);

    /// Adapts the limit to a challenge that ended: solved after `spentSeconds`, or out of time. A time outside one
    /// second to about 68 years is no measure of the player, and changes nothing.
    void completedSudoku(bool solved, std::int64_t spentSeconds);

    /// Writes the limit if it changed; false when that failed, to be tried again next time.
    bool saveDataToDisk() { return _challengeTime.saveData(); }
    bool saveAppDataToDisk() { return saveDataToDisk(); }

private:
    friend Singleton;
    ChallengeDataMgr();

    /// Brings the limit that was read within the bounds of a launch.
    void initData();

    ConfigData _challengeTime;
};

} // namespace tilvaro

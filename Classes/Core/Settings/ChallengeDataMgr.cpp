#include "Core/Settings/ChallengeDataMgr.h"

#include "Core/ConfigStringMgr.h"

#include <algorithm>

namespace tilvaro {

namespace {

bool isStartLimit(std::int64_t seconds) {
    return seconds >= 1 && seconds <= ChallengeDataMgr::MaxStartLimit;
}

} // namespace

ChallengeDataMgr::ChallengeDataMgr() : _challengeTime(ConfigStringMgr::getKeyNameOfChallengeTime(), StoredRange) {
    initData();
}

void ChallengeDataMgr::initData() {
    // Also what a launch after many time-outs starts from. Stored only at the next save.
    if (!isStartLimit(_challengeTime.getInt64()))
        _challengeTime.setInt(MaxStartLimit);
}

void ChallengeDataMgr::setCahllengeTime(int seconds) {
    _challengeTime.setInt(isStartLimit(seconds) ? seconds : MaxStartLimit);
}

void ChallengeDataMgr::completedSudoku(bool solved, std::int64_t spentSeconds) {
    if (spentSeconds < 1 || spentSeconds > MaxLimit)
        return;
    const std::int64_t limit = _challengeTime.getInt64();
    if (!solved)
        _challengeTime.setInt(std::min<std::int64_t>(limit + TimeOutBonus, MaxLimit));
    else if (spentSeconds <= limit)
        _challengeTime.setInt(std::max<std::int64_t>(spentSeconds, SolveMargin + MinLimit) - SolveMargin);
    // A solve after the limit, which the clock would have ended, proves nothing.
}

} // namespace tilvaro

/*
 * Keeps one best score and its holder's name for each registered id. `initScore` must come first,
 * because it loads both values; `submitScore` then changes only the score in memory, and
 * `saveDataToDisk` writes it out.
 */
#include "Core/Storage/ScoreMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Settings/ConfigData.h"
#include "Engine/Text/Font.h"

#include <limits>

namespace tilvaro {
namespace {

/// Any score in decimal, as it is stored.
constexpr NumberRange ScoreRange{.least = std::numeric_limits<std::int64_t>::min(),
                                 .most = std::numeric_limits<std::int64_t>::max()};

/// Whether the text can be a name that is shown: UTF-8 without control characters.
bool isName(std::string_view text) {
    const std::u32string letters = engine::decodeUtf8(text);
    // The round trip catches malformed UTF-8, which does not come back byte for byte.
    return engine::encodeUtf8(letters) == text &&
           std::ranges::none_of(letters, [](char32_t letter) { return letter < U' ' || letter == U'\x7F'; });
}

} // namespace

std::string ScoreMgr::getScoreID(SudokuType type) {
    return "challenge_" + ConfigStringMgr::getSudokuID(type);
}

void ScoreMgr::initScore(const std::string& id, bool higherIsBetter) {
    // A repeated call changes nothing, not even `higherIsBetter`.
    if (_scoreMap.contains(id))
        return;
    _score_info_ entry{ConfigData(getHighScoreKey(id), ScoreRange), ConfigData(getHightScoreName(id)), higherIsBetter};
    if (!isName(entry.holder.getCurData()))
        entry.holder.refuse(std::nullopt);
    _scoreMap.emplace(id, std::move(entry));
}

void ScoreMgr::submitScore(const std::string& id, std::int64_t score) {
    const auto found = _scoreMap.find(id);
    if (found == _scoreMap.end()) {
        return;
    }
    _score_info_& entry = found->second;
    const std::int64_t best = entry.score.getInt64();
    // A best below 1 means none yet, so the new score replaces it. Where less is better, 0 gives
    // way to 300 and 300 to 250, but 250 stays against 280 or another 250.
    if (best < 1 || (entry.higherIsBetter ? score > best : score < best)) {
        entry.score.setInt(score);
    }
}

ScoreMgr::BestScore ScoreMgr::getBestScore(const std::string& id) const {
    const auto found = _scoreMap.find(id);
    return found == _scoreMap.end() ? BestScore()
                                    : BestScore{found->second.holder.getCurData(), found->second.score.getInt64()};
}

bool ScoreMgr::saveDataToDisk() {
    bool allSaved = true;
    for (auto& [id, entry] : _scoreMap) {
        // A name is written only once its score has been.
        allSaved &= entry.score.saveData() && entry.holder.saveData();
    }
    return allSaved;
}

} // namespace tilvaro

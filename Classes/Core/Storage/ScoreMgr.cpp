#include "Core/Storage/ScoreMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Settings/ConfigData.h"
#include "Core/Storage/DataBaseSupport.h"

namespace tilvaro {

std::string ScoreMgr::getScoreID(SudokuType type) {
    return "challenge_" + ConfigStringMgr::getSudokuID(type);
}

void ScoreMgr::initScore(const std::string& id, bool higherIsBetter) {
    const BestScore stored{ConfigData(getHightScoreName(id)).getCurData(), ConfigData(getHighScoreKey(id)).getInt64()};
    _scoreMap.try_emplace(id, _score_info_{stored, higherIsBetter});
}

void ScoreMgr::submitScore(const std::string& id, std::int64_t score) {
    const auto found = _scoreMap.find(id);
    if (found == _scoreMap.end()) {
        return;
    }
    _score_info_& entry = found->second;
    if (entry.best.score < 1 || (entry.higherIsBetter ? score > entry.best.score : score < entry.best.score)) {
        entry.best.score = score;
        entry.changed = true;
    }
}

ScoreMgr::BestScore ScoreMgr::getBestScore(const std::string& id) const {
    const auto found = _scoreMap.find(id);
    return found == _scoreMap.end() ? BestScore() : found->second.best;
}

bool ScoreMgr::saveDataToDisk() {
    DataBaseSupport* database = DataBaseSupport::getInstance();
    bool allSaved = true;
    for (auto& [id, entry] : _scoreMap) {
        if (!entry.changed) {
            continue;
        }
        const bool stored = database->setKeyValue(getHighScoreKey(id), std::to_string(entry.best.score)) &&
                            database->setKeyValue(getHightScoreName(id), entry.best.holder);
        if (stored) {
            database->whenCommitted([&entry, best = entry.best] { entry.changed = entry.best != best; });
        }
        allSaved &= stored;
    }
    return allSaved;
}

} // namespace tilvaro

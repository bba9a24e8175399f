#pragma once

#include "Core/Names.h"
#include "Core/Settings/ConfigData.h"
#include "Core/Singleton.h"

#include <cstdint>
#include <map>
#include <string>

namespace tilvaro {

/// Best scores by id, kept in memory until `saveDataToDisk`.
class ScoreMgr : public Singleton<ScoreMgr> {
public:
    struct BestScore {
        std::string holder;
        std::int64_t score = 0; ///< below 1 while there is none

        bool operator==(const BestScore&) const = default;
    };

    static std::string getScoreID(SudokuType type);
    static std::string getHighScoreKey(const std::string& id) { return "high_score_" + id; }
    static std::string getHightScoreName(const std::string& id) { return "high_score_name_" + id; }

    /// Registers an id and loads its best score. Scores submitted for other ids are ignored. A stored score or name
    /// that no save leaves is named, and stored as it reads at the next save.
    void initScore(const std::string& id, bool higherIsBetter);
    /// Registers the one score that the game keeps: the best time of the timed challenge, where less is better.
    void initChallengeScore() { initScore(getScoreID(SudokuType::Standard), false); }

    void submitScore(const std::string& id, std::int64_t score);
    void submitScore(SudokuType type, std::int64_t score) { submitScore(getScoreID(type), score); }

    BestScore getBestScore(const std::string& id) const;

    /// The player's score on an online leader board. There is none, so it is always 0.
    static std::int64_t getMyScore(const std::string& /*id*/) { return 0; }

    /// Writes the scores that changed; those that fail are tried again next time.
    bool saveDataToDisk();

private:
    friend Singleton;
    ScoreMgr() = default;

    /// The best score and its holder's name, each as stored and as it stands.
    struct _score_info_ {
        ConfigData score;
        ConfigData holder;
        bool higherIsBetter = false;
    };

    std::map<std::string, _score_info_> _scoreMap;
};

} // namespace tilvaro

#pragma once

#include "Core/Grid/Grid.h"
#include "Core/Singleton.h"
#include "Engine/Base/Lifetime.h"
#include "Generator/GenerationTicket.h"
#include "Generator/PuzzleData.h"

#include <map>
#include <memory>
#include <optional>

namespace tilvaro {

class ConfigData;
class StoredPuzzles;

/// The one door through which the game gets its puzzles. Call it on the main thread; it works on the engine's worker
/// and answers through the engine's task queue, so it needs no window and no place in the scene.
///
/// Its first use starts loading the packs and building the samples.
class SudokuMgr : public Singleton<SudokuMgr> {
public:
    ~SudokuMgr();

    /// Whether the start-up work has finished.
    bool isSudokuMgrReady() const;

    /// Makes or fetches a puzzle and hands it to `callback` on the main thread, never inside this call. The data is
    /// empty when there is no such puzzle. A newer request, from anyone, stops and silences this one.
    ///
    /// A request need not wait for `isSudokuMgrReady`.
    GenerationTicket generateSudoku(const PuzzleRequest& request, GenerationTicket::Callback callback);

    /// Solves a typed-in puzzle at once, on any thread. Nothing for a type without a calculator, or a puzzle that is
    /// too short for its type. What it says once `stop` is raised means nothing.
    static std::optional<TypedAnswer> getSudokuAnswer(SudokuType type, ByteView puzzle,
                                                      const std::stop_token& stop = {});

    /// A complete grid of the type, as both puzzle and answer, with its extra data. Empty for a type without a sample,
    /// and until the manager is ready.
    PuzzleData getTutorialSudokuData(SudokuType type) const;

    /// 0 until the pack is loaded, and when it is missing or damaged.
    int getSudoku17LevelCount() const;

    /// The puzzle of a level from 1 to the level count.
    std::optional<Grid> getSudoku17Level(int level) const;

    /// All of them, for the tools that build collections.
    std::vector<Grid> getSudoku17Levels() const;

    /// The level that the player has reached: 0 until the pack is loaded, then at least 1.
    int getSudoku17CurLevel() const { return _sudoku17CurLevel; }

    /// Raises the level reached; false, and no change, when it is that high already.
    bool setSudoku17CurLevel(int level);

    /// Stores the level reached, once the manager is ready.
    void saveDataToDisk();

private:
    friend Singleton;
    using Samples = std::map<SudokuType, PuzzleData>;

    SudokuMgr();

    void initMgr();
    void initSudoku17LevelData();
    void initTutorialSudokuData();
    void restoreSudoku17CurLevel();
    void cancelCurrentRequest();

    std::shared_ptr<StoredPuzzles> _stored; ///< shared with the tasks, which may outlive the manager
    std::weak_ptr<GenerationTicket::Claim> _currentRequest;
    Samples _tutorialDataMap;
    std::unique_ptr<ConfigData> _sudoku17LevelConfig;
    int _sudoku17CurLevel = 0;
    bool _bSudoku17DataReady = false;
    bool _bTutorialDataReady = false;
    engine::Lifetime _lifetime;
};

} // namespace tilvaro

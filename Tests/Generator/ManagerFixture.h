/*
 * Gives a test its own installation and turns the manager's delivery by callback into a plain
 * call: fetch posts a request, waits until the tasks are finished and returns what arrived.
 * Seeding goes through the same tasks, so it takes effect before requests that are made after it.
 */
#pragma once

#include "Engine/Base/Random.h"
#include "Engine/Base/Tasks.h"
#include "Generator/Search/Cells.h"
#include "Generator/SudokuMgr.h"
#include "Tests/Support/Core/Installation.h"

#include <gtest/gtest.h>

namespace tilvaro::test {

inline Cells valuesOf(ByteView buffer) {
    return unpackValues<std::int32_t>(buffer);
}

/// A fresh installation, and requests as the game makes them.
class ManagerFixture : public testing::Test {
protected:
    static SudokuMgr& readyManager() {
        SudokuMgr& manager = *SudokuMgr::getInstance();
        engine::tasks::finishAll();
        return manager;
    }

    /// Makes what the worker draws next the same in every run.
    static void seedWorker(unsigned seed) {
        engine::tasks::run([seed] { engine::randomGenerator().seed(seed); });
    }

    static PuzzleData fetch(const PuzzleRequest& request) {
        std::optional<PuzzleData> delivered;
        // The callback writes to a local variable, so finishAll has to run before this function
        // returns.
        const GenerationTicket ticket =
            SudokuMgr::getInstance()->generateSudoku(request, [&](const PuzzleData& data) { delivered = data; });
        engine::tasks::finishAll();
        EXPECT_TRUE(delivered.has_value());
        return delivered.value_or(PuzzleData{});
    }

    static PuzzleData fetchLevel(SudokuType type, int level) {
        return fetch({type, SudokuDifficulty::Easy, SudokuGameMode::Collection, level});
    }

    Installation installation;
};

} // namespace tilvaro::test

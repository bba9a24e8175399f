#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"
#include "Tests/Support/Game/ClassicHarness.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

namespace tilvaro {
namespace {

using testing::HasSubstr;

/// `puzzle-tool running-game`, which the desktop benchmark reads the answer of a game from, on the real game's saves.
class RunningGameTool : public testing::Test, public test::ClassicHarness {
protected:
    struct Run {
        std::string output; ///< and its errors
        bool succeeded = false;
    };

    static Run run(const std::filesystem::path& database) {
        const std::string command = TILVARO_PUZZLE_TOOL " running-game '" + database.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        Run result;
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            result.output += buffer.data();
        const int status = pclose(pipe);
        result.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return result;
    }

    /// Makes a move, so that the player's digits are seen not to count as givens, and returns the givens and the
    /// answer that the board shows, a line each in buffer order.
    std::string playAndShow() {
        enterNumber(unsolvedCells().front(), board().getAnswer(unsolvedCells().front()));
        std::string givens;
        std::string answer;
        for (int x = 0; x < GridSize; ++x)
            for (int y = 0; y < GridSize; ++y) {
                const ISudokuItem* item = board().getSudokuItem({x, y});
                const CellState state = item->getCellState();
                const int given = state.owner == CellOwner::Given && !state.digits.empty() ? *state.digits.begin() : 0;
                givens += static_cast<char>('0' + given);
                answer += static_cast<char>('0' + board().getAnswer({x, y}));
            }
        return givens + '\n' + answer + '\n';
    }
};

/// How a look starts a game. The modern look stores the running game compressed, the classic look plain.
struct Start {
    const char* look;
    void (*start)(test::ClassicHarness& game);
};

class RunningGameOfALook : public RunningGameTool, public testing::WithParamInterface<Start> {};

TEST_P(RunningGameOfALook, PrintsTheGivensAndTheAnswer) {
    GetParam().start(*this);
    const std::string shown = playAndShow();
    quit();
    const Run printed = run(installation.databasePath());
    EXPECT_TRUE(printed.succeeded);
    EXPECT_EQ(printed.output, shown);
}

INSTANTIATE_TEST_SUITE_P(Looks, RunningGameOfALook,
                         testing::Values(Start{"Modern",
                                               [](test::ClassicHarness& game) {
                                                   game.launch();
                                                   game.startGame();
                                               }},
                                         Start{"Classic",
                                               [](test::ClassicHarness& game) {
                                                   game.launchClassic();
                                                   game.startClassicGame();
                                               }}),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.look); });

TEST_F(RunningGameTool, FailsWithoutARunningGame) {
    launch();
    quit();
    const Run none = run(installation.databasePath());
    EXPECT_FALSE(none.succeeded);
    EXPECT_THAT(none.output, HasSubstr("holds no running game"));

    const Run missing = run(installation.databasePath().parent_path() / "nothing.db");
    EXPECT_FALSE(missing.succeeded);
    EXPECT_THAT(missing.output, HasSubstr("there is no database"));
}

} // namespace
} // namespace tilvaro

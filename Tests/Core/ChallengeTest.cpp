/*
 * Checks the time limit of challenges: what a launch makes of the stored value, how a finished
 * game moves the limit, and when the new limit reaches the database. The tests talk to the
 * ChallengeDataMgr singleton, and relaunch stands for ending the program and starting it again. A
 * limit moved by completedSudoku lives in memory until saveAllData writes it, so a relaunch
 * without a save loses it. At a launch, 1800 seconds is both the fallback and the ceiling.
 */
#include "Core/SaveCoreData.h"
#include "Core/Settings/ChallengeDataMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Engine/Base/Log.h"
#include "Tests/Support/Core/Installation.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

class Challenge : public testing::Test, protected test::Installation {
protected:
    static ChallengeDataMgr& challenge() { return *ChallengeDataMgr::getInstance(); }

    // Writes the raw text past ChallengeDataMgr, so that values no challenge leaves can be tried
    // too. The relaunch has to come second, so that the next use of challenge() reads the new
    // text.
    static void launchWith(std::string_view stored) {
        DataBaseSupport::getInstance()->setKeyValue("challenge_time", stored);
        relaunch();
    }
};

TEST_F(Challenge, ALaunchStartsFromAStoredLimitOnlyWithinHalfAnHour) {
    EXPECT_EQ(challenge().getChallengeTime(), 1800);
    struct Case {
        const char* stored;
        int limit;
        bool named; ///< as a value that no challenge leaves
    };
    // Two ways lead back to 1800. A text such as "540s", "0" or "99999999999" is refused with a
    // log line, while 1801 is a valid number that is lowered without a word. There is no such
    // correction at the low end: "1" stays 1.
    for (const auto& [stored, limit, named] : std::initializer_list<Case>{{"", 1800, false},
                                                                          {"0", 1800, true},
                                                                          {"-5", 1800, true},
                                                                          {"soon", 1800, true},
                                                                          {"540s", 1800, true},
                                                                          {"1801", 1800, false},
                                                                          {"2147483646", 1800, false},
                                                                          {"2147483647", 1800, true},
                                                                          {"99999999999", 1800, true},
                                                                          {"1", 1, false},
                                                                          {"1800", 1800, false},
                                                                          {"540", 540, false}}) {
        SCOPED_TRACE(stored);
        launchWith(stored);
        std::vector<std::string> log;
        // The sink goes in after the launch, so it catches what reading the limit reports. It
        // holds a reference to the local log and must be cleared before that goes out of scope.
        engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
        EXPECT_EQ(challenge().getChallengeTime(), limit);
        engine::setLogSink({});
        EXPECT_EQ(log, named
                           ? std::vector<std::string>{"Refused the setting challenge_time: it takes no such value, and "
                                                      "reads as \"1800\""}
                           : std::vector<std::string>());
    }
}

TEST_F(Challenge, ASolveBringsTheLimitToAMinuteUnderItsTimeAndATimeOutAddsTwo) {
    struct Case {
        int limit;
        bool solved;
        std::int64_t spent;
        int after;
    };
    // A solve sets the limit to its time less 60, but not below 10: 71 gives 11, and 65 would give
    // 5 and so gives 10. The old limit decides whether the solve counts: 600 of 600 does, 601 does
    // not. A time-out adds 120 to the old limit, even past 1800.
    for (const auto& [limit, solved, spent, after] : std::initializer_list<Case>{
             {1800, true, 600, 540},
             {540, true, 65, 10},
             {540, false, 541, 660},
             {600, true, 600, 540},
             {600, true, 601, 600}, // after the limit, which proves nothing
             {600, true, 70, 10},
             {600, true, 71, 11},
             {1800, false, 1801, 1920},
             {600, false, 0, 600}, // no time at all
             {600, true, 0, 600},
             {600, true, 2147483647, 600},
         }) {
        SCOPED_TRACE(testing::Message() << limit << (solved ? " solved in " : " out of time at ") << spent);
        challenge().setCahllengeTime(limit);
        challenge().completedSudoku(solved, spent);
        EXPECT_EQ(challenge().getChallengeTime(), after);
    }
}

TEST_F(Challenge, IsKeptAtTheNextSaveAndALimitAboveHalfAnHourLastsOnlyUntilTheNextLaunch) {
    challenge().completedSudoku(true, 600);
    relaunch();
    EXPECT_EQ(challenge().getChallengeTime(), 1800) << "nothing was saved";

    challenge().completedSudoku(true, 600);
    ASSERT_TRUE(saveAllData());
    relaunch();
    EXPECT_EQ(challenge().getChallengeTime(), 540);

    // 1800 plus 120 is 1920, more than a launch accepts. The save still writes it as it stands and
    // the running game keeps it; the cut to 1800 comes with the next launch.
    challenge().setCahllengeTime(1800);
    challenge().completedSudoku(false, 1801);
    ASSERT_TRUE(saveAllData());
    EXPECT_EQ(DataBaseSupport::getInstance()->getKeyValue("challenge_time"), "1920");
    EXPECT_EQ(challenge().getChallengeTime(), 1920);
    relaunch();
    EXPECT_EQ(challenge().getChallengeTime(), 1800);
}

} // namespace
} // namespace tilvaro

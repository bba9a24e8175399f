#include "Core/SaveCoreData.h"
#include "Core/Settings/ChallengeDataMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Tests/Support/Core/Installation.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

class Challenge : public testing::Test, protected test::Installation {
protected:
    static ChallengeDataMgr& challenge() { return *ChallengeDataMgr::getInstance(); }

    static void launchWith(std::string_view stored) {
        DataBaseSupport::getInstance()->setKeyValue("challenge_time", stored);
        relaunch();
    }
};

TEST_F(Challenge, ALaunchStartsFromAStoredLimitOnlyWithinHalfAnHour) {
    EXPECT_EQ(challenge().getChallengeTime(), 1800);
    for (const auto& [stored, limit] : {std::pair{"", 1800},
                                        {"0", 1800},
                                        {"-5", 1800},
                                        {"soon", 1800},
                                        {"1801", 1800},
                                        {"99999999999", 1800},
                                        {"1", 1},
                                        {"1800", 1800},
                                        {"540", 540}}) {
        SCOPED_TRACE(stored);
        launchWith(stored);
        EXPECT_EQ(challenge().getChallengeTime(), limit);
    }
}

TEST_F(Challenge, ASolveBringsTheLimitToAMinuteUnderItsTimeAndATimeOutAddsTwo) {
    struct Case {
        int limit;
        bool solved;
        std::int64_t spent;
        int after;
    };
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

/*
 * Puts solved games into the record tables, mostly by writing them straight to the database, and
 * then steps through the history and share pages by taps. Which record is shown is told by the
 * counter and the time spent, so the tests give their records different times. A table is read
 * when its type is chosen, so records can be stored while the page is open. Refused records are
 * known by the log, and the share page's work by the calls that reached the device.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/GameRecord.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Generator/SudokuMgr.h"
#include "ModernUI/Pages/HistoryLayerModern.h"
#include "ModernUI/Pages/ShareLayerModern.h"
#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "ModernUI/Widgets/ListViewModern.h"
#include "Rules/BoardData.h"
#include "SharedUI/PreviewBoard.h"
#include "Tests/Support/Game/GameHarness.h"

#include <gmock/gmock.h>

#include <random>

namespace tilvaro {
namespace {

using namespace engine;

class History : public testing::Test, public test::GameHarness {
protected:
    /// The variant's sample, solved in that time.
    static GameRecord solved(SudokuType type, int seconds) {
        // The sample must parse, as value() throws otherwise.
        const PuzzleData sample = SudokuMgr::getInstance()->getTutorialSudokuData(type);
        const BoardData data = BoardData::parse(type, sample.puzzle, sample.answer, sample.extra).value();
        std::vector<CellState> cells = data.cells();
        // Each cell gets its answer but keeps its owner, so the clues remain clues and the rest
        // looks entered by the player.
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = CellState::number(data.answerAt(data.layout().cells()[i]), cells[i].owner);
        GameRecord record = data.toResult(cells);
        record.type = type;
        // The history takes practice games. A record with Challenge here is refused, as the test
        // of foreign records shows.
        record.mode = SudokuGameMode::Practise;
        record.spentTime = seconds;
        return record;
    }

    // Takes raw bytes, so that a test can store damaged ones or those of another type. A failed
    // ASSERT leaves this function only; the test goes on.
    static void store(SudokuType type, const Bytes& bytes) {
        ASSERT_TRUE(SudokuRecordDB::getInstance()->saveSudokuRecordData(type, SudokuDifficulty::Easy, bytes));
        ASSERT_TRUE(SudokuRecordDB::getInstance()->saveDataToDisk());
    }
    static void storeSolved(SudokuType type, int seconds) { store(type, solved(type, seconds).serialize()); }

    void openHistory() { tapName("btn-history.png"); }
    void choose(SudokuType type) {
        tap(findAll<ListViewModern>().back());
        settle();
        const std::string name = StringMgr::getInstance()->getSudokuName(type);
        // The list is longer than its view, so a name out of sight is first brought in by the
        // wheel.
        if (!showsText(name))
            stage().wheel({100, 700}, -10);
        tapText(name);
    }

    // The time is put together with a fixed zero before the last digit, so seconds must lie
    // between 0 and 9.
    bool showsRecord(const std::string& counter, int seconds) {
        const std::string time =
            StringMgr::getInstance()->getTextOfSpentTimeTitle() + "00:00:0" + std::to_string(seconds);
        return showsText("--  " + counter + "  --") && showsText(time);
    }
    std::vector<Color> boardPixels() {
        const Image picture = capture(find<PreviewBoard>()->board(), 0.5F);
        // Copied, as the picture ends with this function.
        return {picture.pixels().begin(), picture.pixels().end()};
    }
    int timesCalled(const std::string& call) { return static_cast<int>(std::ranges::count(device().calls, call)); }

    void openSharePage() {
        launch();
        storeSolved(SudokuType::Standard, 1);
        openHistory();
        tapName("btn-share.png");
    }
};

TEST_F(History, ShowsASolvedGameWithAndWithoutItsAnswer) {
    launch();
    startGame();
    solve();
    advance(3);
    // The game starts afresh, so the record shown must come from the disk.
    relaunch();
    openHistory();
    ASSERT_TRUE(showsText("--  1/1  --"));
    saveScreenshot("history");
    const std::vector<Color> withAnswer = boardPixels();

    tapText("Hide answer");
    saveScreenshot("history-hidden");
    const std::vector<Color> withoutAnswer = boardPixels();
    EXPECT_TRUE(withoutAnswer != withAnswer);
    // With one record Next leads round to the same one, and the choice to hide the answer must
    // survive the step.
    tapText("Next");
    EXPECT_TRUE(boardPixels() == withoutAnswer);
    tapText("See answer");
    EXPECT_TRUE(boardPixels() == withAnswer);
}

TEST_F(History, StepsRoundEachTableAndRemembersItsPlace) {
    launch();
    for (const int seconds : {1, 2, 3})
        storeSolved(SudokuType::Standard, seconds);
    storeSolved(SudokuType::Killer, 7);
    openHistory();
    // The page opens at the newest record, and Next goes round from there to the first.
    EXPECT_TRUE(showsRecord("3/3", 3));
    tapText("Next");
    EXPECT_TRUE(showsRecord("1/3", 1));
    tapText("Previous");
    // Two steps back from the first: to 3, then to 2, a place that is neither end and so can show
    // whether it is remembered.
    tapText("Previous");
    EXPECT_TRUE(showsRecord("2/3", 2));

    choose(SudokuType::Killer);
    EXPECT_TRUE(showsRecord("1/1", 7));
    choose(SudokuType::Standard);
    EXPECT_TRUE(showsRecord("2/3", 2));

    // Opens the list of difficulties to choose Hard, whose table is empty. The buttons tapped next
    // have no record to work on and must do nothing.
    tapText("Easy");
    tapText("Hard");
    tapText("Next");
    tapText("Hide answer");
    tapName("btn-share.png");
    EXPECT_TRUE(showsText("-- / --"));
    EXPECT_EQ(find<PreviewBoard>(), nullptr);
    EXPECT_EQ(find<ShareLayerModern>(), nullptr);
}

TEST_F(History, ShowsEveryVariantOnItsOwnBoard) {
    launch();
    openHistory();
    for (const SudokuType type : ConfigStringMgr::getGameList()) {
        const std::string name = ConfigStringMgr::getSudokuID(type);
        // Keeps the time between 1 and 9 seconds, all that showsRecord can write; a type of number
        // 12 gets 1 + 3 = 4.
        const int seconds = 1 + static_cast<int>(type) % 9;
        storeSolved(type, seconds);
        choose(type);
        EXPECT_TRUE(showsRecord("1/1", seconds)) << name;
        // The board of the variant before must be gone, or find below could return the wrong one.
        ASSERT_EQ(findAll<PreviewBoard>().size(), 1U) << name;
        const ISudokuLayer& shown = find<PreviewBoard>()->board();
        EXPECT_EQ(shown.getSudokuType(), type);
        EXPECT_GE(std::ranges::count_if(shown.getCellStates(), &CellState::digit), 72) << name;
        saveScreenshot("history-of-" + name);
    }
}

TEST_F(History, LeavesADamagedOrForeignRecordOutOfItsPagesAndSaysWhy) {
    launch();
    Bytes cut = solved(SudokuType::Standard, 1).serialize();
    cut.resize(cut.size() / 2);
    GameRecord hollow = solved(SudokuType::Standard, 2);
    // The record itself can be read, but three bytes cannot hold the player's cells, so it is
    // refused for another reason than the one cut in half.
    hollow.setBlock(RecordBlock::User, {1, 2, 3});
    // Blocks of the right sizes, whose bytes are noise.
    GameRecord noise = solved(SudokuType::Standard, 3);
    // A fixed seed gives the same noise in every run.
    std::mt19937 random(25);
    // A copy, as setBlock changes the record while the loop runs.
    const std::vector<GameRecord::Block> blocks = noise.blocks();
    for (const GameRecord::Block& block : blocks) {
        Bytes bytes(block.data.size());
        std::ranges::generate(bytes, [&random] { return static_cast<std::uint8_t>(random()); });
        noise.setBlock(block.name, bytes);
    }
    GameRecord challenge = solved(SudokuType::Standard, 4);
    challenge.mode = SudokuGameMode::Challenge;
    // The order counts: the records are numbered from 1 as they are stored, and the log lines
    // below name these numbers. The first good one is number 6.
    store(SudokuType::Standard, cut);
    store(SudokuType::Standard, hollow.serialize());
    store(SudokuType::Standard, noise.serialize());
    store(SudokuType::Standard, solved(SudokuType::Killer, 4).serialize());
    store(SudokuType::Standard, challenge.serialize());
    storeSolved(SudokuType::Standard, 6);
    // Nothing under number 7.
    ASSERT_TRUE(DataBaseSupport::getInstance()->insertTableData(
        {"SudokuStandard_Record_Easy", "key", "8"}, "sudokudata", solved(SudokuType::Standard, 8).serialize()));
    openHistory();

    // Two records are left, 6 and 8, whose seconds equal their numbers. Refused ones and the gap
    // at 7 count neither in the total nor as a step.
    EXPECT_TRUE(showsRecord("2/2", 8));
    tapText("Next");
    EXPECT_TRUE(showsRecord("1/2", 6));
    tapText("Previous");
    EXPECT_TRUE(showsRecord("2/2", 8));
    EXPECT_THAT(logLines(), testing::IsSupersetOf({
                                "Refused record 1 of SudokuStandard_Record_Easy: it is damaged",
                                "Refused record 2 of SudokuStandard_Record_Easy: it is no solved game of the board",
                                "Refused record 3 of SudokuStandard_Record_Easy: it is no solved game of the board",
                                "Refused record 4 of SudokuStandard_Record_Easy: it is of another game",
                                "Refused record 5 of SudokuStandard_Record_Easy: it is of another game",
                            }));

    // A table of nothing but refused records has none to show.
    store(SudokuType::X, solved(SudokuType::Standard, 1).serialize());
    choose(SudokuType::X);
    EXPECT_TRUE(showsText("-- / --"));
    EXPECT_EQ(find<PreviewBoard>(), nullptr);
}

TEST_F(History, SharesTheBoardInEveryLanguage) {
    for (const Language language : ConfigStringMgr::getLanguageList()) {
        const std::string name = ConfigStringMgr::getLanguageKeyName(language);
        launch(language);
        // 754 seconds are 12 minutes and 34 seconds, a time with four different digits.
        storeSolved(SudokuType::Standard, 754);
        openHistory();
        saveScreenshot("history-" + name);
        tap(findAll<ListViewModern>().back());
        settle();
        saveScreenshot("history-" + name + "-list");
        tap(Vec2{600, 600});
        tapName("btn-share.png");
        EXPECT_NE(find<ShareLayerModern>(), nullptr);
        saveScreenshot("share-" + name);
        // Ends this game before the next language is launched.
        quit();
    }
}

TEST_F(History, TheSharePageDeliversItsCardAndTellsWhetherThatWorked) {
    struct Case {
        std::string button, call, success, failure;
    };
    openSharePage();
    const StringMgr& texts = *StringMgr::getInstance();
    for (const Case& way : {Case{"btn-save.png", "savePictureToAlbum", texts.getTextOfSaveToAlbumSuccessed(),
                                 texts.getTextOfSaveToAlbumFailed()},
                            Case{"btn-share-2.png", "sharePhoto Share", texts.getTextOfShareSuccessed(),
                                 texts.getTextOfShareCanceled()}}) {
        // The device refuses at first, so the message of failure has to appear before that of
        // success.
        device().working = false;
        tapName(way.button);
        // A second tap at once must not reach the device again, so the call is counted once.
        tapName(way.button);
        EXPECT_EQ(timesCalled(way.call), 1) << "the button rests for a second";
        EXPECT_TRUE(showsText(way.failure));
        EXPECT_FALSE(showsText(way.success));

        // Lets the button's rest pass; without it the next tap would be ignored as well.
        advance(1);
        device().working = true;
        tapName(way.button);
        EXPECT_TRUE(showsText(way.success));

        const Image card = Image::load(device().picture).value();
        EXPECT_EQ(Size(card.width(), card.height()), Size(1196, 1660));
        int darkPixels = 0;
        // Follows the diagonal across the card, 900 pixels from 200, 200 on, which crosses level
        // and upright lines alike. A card without its board would have too few dark pixels on the
        // way.
        for (int along = 200; along < 1100; ++along)
            darkPixels += card.at(along, along).b < 120 ? 1 : 0;
        EXPECT_GT(darkPixels, 20) << "the board's lines and digits";
    }
}

TEST_F(History, TheSharePageClosesOnALateTapBesideTheCardOrOnTheBackKey) {
    constexpr Vec2 Beside{20, 700};
    openSharePage();
    // The page has only just opened, so this tap must not close it yet, and half a second later
    // neither may a tap on the card itself. The check after both covers the two.
    tap(Beside);
    advance(0.5);
    tap(Vec2{375, 700});
    ASSERT_NE(find<ShareLayerModern>(), nullptr);
    tap(Beside);
    EXPECT_EQ(find<ShareLayerModern>(), nullptr);

    const auto technique = static_cast<SudokuSkillType>(5);
    ShareLayerModern::open(Image(), {});
    // In training the level carries the number of the technique, and the page shows its name. This
    // call follows another at once, yet a single step back below must leave no share page open.
    ShareLayerModern::open(Image(), {.mode = SudokuGameMode::Training, .level = static_cast<int>(technique)});
    EXPECT_TRUE(showsText(HintString::getInstance()->getSudokuSkillName(technique)));
    tap(findByName("btn-save.png"));
    EXPECT_EQ(timesCalled("savePictureToAlbum"), 0) << "it has no picture";
    back();
    EXPECT_EQ(find<ShareLayerModern>(), nullptr);
    // The back key closes the share page alone and leaves the history beneath it open.
    EXPECT_NE(page<HistoryLayerModern>(), nullptr);
}

} // namespace
} // namespace tilvaro

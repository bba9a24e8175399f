/*
 * Exercises the SQLite storage on real files: creating tables, reading and writing by key or by
 * column, and coping with files that are locked, damaged, foreign or cut short. The tests write
 * through DataBaseSupport and then relaunch to see what a fresh start finds, or open a second
 * connection beside the first. Where messages matter, a log sink collects them in a local variable
 * and is cleared before that variable goes away. A write that cannot be done must return false,
 * and a value that cannot be read must come back empty.
 */
#include "Core/SaveCoreData.h"
#include "Core/Settings/ConfigData.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Tests/Support/Core/Installation.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>

namespace tilvaro {
namespace {

using testing::ElementsAre;

class DataBase : public testing::Test, protected test::Installation {
protected:
    // Asks for the instance at each call, since a relaunch may replace it; a reference kept across
    // one could dangle.
    static DataBaseSupport& database() { return *DataBaseSupport::getInstance(); }
};

TEST_F(DataBase, AFirstLaunchCreatesEveryTable) {
    SudokuRecordDB::getInstance();
    EXPECT_EQ(databasePath().filename(), "sudoku_collection_game.db");

    // A second, read-only connection sees what has really reached the file.
    const DataBaseSupport file(databasePath(), true);
    for (const char* table : {"Config", "Data_table", "SudokuStandard_Record_Easy", "Sudoku8_Record_Expert"}) {
        EXPECT_TRUE(file.isTableExisted(table)) << table;
    }
    // sqlite_master has a row for each table and another for each index. Config, Data_table and 76
    // record tables make 78, and with one index apiece 156. A new table changes this count.
    constexpr int TableAndItsIndex = 2;
    EXPECT_EQ(file.getTableRowCount("sqlite_master"), (2 + 76) * TableAndItsIndex);
}

TEST_F(DataBase, KeysAndValuesAreNeverTakenForSql) {
    const std::string hostile = "'); DROP TABLE Config; --\"";
    ASSERT_TRUE(database().setKeyValue(hostile, "first"));
    // The second write to the same key replaces the first, so the table still has one row at the
    // end.
    ASSERT_TRUE(database().setKeyValue(hostile, hostile));
    EXPECT_EQ(database().getKeyValue(hostile), hostile);
    EXPECT_EQ(database().getKeyValue("' OR '1' = '1"), "");

    // Put between square brackets, this table name would close them early and turn the statement
    // into a delete whose condition holds for every row. It must be refused, and the row counted
    // below must survive.
    EXPECT_FALSE(database().deleteTableData({"Config] WHERE 1 OR [key", "key", "none"}));
    EXPECT_EQ(database().getTableRowCount("Config"), 1);
}

TEST_F(DataBase, ReadsAndWritesOneColumnOfARow) {
    ASSERT_TRUE(database().executeSql("CREATE TABLE Pets (name TEXT, age INTEGER, note TEXT, photo BLOB)"));
    const DataBaseSupport::Row rex{"Pets", "name", "Rex"};
    // There is no row for Rex yet, so nothing comes back. The first save below creates the row and
    // the later ones fill other columns of it, which is why the count stays 1.
    EXPECT_FALSE(database().readTableInt(rex, "age"));

    ASSERT_TRUE(database().saveTableInt(rex, "age", -3));
    ASSERT_TRUE(database().saveTableString(rex, "note", "good"));
    ASSERT_TRUE(database().saveTableData(rex, "photo", Bytes{0, 255}));
    EXPECT_EQ(database().getTableRowCount("Pets"), 1);
    EXPECT_EQ(database().readTableInt(rex, "age"), -3);
    EXPECT_EQ(database().readTableString(rex, "note"), "good");
    EXPECT_EQ(database().readTableData(rex, "photo"), (Bytes{0, 255}));

    // A column the table lacks makes both reading and saving fail; it is not added.
    EXPECT_FALSE(database().readTableString(rex, "colour"));
    EXPECT_FALSE(database().saveTableInt(rex, "colour", 1));
    ASSERT_TRUE(database().deleteTableData(rex));
    EXPECT_FALSE(database().isKeyValueExisted(rex));
}

TEST_F(DataBase, AnEmptyBlobIsNotAMissingOne) {
    EXPECT_FALSE(database().readData("game"));
    ASSERT_TRUE(database().saveData("game", {}));
    // SQLite hands out a null pointer for a blob of length zero, so the pointer alone cannot tell
    // an empty value from an absent one.
    EXPECT_EQ(database().readData("game"), Bytes());
}

TEST_F(DataBase, AFailedUpdateIsReportedAndLeavesTheConnectionOpen) {
    ASSERT_TRUE(database().saveData("game", Bytes{1}));
    {
        // The lock lasts until the end of this block. The writes after it must work on the same
        // connection, without a relaunch.
        const auto lock = lockDatabase();
        EXPECT_FALSE(database().saveData("game", Bytes{2}));
        EXPECT_FALSE(database().setKeyValue("key", "value"));
    }
    EXPECT_EQ(database().readData("game"), Bytes{1});
    EXPECT_TRUE(database().setKeyValue("key", "value"));
}

TEST_F(DataBase, AFailedCommitDoesNotSwallowLaterWrites) {
    ASSERT_TRUE(database().beginTranction());
    ASSERT_TRUE(database().setKeyValue("early", "1"));
    {
        DataBaseSupport reader(databasePath(), true);
        // BEGIN alone takes no lock in SQLite; the SELECT does. While this reader holds it, the
        // commit cannot get the file to itself and fails.
        ASSERT_TRUE(reader.executeSql("BEGIN") && reader.executeSql("SELECT * FROM Config"));
        EXPECT_FALSE(database().endTranction());
    }
    // If the failed commit left its transaction open, this write would join it and be lost at the
    // relaunch. So the transaction has to be rolled back, which is why "early" is gone and "late"
    // is kept.
    ASSERT_TRUE(database().setKeyValue("late", "1"));
    relaunch();
    EXPECT_TRUE(database().isConfigRecordExisted("late"));
    EXPECT_FALSE(database().isConfigRecordExisted("early"));
}

TEST_F(DataBase, AFileThatIsNoDatabaseIsLoggedAndLeftAlone) {
    const Bytes foreign(5000, 'x');
    // The file must be in place before the first use of the database, so that opening finds it
    // instead of creating one.
    ASSERT_TRUE(engine::files::write(databasePath(), foreign));
    std::string log;
    engine::setLogSink([&log](std::string_view line) { log += line; });

    SudokuRecordDB::getInstance()->saveSudokuRecordData(SudokuType::X, SudokuDifficulty::Easy, Bytes{1});
    EXPECT_FALSE(SudokuRecordDB::getInstance()->saveDataToDisk());
    EXPECT_FALSE(database().setKeyValue("key", "value"));
    EXPECT_EQ(database().getKeyValue("key"), "");
    engine::setLogSink({});

    EXPECT_THAT(log, testing::HasSubstr("file is not a database"));
    // Byte for byte the same: a file of another kind must not be overwritten or replaced.
    EXPECT_EQ(engine::files::read(databasePath()), foreign);
}

TEST_F(DataBase, ADamagedPageStopsTheSavingWhichIsSaidOnceAndAgainWhenItWorks) {
    SettingMgr::getInstance()->setHighlightArea(false);
    ASSERT_TRUE(saveCoreData());
    // The root page is where SQLite starts reading the table, so destroying it makes Config
    // unusable while the schema can still be read.
    const int page = database().readTableInt({"sqlite_master", "name", "Config"}, "rootpage").value();
    relaunch();
    const Bytes file = engine::files::read(databasePath());
    // The file header stores the page size in two bytes, high byte first: 16 and 0 give 16 * 256 =
    // 4096. Pages count from 1, so page 2 would start at byte 4096.
    const int pageSize = file.at(16) << 8 | file.at(17);
    const auto at = std::ptrdiff_t{page - 1} * pageSize;
    // In place, as a failing disk leaves it, or a mend.
    const auto overwrite = [&](const Bytes& bytes) {
        // Opening for both reading and writing keeps the rest of the file; writing alone would
        // truncate it.
        std::fstream stream(databasePath(), std::ios::in | std::ios::out | std::ios::binary);
        stream.seekp(at);
        stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    };
    overwrite(Bytes(pageSize, 0xFF));

    std::vector<std::string> log;
    engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
    EXPECT_FALSE(database().setKeyValue("sound_enable", "0"));
    // One that has nothing to write tells nothing of the file.
    EXPECT_TRUE(saveCoreData());
    // The value flips each round so that every save has something to write; an unchanged setting
    // would let saveCoreData succeed without touching the file. For all these failures the log may
    // hold just one line.
    for (const bool on : {true, false, true}) {
        SettingMgr::getInstance()->setHighlightArea(on);
        EXPECT_FALSE(saveCoreData());
        EXPECT_FALSE(database().setKeyValue("sound_enable", "0"));
    }
    EXPECT_THAT(log, ElementsAre("Saving has stopped: the database " + databasePath().string() +
                                 " is damaged (database disk image is malformed). Until the file is mended, the game "
                                 "plays on without saving; a save after that says so here"));

    log.clear();
    overwrite(Bytes(file.begin() + at, file.begin() + at + pageSize));
    // The setting that could not be saved is still waiting and is written now, as the relaunch
    // below proves. The second save also succeeds but must not repeat the message.
    EXPECT_TRUE(saveCoreData());
    EXPECT_TRUE(saveCoreData());
    engine::setLogSink({});
    EXPECT_THAT(log, ElementsAre("Saving works again: " + databasePath().string() + " took the whole save"));
    relaunch();
    EXPECT_TRUE(SettingMgr::getInstance()->isHighlightArea());
}

TEST_F(DataBase, AValueTooLongToReadIsRefusedByNameAndSparesTheOthers) {
    constexpr int Room = 1024; // for the key and the row's header
    // A value just under the bound has to fit together with its key and row header, while one byte
    // over the bound is refused on saving.
    ASSERT_TRUE(database().saveData("game", Bytes(DataBaseSupport::MaxValueSize - Room, 1)));
    EXPECT_FALSE(database().saveData("game", Bytes(DataBaseSupport::MaxValueSize + 1, 1)));
    // 257 characters are fine for the table but one too many for a setting, so this is stored here
    // and refused only when ConfigData reads it. The setting after it must still be read.
    ASSERT_TRUE(database().setKeyValue("theme_mode", std::string(ConfigData::MaxLength + 1, '1')));
    ASSERT_TRUE(database().setKeyValue("theme_type", "5"));
    relaunch();
    // Another program need not keep to the bound.
    sqlite3* other = nullptr;
    // Writes through plain SQLite, past the size check of saveData. The blob is one byte over the
    // bound of 2097152; the text is 1100000 bytes in hexadecimal, which makes 2200000 letters.
    sqlite3_open(databasePath().c_str(), &other);
    ASSERT_EQ(
        sqlite3_exec(other, "INSERT INTO Data_table VALUES ('bomb', zeroblob(2097153))", nullptr, nullptr, nullptr),
        SQLITE_OK);
    // A text, which SQLite measures in characters, and only once it has read it.
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO Config VALUES ('letters', replace(hex(zeroblob(1100000)), '0', 'a'))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    std::vector<std::string> log;
    engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });

    EXPECT_EQ(database().readData("game").value().size(), DataBaseSupport::MaxValueSize - Room);
    EXPECT_FALSE(database().readData("bomb"));
    EXPECT_EQ(database().getKeyValue("letters"), "");
    EXPECT_EQ(ConfigData("theme_mode").getCurData(), "");
    EXPECT_EQ(ConfigData("theme_type").getCurData(), "5");
    engine::setLogSink({});
    EXPECT_THAT(log, testing::ElementsAre("Refused bomb of Data_table: 2097153 bytes, more than 2097152",
                                          "Refused letters of Config: 2200000 bytes, more than 2097152",
                                          "Refused the setting theme_mode: 257 bytes, more than 256"));
}

TEST_F(DataBase, AJournalThatEmptiesTheDatabaseIsLoggedForWhatItTookAway) {
    // The percent sign, the hash and the question mark have a meaning in a URI, so a path passed
    // to SQLite in that form would go wrong here unless they are escaped.
    const std::filesystem::path folder = databasePath().parent_path() / "100% #1?";
    std::filesystem::create_directory(folder);
    engine::files::setWritableDirectory(folder);
    std::filesystem::path journalPath = folder / DataBaseSupport::FileName;
    journalPath += "-journal";
    // This local name hides the fixture's database() in the rest of the test, hence the direct
    // calls to DataBaseSupport::getInstance().
    const std::filesystem::path database = folder / DataBaseSupport::FileName;

    // A stale journal of a database that had no page yet, as a transaction on a new file leaves it when cut short.
    const auto staleJournal = [&] {
        ASSERT_TRUE(DataBaseSupport::getInstance()->setKeyValue("app_running_times", "7"));
        relaunch();
        // The bytes not filled in below stay zero, among them the size the database had before the
        // transaction. Rolling back to that size leaves an empty file.
        Bytes journal(512);
        std::ranges::copy(Bytes{0xD9, 0xD5, 0x05, 0xF9, 0x20, 0xA1, 0x63, 0xD7}, journal.begin());
        std::ranges::copy(Bytes{0, 0, 2, 0, 0, 0, 16, 0}, journal.begin() + 20); // sectors of 512, pages of 4096 bytes
        ASSERT_TRUE(engine::files::write(journalPath, journal));
    };
    // The first save of a first launch, cut short once it has written its rows and before its journal went.
    const auto firstLaunchCutShort = [&] {
        DataBaseSupport::getInstance();
        relaunch();
        sqlite3* launch = nullptr;
        sqlite3_open(database.c_str(), &launch);
        ASSERT_EQ(sqlite3_exec(launch,
                               "BEGIN; INSERT INTO Config VALUES ('app_running_times', '1'), ('theme_type', '5');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Forces the changed pages into the file while the transaction is still open, so that the
        // database and its journal exist side by side.
        ASSERT_EQ(sqlite3_db_cacheflush(launch), SQLITE_OK);
        // Both files are copied before the ROLLBACK, which undoes the rows and removes the
        // journal. Writing the copies back after closing gives the state of a program that died in
        // mid-transaction.
        const Bytes written = engine::files::read(database);
        const Bytes journal = engine::files::read(journalPath);
        sqlite3_exec(launch, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(launch);
        ASSERT_TRUE(engine::files::write(database, written));
        ASSERT_TRUE(engine::files::write(journalPath, journal));
    };

    struct Case {
        std::function<void()> make;
        int rowsBefore;
        std::string says;
    };
    for (const auto& [make, rowsBefore, says] : std::initializer_list<Case>{
             {staleJournal, 1, "held data and opens empty"},
             {firstLaunchCutShort, 2, "was the first launch's, which never finished; the file is as it was before it"},
         }) {
        SCOPED_TRACE(says);
        // Each case builds its own file. In the first round there is nothing to remove, which is
        // no error.
        std::filesystem::remove(database);
        make();
        std::vector<std::string> log;
        engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
        // This first access opens the database, and SQLite then plays back the journal, so the
        // value written before is gone. The log has to give the number of rows lost and the
        // reason.
        EXPECT_EQ(DataBaseSupport::getInstance()->getKeyValue("app_running_times"), "");
        engine::setLogSink({});
        EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr(std::to_string(rowsBefore) + " rows before, 0 after"),
                                              testing::HasSubstr(says)));
        relaunch();
    }
}

TEST_F(DataBase, AFileWhoseCreationWasCutShortIsCompleted) {
    // The file exists but has no bytes, so its mere presence must not be taken as proof that the
    // tables are there.
    ASSERT_TRUE(engine::files::write(databasePath(), {}));
    EXPECT_TRUE(database().setKeyValue("key", "value"));
    EXPECT_TRUE(database().saveData("key", Bytes{1}));
}

TEST_F(DataBase, ASecondDatabaseStartsAsACopyOfTheAsset) {
    const std::filesystem::path assets = databasePath().parent_path() / "assets";
    std::filesystem::create_directory(assets);
    // Builds the asset with the same class, directly at its path and before the search path points
    // to it.
    ASSERT_TRUE(DataBaseSupport(assets / "extra.db", false).setKeyValue("origin", "asset"));
    engine::files::setSearchPaths({assets});

    EXPECT_TRUE(DataBaseSupport::openDataBaseInstance("extra.db", false)->setKeyValue("changed", "yes"));
    // Opening again must not fetch the asset anew, or "changed" would be lost. The second argument
    // makes this connection read-only, so the last write fails.
    const auto copy = DataBaseSupport::openDataBaseInstance("extra.db", true);
    EXPECT_EQ(copy->getKeyValue("origin"), "asset");
    EXPECT_EQ(copy->getKeyValue("changed"), "yes");
    EXPECT_FALSE(copy->setKeyValue("changed", "again"));
}

} // namespace
} // namespace tilvaro

// A save is cut short at each of its changes to the files, by a failure or by the end of the program, as SQLite's own
// tests do it. Every time, the file must hold the state before the save or after it, and a relaunch show that.

#include "App/AppDelegate.h"
#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Storage/SudokuRunningDataMgr.h"
#include "ModernUI/Pages/ResultLayerModern.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Game/ClassicHarness.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <list>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace tilvaro {
namespace {

using namespace engine;

/// SQLite's access to files, through the system's own, with a count of each change it makes to a file: a write, a
/// truncation, a sync or a deletion. It can fail the change of a given number, and calls a watcher before each.
class FaultyFiles {
public:
    FaultyFiles() {
        _system = sqlite3_vfs_find(nullptr);
        _vfs = *_system;
        _vfs.zName = "faulty";
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _system->szOsFile;
        _vfs.xOpen = &open;
        _vfs.xDelete = &remove;
        sqlite3_vfs_register(&_vfs, 1);
    }
    ~FaultyFiles() {
        sqlite3_vfs_unregister(&_vfs);
        _failing = 0;
        _watcher = {};
    }
    FaultyFiles(const FaultyFiles&) = delete;
    FaultyFiles& operator=(const FaultyFiles&) = delete;

    /// Counts the changes from 0 again, and fails the one of that number; 0 fails none.
    static void failAt(int number) {
        _changes = 0;
        _failing = number;
    }
    static int changes() { return _changes; }
    static bool hasFailed() { return _failing > 0 && _changes >= _failing; }
    static void watch(std::function<void()> watcher) { _watcher = std::move(watcher); }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* system;
    };

    static sqlite3_file* systemOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->system; }

    /// SQLITE_OK, or the failure to report in place of the change.
    static int change(int failure) {
        if (_watcher)
            _watcher();
        return ++_changes == _failing ? failure : SQLITE_OK;
    }

    static int open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapper = reinterpret_cast<File*>(file);
        wrapper->system = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        const int result = _system->xOpen(_system, name, wrapper->system, flags, outFlags);
        wrapper->base.pMethods = wrapper->system->pMethods != nullptr ? &Methods : nullptr;
        return result;
    }

    static int remove(sqlite3_vfs* /*vfs*/, const char* name, int syncDirectory) {
        const int result = change(SQLITE_IOERR_DELETE);
        return result != SQLITE_OK ? result : _system->xDelete(_system, name, syncDirectory);
    }

    static int close(sqlite3_file* file) { return systemOf(file)->pMethods->xClose(systemOf(file)); }
    static int read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
        return systemOf(file)->pMethods->xRead(systemOf(file), data, amount, offset);
    }
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        const int result = change(offset % 2 == 0 ? SQLITE_FULL : SQLITE_IOERR_WRITE);
        return result != SQLITE_OK ? result : systemOf(file)->pMethods->xWrite(systemOf(file), data, amount, offset);
    }
    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        const int result = change(SQLITE_IOERR_TRUNCATE);
        return result != SQLITE_OK ? result : systemOf(file)->pMethods->xTruncate(systemOf(file), size);
    }
    static int sync(sqlite3_file* file, int flags) {
        const int result = change(SQLITE_IOERR_FSYNC);
        return result != SQLITE_OK ? result : systemOf(file)->pMethods->xSync(systemOf(file), flags);
    }
    static int fileSize(sqlite3_file* file, sqlite3_int64* size) {
        return systemOf(file)->pMethods->xFileSize(systemOf(file), size);
    }
    static int lock(sqlite3_file* file, int level) { return systemOf(file)->pMethods->xLock(systemOf(file), level); }
    static int unlock(sqlite3_file* file, int level) {
        return systemOf(file)->pMethods->xUnlock(systemOf(file), level);
    }
    static int checkReservedLock(sqlite3_file* file, int* reserved) {
        return systemOf(file)->pMethods->xCheckReservedLock(systemOf(file), reserved);
    }
    static int fileControl(sqlite3_file* file, int operation, void* argument) {
        return systemOf(file)->pMethods->xFileControl(systemOf(file), operation, argument);
    }
    static int sectorSize(sqlite3_file* file) { return systemOf(file)->pMethods->xSectorSize(systemOf(file)); }
    static int deviceCharacteristics(sqlite3_file* file) {
        return systemOf(file)->pMethods->xDeviceCharacteristics(systemOf(file));
    }

    // Version 1 has neither shared memory nor memory mapping, which a journal in its own file does without.
    static constexpr sqlite3_io_methods Methods{1,
                                                &close,
                                                &read,
                                                &write,
                                                &truncate,
                                                &sync,
                                                &fileSize,
                                                &lock,
                                                &unlock,
                                                &checkReservedLock,
                                                &fileControl,
                                                &sectorSize,
                                                &deviceCharacteristics};

    sqlite3_vfs _vfs{};
    static inline sqlite3_vfs* _system = nullptr;
    static inline int _changes = 0;
    static inline int _failing = 0;
    static inline std::function<void()> _watcher;
};

/// The database file and its journal, as the disk holds them at one moment.
class Snapshot {
public:
    explicit Snapshot(const fs::path& database) {
        const fs::path folder = _folder.path();
        for (const std::string suffix : {"", "-journal"}) {
            std::error_code missing;
            fs::copy_file(fs::path(database) += suffix, fs::path(folder / database.filename()) += suffix, missing);
        }
    }

    /// Every row of every table, once SQLite has rolled back the journal, as a relaunch would.
    std::string content() const {
        sqlite3* connection = nullptr;
        const fs::path file = _folder.path() / DataBaseSupport::FileName;
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, "unix");
        std::string dump;
        sqlite3_stmt* tables = nullptr;
        sqlite3_prepare_v2(connection, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &tables,
                           nullptr);
        while (sqlite3_step(tables) == SQLITE_ROW) {
            const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
            dump += "[" + table + "]\n";
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(connection, ("SELECT * FROM [" + table + "] ORDER BY 1").c_str(), -1, &rows, nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(rows); ++column) {
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows, column));
                    dump.append(bytes ? bytes : "NULL", bytes ? sqlite3_column_bytes(rows, column) : 4) += '|';
                }
                dump += '\n';
            }
            sqlite3_finalize(rows);
        }
        const int result = sqlite3_finalize(tables);
        sqlite3_close_v2(connection);
        return result == SQLITE_OK ? dump : std::string("unreadable: ") + sqlite3_errstr(result);
    }

    /// Puts the files back in place of the database's.
    void restore(const fs::path& database) const {
        for (const std::string suffix : {"", "-journal"}) {
            const fs::path copy = fs::path(_folder.path() / database.filename()) += suffix;
            fs::remove(fs::path(database) += suffix);
            if (fs::exists(copy))
                fs::copy_file(copy, fs::path(database) += suffix);
        }
    }

private:
    engine::test::TemporaryDirectory _folder;
};

// The files outlive the program, which closes its database through them.
class InterruptedSave : public testing::Test, private FaultyFiles, protected test::ClassicHarness {
protected:
    fs::path database() const { return installation.databasePath(); }

    /// The disk as it is before each change that `run` makes to it, as a kill there would leave it, and after them.
    std::list<Snapshot> eachMomentOf(const std::function<void()>& run) {
        std::list<Snapshot> moments;
        FaultyFiles::watch([&moments, this] { moments.emplace_back(database()); });
        run();
        FaultyFiles::watch({});
        moments.emplace_back(database());
        return moments;
    }

    /// Fails the save at each of its changes in turn, until it gets through, and takes the disk as it was before each
    /// change of the save that did. Every one of these states must be `before` or the state after the save.
    void interruptEachChange(const std::string& before, const std::function<void()>& firstSave) {
        std::vector<std::string> failed;
        std::list<Snapshot> killed;
        for (int number = 1; !HasFailure(); ++number) {
            killed.clear();
            FaultyFiles::watch([&killed, this] { killed.emplace_back(database()); });
            FaultyFiles::failAt(number);
            number == 1 ? firstSave() : AppDelegate::saveRunTime();
            FaultyFiles::watch({});
            if (!FaultyFiles::hasFailed())
                break;
            failed.push_back(Snapshot(database()).content());
        }
        FaultyFiles::failAt(0);

        const std::string after = Snapshot(database()).content();
        const auto verdict = [&](const std::string& content) -> std::string {
            return content == before ? "before" : content == after ? "after" : "a mix";
        };
        const auto beforeOrAfter = testing::AnyOf("before", "after");
        EXPECT_NE(after, before);
        EXPECT_GT(killed.size(), 5U) << "the save makes too few changes to be a real one";
        for (size_t i = 0; i < failed.size(); ++i)
            EXPECT_THAT(verdict(failed[i]), beforeOrAfter) << "after failing change " << i + 1;
        size_t change = 0;
        for (const Snapshot& moment : killed)
            EXPECT_THAT(verdict(moment.content()), beforeOrAfter) << "killed before change " << ++change;
    }

    static int recordedGames() {
        return SudokuRecordDB::getInstance()->getSudokuRecordCount(SudokuType::Standard, SudokuDifficulty::Easy);
    }

    /// Solves the easy standard game on show while each change of the save that records it is cut in turn, and
    /// launches again after that save and before it. `expectSolved` is told how many games should be on record, 1 or
    /// 0; before the save, the nearly solved game is on show again.
    void interruptTheSolve(const std::function<void()>& waitForResult, const std::function<void()>& waitForTheGame,
                           const std::function<void(int solved)>& expectSolved) {
        solve(1);
        const std::vector<CellState> nearlySolved = board().getCellStates();
        AppDelegate::saveRunTime();
        const Snapshot before(database());

        interruptEachChange(before.content(), [&] {
            solve();
            waitForResult();
        });

        kill();
        launch();
        expectSolved(1);

        kill();
        before.restore(database());
        launch();
        waitForTheGame();
        EXPECT_EQ(board().getCellStates(), nearlySolved);
        expectSolved(0);
    }
};

TEST_F(InterruptedSave, APauseSaveIsWholeOrNotAtAll) {
    launch();
    startGame(SudokuType::Killer);
    solve(20);
    const std::vector<CellState> killerGame = board().getCellStates();
    AppDelegate::saveRunTime();
    const Snapshot before(database());

    // The killer game goes to its slot, and a new game of X is the one to continue.
    leaveGame();
    startGame(SudokuType::X);
    solve(30);
    const std::vector<CellState> xGame = board().getCellStates();
    interruptEachChange(before.content(), [] { AppDelegate::saveRunTime(); });

    kill();
    launch();
    waitForGame();
    EXPECT_EQ(board().getCellStates(), xGame);
    EXPECT_EQ(
        GameRecord::parse(SudokuRunningDataMgr::getInstance()->getSudokuRunningData(SudokuType::Killer)).value().tag,
        RecordTag::Save);

    kill();
    before.restore(database());
    launch();
    waitForGame();
    EXPECT_EQ(board().getCellStates(), killerGame);
}

TEST_F(InterruptedSave, TheSaveAfterASolvedGameIsWholeOrNotAtAll) {
    launch();
    startGame();
    interruptTheSolve([this] { waitFor<ResultLayerModern>(); }, [this] { waitForGame(); },
                      [this](int solved) {
                          EXPECT_EQ(recordedGames(), solved);
                          if (solved == 0)
                              return;
                          EXPECT_TRUE(page<SudokuMainMenu>()) << "a solved game came back";
                          EXPECT_EQ(SudokuRunningDataMgr::getInstance()->getRunningRecord(SudokuType::Standard)->tag,
                                    RecordTag::Result);
                      });
}

// The classic look keeps its count of solves beside the record.
TEST_F(InterruptedSave, TheSaveAfterAClassicSolveIsWholeOrNotAtAll) {
    launchClassic();
    startClassicGame();
    interruptTheSolve(
        [this] { require(runUntil([] { return classicPage<ResultLayer>() != nullptr; }), "waiting for the result"); },
        [this] { waitForClassicGame(); },
        [this](int solved) {
            EXPECT_EQ(recordedGames(), solved);
            EXPECT_EQ(root().getSolveCount(), solved);
            if (solved == 1) {
                EXPECT_EQ(root().getCurPage(), root().getMainMenu()) << "a solved game came back";
            }
        });
}

TEST_F(InterruptedSave, AFirstLaunchIsCountedOnlyWithWhatAFirstLaunchSets) {
    const std::list<Snapshot> killed = eachMomentOf([this] {
        launch();
        kill();
    });

    // The rows of Config as the dump lists them: key, value.
    const auto settingsIn = [](const std::string& content) {
        std::map<std::string, std::string> settings;
        std::istringstream lines(content.substr(content.find("[Config]")));
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line) && !line.starts_with("[")) {
            const std::size_t bar = line.find('|');
            settings[line.substr(0, bar)] = line.substr(bar + 1, line.size() - bar - 2);
        }
        return settings;
    };
    const std::map<std::string, std::string> firstLaunch{
        {"theme_type", "5"}, {"highlight_notes", "0"}, {"keyboard_type", "1"}, {"app_running_times", "1"}};
    int counted = 0;
    int change = 0;
    int firstLaunchesCutShort = 0;
    for (const Snapshot& moment : killed) {
        ++change;
        // What the next launch says of the journal that it rolls back: the file never held more than this launch.
        const engine::test::TemporaryDirectory next;
        moment.restore(next.path() / DataBaseSupport::FileName);
        const std::size_t logged = logLines().size();
        DataBaseSupport(next.path() / DataBaseSupport::FileName, false);
        const std::vector<std::string> log = logLines();
        const std::vector<std::string> said(log.begin() + static_cast<std::ptrdiff_t>(logged), log.end());
        EXPECT_THAT(said, testing::Not(testing::Contains(testing::HasSubstr("held data"))))
            << "killed before change " << change;
        firstLaunchesCutShort += static_cast<int>(std::ranges::count_if(
            said, [](const std::string& line) { return line.find("was the first launch's") != std::string::npos; }));

        const std::string content = moment.content();
        if (content.find("[Config]") == std::string::npos)
            continue;
        const std::map<std::string, std::string> settings = settingsIn(content);
        if (!settings.contains("app_running_times"))
            continue;
        ++counted;
        for (const auto& [key, value] : firstLaunch)
            EXPECT_EQ(settings.contains(key) ? settings.at(key) : "none", value)
                << key << ", killed before change " << change;
    }
    EXPECT_GT(killed.size(), 20U);
    EXPECT_GT(counted, 0);
    EXPECT_GT(firstLaunchesCutShort, 0);

    launch();
    EXPECT_FALSE(SettingMgr::getInstance()->isHighlightNotes());
    EXPECT_EQ(PlatformSupport::getInstance()->getRunningTimes(), 2);
}

} // namespace
} // namespace tilvaro

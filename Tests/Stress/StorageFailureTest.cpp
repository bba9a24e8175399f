/*
 * Checks that stored games survive when files cannot be written and when the program is killed in
 * the middle of a save. The fixture stores two games and quits, and each test then brings its
 * trouble and compares what a later launch shows with what was stored. Two tests run the game
 * inside the test process, under a guard object that brings the trouble and takes it away again.
 * The other two start the real program as a child on the same data directory, where a signal can
 * end it without ending the test.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/SudokuRunningDataMgr.h"
#include "Engine/Base/Random.h"
#include "ModernUI/Pages/ResultLayerModern.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Stress/Amount.h"
#include "Tests/Support/Game/GameHarness.h"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <poll.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace fs = std::filesystem;

namespace tilvaro {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// While it lives, no file can be written.
class FullDisk {
public:
    explicit FullDisk(const fs::path& /*directory*/) {
        // By default this signal ends a process that writes past its limit. Ignored, it lets the
        // write fail with an error that the caller can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops to 0. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

/// While it lives, the directory and its files are read-only, even for root.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(fs::path directory) : _directory(std::move(directory)) { allowWriting(false); }
    ~ReadOnlyDirectory() { allowWriting(true); }

private:
    void allowWriting(bool allow) const {
        const auto change = allow ? fs::perm_options::add : fs::perm_options::remove;
        std::error_code ignored;
        for (const fs::path& file : fs::directory_iterator(_directory, ignored))
            fs::permissions(file, fs::perms::owner_write, change, ignored);
        // Without write permission on the directory, no file can be created or deleted in it,
        // which rules out a new journal too.
        fs::permissions(_directory, fs::perms::owner_write, change, ignored);

        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
        syscall(SYS_capget, &header, rights.data());
        // Root passes over file permissions through CAP_DAC_OVERRIDE, so that bit leaves the
        // effective set. It stays in the permitted set, from which the destructor's call takes it
        // back.
        rights[0].effective = rights[0].permitted & (allow ? ~0U : ~CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &header, rights.data());
    }

    fs::path _directory;
};

/// A player with a killer game put aside and a standard game in progress, both stored.
class StorageFailure : public testing::Test, protected test::GameHarness {
protected:
    void SetUp() override {
        launch();
        startGame(SudokuType::Killer);
        solve(10);
        leaveGame();
        // Read after leaveGame(), which puts the killer game into its slot.
        _putAside = slot();
        startGame();
        solve(10);
        _inProgress = board().getCellStates();
        // Nothing is running when a test body begins, so each can launch under its own conditions.
        quit();
    }

    static Bytes slot() { return SudokuRunningDataMgr::getInstance()->getSudokuRunningData(SudokuType::Killer); }

    // Leaves the game running with the standard game on show; the caller has to quit or kill it
    // before the next launch.
    void expectBothGamesAtLaunch() {
        launch();
        waitForGame();
        EXPECT_EQ(board().getCellStates(), _inProgress);
        EXPECT_EQ(slot(), _putAside);
    }

    template <class Trouble>
    void playOnDespite() {
        {
            // The trouble lasts for this block only and covers launch, solve and quit. The solve
            // therefore cannot be stored, and the launch after the block must show the unsolved
            // game again.
            const Trouble trouble(files::writableDirectory());
            expectBothGamesAtLaunch();
            solve();
            waitFor<ResultLayerModern>();
            quit();
        }
        // Shows that the trouble really reached the database; otherwise the test would pass
        // without having tried anything.
        EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("Database")));
        expectBothGamesAtLaunch();
    }

private:
    Bytes _putAside;
    std::vector<CellState> _inProgress;
};

TEST_F(StorageFailure, WithAFullDiskTheGamePlaysOnAndKeepsWhatWasStored) {
    playOnDespite<FullDisk>();
}

TEST_F(StorageFailure, WithAReadOnlyDirectoryTheGamePlaysOnAndKeepsWhatWasStored) {
    playOnDespite<ReadOnlyDirectory>();
}

/// The real program, without a display, on the test's data directory.
class Process {
public:
    explicit Process(const fs::path& data) {
        // The link makes the test's data appear as the folder "tilvaro" in the data home that the
        // child is given.
        fs::create_directory_symlink(data, _home.path() / "tilvaro");
        setenv("XDG_DATA_HOME", _home.path().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LANGUAGE", "en", 1);
        // The program is expected beside the test's own executable.
        std::string program = fs::read_symlink("/proc/self/exe").replace_filename("tilvaro");
        const std::array<char*, 2> arguments{program.data(), nullptr};
        // As a shell starts it, not with the signals that this test ignores.
        posix_spawnattr_t attributes{};
        posix_spawnattr_init(&attributes);
        sigset_t defaults{};
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGXFSZ);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // The set of signals takes effect only with this flag. An ignored signal would otherwise
        // stay ignored in the child.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        const int started = posix_spawn(&_id, program.c_str(), nullptr, &attributes, arguments.data(), environ);
        posix_spawnattr_destroy(&attributes);
        if (started != 0)
            throw std::runtime_error("cannot start " + program);
    }

    /// Asks the program to end, and gives its status once it has.
    int end() const {
        ::kill(_id, SIGTERM);
        int status = 0;
        waitpid(_id, &status, 0);
        return status;
    }

    /// Asks the program to end and kills it a moment after it has begun to write. False if it wrote nothing.
    bool killWhileSaving(std::chrono::microseconds delay) const {
        // The watch is set before the signal is sent, so that a file created at once is not
        // missed.
        pollfd watch{inotify_init(), POLLIN, 0};
        inotify_add_watch(watch.fd, (_home.path() / "tilvaro").c_str(), IN_CREATE);
        ::kill(_id, SIGTERM);
        bool saving = false;
        bool ended = false;
        while (!saving && !ended) {
            // A new file in the directory, such as SQLite's journal, marks the start of a save.
            // The child is reaped here only if none has appeared, so the kill below still has its
            // process.
            saving = poll(&watch, 1, 50) > 0;
            ended = !saving && waitpid(_id, nullptr, WNOHANG) != 0;
        }
        if (saving) {
            std::this_thread::sleep_for(delay);
            ::kill(_id, SIGKILL);
            waitpid(_id, nullptr, 0);
        }
        close(watch.fd);
        return saving;
    }

private:
    engine::test::TemporaryDirectory _home;
    pid_t _id = 0;
};

std::string integrityOf(const fs::path& database) {
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    std::string verdict;
    // A sound database yields the single row "ok". The statement's scope ends before the close,
    // which SQLite refuses while statements are open.
    if (Statement check(connection, "PRAGMA integrity_check"); check.nextRow())
        verdict = check.text();
    sqlite3_close(connection);
    return verdict;
}

TEST_F(StorageFailure, UnderALimitOnTheSizeOfFilesTheProgramGoesOnAsOnAFullDisk) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit none{0, before.rlim_max};
    // A child inherits the limit, so it is lowered just around the start and the test itself can
    // write again afterwards.
    setrlimit(RLIMIT_FSIZE, &none);
    const Process game(installation.databasePath().parent_path());
    setrlimit(RLIMIT_FSIZE, &before);
    std::this_thread::sleep_for(2s);
    const int status = game.end();
    // The child started with the default action for SIGXFSZ and was sent SIGTERM, so it has to
    // cope with both to end by itself.
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
}

TEST_F(StorageFailure, BeingKilledWhileSavingLeavesEveryGameWhole) {
    const fs::path database = installation.databasePath();
    std::chrono::milliseconds startUp = 1s;
    int cutShort = 0;
    // Only rounds in which a save was cut short count towards the number of kills.
    for (int kills = test::amount("TILVARO_KILLS", 3); kills > 0 && !HasFailure();) {
        const Process game(database.parent_path());
        std::this_thread::sleep_for(startUp);
        if (!game.killWhileSaving(std::chrono::microseconds(randomInt(0, 3000)))) {
            // It had not got as far as the game yet.
            ASSERT_LT(startUp *= 2, 60s) << "the program never saves";
            continue;
        }
        --kills;
        // A journal left behind means that the kill fell inside a transaction. This must be looked
        // up before integrityOf(), since opening the database can roll the journal back and delete
        // it.
        cutShort += fs::exists(fs::path(database) += "-journal") ? 1 : 0;
        EXPECT_EQ(integrityOf(database), "ok");
        expectBothGamesAtLaunch();
        // Ends the game launched inside the test, before the next child uses the same directory.
        kill();
    }
    std::cout << cutShort << " kills fell inside a transaction\n";
}

} // namespace
} // namespace tilvaro

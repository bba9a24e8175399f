// The data folder as an unlucky player or an attacker with write access could leave it: the game must start as usual,
// within the memory of a clean start, refuse the bad data by name and keep all that is sound.

#include "Core/ConfigStringMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Storage/SudokuRunningDataMgr.h"
#include "Generator/CollectionProgress.h"
#include "ModernUI/Pages/ResultLayerModern.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "ModernUI/Pages/SudokuThumbnailMgr.h"
#include "Tests/Support/Game/GameHarness.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <zlib.h>

#include <fstream>

namespace fs = std::filesystem;

namespace tilvaro {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

constexpr std::int64_t MiB = 1 << 20;

/// A field of /proc/self/status, in bytes.
std::int64_t statusOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stoll(line.substr(field.size() + 1)) * 1024;
    return 0;
}

/// How far the resident memory rises while `run` runs, above where it stood before.
std::int64_t peakGrowthOf(const std::function<void()>& run) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::int64_t before = statusOf("VmRSS:");
    run();
    return statusOf("VmHWM:") - before;
}

/// A zlib stream of `size` zero bytes, made a little at a time.
Bytes zlibOfZeros(std::size_t size) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    Bytes zeros(MiB);
    Bytes out;
    Bytes chunk(MiB);
    for (std::size_t left = size; left > 0 || stream.avail_in > 0;) {
        if (stream.avail_in == 0) {
            const std::size_t next = std::min<std::size_t>(left, zeros.size());
            stream.next_in = zeros.data();
            stream.avail_in = static_cast<uInt>(next);
            left -= next;
        }
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        out.insert(out.end(), chunk.begin(), chunk.end() - stream.avail_out);
    }
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = deflate(&stream, Z_FINISH);
        out.insert(out.end(), chunk.begin(), chunk.end() - stream.avail_out);
    }
    deflateEnd(&stream);
    return out;
}

/// A sound PNG of a side of `side` black and white pixels, which takes 4 bytes a pixel once decoded.
Bytes hugePng(std::uint32_t side) {
    const auto chunk = [](Bytes& png, std::string_view type, const Bytes& data) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<std::uint8_t>(data.size() >> shift));
        Bytes typed(type.begin(), type.end());
        typed.insert(typed.end(), data.begin(), data.end());
        const auto sum = static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size())));
        png.insert(png.end(), typed.begin(), typed.end());
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<std::uint8_t>(sum >> shift));
    };
    Bytes header;
    for (const std::uint32_t value : {side, side})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<std::uint8_t>(value >> shift));
    header.insert(header.end(), {1, 0, 0, 0, 0}); // one bit of grey
    // Each row is its filter byte and a bit for each pixel, all zero.
    const std::size_t rows = std::size_t{side} * (1 + (side + 7) / 8);

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlibOfZeros(rows));
    chunk(png, "IEND", {});
    return png;
}

class HostileData : public testing::Test, protected test::GameHarness {
protected:
    static std::vector<SudokuType> slotTypes() {
        std::vector<SudokuType> types = ConfigStringMgr::getFullGameList();
        types.insert(types.end(), {SudokuType::Sudoku17, SudokuType::Hardest, SudokuType::CollectionEasy,
                                   SudokuType::CollectionLockCandidates});
        return types;
    }

    static fs::path thumbnailOf(SudokuType type) {
        return files::writableDirectory() / (ConfigStringMgr::getSudokuID(type) + ".png");
    }

    /// Launches, and waits until every thumbnail is on hand.
    void startAndShowThumbnails() {
        launch();
        ASSERT_TRUE(page<SudokuMainMenu>()) << "the modern look, which shows the thumbnails";
        SudokuThumbnailMgr& thumbnails = *SudokuThumbnailMgr::getInstance();
        for (const SudokuType type : slotTypes())
            ASSERT_TRUE(runUntil([&] { return thumbnails.getSudokuThumbnailTexture(type) != nullptr; }))
                << ConfigStringMgr::getSudokuID(type);
    }

    void run(const std::string& sql, std::initializer_list<ByteView> blobs = {}) const {
        sqlite3* connection = nullptr;
        sqlite3_open(installation.databasePath().c_str(), &connection);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        int position = 0;
        for (const ByteView blob : blobs)
            sqlite3_bind_blob64(statement, ++position, blob.data(), blob.size(), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sql;
        sqlite3_finalize(statement);
        sqlite3_close(connection);
    }

    void putData(const std::string& key, ByteView data) const {
        run("INSERT OR REPLACE INTO Data_table (key, data) VALUES ('" + key + "', ?)", {data});
    }
};

TEST_F(HostileData, TheGameStartsAsUsualRefusesItByNameAndKeepsWhatIsSound) {
    // A player with a game put aside, a solved one and a setting of their own.
    launch();
    startGame(SudokuType::X);
    solve(30);
    leaveGame();
    startGame();
    solve();
    waitFor<ResultLayerModern>();
    SettingMgr::getInstance()->setHighlightArea(false);
    quit();
    startAndShowThumbnails();
    const Bytes putAside = SudokuRunningDataMgr::getInstance()->getSudokuRunningData(SudokuType::X);
    ASSERT_FALSE(putAside.empty());
    kill();

    const auto clock = std::chrono::steady_clock::now;
    auto started = clock();
    const std::int64_t clean = peakGrowthOf([this] { startAndShowThumbnails(); });
    const auto cleanTime = clock() - started;
    kill();

    // A zlib bomb in every other slot and under the running game, and a plain blob as that game.
    const std::string_view mark = "compressdata";
    Bytes bomb(mark.begin(), mark.end());
    std::ranges::copy(zlibOfZeros(250 * MiB), std::back_inserter(bomb));
    std::vector<std::string> bombed;
    for (const SudokuType type : slotTypes()) {
        if (type != SudokuType::X) {
            bombed.push_back(ConfigStringMgr::getKeyNameOfRunningGameData(type));
            putData(bombed.back(), bomb);
        }
    }
    run("INSERT OR REPLACE INTO Data_table (key, data) VALUES ('running_game_data', zeroblob(100 * 1024 * 1024))");
    run("INSERT OR REPLACE INTO Config (key, value) VALUES ('is_game_running', '1')");
    // Numbers that no choice and no progress stores.
    const std::map<std::string, std::string> junk{{"theme_type", "100000000000000000000000"},
                                                  {"sudoku_17_cur_level", "4611686018427387904"},
                                                  {"app_running_times", "0"}};
    for (const auto& [key, value] : junk)
        run("INSERT OR REPLACE INTO Config (key, value) VALUES ('" + key + "', '" + value + "')");
    // A solved game under a number that no counter can hold.
    run("INSERT INTO SudokuStandard_Record_Easy (key, sudokudata) SELECT '1073741824', sudokudata FROM "
        "SudokuStandard_Record_Easy WHERE key = '1'");
    // Pictures of 16000 x 16000 pixels, and sparse files of 2 GiB, under the thumbnails' names.
    const Bytes huge = hugePng(16000);
    for (const SudokuType type : slotTypes()) {
        if (static_cast<int>(type) % 2 == 0)
            files::write(thumbnailOf(type), huge);
        else
            fs::resize_file(thumbnailOf(type), std::uintmax_t{2} << 30);
    }

    started = clock();
    const std::int64_t hostile = peakGrowthOf([this] { startAndShowThumbnails(); });
    const auto hostileTime = clock() - started;
    std::cout << "A clean start rose by " << clean / MiB << " MiB in " << cleanTime / 1ms << " ms, a hostile one by "
              << hostile / MiB << " MiB in " << hostileTime / 1ms << " ms\n";
    EXPECT_LT(hostile, clean + 50 * MiB);

    // The modern look, the first of the 17 givens and a launch after the first, as a first launch leaves them.
    EXPECT_TRUE(page<SudokuMainMenu>());
    EXPECT_EQ(collections::currentLevel(SudokuType::Sudoku17), 1);
    EXPECT_FALSE(collections::isCompleted(SudokuType::Sudoku17));
    EXPECT_FALSE(PlatformSupport::getInstance()->isFirstLaunch());
    const std::vector<std::string> log = logLines();
    for (const std::string& key : bombed)
        EXPECT_THAT(log, Contains(HasSubstr("Refused the game in " + key + ": its stream is damaged, or holds more")));
    EXPECT_THAT(log, Contains(HasSubstr("Refused running_game_data of Data_table: 104857600 bytes")));
    EXPECT_THAT(log, Contains(HasSubstr("Refused 1 rows of SudokuStandard_Record_Easy")));
    for (const auto& [key, value] : junk)
        EXPECT_THAT(log, Contains(HasSubstr("Refused the setting " + key + ": it takes no such value")));
    for (const SudokuType type : slotTypes())
        EXPECT_THAT(log, Contains(HasSubstr("Refused the thumbnail " + thumbnailOf(type).string())))
            << ConfigStringMgr::getSudokuID(type);

    EXPECT_EQ(SudokuRunningDataMgr::getInstance()->getSudokuRunningData(SudokuType::X), putAside);
    EXPECT_EQ(SudokuRecordDB::getInstance()->getSudokuRecordCount(SudokuType::Standard, SudokuDifficulty::Easy), 1);
    EXPECT_TRUE(SudokuRecordDB::getInstance()->getSudokuRecordData(SudokuType::Standard, SudokuDifficulty::Easy, 1));
    EXPECT_FALSE(SettingMgr::getInstance()->isHighlightArea());
    for (const SudokuType type : slotTypes())
        EXPECT_LT(fs::file_size(thumbnailOf(type)), MiB) << ConfigStringMgr::getSudokuID(type);
}

} // namespace
} // namespace tilvaro

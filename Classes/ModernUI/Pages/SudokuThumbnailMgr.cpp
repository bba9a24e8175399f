/*
 * Supplies small board pictures without holding up the caller for long. A first request puts the
 * type in a queue and starts a timer; each tick takes one type and either loads its file or draws
 * its board and saves it. Finished textures go into _textures, where later requests find them, and
 * whenReady polls for callers that want to wait. The instance is given up when its node leaves the
 * scene, and the next getInstance makes a new one.
 */
#include "ModernUI/Pages/SudokuThumbnailMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Generator/Packs/HardestPuzzle.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "Generator/SudokuMgr.h"
#include "ModernUI/SudokuUI/ISudokuLayerModern.h"

#include <fstream>
#include <ranges>

namespace tilvaro {

using namespace engine;

namespace {

// Pictures are square, so faultOf expects this number for the height too.
constexpr float ThumbnailWidth = 320;

constexpr std::string_view ProductionTimer = "production";
constexpr float LoadInterval = 0.1F;
// Drawing a board takes longer than starting a load, so the queue moves more slowly after one.
constexpr float RenderInterval = 0.5F;

std::filesystem::path fileOf(SudokuType type) {
    return files::writableDirectory() / (ConfigStringMgr::getSudokuID(type) + ".png");
}

/// Why the file is not a thumbnail as `render` writes it, judged by its size and header; empty if it may be one.
std::string faultOf(const std::filesystem::path& file) {
    // Far more than a picture of 320 x 320 pixels takes.
    constexpr std::uintmax_t MostBytes = 1 << 20;
    // With an error code, file_size reports a missing or unreadable file instead of throwing.
    std::error_code error;
    if (const std::uintmax_t length = std::filesystem::file_size(file, error); error || length > MostBytes)
        return error ? error.message() : std::to_string(length) + " bytes";
    // The first 32 bytes serve to measure the picture, so its size is checked before the loader
    // gets the file.
    Bytes header(32);
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), std::ssize(header));
    const std::optional<Image::Dimensions> size = Image::measure(header);
    if (!size)
        return "no picture";
    if (size->width != static_cast<int>(ThumbnailWidth) || size->height != static_cast<int>(ThumbnailWidth))
        return std::to_string(size->width) + " x " + std::to_string(size->height) + " pixels";
    return {};
}

// The grid comes without an answer, so it is solved here. No grid or no solution gives empty data,
// and render then draws an empty board.
PuzzleData withAnswer(const std::optional<Grid>& grid) {
    if (!grid)
        return {};
    Bytes puzzle = packValues<std::int32_t>(*grid | std::views::join);
    std::optional<TypedAnswer> solved = SudokuMgr::getSudokuAnswer(SudokuType::Standard, puzzle);
    return solved ? PuzzleData{std::move(puzzle), std::move(solved->answer), {}} : PuzzleData{};
}

} // namespace

SudokuThumbnailMgr* SudokuThumbnailMgr::getInstance() {
    if (!_instance)
        _instance = make<SudokuThumbnailMgr>();
    return _instance;
}

SudokuThumbnailMgr::~SudokuThumbnailMgr() {
    stopBeingTheInstance();
}

void SudokuThumbnailMgr::onExit() {
    _textures.clear();
    stopBeingTheInstance();
}

void SudokuThumbnailMgr::stopBeingTheInstance() const {
    // The next scene's manager may have taken over already.
    if (_instance == this)
        destroyInstance();
}

Texture* SudokuThumbnailMgr::getSudokuThumbnailTexture(SudokuType type) {
    if (const auto cached = _textures.find(type); cached != _textures.end())
        return cached->second;
    // insert succeeds only for a new type, so a second card that asks for it just gets null and
    // does not queue it twice. Types stay in _requested, even if no picture came of them.
    if (_requested.insert(type).second) {
        _waiting.push_back(type);
        startProduction(LoadInterval);
    }
    return nullptr;
}

void SudokuThumbnailMgr::prepareAll() {
    for (const SudokuType type : ConfigStringMgr::getGameList())
        getSudokuThumbnailTexture(type);
    for (const SudokuType type : SudokuCollectionDataMgr::getInstance()->getCollections())
        getSudokuThumbnailTexture(type);
    getSudokuThumbnailTexture(SudokuType::Sudoku17);
    getSudokuThumbnailTexture(SudokuType::Hardest);
}

void SudokuThumbnailMgr::whenReady(Node& owner, SudokuType type, const std::function<void(Texture*)>& show) {
    constexpr std::string_view PollTimer = "thumbnail";
    // Holds copies of `type` and `show`, because the timer outlasts this call. The timer sits on
    // `owner`, which is why a reference will do there.
    const auto poll = [&owner, type, show, PollTimer](float /*elapsed*/) {
        if (Texture* texture = getInstance()->getSudokuThumbnailTexture(type)) {
            show(texture);
            owner.unschedule(PollTimer);
        }
    };
    // Scheduled before the first poll, so that a picture already at hand ends the timer at once.
    // The other way round, `show` would be called a second time.
    owner.schedule(PollTimer, 0.01F, poll);
    poll(0);
}

void SudokuThumbnailMgr::startProduction(float interval) {
    // The fixed name makes this replace the running timer, so a call with another interval changes
    // the pace.
    schedule(ProductionTimer, interval, [this](float) { run_for_generate_thumbcache3(); });
}

void SudokuThumbnailMgr::run_for_generate_thumbcache3() {
    if (_waiting.empty()) {
        unschedule(ProductionTimer);
        return;
    }
    // The type stays in the queue, and the next tick tries again.
    if (!SudokuMgr::getInstance()->isSudokuMgrReady())
        return;

    const SudokuType type = _waiting.front();
    _waiting.pop_front();
    if (files::exists(fileOf(type))) {
        load(type);
    } else {
        startProduction(RenderInterval);
        render(type);
    }
}

void SudokuThumbnailMgr::load(SudokuType type) {
    if (const std::string fault = faultOf(fileOf(type)); !fault.empty()) {
        logError("Refused the thumbnail ", fileOf(type).string(), ": ", fault, ". It is drawn again");
        // Removed first, so that no bad file is left if the new drawing turns out empty and is not
        // saved.
        files::remove(fileOf(type));
        render(type);
        return;
    }
    textures::loadAsync(fileOf(type).string(), guard([this, type](Texture* texture) {
                            if (texture)
                                _textures.emplace(type, texture);
                            else
                                render(type);
                        }));
}

void SudokuThumbnailMgr::render(SudokuType type) {
    // The pictures that only this board needs are let go once it has been captured, so that drawing every variant's
    // thumbnail does not keep every variant's pictures.
    const std::vector<std::string> held = textures::cachedNames();
    const auto forgetNewPictures = [&held] {
        // The binary search needs `held` in ascending order, so cachedNames must return sorted
        // names.
        for (const std::string& name : textures::cachedNames())
            if (!std::ranges::binary_search(held, name))
                textures::forget(name);
    };
    ISudokuLayerModern* board = ISudokuLayerModern::createSudokuLayer(type);
    if (!board)
        return;
    board->showBackground(false);
    board->createLayerLaszy([](Node*) {});

    const PuzzleData data = getSudokuData(type);
    const bool filled = !data.empty() && board->setSudokuData(data.puzzle, data.answer, data.extra);
    // Scales the board to the thumbnail's width: one 640 wide is drawn at 320 / 640 = 0.5. The
    // pictures may be forgotten only after this, as the capture still needs them.
    const Image picture = capture(*board, ThumbnailWidth / board->getContentSize().width);
    forgetNewPictures();
    _textures.emplace(type, make<Texture>(picture));
    // An empty board will do for now, but the next launch should try again.
    if (filled)
        picture.save(fileOf(type));
}

// The listed collections, Sudoku17 and Hardest show a puzzle solved on the spot; other types
// borrow their tutorial's data.
PuzzleData SudokuThumbnailMgr::getSudokuData(SudokuType type) {
    switch (type) {
    case SudokuType::CollectionEasy:
    case SudokuType::CollectionLockCandidates:
        return withAnswer(SudokuCollectionDataMgr::getInstance()->getCollectionLevelData(type, 1));
    case SudokuType::Sudoku17: return withAnswer(SudokuMgr::getInstance()->getSudoku17Level(1));
    case SudokuType::Hardest: return withAnswer(HardestPuzzle);
    default: return SudokuMgr::getInstance()->getTutorialSudokuData(type);
    }
}

} // namespace tilvaro

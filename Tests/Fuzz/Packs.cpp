// The two puzzle packs. Chance would never get past zlib's checksum, so the input is also tried as what they hold.

#include "Core/Storage/CompressSupport.h"
#include "Engine/Files/Files.h"
#include "Generator/Packs/CollectionRecord.h"
#include "Generator/Packs/Sudoku17Pack.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "Generator/SudokuMgr.h"
#include "Tests/Fuzz/Fuzz.h"

namespace tilvaro::fuzz {
namespace {

// Bounds the levels solved for each pack and the length of the inputs that are padded into a whole
// one.
constexpr int LevelsTried = 3;

// The answer is dropped, as only surviving the search matters. A level that could not be read is
// skipped.
void solve(const std::optional<Grid>& puzzle) {
    if (puzzle)
        SudokuMgr::getSudokuAnswer(SudokuType::Standard,
                                   {reinterpret_cast<const std::uint8_t*>(&*puzzle), sizeof(Grid)});
}

void read17Pack(ByteView file) {
    const Sudoku17Pack pack(file);
    for (int level = 0; level <= LevelsTried; ++level)
        solve(pack.level(level));
}

void readCollections(ByteView file) {
    engine::files::setSearchPaths({engine::files::writableDirectory()});
    engine::files::write(engine::files::writableDirectory() / CollectionPackName, file);
    // The instance may still hold the pack of the previous input, so it must go before the new
    // file is read.
    SudokuCollectionDataMgr::destroyInstance();
    const SudokuCollectionDataMgr& collections = *SudokuCollectionDataMgr::getInstance();
    for (const SudokuType type : collections.getCollections())
        for (const int level : {0, 1, collections.getCollectionLevelCount(type)})
            solve(collections.getCollectionLevelData(type, level));
}

} // namespace

void feed(ByteView input) {
    read17Pack(input);
    readCollections(input);

    // Wraps the input in a well-formed record under a real collection name, so that its bytes get
    // past the checksum and reach the parser.
    if (const auto record =
            CollectionRecord::make(SudokuCollectionDataMgr::getCollectionName(SudokuType::CollectionEasy), input)) {
        Bytes file;
        record->appendTo(file);
        readCollections(file);
    }
    // Only short inputs, as a whole pack is slow to make.
    constexpr std::size_t RecordSize = 2UL * Sudoku17Pack::Givens;
    if (input.size() <= LevelsTried * RecordSize) {
        Bytes records(input.begin(), input.end());
        // Fills up with zeros to the size of a full pack, so the input becomes the first levels.
        records.resize(Sudoku17Pack::Levels * RecordSize);
        read17Pack(CompressSupport::dataCompress2(records, 1).value());
    }
}

std::vector<Bytes> seeds() {
    Bytes level = CompressSupport::dataUncompress(engine::files::read(Sudoku17Pack::FileName)).value();
    // One level is short enough for feed to try it as bare records.
    level.resize(2UL * Sudoku17Pack::Givens);
    const Bytes collections = engine::files::read(CollectionPackName);
    // One seed for each way feed reads its input: bare records, a pack file and the contents of a
    // collection.
    return {level, collections, CollectionRecord::readAll(collections).front().puzzles().value()};
}

} // namespace tilvaro::fuzz

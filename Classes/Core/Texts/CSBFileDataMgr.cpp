#include "Core/Texts/CSBFileDataMgr.h"

#include "Engine/Files/Files.h"

#include <array>

namespace tilvaro {
namespace {

constexpr auto FileNames = std::to_array<std::string_view>(
    {"MainLayer.csb", "MainMenu.csb", "SudokuSelectLayer.csb", "hintstring.csb", "TextInfo.csb"});

} // namespace

void CSBFileDataMgr::initData() {
    for (const std::string_view name : FileNames) {
        // A file that was needed sooner has been read already.
        engine::files::readAsync(name, _lifetime.guard([this, name](Bytes bytes) {
            if (!_fileDataMap.contains(name))
                _fileDataMap.emplace(name, std::move(bytes));
        }));
    }
}

bool CSBFileDataMgr::isDataLoaded() const {
    return _fileDataMap.size() == FileNames.size();
}

const Bytes& CSBFileDataMgr::getFileData(std::string_view name) {
    static const Bytes none;
    if (const auto found = _fileDataMap.find(name); found != _fileDataMap.end())
        return found->second;
    // Someone needs it before the worker has brought it; what the worker brings later is the same file.
    const auto kept = std::ranges::find(FileNames, name);
    if (kept == FileNames.end())
        return none;
    return _fileDataMap.try_emplace(*kept, engine::files::read(*kept)).first->second;
}

} // namespace tilvaro

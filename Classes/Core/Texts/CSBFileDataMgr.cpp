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
        engine::files::readAsync(name,
                                 _lifetime.guard([this, name](Bytes bytes) { _fileDataMap[name] = std::move(bytes); }));
    }
}

bool CSBFileDataMgr::isDataLoaded() const {
    return _fileDataMap.size() == FileNames.size();
}

const Bytes& CSBFileDataMgr::getFileData(std::string_view name) const {
    static const Bytes none;
    const auto found = _fileDataMap.find(name);
    return found == _fileDataMap.end() ? none : found->second;
}

} // namespace tilvaro

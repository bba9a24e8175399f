#pragma once

#include "Core/Singleton.h"
#include "Core/Storage/Bytes.h"
#include "Engine/Base/Lifetime.h"

#include <map>
#include <string>

namespace tilvaro {

/// The bytes of the layout files and text tables of the current look and language. The first use starts reading them
/// in the background, so that building a page never waits for the disk.
class CSBFileDataMgr : public Singleton<CSBFileDataMgr> {
public:
    /// Whether every read has finished, with or without success.
    bool isDataLoaded() const;

    /// Empty for a file that is missing or not one of those kept here. One that is asked for before its background read
    /// has finished is read at once.
    const Bytes& getFileData(std::string_view name);

private:
    friend Singleton;
    CSBFileDataMgr() { initData(); }

    void initData();

    std::map<std::string_view, Bytes> _fileDataMap;
    engine::Lifetime _lifetime;
};

} // namespace tilvaro

#include "Core/Settings/ConfigData.h"

#include "Core/Storage/DataBaseSupport.h"
#include "Engine/Base/Log.h"

#include <cstdlib>
#include <limits>

namespace tilvaro {

void ConfigData::initData(std::string key) {
    _keyName = std::move(key);
    _orgData = DataBaseSupport::getInstance()->getKeyValue(_keyName);
    if (_orgData.size() > MaxLength) {
        engine::logError("Refused the setting ", _keyName, ": ", _orgData.size(), " bytes, more than ", MaxLength);
        _orgData.clear();
    }
    _curData = _orgData;
}

int ConfigData::getInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(getInt64(), Limits::min(), Limits::max()));
}

std::int64_t ConfigData::getInt64() const {
    constexpr int Decimal = 10;
    return std::strtoll(_curData.c_str(), nullptr, Decimal);
}

bool ConfigData::saveData() {
    if (_curData == _orgData) {
        return true;
    }
    DataBaseSupport& database = *DataBaseSupport::getInstance();
    if (!database.setKeyValue(_keyName, _curData)) {
        return false;
    }
    database.whenCommitted([this, stored = _curData] { _orgData = stored; });
    return true;
}

} // namespace tilvaro

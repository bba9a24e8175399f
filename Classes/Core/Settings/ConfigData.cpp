#include "Core/Settings/ConfigData.h"

#include "Core/Storage/DataBaseSupport.h"

#include <cstdlib>
#include <limits>

namespace tilvaro {

void ConfigData::initData(std::string key) {
    _keyName = std::move(key);
    _orgData = DataBaseSupport::getInstance()->getKeyValue(_keyName);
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
    if (_curData != _orgData && DataBaseSupport::getInstance()->setKeyValue(_keyName, _curData)) {
        _orgData = _curData;
    }
    return _curData == _orgData;
}

} // namespace tilvaro

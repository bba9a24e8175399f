/*
 * Keeps a setting as text in two copies, the one read from the database and the one in use, and
 * writes only when they differ. Loading fills both; a failed range check replaces only the copy in
 * use, so the next save overwrites the refused text. The number getters parse that copy at each
 * call.
 */
#include "Core/Settings/ConfigData.h"

#include "Core/Storage/DataBaseSupport.h"
#include "Engine/Base/Log.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace tilvaro {

void ConfigData::initData(std::string key) {
    _keyName = std::move(key);
    _orgData = DataBaseSupport::getInstance()->getKeyValue(_keyName);
    if (_orgData.size() > MaxLength) {
        engine::logError("Refused the setting ", _keyName, ": ", _orgData.size(), " bytes, more than ", MaxLength);
        // Cleared before the copy below, so both texts are empty and a save leaves the oversized
        // row alone until a value is set.
        _orgData.clear();
    }
    _curData = _orgData;
}

ConfigData::ConfigData(std::string key, const NumberRange& range) {
    initData(std::move(key));
    if (!_curData.empty() && !isWithin(range))
        refuse(range.firstLaunch ? std::optional(std::to_string(*range.firstLaunch)) : std::nullopt);
}

bool ConfigData::isWithin(const NumberRange& range) const {
    constexpr int Decimal = 10;
    std::int64_t value = 0;
    const char* end = _curData.data() + _curData.size();
    const auto [stop, error] = std::from_chars(_curData.data(), end, value, Decimal);
    // Neither a sign nor a zero in front: the program writes neither.
    return error == std::errc() && stop == end && std::to_string(value) == _curData && value >= range.least &&
           value <= range.most;
}

void ConfigData::refuse(const std::optional<std::string>& readsAs) {
    engine::logError("Refused the setting ", _keyName, ": it takes no such value, and reads as ",
                     readsAs ? "\"" + *readsAs + "\"" : std::string("never stored"));
    _curData = readsAs.value_or("");
}

int ConfigData::getInt() const {
    using Limits = std::numeric_limits<int>;
    // A stored 3000000000 reads as 2147483647 instead of wrapping in the cast.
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
    // Inside a transaction this runs only at the commit, so it captures the text written now, and
    // this object must still exist then.
    database.whenCommitted([this, stored = _curData] { _orgData = stored; });
    return true;
}

} // namespace tilvaro

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tilvaro {

/// The whole numbers that a key may hold: those that the program stores in it, in decimal.
struct NumberRange {
    std::int64_t least = 0;
    std::int64_t most = 0;
    /// What the key holds once a first launch is over; nothing when a first launch stores none.
    std::optional<std::int64_t> firstLaunch;
};

/// One key of the database's `Config` table: the value as stored, and the current one, which `saveData` stores.
class ConfigData {
public:
    /// The longest value that a key is given; a longer stored one is refused, and reads as empty.
    static constexpr std::size_t MaxLength = 256;
    /// What a switch that a first launch does not store holds: "0" or "1".
    static constexpr NumberRange SwitchRange{.least = 0, .most = 1};

    /// Loads the key; its value is empty when it has never been stored.
    explicit ConfigData(std::string key) { initData(std::move(key)); }
    /// Loads the key, and refuses a stored value that is no number within `range` (see `refuse`).
    ConfigData(std::string key, const NumberRange& range);

    static ConfigData createConfigData(std::string key) { return ConfigData(std::move(key)); }

    /// Loads another key, or the same one again.
    void initData(std::string key);

    const std::string& getKeyName() const { return _keyName; }
    const std::string& getOrgData() const { return _orgData; }
    const std::string& getCurData() const { return _curData; }

    void setData(std::string_view value) { _curData = value; }
    void setOrgData(std::string_view value) { _orgData = value; }

    /// Only "1" is true and only "0" is false; anything else, such as no value at all, gives `fallback`.
    bool getBool(bool fallback) const { return fallback ? _curData != "0" : _curData == "1"; }
    void setBool(bool value) { _curData = std::string(value ? "1" : "0"); }

    /// The decimal number that the value starts with; 0 when it starts with none.
    int getInt() const;
    std::int64_t getInt64() const;
    void setInt(std::int64_t value) { _curData = std::to_string(value); }

    /// Whether the value is the decimal text, as the program writes it, of a number within `range`.
    bool isWithin(const NumberRange& range) const;

    /// Names the key on standard error as holding a value that it never takes, and reads it as `readsAs` from now on,
    /// which the next save stores; nothing stands for the value of a key that was never stored.
    void refuse(const std::optional<std::string>& readsAs);

    /// Writes the value if it changed. Until that is committed it still counts as changed, so that the next call
    /// tries again after a failure. False when the write failed.
    bool saveData();

private:
    std::string _orgData;
    std::string _curData;
    std::string _keyName;
};

} // namespace tilvaro

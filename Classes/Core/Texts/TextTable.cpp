/*
 * Parses a JSON object into a map of texts once, in the constructor; the lookup then answers a
 * missing key with an empty string instead of failing.
 */
#include "Core/Texts/TextTable.h"

#include "Core/Common/CommonFunc.h"
#include "Engine/Base/Log.h"

#include <nlohmann/json.hpp>

namespace tilvaro {

TextTable::TextTable(ByteView file, std::string_view name) {
    // With exceptions off, bad JSON becomes a discarded value, which `is_object` rejects just like
    // an array or a number.
    const auto document = nlohmann::json::parse(file.begin(), file.end(), nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        engine::logError("The text table \"", name, file.empty() ? "\" is missing" : "\" is damaged");
        return;
    }
    for (const auto& [key, text] : document.items()) {
        if (text.is_string()) {
            _entries.emplace(key, text.get<std::string>());
        }
    }
}

const std::string& TextTable::operator[](std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? CommonFunc::getEmptyString() : found->second;
}

} // namespace tilvaro

/*
 * Turns a font name into a chain of faces and finds, for each character, the first face that has
 * it; it also converts text from and to UTF-8. `Font::get` reads the table once for each pair of
 * table file and name and keeps the font. The chain holds the font's own faces, then the fallback
 * ones, and a slot opens its face when a search first reaches it.
 */
#include "Engine/Text/Font.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Text/Face.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <map>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr const char* TableFile = "fonts.json";

/// The table is `{"fonts": {name: [face...]}, "fallback": [face...], "raise": {name: share}}`, and a face is
/// `{"file": path, "face": index}`. "raise" lifts a font's text from the middle of its line.
Font readFont(const std::filesystem::path& tableFile, const std::string& name) {
    std::vector<Font::Source> faces;
    float raise = 0;
    try {
        const Json table = Json::parse(files::read(tableFile));
        const Json& fonts = table.at("fonts");
        if (!name.empty() && !fonts.contains(name))
            logError("The font \"", name, "\" is missing from ", TableFile);
        // An unknown name takes the faces of "", or none if that is absent too. "fallback" has to
        // exist: `at` throws otherwise, before a single face is added.
        for (const Json& chain : {fonts.value(name, fonts.value("", Json::array())), table.at("fallback")})
            for (const Json& entry : chain)
                faces.push_back({entry.at("file"), entry.value("face", 0)});
        raise = table.value("raise", Json::object()).value(name, 0.F);
    } catch (const Json::exception& error) {
        // Faces read before the error stay in the chain, and `raise` stays 0 because it is read
        // last.
        logError("Cannot read ", TableFile, ": ", error.what());
    }
    return {std::move(faces), raise};
}

/// The font table that the search paths find first. A folder early in them, such as a language's, may bring a table
/// of its own, to draw the same characters with other faces.
const std::filesystem::path& tableFile() {
    static std::pair<std::filesystem::path, std::vector<std::string>> searched;
    static std::filesystem::path found;
    std::pair current(files::assetRoot(), files::searchPaths());
    // The search is repeated only after the root or the paths change. A table that was not found
    // leaves its bare name in `found`, so it is not looked for again either.
    if (current != searched || found.empty()) {
        found = files::find(TableFile).value_or(TableFile);
        searched = std::move(current);
    }
    return found;
}

} // namespace

const Font& Font::get(std::string_view name) {
    // The table's path is part of the key, so another table brings new fonts while references to
    // the earlier ones stay valid; a map does not move its entries.
    static std::map<std::pair<std::filesystem::path, std::string>, Font> fonts;
    std::pair key(tableFile(), std::string(name));
    const auto found = fonts.find(key);
    return (found != fonts.end() ? found : fonts.emplace(key, readFont(key.first, key.second)).first)->second;
}

Font::Font(std::vector<Source> sources, float raise) {
    for (Source& source : sources)
        _slots.push_back({std::move(source), {}});
    for (const Slot& slot : _slots)
        if (const Face* face = slot.get()) {
            // Half the capital height puts capitals in the middle of the line. A height of 0.7 and
            // a raise of 0.05 give a drop of 0.3.
            _baselineDrop = face->capitalHeight() / 2 - raise;
            break;
        }
}

Face* Font::Slot::get() const {
    // An optional that holds null means the face was tried and failed, so it is not opened again.
    if (!face)
        face = Face::open(source.file, source.index);
    return *face;
}

Font::Glyph Font::glyph(char32_t character) const {
    for (const Slot& slot : _slots)
        if (Face* face = slot.get())
            if (const unsigned index = face->glyphIndex(character))
                return {face, index, face->advance(index)};
    // No face, index 0 and no advance: the character takes no room and gets no picture.
    return {};
}

float Font::kerning(const Glyph& left, const Glyph& right) {
    // Glyph indices mean something only within their own face, so a pair from two faces is not
    // kerned.
    return left.face && left.face == right.face ? left.face->kerning(left.index, right.index) : 0;
}

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<uint8_t>(text.front());
        // The leading ones give the sequence's length: 0xE2 is 11100010, so 3. ASCII gives 0 and a
        // stray continuation byte gives 1.
        const auto length = static_cast<size_t>(std::countl_one(lead));
        // `substr` stops at the end of the text, so a sequence that is cut short shows as a tail
        // with too few bytes. The `max` keeps a length of 0 from wrapping around.
        const std::string_view tail = text.substr(1, std::max<size_t>(length, 1) - 1);
        if (length < 2 || length > 4 || tail.size() + 1 < length || !std::ranges::all_of(tail, continues)) {
            characters += length == 0 ? lead : Replacement;
            // Only one byte is dropped, so that decoding resumes at the very next one.
            text.remove_prefix(1);
            continue;
        }
        // The mask keeps the lead's payload, and each further byte adds six bits: E2 82 AC gives
        // 2, then 0x82, then 0x20AC.
        char32_t character = lead & (0x7FU >> length);
        for (const char byte : tail)
            character = character << 6 | (byte & 0x3F);
        characters += character;
        text.remove_prefix(length);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast below keeps the low byte, so the shift leaves the right marker there: for two
        // following bytes 0xFF80 >> 2 ends in 0xE0, and 0x20AC starts with 0xE2.
        const unsigned marker = following == 0 ? 0 : 0xFF80U >> following;
        text += static_cast<char>(marker | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

} // namespace engine

#include "Engine/Text/Paragraph.h"

#include <linebreak.h>

namespace engine {
namespace {

/// For each character, whether a line may end after it.
std::vector<char> findBreaks(std::u32string_view text) {
    [[maybe_unused]] static const bool started = (init_linebreak(), true);
    const std::vector<utf32_t> characters(text.begin(), text.end());
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());

    // These belong to the syllable before them, which the library does not insist on.
    constexpr std::u32string_view SmallKana = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮー";
    for (size_t i = 1; i < text.size(); ++i)
        if (SmallKana.find(text[i]) != std::u32string_view::npos)
            breaks[i - 1] = LINEBREAK_NOBREAK;
    return breaks;
}

/// Sets characters from the start of `text`, up to the first that would end beyond `maxWidth`, but at least one.
/// Spaces may hang over.
Paragraph::Line setLine(std::u32string_view text, const Font& font, float maxWidth) {
    constexpr float Slack = 1e-3F;
    Paragraph::Line line;
    Font::Glyph previous;
    for (const char32_t character : text) {
        const Font::Glyph glyph = font.glyph(character);
        const float x = line.width + Font::kerning(previous, glyph);
        if (maxWidth > 0 && x + glyph.advance > maxWidth + Slack && character != ' ' && !line.text.empty())
            break;
        line.text += character;
        line.glyphs.push_back({glyph, x});
        line.width = x + glyph.advance;
        previous = glyph;
    }
    return line;
}

/// Adds the lines of a text without line feeds.
void wrap(Paragraph& paragraph, std::u32string_view text, const Font& font, float maxWidth) {
    const std::vector<char> breaks = findBreaks(text);
    size_t start = 0;
    do {
        Paragraph::Line line = setLine(text.substr(start), font, maxWidth);
        size_t end = start + line.text.size();
        if (end < text.size()) {
            size_t allowed = end;
            while (allowed > start && breaks[allowed - 1] > LINEBREAK_ALLOWBREAK)
                --allowed;
            paragraph.splitsWord |= allowed == start;
            end = allowed == start ? end : allowed;
            const std::u32string_view kept = text.substr(start, end - start);
            line = setLine(kept.substr(0, kept.find_last_not_of(' ') + 1), font, 0);
        }
        paragraph.width = std::max(paragraph.width, line.width);
        paragraph.lines.push_back(std::move(line));
        start = end;
    } while (start < text.size());
}

} // namespace

Paragraph breakIntoLines(std::u32string_view text, const Font& font, float maxWidth) {
    Paragraph paragraph;
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        wrap(paragraph, text.substr(start, end - start), font, maxWidth);
        start = end + 1;
    }
    return paragraph;
}

} // namespace engine

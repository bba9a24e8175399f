#pragma once

#include "Core/Singleton.h"

#include <string>

namespace tilvaro {

/// The fonts of the paper look. Names ending in ".otf" are mapped to faces by the assets' font table.
class FontMgrPaper : public Singleton<FontMgrPaper> {
public:
    /// Digits on the keys and the board, and the loading screen.
    static constexpr const char* NumberFont = "UI/paper/numfont.otf";
    /// Notes on the board.
    static constexpr const char* NoteFont = "UI/paper/notefont-heavy.otf";
    /// Titles: the bars, and the result, share and tutorial windows.
    static constexpr const char* TitleFont = "UI/paper/titlefont.otf";
    /// Running text: hints and message boxes.
    static constexpr const char* TextFont = "Noto Sans CJK";

    std::string getTextFontName() const { return TextFont; }

private:
    friend Singleton;
    FontMgrPaper() = default;
};

} // namespace tilvaro

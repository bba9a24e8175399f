#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Node.h"

#include <cstdint>
#include <functional>

namespace engine {
class ColorLayer;
class Label;
} // namespace engine

namespace tilvaro {

class CommonButton;
class ISudokuLayer;
class ShareLayer;

/// What the classic pages build on.
namespace classic {

/// The size of the text buttons of the pages.
inline constexpr engine::Size PageButtonSize{170, 70};

/// A text button in the page colours, with the accent colour under the finger, placed by its lower-left corner.
CommonButton* addPageButton(engine::Node& parent, const std::string& text, engine::Vec2 corner,
                            engine::NodeCallback clicked, engine::Size size = PageButtonSize);

/// The title of a section of a settings page and the line under it.
struct SectionHeading {
    engine::Label* title;
    engine::ColorLayer* underline;
};

/// A section's title at its top left, `top` being the section's top, underlined in the plain underline colour.
SectionHeading addSectionHeading(engine::Node& section, const std::string& text, float top);

/// As "01:02:05"; "--:--:--" for no time.
std::string formatSeconds(std::int64_t seconds);

/// Opens the share card over `page` with a picture of the board, as the board is shown now.
ShareLayer* shareBoard(engine::Node& page, ISudokuLayer& board);

/// A classic board of one type, built over several frames and scaled to stand in an area, centred. Until it is built
/// it takes no puzzle: what is to be shown then waits for it.
class StagedBoard : public engine::Node {
public:
    /// Null when the look has no board of that type.
    static StagedBoard* create(SudokuType type, engine::Size area);
    StagedBoard(ISudokuLayer& board, engine::Size area);

    ISudokuLayer& board() const { return *_board; }
    bool isBuilt() const { return _built; }
    /// Runs `show` with the board once it is built: at once if it is, else in place of what was waiting.
    void whenBuilt(std::function<void(ISudokuLayer&)> show);
    /// Scales the board anew to stand in a new area.
    void fitInto(engine::Size area);

private:
    ISudokuLayer* _board;
    std::function<void(ISudokuLayer&)> _waiting;
    bool _built = false;
};

} // namespace classic
} // namespace tilvaro

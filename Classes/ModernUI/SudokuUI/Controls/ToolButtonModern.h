#pragma once

#include "Engine/Widgets/Widget.h"
#include "SudokuUI/Controls/HintBudget.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace tilvaro {

/// A button of the modern toolbar: an icon on a tile, above a caption, which may be as wide as the room between the
/// tiles. Placed by its centre.
class ToolButtonModern : public engine::Widget {
public:
    static constexpr engine::Size ButtonSize{168, 144};
    static constexpr float TileWidth = 88;

    ToolButtonModern(const std::string& caption, const std::string& iconPicture);

    void enableTouch(bool enable);

protected:
    engine::Sprite* _icon;
};

class UndoButtonModern : public ToolButtonModern {
public:
    UndoButtonModern();
};

class EraseButtonModern : public ToolButtonModern {
public:
    EraseButtonModern();
};

/// Switches the keypad, and pictures the one in use.
class KeyboardButtonModern : public ToolButtonModern {
public:
    KeyboardButtonModern();

    /// Follows the setting.
    void updateIcon();
};

/// Shows the hints in stock, and the next one as green rising in its icon.
class HintButtonModern : public ToolButtonModern {
public:
    HintButtonModern();

    void show(const HintBudget& hints);

private:
    engine::Node* _refill;
    engine::Label* _count;
};

} // namespace tilvaro

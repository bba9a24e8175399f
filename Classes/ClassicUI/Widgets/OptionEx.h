#pragma once

#include "Toolkit/IOptionItem.h"

#include <vector>

namespace engine {
class ColorLayer;
class Label;
class Sprite;
} // namespace engine

namespace tilvaro {

/// A square box followed by a text, which keeps within the option's width. The box holds a square of the accent colour
/// while the option is selected.
class OptionItem : public IOptionItem {
public:
    static OptionItem* createOptionItem(const std::string& text, engine::Size size) {
        return engine::create<OptionItem>(text, size);
    }

    bool init(const std::string& text, engine::Size size);

    void selectItem(bool select) override;
    bool isSelected() const { return _selected; }
    /// Takes the title and accent colours anew.
    void updateAppearance() override;
    /// The box and the text: the box alone for an empty text.
    engine::Size getRenderSize() const override { return _renderSize; }

private:
    void build();

    engine::Size _size;
    std::string _text;
    int _frameWidth = 4;
    bool _selected = false;
    engine::Size _renderSize;
    engine::Sprite* _box = nullptr;
    engine::Label* _label = nullptr;
    engine::ColorLayer* _mark = nullptr;
};

/// A swatch of one of the palette's colours, framed in that colour while selected.
class ColorOptionItem : public IOptionItem {
public:
    static ColorOptionItem* createItem(engine::Size size, int colorIndex) {
        return engine::create<ColorOptionItem>(size, colorIndex);
    }

    bool init(engine::Size size, int colorIndex);

    void selectItem(bool select) override;
    bool isSelected() const { return _selected; }
    /// Takes the palette's colour anew, as it differs between the modes.
    void updateAppearance() override;
    engine::Size getRenderSize() const override { return _size; }
    int getColorIndex() const { return _colorIndex; }

private:
    void build();

    engine::Size _size;
    int _colorIndex = 0;
    engine::Color _color;
    bool _selected = false;
    engine::ColorLayer* _swatch = nullptr;
    engine::Sprite* _frame = nullptr;
};

/// A group of options of which exactly one is selected, laid out in rows from the top. A tap selects an option and
/// runs that option's callback.
class OptionEx : public engine::Layer {
public:
    static constexpr std::size_t MaxOptions = 50;

    /// The group fills `size`; each option is given `optionSize`.
    static OptionEx* createOption(engine::Size size, engine::Size optionSize) {
        return engine::create<OptionEx>(size, optionSize);
    }

    bool init(engine::Size size, engine::Size optionSize);

    /// Takes effect when the options are next placed, at the next add.
    void setOptionCountInRow(int count) { _countInRow = std::max(1, count); }
    /// Each add gives the new option's index; the first option starts selected. Beyond 50 options, nothing is added
    /// and the answer is -1.
    int addOption(const std::string& text, engine::NodeCallback callback);
    int addColorOption(int colorIndex, engine::NodeCallback callback);
    int addOption(IOptionItem* item, engine::NodeCallback callback);
    /// Selects one option without running its callback. Outside the options, none stays selected.
    void selectOption(int index);
    void updateAppearance();

    const std::vector<IOptionItem*>& getOptions() const { return _options; }
    engine::Vec2 getOptionPosition(int index) const;

private:
    void onOptionClicked(engine::Node* option);

    engine::Size _size;
    engine::Size _optionSize;
    std::vector<IOptionItem*> _options;
    std::vector<engine::NodeCallback> _callbacks;
    int _countInRow = 1;
};

} // namespace tilvaro

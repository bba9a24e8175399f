#pragma once

#include "Engine/Scene/Layer.h"

namespace tilvaro {

class IOptionItem;

/// A group of choices in a grid, of which one is selected. Rows run down from the group's top edge.
class OptionModern : public engine::Layer {
public:
    static OptionModern* createOption(engine::Size size) { return engine::make<OptionModern>(size); }
    explicit OptionModern(engine::Size size);

    // Each returns the new option's index. The first option starts selected. Every tap on an option runs its
    // callback, also when it is selected already.

    int addOption(IOptionItem* item, engine::NodeCallback callback);
    /// A check box.
    int addOption(const std::string& text, engine::NodeCallback callback);
    /// A menu row.
    int addMenuOption(const std::string& text, engine::NodeCallback callback);

    /// Runs no callback. An index that names no option leaves none selected.
    void selectOption(int index);
    /// As a tap on the option does: the click, the selection and the callback.
    void tapOption(int index);
    void updateAppearance();

    /// Takes effect when the options are next placed.
    void setOptionCountInRow(int count) { _optionsInRow = std::max(1, count); }
    void repositionAllItems();
    /// The option's lower-left corner: it is centred in its column, and every row is as high as the first option.
    engine::Vec2 getOptionPosition(int index) const;

private:
    int optionCount() const { return static_cast<int>(_options.size()); }

    std::vector<IOptionItem*> _options;
    int _optionsInRow = 1;
};

} // namespace tilvaro

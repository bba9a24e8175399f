#pragma once

#include "Toolkit/IOptionItem.h"

// The choices of an `OptionModern`.

namespace tilvaro {

/// A choice that shows a mark while it is selected.
class MarkedOptionItem : public IOptionItem {
public:
    bool isSelected() const { return _mark->isVisible(); }
    engine::Node& mark() const { return *_mark; }

    void selectItem(bool select) override { _mark->setVisible(select); }
    void updateAppearance() override {}
    engine::Size getRenderSize() const override { return getContentSize(); }

protected:
    /// The item starts with the size of its touch area, and unselected.
    MarkedOptionItem(const std::string& markPicture, engine::Size touchSize);

    /// Centres the mark and its frame or icon on the same point.
    void placeMark(engine::Node& companion, engine::Vec2 position, float scale = 1);

private:
    engine::Node* _mark;
};

/// A check box with a text beside it. Only the box takes touches.
class OptionItemModern : public MarkedOptionItem {
public:
    static OptionItemModern* createOptionItem(const std::string& text) { return engine::make<OptionItemModern>(text); }
    explicit OptionItemModern(const std::string& text);
};

/// An icon, 80 x 80, with a picture behind it while it is selected.
class OptionItemModern2 : public MarkedOptionItem {
public:
    static OptionItemModern2* createOptionItem(const std::string& selection, const std::string& icon) {
        return engine::make<OptionItemModern2>(selection, icon);
    }
    OptionItemModern2(const std::string& selection, const std::string& icon);

    engine::Node& icon() const { return *_icon; }

private:
    engine::Node* _icon;
};

/// A menu row with a check box.
class OptionMenuItemModern : public MarkedOptionItem {
public:
    static OptionMenuItemModern* createOptionItem(const std::string& text) {
        return engine::make<OptionMenuItemModern>(text);
    }
    explicit OptionMenuItemModern(const std::string& text);
};

} // namespace tilvaro

#pragma once

#include "ClassicUI/Widgets/IPage.h"

#include <vector>

namespace engine {
class Label;
class Panel;
class Sprite;
} // namespace engine

namespace tilvaro {

class ButtonEx;

/// A tile of the classic main menu, placed by its centre. A tap on it runs its click callback.
class IMainMenuItem : public engine::Node {
public:
    /// Passed to the tile's button, which tells it itself.
    virtual void setClickCallback(engine::NodeCallback callback) { _clickCallback = std::move(callback); }
    virtual void enableTouch(bool enable) = 0;
    /// The corner flag of a tile that leads out of the game.
    virtual void showAdFlag(bool show) = 0;
    /// Takes the palette's colour of the tile's index anew.
    virtual void updateAppearance() = 0;
    virtual void setItemColor(engine::Color color) = 0;
    virtual engine::Color getItemColor() const = 0;
    virtual void addSubTitle(const std::string& text) { _subTitles.push_back(text); }
    /// Rolls another title in; the square tiles keep theirs.
    virtual void switchTitle() {}

    const std::vector<std::string>& getSubTitles() const { return _subTitles; }
    int getSubTitleIndex() const { return _subTitleIndex; }

protected:
    std::vector<std::string> _subTitles;
    int _subTitleIndex = 0;
    engine::NodeCallback _clickCallback;
};

/// A square tile: a white icon in the middle of a coloured button, its title at the lower left.
class CommonItem : public IMainMenuItem {
public:
    static CommonItem* createItem(engine::Size size, const std::string& title, const std::string& icon,
                                  int colorIndex) {
        return engine::create<CommonItem>(size, title, icon, colorIndex);
    }

    bool init(engine::Size size, const std::string& title, const std::string& icon, int colorIndex);

    void setClickCallback(engine::NodeCallback callback) override;
    void enableTouch(bool enable) override;
    /// A red corner at the lower right that reads "AD".
    void showAdFlag(bool show) override;
    bool isAdFlagShown() const { return _adFlag != nullptr; }
    void updateAppearance() override;
    void setItemColor(engine::Color color) override;
    engine::Color getItemColor() const override { return _color; }
    void setTitle(const std::string& text);
    const std::string& getTitle() const { return _title; }
    ButtonEx* getButton() const { return _button; }

private:
    engine::Size _size;
    std::string _title;
    std::string _icon;
    int _colorIndex = 0;
    engine::Color _color;
    ButtonEx* _button = nullptr;
    engine::Label* _label = nullptr;
    engine::Sprite* _adFlag = nullptr;
};

/// The wide tile that starts a game: its title rolls through the names of the variants every five seconds, and it
/// shows how many games the player has solved.
class SudokuGameItem : public IMainMenuItem {
public:
    static constexpr engine::Size ItemSize{410, 200};
    static constexpr float SwitchInterval = 5;

    static SudokuGameItem* createItem(const std::string& title, const std::string& icon, int colorIndex) {
        return engine::create<SudokuGameItem>(title, icon, colorIndex);
    }

    bool init(const std::string& title, const std::string& icon, int colorIndex);

    void setClickCallback(engine::NodeCallback callback) override;
    void enableTouch(bool enable) override;
    void showAdFlag(bool /*show*/) override {}
    void updateAppearance() override;
    void setItemColor(engine::Color color) override;
    engine::Color getItemColor() const override { return _color; }
    /// Rolls a name picked at random in, unless it is the one shown.
    void switchTitle() override;
    void setCompletedCount(int count);
    void setTitle(const std::string& text);

    const std::string& getShownTitle() const;
    const std::string& getCountText() const;
    ButtonEx* getButton() const { return _button; }

private:
    std::string _title;
    std::string _icon;
    int _colorIndex = 0;
    engine::Color _color;
    ButtonEx* _button = nullptr;
    engine::Panel* _strip = nullptr;
    engine::Label* _titleLabel = nullptr;
    engine::Label* _rollOutLabel = nullptr;
    engine::Label* _countLabel = nullptr;
};

/// The first page of the classic look: tiles of the palette's colours in three columns, which the finger scrolls
/// up and down. Each tile runs the callback that it was given.
class MainMenu : public IPage {
public:
    static constexpr std::size_t MaxItems = 99;

    static MainMenu* createMenu(engine::Size size) { return engine::create<MainMenu>(size); }

    bool init(engine::Size size);

    /// Null once the menu holds 99 tiles.
    CommonItem* addMenuItem(const std::string& title, const std::string& icon, engine::NodeCallback callback);
    SudokuGameItem* addWideMenuItem(const std::string& title, const std::string& icon, engine::NodeCallback callback);
    void updateAppearance();

    /// The root opens and closes its side menu itself while the menu is on top.
    void onTopMenu(bool& /*handled*/) override {}

    const std::vector<IMainMenuItem*>& getItems() const { return _items; }
    engine::Node* getItemContainer() const { return _container; }
    float getGap() const { return _gap; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    struct Bounds {
        float low = 0;
        float high = 0;
        float clamp(float value) const { return std::clamp(value, low, high); }
    };

    /// The next tile's palette index.
    int getColorIndex();
    IMainMenuItem* addItem(IMainMenuItem* item, engine::NodeCallback callback);
    void repositionAllItems();
    void settle();

    engine::Size _size;
    float _gap = 0;
    engine::Node* _container = nullptr;
    std::vector<IMainMenuItem*> _items;
    int _colorCursor = 0;
    Bounds _dragBounds;
    Bounds _restBounds;
};

} // namespace tilvaro

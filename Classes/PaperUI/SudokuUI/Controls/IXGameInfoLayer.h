#pragma once

#include "SudokuUI/Controls/IGameInfoLayer.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace tilvaro {

/// The info bar of the paper look: the mode at the left, which tells more of the difficulty when tapped near its start,
/// the clock in the middle, and the scratch paper and share buttons. A paper bar derives from it and draws them.
class IXGameInfoLayer : public IGameInfoLayer {
public:
    static constexpr float Height = 64;
    /// The share of the left text, from its start, that answers a tap.
    static constexpr float TextTapShare = 0.38F;

    static IXGameInfoLayer* createGameInfoLayer();

    bool init();

    void setTime(int seconds) override;
    /// The top bar shows the name.
    void setGameName(const std::string& /*name*/) override {}
    void setGameMode(const std::string& text) override { setLeftText(text); }
    void setInfo(const std::string& text) override { setLeftText(text); }
    void setLeftText(const std::string& text) override;
    void setCenterText(const std::string& text) override;

    void showShareButton(bool show) override;
    void showDrawBoardButton(bool show) override;
    void showTimeTitle(bool show) override { showMiddleText(show); }
    void showLeftText(bool show) override;
    void showMiddleText(bool show) override;

    const engine::Label* getLeftText() const { return _leftText; }
    const engine::Label* getCenterText() const { return _centerText; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    virtual void initData();
    /// Makes what the bar shows. Each of the four may be left out.
    virtual void initUI() {}
    /// Wires the buttons and the left text.
    virtual void createUICompleted();

    engine::Label* _leftText = nullptr;
    engine::Label* _centerText = nullptr;
    engine::Button* _drawBoardButton = nullptr;
    engine::Button* _shareButton = nullptr;

private:
    /// Whether a point lies on the part of the left text that answers a tap.
    bool isOnLeftText(engine::Vec2 world) const;
    void dimLeftText(bool dim);
};

/// The paper info bar: a strip of grained paper with texts in the title font and pencilled icons.
class GameInfoLayerPaper : public IXGameInfoLayer {
public:
    static GameInfoLayerPaper* create() { return engine::create<GameInfoLayerPaper>(); }

protected:
    void initUI() override;

private:
    void createBackground();

    engine::Node* _infoBase = nullptr;
};

} // namespace tilvaro

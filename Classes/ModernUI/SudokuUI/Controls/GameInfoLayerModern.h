#pragma once

#include "SudokuUI/Controls/IGameInfoLayer.h"

namespace engine {
class Label;
class Widget;
} // namespace engine

namespace tilvaro {

/// The modern info bar: the mode on the left, the clock in the middle, scratch paper and share on the right.
class GameInfoLayerModern : public IGameInfoLayer {
public:
    static GameInfoLayerModern* create() { return engine::make<GameInfoLayerModern>(); }
    GameInfoLayerModern();

    void setTime(int seconds) override;
    /// The top bar shows the name.
    void setGameName(const std::string& /*name*/) override {}
    void setGameMode(const std::string& text) override;

    void showShareButton(bool show) override;
    void showDrawBoardButton(bool show) override;
    void showTimeTitle(bool show) override;

protected:
    /// A tap on the text at the left runs `textCallback`.
    GameInfoLayerModern(float textWidth, float buttonWidth, engine::NodeCallback IGameInfoLayer::*textCallback);

private:
    engine::Widget* addButton(engine::Node* face, const engine::NodeCallback& callback);
    engine::Widget* addIconButton(const std::string& picture, float width, int placeFromRight, engine::Vec2 alignment,
                                  const engine::NodeCallback& callback);

    engine::Label* _time;
    engine::Label* _mode;
    engine::Widget* _modeButton;
    engine::Widget* _shareButton;
    engine::Widget* _drawingButton;
};

} // namespace tilvaro

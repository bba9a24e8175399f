#pragma once

#include "XUI/Interface/IXHintLayer.h"

namespace tilvaro {

class DragSheet;
class RuledText;

/// The modern hint panel: a sheet over the whole screen, with the board above the explanation.
/// Dragging it down or the back key closes it without applying the hint.
class HintLayer : public IXHintLayer {
public:
    /// The panel slides in once it is in the scene, and then shows the first step.
    static HintLayer* createLayer(engine::Size size) { return engine::create<HintLayer>(size); }
    bool init(engine::Size size);

    void onBack(bool& handled) override;

protected:
    void createHintTextSprite(const std::string& text, bool centred) override;
    void repositionHintText() override;
    void clearHintText() override;
    void showCorrectCandidates() override;
    void onApply() override;

private:
    bool initUI();
    void addButtons();
    void listenForTaps();
    bool touchNextHint(const engine::Touch& touch);

    DragSheet* _sheet = nullptr;
    RuledText* _text = nullptr;
};

} // namespace tilvaro

#pragma once

#include "XUI/Interface/IXHintLayer.h"

namespace tilvaro {

class IXPopWindow;
class PaperButton;
class RuledText;

/// The paper hint panel: a paper window over the whole screen, with the small board above ruled lines of explanation.
/// A tap on the text shows the next step. Whichever way the window closes, its hint is applied as it goes.
class HintLayerPaper : public IXHintLayer {
public:
    static constexpr float TitleHeight = 80;
    static constexpr float TextFontSize = 28;

    /// Over the screen up to the top of the safe area. The first step shows once the window is in.
    static HintLayerPaper* createLayer() { return engine::create<HintLayerPaper>(); }
    bool init();

    void onBack(bool& handled) override;

    IXPopWindow& window() const { return *_window; }
    const RuledText& text() const { return *_text; }

protected:
    void createHintTextSprite(const std::string& text, bool centred) override;
    void repositionHintText() override;
    void clearHintText() override;
    void showCorrectCandidates() override;
    void onApply() override;
    /// The given digits' role is in grey.
    engine::Color getLabelColor(ColorId role) const override;

private:
    bool initUI();
    void addButtons(engine::Node& container);
    void onTextTapped();

    IXPopWindow* _window = nullptr;
    RuledText* _text = nullptr;
    PaperButton* _applyButton = nullptr;
};

} // namespace tilvaro

#pragma once

#include "Engine/Text/Label.h"
#include "Engine/Widgets/ScrollView.h"

namespace tilvaro {

/// Paragraphs written on ruled paper, in a scroll view that lets touches through to what lies below.
class RuledText : public engine::ScrollView {
public:
    static constexpr float LineHeight = 50;
    static constexpr float DefaultFontSize = 30;

    /// The rules are a picture of the look's own. An empty font name stands for the plain font.
    RuledText(engine::Size size, engine::Color textColor, float fontSize = DefaultFontSize, std::string fontName = {});

    /// Tints the rules.
    void setRuleColor(engine::Color color);

    /// Wraps the text and fades it in below the others. An empty text takes one line.
    engine::Label* addParagraph(const std::string& text, engine::HAlign alignment = engine::HAlign::Left);
    void clearParagraphs();
    const std::vector<engine::Label*>& getParagraphs() const { return _paragraphs; }
    /// Of all paragraphs together.
    float getTextHeight() const;

    /// Keeps this much ruled room below the last paragraph.
    void setBottomReserve(float height);
    /// Keeps room below the last paragraph so that, scrolled to the bottom, it ends just above `y`, and shows the end.
    /// The lines above it are whole, so that the topmost is not cut in half.
    void endTextAbove(float y);
    void setContentSize(engine::Size size) override;

private:
    void layOut();
    void layOutRules();

    std::vector<engine::Label*> _paragraphs;
    std::vector<engine::Node*> _ruleTiles;
    engine::Color _textColor;
    engine::Color _ruleColor = engine::colors::White;
    float _fontSize;
    std::string _fontName;
    float _bottomReserve = 0;
};

} // namespace tilvaro

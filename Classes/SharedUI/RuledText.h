#pragma once

#include "Engine/Text/Label.h"
#include "Engine/Widgets/ScrollView.h"

namespace tilvaro {

/// Paragraphs written on ruled paper, in a scroll view that lets touches through to what lies below.
class RuledText : public engine::ScrollView {
public:
    static constexpr float LineHeight = 50;

    /// The rules are a picture of the look's own.
    RuledText(engine::Size size, engine::Color textColor);

    /// Wraps the text and fades it in below the others. An empty text takes one line.
    engine::Label* addParagraph(const std::string& text, engine::HAlign alignment = engine::HAlign::Left);
    void clearParagraphs();
    const std::vector<engine::Label*>& getParagraphs() const { return _paragraphs; }
    /// Of all paragraphs together.
    float getTextHeight() const;

    /// Keeps this much ruled room below the last paragraph.
    void setBottomReserve(float height);
    void setContentSize(engine::Size size) override;

private:
    void layOut();
    void layOutRules();

    std::vector<engine::Label*> _paragraphs;
    std::vector<engine::Node*> _ruleTiles;
    engine::Color _textColor;
    float _bottomReserve = 0;
};

} // namespace tilvaro

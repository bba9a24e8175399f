#pragma once

#include "Engine/Scene/Node.h"

#include <optional>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Text, placed by its centre. Its content size follows every change at once: it is that of the area where one is
/// set, else that of the text. Each line is centred in a band of the line height.
class Label : public Node {
public:
    /// White, centred both ways; the text is UTF-8.
    Label(std::string text, std::string fontName, float fontSize);

    const std::string& getText() const { return _text; }
    void setText(std::string text);
    const std::string& getFontName() const { return _fontName; }
    void setFontName(std::string name);
    float getFontSize() const { return _fontSize; }
    void setFontSize(float size);

    /// The node's tint and opacity multiply this.
    Color getTextColor() const { return _textColor; }
    void setTextColor(Color color) { setAndRedraw(_textColor, color); }
    void setShadow(Color color, Vec2 offset) { setAndRedraw(_shadow, Shadow{color, offset}); }

    /// Text wraps at the area's width. A side of 0 follows the text.
    void setArea(Size area);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Center);
    /// The distance from line to line; 0 means 1.25 times the font size.
    void setLineHeight(float height);
    /// Shrinks the text as far as needed to stay within `bounds`. A side of 0 sets no limit.
    void setShrinkToFit(Size bounds);
    /// Makes `box` the area, and fits the text into whatever area it has from now on: on one line where a slight
    /// shrink lets it fit there, else on as many lines of even length as the box has height for, at the largest size
    /// that fits, down to `SmallestFit` of its size; a word is broken only at that size. A side of 0 sets no limit.
    /// `setShrinkToFit` ends it.
    void fitInto(Size box);
    static constexpr float SmallestFit = 0.6F;

    /// The size at which the text is shown, once it has been shrunk to fit.
    float getShownFontSize() const;
    /// The size of the text itself, whatever the area.
    Size getTextSize() const;
    /// Where the text's lines lie in the label's space, also where they reach beyond its area.
    Rect getTextBox() const;
    /// The lines as they are shown, after wrapping.
    std::vector<std::string> getLines() const;
    int getLineCount() const;

    Size getContentSize() const override;
    /// The same as `setArea`.
    void setContentSize(Size size) override { setArea(size); }

protected:
    ~Label() override;
    void draw(Renderer& renderer, const Transform& toTarget, Color color) override;

private:
    struct Shadow {
        Color color;
        Vec2 offset;
    };
    struct Typeset;

    template <class Value>
    void change(Value& member, Value value);
    Typeset& typeset() const;

    std::string _text;
    std::string _fontName;
    float _fontSize;
    float _lineHeight = 0;
    Size _area;
    Size _shrinkBounds;
    bool _fitting = false;
    HAlign _horizontal = HAlign::Center;
    VAlign _vertical = VAlign::Center;
    Color _textColor = colors::White;
    std::optional<Shadow> _shadow;
    mutable std::unique_ptr<Typeset> _typeset; // Null after a change.
};

} // namespace engine

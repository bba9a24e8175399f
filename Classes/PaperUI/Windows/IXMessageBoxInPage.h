#pragma once

#include "Core/Names.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

class IXPopWindow;
class RuledText;

/// Paragraphs written on ruled paper in a paper window that rises from the bottom, growing with its text up to the top
/// of the safe area and then scrolling. The back key, a tap above it or a drag of its strip closes it; it then removes
/// itself.
///
/// Add it to the running scene, then add the paragraphs.
class IXMessageBoxInPage : public ILayer {
public:
    static constexpr float TitleHeight = 80;
    static constexpr float TextWidth = 702;
    static constexpr float FontSize = 28;

    /// It is already sliding in.
    static IXMessageBoxInPage* createMsgBox() { return engine::make<IXMessageBoxInPage>(); }

    IXMessageBoxInPage();

    void addText(const std::string& text);
    /// Slides in again.
    void showPage();
    /// Slides out, and then removes itself.
    void hidePage();

    IXPopWindow& window() const { return *_window; }
    RuledText& text() const { return *_text; }

    void onBack(bool& handled) override;

private:
    void repositionText();

    IXPopWindow* _window;
    RuledText* _text;
};

} // namespace tilvaro

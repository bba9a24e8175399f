#pragma once

#include "Toolkit/ILayer.h"

namespace tilvaro {

class DragSheet;
class RuledText;

/// A sheet with paragraphs of text. A tap, a drag down or the back key closes it, and it then removes itself.
///
/// Add it to the running scene, add the paragraphs, then call `showPage`.
class MessageBoxInPage : public ILayer {
public:
    static MessageBoxInPage* create() { return engine::make<MessageBoxInPage>(); }
    MessageBoxInPage();

    /// The sheet grows with its text, up to nearly the whole screen.
    void addText(const std::string& text);
    void showPage(std::function<void()> done = {});
    void hidePage(std::function<void()> done = {});

    void onBack(bool& handled) override;

private:
    void repositionText();

    DragSheet* _sheet;
    RuledText* _text;
};

} // namespace tilvaro

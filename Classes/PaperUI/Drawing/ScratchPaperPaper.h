#pragma once

#include "XUI/Drawing/IXScratchPaper.h"

namespace tilvaro {

class IXDrawboardKeyboard;
class IXPopWindow;

/// The scratch paper of the paper look: the canvas in a paper window, with a row of tools below it. The window closes
/// by its exit tool, the back key, a tap above it or a drag of its strip; ink and tools stay for the next time.
class ScratchPaperPaper : public IXScratchPaper {
public:
    /// Shows the paper of `screen` with a fresh picture of `board`. It stays in the scene for as long as the screen.
    static void open(engine::Node& screen, engine::Node& board, const SharedPuzzle& puzzle);

    /// The page starts hidden.
    ScratchPaperPaper();

    void showPaper(bool show) override;
    void onBack(bool& handled) override;

    IXPopWindow& window() const { return *_window; }
    IXDrawboardKeyboard& toolbar() const { return *_toolbar; }

private:
    void connectTools();

    IXPopWindow* _window;
    IXDrawboardKeyboard* _toolbar = nullptr;
};

} // namespace tilvaro

#pragma once

#include "Core/Names.h"
#include "Toolkit/ILayer.h"

namespace engine {
class Label;
}

namespace tilvaro {

class ITutorial;
class IXPopWindow;
class PaperButton;

/// A variant's tutorial in a paper window: its name, the tutorial's board and text, and the buttons that turn its
/// pages. On the last page the next button leads back. When the window has closed, the page runs its exit callback,
/// where its opener removes it.
class IXTutorialLayer : public ILayer {
public:
    static constexpr engine::Size TutorialSize{702, 880};
    static constexpr engine::Size ButtonSize{326, 88};
    static constexpr float TitleHeight = 80;

    /// Of that size, for the paper look's boards.
    static IXTutorialLayer* createLayer(engine::Size size, SudokuType type);

    IXTutorialLayer(engine::Size size, SudokuType type);

    void nextPage();
    void prevPage();

    /// Null for a type that has none.
    ITutorial* tutorial() const { return _tutorial; }
    IXPopWindow& window() const { return *_window; }

    void onBack(bool& handled) override;
    std::string getTitle() const override;
    TOP_LEFT_BUTTON_TYPE getTopLeftButtonType() const override { return TOP_LEFT_BUTTON_TYPE::Back; }
    TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const override { return TOP_RIGHT_BUTTON_TYPE::Share; }
    int getLayerOpacity() const override { return FaintBackground; }

private:
    void initUI();
    PaperButton* addButton(engine::Node& row, const std::string& title, float x, void (IXTutorialLayer::*action)());
    void updateButtonState();
    bool isOnLastPage() const;

    SudokuType _type;
    IXPopWindow* _window = nullptr;
    ITutorial* _tutorial = nullptr;
    PaperButton* _prevButton = nullptr;
    PaperButton* _nextButton = nullptr;
};

} // namespace tilvaro

#pragma once

#include "Core/Names.h"
#include "ModernUI/Pages/TitledPage.h"

namespace engine {
class Button;
}

namespace tilvaro {

class ITutorial;

/// A variant's name above its tutorial, and the two buttons that turn the pages. The last page leads back.
class TutorialLayerModern : public TitledPage {
public:
    static TutorialLayerModern* createLayer(engine::Size size, SudokuType type);
    explicit TutorialLayerModern(engine::Size size);
    bool init(SudokuType type);

    void nextPage();
    void prevPage();

private:
    void initData(SudokuType type) { _type = type; }
    void initUI();
    engine::Button* addButton(const std::string& title, engine::Vec2 position, void (TutorialLayerModern::*action)());
    void updateButtonState();
    bool isOnLastPage() const;

    SudokuType _type = SudokuType::Unknown;
    ITutorial* _tutorial = nullptr; // Null for a type that has none.
    engine::Button* _prevButton = nullptr;
    engine::Button* _nextButton = nullptr;
};

} // namespace tilvaro

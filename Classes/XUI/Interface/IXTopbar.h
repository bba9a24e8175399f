#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Layer.h"
#include "Toolkit/ButtonSlot.h"
#include "Toolkit/SlidingTitle.h"
#include "Toolkit/TopBarButtons.h"

#include <optional>

namespace engine {
class Button;
}

namespace tilvaro {

/// The game page's own top bar, for looks that hide the root's. A look supplies the buttons and labels that it has;
/// asking for one that it lacks shows nothing.
class IXTopbar : public engine::Layer {
public:
    static constexpr float Height = 80;

    /// Null for a look that is not built, or that has none.
    static IXTopbar* createTopbar(Look look);

    bool init();

    void setTopLeftButton(TOP_LEFT_BUTTON_TYPE kind);
    void setTopRightButton(TOP_RIGHT_BUTTON_TYPE kind);
    void setTitle(const std::string& title);

    /// Whether the root's bar steps aside for this one while its game page is shown.
    virtual bool replacesRootBar() const { return true; }

    // Each is told the button that was clicked.
    engine::NodeCallback _backCallback;
    engine::NodeCallback _tutorialCallback;
    engine::NodeCallback _moreCallback;
    engine::NodeCallback _settingCallback;
    engine::NodeCallback _shareCallback;
    engine::NodeCallback _historyCallback;

protected:
    /// Makes `_buttonContainer`. A look's bar then adds its buttons and title labels to that.
    virtual void initUI();

    engine::Node* _buttonContainer = nullptr;
    engine::Button* _backButton = nullptr;
    engine::Button* _tutorialButton = nullptr;
    engine::Button* _moreButton = nullptr;
    engine::Button* _settingButton = nullptr;
    engine::Button* _shareButton = nullptr;
    engine::Button* _historyButton = nullptr;
    std::optional<SlidingTitle> _title;

private:
    static constexpr float ButtonInset = 62;

    void crateTopbarCompleted();

    ButtonSlot _left{ButtonInset};
    ButtonSlot _right{getContentSize().width - ButtonInset};
};

/// The modern look's bar is empty, since the root's bar serves its game page.
class TopBarDefault : public IXTopbar {
public:
    static TopBarDefault* create() { return engine::create<TopBarDefault>(); }

    bool replacesRootBar() const override { return false; }
};

} // namespace tilvaro

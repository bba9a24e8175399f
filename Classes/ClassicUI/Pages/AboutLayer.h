#pragma once

#include "ClassicUI/Widgets/IPage.h"

namespace tilvaro {

class CommonButton;

/// The classic about page: the about text, the feedback address, which a tap copies, and a back button.
class AboutLayer : public IPage {
public:
    static AboutLayer* create(engine::Size size) { return engine::create<AboutLayer>(size); }

    bool init(engine::Size size);

    void setExitCallback(engine::NodeCallback callback) { _exitCallback = std::move(callback); }
    void onTopMenu(bool& handled) override;

    CommonButton* getBackButton() const { return _backButton; }

private:
    void initData(engine::Size size);
    void initUI();
    void copyAddress(const std::string& address);

    engine::Size _size;
    engine::NodeCallback _exitCallback;
    CommonButton* _backButton = nullptr;
};

} // namespace tilvaro

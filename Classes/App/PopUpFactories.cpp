// The pop-ups that screens of any look ask for. Another look adds its branch to each.

#include "ModernUI/Widgets/ModernUIBase.h"
#include "Toolkit/UIBase.h"

namespace tilvaro {

using namespace engine;

void UIBase::showTips(const std::string& text, Node* parent, float heightRatio) {
    ModernUIBase::showTips(text, parent, heightRatio);
}

void UIBase::showDialog(const std::string& title, const std::string& content, NodeCallback onOK,
                        NodeCallback onCancel) {
    ModernUIBase::showDialog(title, content, std::move(onOK), std::move(onCancel));
}

} // namespace tilvaro

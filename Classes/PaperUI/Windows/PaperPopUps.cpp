// The paper look's small windows, as its screens and its kit show them.

#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "PaperUI/Controls/XUIBase.h"
#include "PaperUI/Windows/IXDialogLayer.h"
#include "PaperUI/Windows/IXMessageBoxInPage.h"
#include "PaperUI/Windows/IXTipLayer.h"
#include "Toolkit/Callback.h"
#include "Toolkit/UIBase.h"

#include <limits>

namespace tilvaro {

using namespace engine;

namespace {

/// The callback, then the dialog goes. It may be asked again before the end of the frame: it answers once.
NodeCallback thenClose(NodeCallback callback, const std::shared_ptr<bool>& answered) {
    // The OK and Cancel callbacks of one dialog hold the same flag through the shared pointer, so
    // an answer by either button silences the other as well.
    return [callback = std::move(callback), answered](Node* dialog) {
        // The flag is set before the callback runs, so a callback that sets off either button
        // again is already turned away.
        if (std::exchange(*answered, true))
            return;
        // The callback comes before the removal, so it is handed a dialog that is still in its
        // scene.
        notify(callback, dialog);
        dialog->removeFromParent();
    };
}

IXDialogLayer& addDialog() {
    return *stage().getRunningScene()->add<IXDialogLayer>();
}

} // namespace

void XUIBase::showTips(const std::string& text, Node* parent, float heightRatio) {
    if (!parent)
        return;
    IXTipLayer* tip = IXTipLayer::createTipLayer();
    // The highest order puts the tip in front of the parent's other children.
    parent->addChild(tip, std::numeric_limits<int>::max());
    // Halfway across the parent and `heightRatio` of its height up: in a parent of 600 x 1000, a
    // ratio of 0.7 gives (300, 700).
    const Vec2 place = parent->getContentSize().at({0.5, heightRatio});
    tip->setPosition(place);
    tip->setOrgPosition(place);
    tip->showTips(text);
}

void XUIBase::showDialog(const std::string& title, const std::string& content, NodeCallback onOK,
                         NodeCallback onCancel) {
    IXDialogLayer& dialog = addDialog();
    dialog.setTitle(title);
    dialog.setContent(content);
    // The flag lives on the heap because the callbacks outlast this function.
    const auto answered = std::make_shared<bool>(false);
    dialog.setCallbackInterface(thenClose(std::move(onOK), answered), thenClose(std::move(onCancel), answered));
}

void XUIBase::askYesNo(const std::string& question, std::function<void(bool yes)> reply) {
    IXDialogLayer& dialog = addDialog();
    const StringMgr& texts = *StringMgr::getInstance();
    // The question comes from a hint that would fill in every note.
    dialog.setTitle(texts.getTextOfHint());
    dialog.setContent(question);
    dialog.setOKButtonTitle(texts.getTextOfYes());
    dialog.setCancelButtonTitle(texts.getTextOfNo());
    const auto answered = std::make_shared<bool>(false);
    // Capturing by reference is enough here, since `answer` is called only before this function
    // returns. What it builds holds its own copies of `reply` and of the shared flag.
    const auto answer = [&reply, &answered](bool yes) {
        return thenClose([reply, yes](Node*) { reply(yes); }, answered);
    };
    dialog.setCallbackInterface(answer(true), answer(false));
}

void XUIBase::showDifficultyInfo(SudokuType type, SudokuGameMode mode, SudokuDifficulty difficulty, int /*level*/) {
    const std::vector<std::string> paragraphs = UIBase::getDifficultyInfo(type, mode, difficulty);
    // Checked before the box is made, so no empty page is added to the scene.
    if (paragraphs.empty())
        return;
    IXMessageBoxInPage* box = stage().getRunningScene()->add<IXMessageBoxInPage>();
    for (const std::string& paragraph : paragraphs)
        box->addText(paragraph);
    box->showPage();
}

} // namespace tilvaro

/*
 * Opens the dialogs, difficulty pages and tips of the modern look. Dialogs and pages are added to
 * the running scene, tips to a parent the caller names. Each is filled with its text after it has
 * been added, and the dialog's callbacks are wrapped so that either answer also closes it.
 */
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "ModernUI/Widgets/DialogLayerModern.h"
#include "ModernUI/Widgets/MessageBoxInPage.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/TipLayerModern.h"
#include "Toolkit/Callback.h"
#include "Toolkit/UIBase.h"

#include <limits>

namespace tilvaro {

using namespace engine;

namespace {

// Removal comes last because the callback is handed the dialog and may still use it. The returned
// function owns the callback, as it runs long after showModernDialog has returned.
NodeCallback thenClose(NodeCallback callback) {
    return [callback = std::move(callback)](Node* dialog) {
        notify(callback, dialog);
        dialog->removeFromParent();
    };
}

} // namespace

void ModernUIBase::showDialog(const std::string& title, const std::string& content, NodeCallback onOK,
                              NodeCallback onCancel) {
    // The pages of the modern look serve the paper look too, and there the question is asked on paper.
    UIBase::showDialog(title, content, std::move(onOK), std::move(onCancel));
}

void ModernUIBase::showModernDialog(const std::string& title, const std::string& content, NodeCallback onOK,
                                    NodeCallback onCancel) {
    auto* dialog = stage().getRunningScene()->add<DialogLayerModern>();
    dialog->setTitle(title);
    dialog->setContent(content);
    dialog->setCallbackInterface(thenClose(std::move(onOK)), thenClose(std::move(onCancel)));
}

void ModernUIBase::showDifficultyInfo(SudokuType type, SudokuGameMode mode, SudokuDifficulty difficulty) {
    const std::vector<std::string> paragraphs = UIBase::getDifficultyInfo(type, mode, difficulty);
    // With no paragraphs there is nothing to show, and returning here avoids an empty sheet.
    if (paragraphs.empty())
        return;
    auto* box = stage().getRunningScene()->add<MessageBoxInPage>();
    for (const std::string& paragraph : paragraphs)
        box->addText(paragraph);
    box->showPage();
}

void ModernUIBase::showTips(const std::string& text, Node* parent, float heightRatio) {
    auto* tip = TipLayerModern::create();
    // The greatest possible order keeps the tip above the parent's other children.
    parent->addChild(tip, std::numeric_limits<int>::max());
    // `heightRatio` runs from 0 at the parent's bottom to 1 at its top: 0.55 in a parent 1000 high
    // puts the tip at 550, centred across.
    tip->setBasePosition(parent->getContentSize().at({0.5, heightRatio}));
    tip->showTips(text);
}

void ModernUIBase::showClipboardTips(bool copied, Node* parent) {
    // The confirmation is the same in every language.
    showTips(copied ? "Copied to clipboard." : StringMgr::getInstance()->getTextOfTipUnknowError(), parent, 0.55F);
}

} // namespace tilvaro

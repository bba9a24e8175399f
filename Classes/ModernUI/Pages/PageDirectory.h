#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Node.h"

namespace tilvaro {
class ILayer;
}

/// Creates the pages that the root, the chooser and the game open, so that those need not know their classes.
/// Each gives null for a page that cannot be built, and nothing opens.
namespace tilvaro::pages {

// For `LayerMgr::openPage`.

ILayer* createChooser(engine::Size size);
ILayer* createCollections(engine::Size size);
ILayer* createTools(engine::Size size);
ILayer* createTrainingList(engine::Size size);
ILayer* createHistory(engine::Size size);
ILayer* createSettings(engine::Size size);
ILayer* createAppearance(engine::Size size);
ILayer* createLanguage(engine::Size size);
ILayer* createKeyboard(engine::Size size);
ILayer* createAbout(engine::Size size);
ILayer* createTutorial(engine::Size size, SudokuType type);

// Windows that the root lays over everything. Their callbacks are told the window.

engine::Node* createPrivacyConsent(const engine::NodeCallback& agree, const engine::NodeCallback& refuse);
engine::Node* createTrainingCompleted(const std::string& technique, const engine::NodeCallback& back,
                                      const engine::NodeCallback& newGame);

} // namespace tilvaro::pages

/*
 * Turns a layout file into nodes under a given parent and keeps one flag for whether everything
 * asked for was found.
 */
#include "ModernUI/Widgets/NodeFinder.h"

#include "Core/Texts/CSBFileDataMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Widgets/Layout.h"

namespace tilvaro {

using namespace engine;

NodeFinder::NodeFinder(Node& parent, std::string fileName, Size size) : _fileName(std::move(fileName)) {
    Layout* layout = Layout::load(CSBFileDataMgr::getInstance()->getFileData(_fileName), _fileName);
    // The root stays null and the flag false, so later lookups give null without a second log
    // line.
    if (!layout)
        return;
    layout->setContentSize(size);
    layout->doLayout();
    parent.addChild(layout);
    _root = layout;
    _foundAll = true;
}

void NodeFinder::reportMissing(std::string_view name) {
    // Only the first, as the others mostly follow from it.
    if (std::exchange(_foundAll, false))
        logError("The layout \"", _fileName, "\" lacks its node ", name);
}

} // namespace tilvaro

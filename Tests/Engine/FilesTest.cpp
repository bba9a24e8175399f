/*
 * Checks how a file name is looked up under the asset root, and how a layout is built from JSON.
 * Reads are queued and their callbacks have run once tasks::finishAll() returns; layouts are
 * loaded directly from bytes, with a name that serves the log.
 */
#include "Engine/Base/Tasks.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Layout.h"
#include "Tests/Support/Engine/Harness.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class FilesTest : public testing::Test, protected test::Harness {};

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST_F(FilesTest, TheFirstSearchPathThatHasTheFileWins) {
    const std::filesystem::path assets = files::assetRoot();
    const std::filesystem::path root = files::writableDirectory();
    // Each file holds its own path, so the bytes tell which copy was read: "a" comes from first,
    // "b" from second before the root, "c" from the root itself. A missing file and a folder both
    // give empty bytes.
    for (const std::string name : {"second/a", "first/a", "second/b", "b", "c"}) {
        std::filesystem::create_directories((root / name).parent_path());
        files::write(root / name, bytesOf(name));
    }
    files::setAssetRoot(root);
    files::setSearchPaths({"first", "second"});

    std::vector<Bytes> contents;
    for (const char* name : {"a", "b", "c", "missing", "first"})
        files::readAsync(name, [&](Bytes bytes) { contents.push_back(std::move(bytes)); });
    tasks::finishAll();
    // Put back before the check, as the root is not this test's own.
    files::setAssetRoot(assets);
    EXPECT_EQ(contents, (std::vector{bytesOf("first/a"), bytesOf("second/b"), bytesOf("c"), Bytes{}, Bytes{}}));
}

TEST_F(FilesTest, ALayoutFollowsTheSizeOfItsRoot) {
    Layout* layout = Layout::load(bytesOf(R"({"children": [{"name": "bar", "size": ["100%-20", 80], "children": [
        {"type": "button", "name": "ok", "text": "OK", "position": ["50%+5", "25%"]}]}]})"),
                                  "test");
    ASSERT_NE(layout, nullptr);
    // The bar is 420 - 20 = 400 wide and 80 high, so the button stands at 200 + 5 and 80 / 4.
    layout->setContentSize({420, 900});
    layout->doLayout();

    auto* button = layout->getChildByName("bar")->getChildByName<Button>("ok");
    EXPECT_EQ(button->getPosition(), Vec2(205, 20));
    EXPECT_EQ(button->title().getText(), "OK");
}

TEST_F(FilesTest, ADamagedLayoutIsRefusedByName) {
    const std::vector<std::string> damaged{
        "",
        "{",
        "[]",
        R"({"children": [7]})",
        R"({"children": [{"type": "clock"}]})",
        R"({"children": [{"size": ["wide", 1]}]})",
        R"({"children": [{"z": 1e300}]})",
        std::string(100'000, '['),
    };
    for (const std::string& text : damaged)
        EXPECT_EQ(Layout::load(bytesOf(text), "Page.csb"), nullptr) << text.substr(0, 50);
    // One line for each text, no more, even for the one nested 100,000 deep.
    EXPECT_THAT(logLines(),
                testing::AllOf(testing::SizeIs(damaged.size()), testing::Each(testing::HasSubstr("Page.csb"))));
}

} // namespace
} // namespace engine

// Where the data folder is, the development editor's own folder, and files kept in it (photos).

#include <cstdlib>

#include "platform/storage/data_folder.h"
#include "storage_fixture.h"

namespace tov::test {
namespace {

using Folder = StorageTest;

// Checks where DataFolder puts its files and what it lets callers do there. The first tests settle
// the path: a dev/ subfolder for the editor, the platform's folder when the config names none, and
// no folder at all, where Preferences lives in memory. The others write, list, read and remove
// files by name, and try names that would lead outside. Engines are scoped in blocks because
// destroying one saves its store, which the next engine then reads.
TEST_F(Folder, TheDevEditorKeepsItsOwnValues) {
    EngineConfig devConfig = config();
    devConfig.dev = true;
    {
        Engine editor(devConfig);
        EXPECT_EQ(editor.service<DataFolder>().path(), dir + "dev/");
        editor.service<Preferences>().setInt("Money", 999999);
    }
    {
        Engine game(config());
        EXPECT_FALSE(game.service<Preferences>().hasKey("Money")) << "an editor's value reached a real save";
        game.service<Preferences>().setInt("Money", 5);
    }
    Engine editor(devConfig);
    EXPECT_EQ(editor.service<Preferences>().getInt("Money"), 999999);
    EXPECT_TRUE(exists("dev/preferences.json"));
}

TEST_F(Folder, ThePlatformFolderWhenNoneIsGiven) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned. Afterwards old is
    // only tested for null, to tell an unset variable from an empty one.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", (dir + "home").c_str(), 1);
    std::string game = DataFolder::resolve({});
    std::string editor = DataFolder::resolve({.dev = true});
    old ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(game.rfind(dir + "home/", 0), 0u) << game;
    EXPECT_EQ(game.back(), '/');
    EXPECT_EQ(editor, game + "dev/");
    EXPECT_TRUE(std::filesystem::is_directory(game)) << "the platform makes the folder";
}

// With nowhere to keep files the game still plays, its store lasting for the run.
TEST_F(Folder, NoPlatformFolderKeepsTheStoreInMemory) {
    // Building a std::string from a null pointer is undefined, hence the test for an unset
    // variable.
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::string xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    {
        Engine game({.headless = true, .fixedFrames = true});
        auto& p = game.service<Preferences>();
        EXPECT_EQ(p.filePath(), "");
        p.setInt("Money", 3);
        // Neither an explicit flush nor losing focus may count as a save when there is no file to
        // write; the value stays readable.
        p.flush();
        game.focusChanged(false);
        EXPECT_EQ(p.getInt("Money"), 3);
        EXPECT_EQ(p.saveCount(), 0);
    }
    if (!home.empty()) setenv("HOME", home.c_str(), 1);
    if (!xdg.empty()) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    EXPECT_EQ(logs.warnings("no data folder"), 1) << logs.all();
}

TEST_F(Folder, PhotosAreListedReadWrittenAndDeleted) {
    Engine game(config());
    auto& folder = game.service<DataFolder>();
    // The length is given because the bytes hold a zero: built from the literal alone, the string
    // would end after 8 of its 15 bytes.
    const std::string png("\x89PNG\r\n\x1a\n\0binary", 15);
    EXPECT_TRUE(folder.write("photo-2.png", png));
    EXPECT_TRUE(folder.write("photo-1.png", "one"));
    EXPECT_TRUE(folder.write("notes.txt", "not a photo"));
    // A folder whose name ends in .png must not be listed as a photo. The photos were written 2
    // before 1, so the list below also shows sorting by name.
    std::filesystem::create_directory(dir + "folder.png");
    EXPECT_EQ(folder.list(".png"), (std::vector<std::string>{"photo-1.png", "photo-2.png"}));
    EXPECT_EQ(folder.read("photo-2.png"), png);
    EXPECT_TRUE(folder.write("photo-1.png", "replaced"));
    EXPECT_EQ(folder.read("photo-1.png"), "replaced");
    EXPECT_TRUE(folder.remove("photo-1.png"));
    EXPECT_FALSE(folder.remove("photo-1.png"));
    // A missing file reads as nullopt, which differs from an empty file. As the last check shows,
    // asking for it logs no warning.
    EXPECT_EQ(folder.read("photo-1.png"), std::nullopt);
    EXPECT_EQ(folder.list(".png"), (std::vector<std::string>{"photo-2.png"}));
    EXPECT_EQ(logs.warnings(), 0);
}

TEST_F(Folder, NamesCannotLeaveTheFolder) {
    Engine game(config());
    auto& folder = game.service<DataFolder>();
    for (const char* bad : {"", "..", "../escape.png", "sub/photo.png"}) {
        EXPECT_FALSE(folder.write(bad, "x")) << bad;
        EXPECT_FALSE(folder.read(bad)) << bad;
    }
    // Four names, each refused once by write and once by read, with one error logged per call.
    EXPECT_EQ(log::errorCount(), 8);
    EXPECT_FALSE(std::filesystem::exists(dir + "../escape.png"));
    errorsAllowed = true;
}

}  // namespace
}  // namespace tov::test

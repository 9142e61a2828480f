// Whatever lies in the data folder, the game starts, keeps every byte it found, and uses the best store
// it has.

#include <nlohmann/json.hpp>
#include <random>

#include "storage_fixture.h"

namespace tov::test {
namespace {

using DamagedFile = StorageTest;

// Puts broken, foreign or leftover files in the data folder, starts an engine on them and checks
// which values Preferences offers and which files remain. An unusable main file is moved to a
// numbered .damaged name and the backup is read in its place. A file with only some foreign values
// stays in use, with a copy set aside. Later saves must leave everything set aside as it was.
const std::string kMain = Preferences::kFileName;
// Built from kMain, so it must stay below it: globals in one file are initialised in order of
// declaration.
const std::string kBackup = kMain + ".bak";
const std::string kGood = R"({"Money": 42, "Name": "Kyoko"})";

std::string garbage() {
    // The fixed seed gives the same bytes on every call, so a failure can be repeated.
    std::mt19937 bytes(7);
    std::string out(4096, '\0');
    for (char& c : out) c = char(bytes());
    return out;
}

struct Damage {
    const char* what;
    std::string bytes;
};

// Several entries are valid JSON and still count as damage: the root must be an object, and the
// last entry fails by size alone, with 9 << 20 = 9437184 bytes of filling.
std::vector<Damage> damages() {
    return {
        {"empty", ""},
        {"truncated", R"({"Money": 12, "Na)"},
        {"an array", "[1, 2, 3]"},
        {"a bare string", R"("Money")"},
        {"a number", "12"},
        {"binary garbage", garbage()},
        {"bad UTF-8 in a string", "{\"Name\": \"\xff\xfe\"}"},
        {"a number past any float", R"({"Money": 1e400})"},
        {"a value too large to be ours", R"({"Money": 1, "Note": ")" + std::string(9u << 20, 'x') + "\"}"},
    };
}

TEST_F(DamagedFile, IsSetAsideAndTheBackupUsed) {
    for (auto& damage : damages()) {
        SCOPED_TRACE(damage.what);
        // Without a fresh folder each round, the second damaged file would be numbered -2 and the
        // checks for -1 would read the first one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        put(kMain, damage.bytes);
        put(kBackup, kGood);
        {
            auto game = engine();
            auto& p = game->service<Preferences>();
            EXPECT_EQ(p.getInt("Money"), 42);
            EXPECT_EQ(p.getString("Name"), "Kyoko");
            EXPECT_EQ(file(kMain + ".damaged-1"), damage.bytes) << "kept byte for byte";
            EXPECT_FALSE(exists(kMain)) << "moved, not copied";
            p.setInt("Money", 43);
            p.flush();
        }
        EXPECT_EQ(nlohmann::json::parse(file(kMain))["Money"], 43);
        EXPECT_EQ(file(kMain + ".damaged-1"), damage.bytes) << "a save does not touch what was set aside";
        EXPECT_EQ(file(kBackup), kGood) << "with no good file to replace, the backup stays";
    }
    EXPECT_GE(logs.warnings("damaged"), int(damages().size()));
}

TEST_F(DamagedFile, BothBadStartsEmptyAndKeepsBoth) {
    // Cut-off JSON in one file, valid JSON with the wrong root in the other. Each file name has
    // its own numbering, so both get -1.
    put(kMain, "{");
    put(kBackup, "[]");
    auto game = engine();
    auto& p = game->service<Preferences>();
    EXPECT_FALSE(p.hasKey("Money"));
    EXPECT_EQ(file(kMain + ".damaged-1"), "{");
    EXPECT_EQ(file(kBackup + ".damaged-1"), "[]");
    p.setInt("Money", 1);
    p.flush();
    EXPECT_EQ(nlohmann::json::parse(file(kMain))["Money"], 1);
}

TEST_F(DamagedFile, EarlierSetAsideFilesAreNeverReplaced) {
    put(kMain + ".damaged-1", "first");
    put(kMain, "second");
    auto game = engine();
    game->service<Preferences>();
    EXPECT_EQ(file(kMain + ".damaged-1"), "first");
    EXPECT_EQ(file(kMain + ".damaged-2"), "second");
}

TEST_F(DamagedFile, ForeignValuesAreDroppedAfterACopyIsKept) {
    const std::string odd =
        R"({"Money": 7, "Flags": [1, 2], "Nested": {"a": 1}, "Nothing": null, "On": true})";
    put(kMain, odd);
    put(kBackup, kGood);
    auto game = engine();
    auto& p = game->service<Preferences>();
    EXPECT_EQ(p.getInt("Money"), 7) << "the rest of the file is still good: the backup is not needed";
    for (const char* key : {"Flags", "Nested", "Nothing", "On"}) EXPECT_FALSE(p.hasKey(key)) << key;
    EXPECT_EQ(file(kMain + ".damaged-1"), odd);
    // One warning for each dropped key. Even true is dropped, not read as 1.
    EXPECT_EQ(logs.warnings("no preference"), 4);
}

TEST_F(DamagedFile, AnInterruptedSaveFallsBackToTheBackup) {
    // A save stopped between moving the old file to the backup and moving the new one into place.
    put(kBackup, kGood);
    // The temporary file lacks its closing brace; reading 42 and not 9 shows that it was not used.
    put(kMain + ".tmp", R"({"Money": 9)");
    auto game = engine();
    EXPECT_EQ(game->service<Preferences>().getInt("Money"), 42);
    EXPECT_EQ(logs.warnings("backup"), 1);
}

}  // namespace
}  // namespace tov::test

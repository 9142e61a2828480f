// The game's words: which languages there are and in what order, falling back to English, and loud
// mistakes for texts nobody wrote.

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/build_info.h"
#include "platform/storage/storage_fixture.h"
#include "platform/text/localization.h"

namespace tov::test {
namespace {

// Writes small language files into the fixture's folder, starts an engine that takes its assets
// from there, and checks what the Localization service makes of them. The files must lie there
// before game() builds the engine, so each of these tests writes first. Two tests at the end leave
// this pattern: one asks only which folder is chosen, the other checks the tables the game ships
// with. The folder names are joined to dir without a slash, so dir has to end in one.
class Strings : public StorageTest {
protected:
    void locale(const std::string& code, const std::string& json) { put("strings/" + code + ".json", json); }
    std::unique_ptr<Engine> game() const {
        EngineConfig cfg = config();
        cfg.assetDir = dir;
        return std::make_unique<Engine>(cfg);
    }
    void SetUp() override {
        StorageTest::SetUp();
        std::filesystem::create_directories(dir + "strings");
    }
};

const char* kEnglish = R"({"Language": {"Name": "English"},
                           "Common": {"Yes": "Yes", "No": "No", "OnlyHere": "Only in English"}})";

TEST_F(Strings, LocalesFollowTheGameOrder) {
    // Written out of order, zz even before aa, so the expected list must come from sorting: known
    // languages in the game's order, then the others by code. The next line replaces the empty
    // English.
    for (const char* code : {"it", "zz", "de", "fr", "es", "pt-BR", "en", "aa"}) locale(code, "{}");
    locale("en", kEnglish);
    put("strings/notes.txt", "not a locale");
    auto g = game();
    auto& s = g->service<Localization>();
    EXPECT_TRUE(s.ready());
    EXPECT_EQ(s.locales(), (std::vector<std::string>{"en", "pt-BR", "es", "fr", "de", "it", "aa", "zz"}));
}

TEST_F(Strings, OnlyTheFilesThatExistAreOffered) {
    locale("en", kEnglish);
    locale("de", R"({"Language": {"Name": "Deutsch"}})");
    locale("pt-BR", "{}");
    auto g = game();
    auto& s = g->service<Localization>();
    EXPECT_EQ(s.locales(), (std::vector<std::string>{"en", "pt-BR", "de"}));
    EXPECT_EQ(s.displayName("de"), "Deutsch");
    EXPECT_EQ(s.displayName("pt-BR"), "pt-BR") << "a locale without a name shows its code";
}

TEST_F(Strings, MissingTextsFallBackToEnglish) {
    locale("en", kEnglish);
    locale("fr", R"({"Common": {"Yes": "Oui", "No": "Non"}, "Extra": {"Only": "Seulement"}})");
    auto g = game();
    auto& s = g->service<Localization>();
    EXPECT_EQ(s.locale(), "en");
    EXPECT_EQ(s.get("Common", "Yes"), "Yes");
    ASSERT_TRUE(s.setLocale("fr"));
    EXPECT_EQ(s.get("Common", "Yes"), "Oui");
    EXPECT_EQ(s.get("Common", "OnlyHere"), "Only in English");
    EXPECT_EQ(s.get("Extra", "Only"), "Seulement") << "a table English lacks is still the locale's";
    EXPECT_TRUE(s.has("Common", "OnlyHere"));
}

TEST_F(Strings, UnknownTextsAreLoudAndShowTheirKey) {
    locale("en", kEnglish);
    auto g = game();
    auto& s = g->service<Localization>();
    EXPECT_FALSE(s.has("Common", "Maybe"));
    EXPECT_EQ(log::errorCount(), 0) << "asking whether a text exists is no mistake";
    // Two rounds over two missing texts make four lookups but two errors: a text is reported the
    // first time only.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(s.get("Common", "Maybe"), "Maybe");
        EXPECT_EQ(s.get("Nowhere", "Yes"), "Yes");
    }
    EXPECT_EQ(log::errorCount(), 2) << "one error for each text, however often it is asked for";
    EXPECT_FALSE(s.setLocale("xx"));
    EXPECT_EQ(s.locale(), "en");
    EXPECT_EQ(log::errorCount(), 3);
    errorsAllowed = true;
}

TEST_F(Strings, BadFilesAreLoud) {
    struct Case {
        const char* english;
        // Readiness hangs on English having loaded, not on its being faultless: a bad entry or
        // table costs an error and no more.
        bool ready;
        int errors;
    };
    const Case cases[] = {
        {nullptr, false, 1},                                 // no English at all
        {"{\"Common\": ", false, 2},                         // damaged: not loaded, then no English
        {R"({"Common": {"Yes": 1, "No": "No"}})", true, 1},  // one entry is not a text
        {R"({"Common": "Yes"})", true, 1},                   // a table that is not a table
    };
    for (auto& c : cases) {
        // A case without English writes no file, so one left by another case would be read in its
        // place.
        std::filesystem::remove_all(dir + "strings");
        std::filesystem::create_directories(dir + "strings");
        if (c.english) locale("en", c.english);
        // Reset before the engine is made, because loading is what logs the errors counted below.
        log::resetErrorCount();
        auto g = game();
        EXPECT_EQ(g->service<Localization>().ready(), c.ready) << (c.english ? c.english : "none");
        EXPECT_EQ(log::errorCount(), c.errors) << (c.english ? c.english : "none");
    }
    errorsAllowed = true;
}

TEST_F(Strings, AssetsComeFromTheConfigThenTheEnvironmentThenTheBuild) {
    const char* old = std::getenv("TOVRIN_ASSETS");
    // setenv may invalidate what getenv returned, so the value is copied first; from then on old
    // only tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("TOVRIN_ASSETS", "/from/env", 1);
    EXPECT_EQ(Localization::assetDir({.assetDir = "/from/config"}), "/from/config");
    EXPECT_EQ(Localization::assetDir({}), "/from/env");
    unsetenv("TOVRIN_ASSETS");
    EXPECT_EQ(Localization::assetDir({}), build::assetDir);
    if (old) setenv("TOVRIN_ASSETS", saved.c_str(), 1);
}

// The shipped tables: every language the game offers, each with every text English has.
TEST_F(Strings, EveryShippedLocaleHasEveryEnglishText) {
    Engine g({.headless = true});
    auto& s = g.service<Localization>();
    ASSERT_TRUE(s.ready());
    ASSERT_EQ(s.locales(), (std::vector<std::string>{"en", "pt-BR", "es", "fr", "de", "it"}));
    auto folder = Localization::assetDir(g.config()) + "/strings/";
    auto read = [&](const std::string& code) {
        // A file that cannot be read counts as an empty object, so the loop below names every text
        // it lacks.
        return nlohmann::json::parse(storage::readFile(folder + code + ".json", 1u << 20).value_or("{}"));
    };
    auto english = read("en");
    for (auto& code : s.locales()) {
        auto doc = read(code);
        // Goes from English to the locale, so a locale's extra texts pass. If a whole table is
        // missing, doc[table] inserts a null, on which contains() is false, and each of its keys
        // is reported.
        for (auto& [table, entries] : english.items())
            for (auto& [key, text] : entries.items())
                EXPECT_TRUE(doc[table].contains(key)) << code << " lacks " << table << "/" << key;
        EXPECT_NE(s.displayName(code), code) << code << " has no name for itself";
    }
    ASSERT_TRUE(s.setLocale("pt-BR"));
    EXPECT_EQ(s.get("Common", "No"), "Não");
}

}  // namespace
}  // namespace tov::test

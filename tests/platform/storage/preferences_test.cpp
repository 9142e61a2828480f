// The store's values: types, conversions, deleting, and what a write costs.

#include <limits>
#include <nlohmann/json.hpp>

#include "storage_fixture.h"

namespace tov::test {
namespace {

using Prefs = StorageTest;

// Checks what Preferences stores, how it converts on reading and when it counts itself changed.
// Setters change the values in memory and mark the store dirty only if something differs; flush,
// or destroying the engine, brings it to disk. Tests that check persistence therefore end one
// engine and read through a second, or parse the file itself. Reads of a missing key or an
// unsuitable type return the caller's default.
TEST_F(Prefs, EachTypeSurvivesARestart) {
    {
        auto game = engine();
        auto& p = game->service<Preferences>();
        p.setInt("Money", -1234567);
        p.setFloat("Volume", 0.1f);
        p.setFloat("Tiny", 1e-30f);
        p.setString("Name", "Kyōko \"K\" \\ ✿");
        p.setString("Empty", "");
    }  // quitting saves
    auto game = engine();
    auto& p = game->service<Preferences>();
    EXPECT_EQ(p.getInt("Money"), -1234567);
    EXPECT_EQ(p.getFloat("Volume"), 0.1f);
    EXPECT_EQ(p.getFloat("Tiny"), 1e-30f);
    EXPECT_EQ(p.getString("Name"), "Kyōko \"K\" \\ ✿");
    EXPECT_TRUE(p.hasKey("Empty"));
    // An empty string is a stored value: the fallback is for missing keys only.
    EXPECT_EQ(p.getString("Empty", "fallback"), "");

    auto onDisk = nlohmann::json::parse(file(Preferences::kFileName));
    // Parsing and dumping again sorts the keys and drops spacing, so only content is compared. A
    // float widened to double would show here as 0.10000000149011612 in place of 0.1.
    EXPECT_EQ(onDisk.dump(),
              R"({"Empty":"","Money":-1234567,"Name":"Kyōko \"K\" \\ ✿","Tiny":1e-30,"Volume":0.1})")
        << "one flat object, floats written in their shortest form";
}

TEST_F(Prefs, MissingKeysGiveTheDefault) {
    auto game = engine();
    auto& p = game->service<Preferences>();
    EXPECT_EQ(p.getInt("Nope", 7), 7);
    EXPECT_EQ(p.getFloat("Nope", 2.5f), 2.5f);
    EXPECT_EQ(p.getString("Nope", "x"), "x");
    EXPECT_FALSE(p.hasKey("Nope"));
    EXPECT_EQ(logs.warnings(), 0);
}

TEST_F(Prefs, UnchangedWritesScheduleNoSave) {
    auto game = engine();
    auto& p = game->service<Preferences>();
    p.setInt("Balance", 10);
    p.setFloat("Hue", 0.25f);
    p.setString("Hair", "Long");
    p.flush();
    // The baseline for the loop: three changed values and one flush make one save, and both
    // counters must still be 1 after it.
    ASSERT_EQ(p.saveCount(), 1);
    ASSERT_EQ(p.writtenCount(), 1);
    // Rules write their balances and looks every frame; ten seconds of that must not save once.
    for (int frame = 0; frame < 600; ++frame) {
        p.setInt("Balance", 10);
        p.setFloat("Hue", 0.25f);
        p.setString("Hair", "Long");
        game->frame(1 / 60.0);
    }
    EXPECT_FALSE(p.dirty());
    EXPECT_EQ(p.saveCount(), 1);
    EXPECT_EQ(p.writtenCount(), 1);
}

TEST_F(Prefs, ReadsConvertOrFallBackWithOneWarning) {
    // The numbers sit at the edges of conversion. 4.0 is whole and reads as an int, 2.5 does not;
    // 9999999999 is beyond an int's 2147483647 but still reads as a float, rounded; the last
    // integer is 2^64 - 1, which fits only an unsigned 64-bit type. Text is never parsed as a
    // number, so "12" stays a string.
    put(Preferences::kFileName, R"({"i": 3, "f": 2.5, "whole": 4.0, "s": "word", "big": 9999999999,
                                    "neg": -9999999999, "huge": 18446744073709551615, "num": "12"})");
    auto game = engine();
    auto& p = game->service<Preferences>();
    // One key with the result expected from each getter; where the stored type does not suit, that
    // is the default passed in.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Defaults: -1, -1.5, "d". A mismatch reads as missing.
    const Case cases[] = {
        {"i", 3, 3.0f, "d"},
        {"f", -1, 2.5f, "d"},
        {"whole", 4, 4.0f, "d"},
        {"s", -1, -1.5f, "word"},
        {"big", -1, 9999999999.0f, "d"},
        {"neg", -1, -9999999999.0f, "d"},
        {"huge", -1, 18446744073709551615.0f, "d"},
        {"num", -1, -1.5f, "12"},
    };
    for (auto& c : cases) {
        // Warnings are counted per key, not per read or per wrong type: "big" fails as int and as
        // string, so four failed reads must give one warning.
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(p.getInt(c.key, -1), c.asInt) << c.key;
            EXPECT_EQ(p.getFloat(c.key, -1.5f), c.asFloat) << c.key;
            EXPECT_EQ(p.getString(c.key, "d"), c.asString) << c.key;
        }
    }
    // Every key here was read with some wrong type, twice over: one warning each.
    for (auto& c : cases)
        EXPECT_EQ(logs.warnings(fmt::format("'{}' holds", c.key)), 1) << c.key << logs.all();
}

TEST_F(Prefs, ChangingTypeOrValueMarksTheStore) {
    auto game = engine();
    auto& p = game->service<Preferences>();
    p.setInt("k", 1);
    p.flush();
    int saves = p.saveCount();
    p.setFloat("k", 1.0f);  // same number, new type: the file changes
    EXPECT_TRUE(p.dirty());
    p.flush();
    p.setString("k", "1");
    EXPECT_TRUE(p.dirty());
    p.flush();
    p.setString("k", "1");
    EXPECT_FALSE(p.dirty());
    // Two saves for the two changes of type; the repeated "1" adds none.
    EXPECT_EQ(p.saveCount(), saves + 2);
    EXPECT_EQ(p.getString("k"), "1");
}

TEST_F(Prefs, DeleteKeyAndDeleteAll) {
    auto game = engine();
    auto& p = game->service<Preferences>();
    p.setInt("a", 1);
    p.setString("b", "two");
    p.flush();
    p.deleteKey("missing");
    EXPECT_FALSE(p.dirty()) << "deleting nothing changes nothing";
    p.deleteKey("a");
    EXPECT_FALSE(p.hasKey("a"));
    EXPECT_TRUE(p.hasKey("b"));
    EXPECT_TRUE(p.dirty());
    p.flush();
    EXPECT_EQ(nlohmann::json::parse(file(Preferences::kFileName)).dump(), R"({"b":"two"})");
    p.deleteAll();
    EXPECT_FALSE(p.hasKey("b"));
    // Clears the dirty mark left by the first deleteAll, so that the second one, on an empty
    // store, can be seen to change nothing.
    p.flush();
    p.deleteAll();
    EXPECT_FALSE(p.dirty());
    // An emptied store is written as an empty object; the file is not removed.
    EXPECT_EQ(nlohmann::json::parse(file(Preferences::kFileName)).dump(), "{}");
}

TEST_F(Prefs, NonFiniteFloatsAreRefusedLoudly) {
    auto game = engine();
    auto& p = game->service<Preferences>();
    p.setFloat("v", 0.5f);
    // JSON has no form for NaN or infinity. Each refused write logs one error and leaves the
    // earlier 0.5 in place.
    p.setFloat("v", std::numeric_limits<float>::quiet_NaN());
    p.setFloat("v", std::numeric_limits<float>::infinity());
    EXPECT_EQ(p.getFloat("v"), 0.5f);
    EXPECT_EQ(log::errorCount(), 2);
    errorsAllowed = true;
}

TEST_F(Prefs, BadUtf8InAStringStillSaves) {
    {
        auto game = engine();
        game->service<Preferences>().setString("name", std::string("ab\xff\xfe", 4));
        game->service<Preferences>().setInt("n", 5);
    }
    auto game = engine();
    EXPECT_EQ(game->service<Preferences>().getInt("n"), 5) << "the whole store reached the disk";
    // Each of the two invalid bytes comes back as U+FFFD, which is EF BF BD in UTF-8, so the
    // four-byte string returns as eight bytes.
    EXPECT_EQ(game->service<Preferences>().getString("name"), "ab\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tov::test

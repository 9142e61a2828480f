// The program: the device it plays as, quitting, opening web addresses.

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/app/application.h"
#include "platform/build_info.h"
#include "platform/storage/storage_fixture.h"

namespace tov::test {
namespace {

using App = StorageTest;

// Touch alone decides the phone answer and dev alone the editor answer. A fresh engine is built
// for each case, so no setting carries over.
TEST_F(App, KnowsWhatItPlaysAs) {
    struct Case {
        EngineConfig config;
        bool phone, dev;
    };
    const Case cases[] = {
        {{.headless = true}, false, false},
        {{.headless = true, .touch = true}, true, false},
        {{.headless = true, .dev = true}, false, true},
    };
    for (auto& c : cases) {
        Engine game(c.config);
        EXPECT_EQ(game.service<Application>().isPhone(), c.phone);
        EXPECT_EQ(game.service<Application>().isDevEditor(), c.dev);
    }
    EXPECT_STREQ(Application::version(), build::version);
    EXPECT_EQ(Application::platformName(), "Linux");
}

TEST_F(App, QuitEndsTheLoop) {
    Engine game(config());
    EXPECT_FALSE(game.quitRequested());
    game.service<Application>().quit();
    EXPECT_TRUE(game.quitRequested());
}

TEST_F(App, OpensOnlyWebAddresses) {
    Engine game(config());
    auto& app = game.service<Application>();
    // Covers other schemes, an empty string, a scheme with no host, a space, a line break and a
    // missing scheme.
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "",
                             "https://",           "mailto:a@b.c",        "http://a b",        "https://a\nb",
                             "example.org"};
    for (const char* url : refused) EXPECT_FALSE(app.openUrl(url)) << url;
    // Each refusal must log one warning, so the expected count follows the list's size.
    EXPECT_EQ(logs.warnings("refused"), int(std::size(refused)));
    EXPECT_EQ(app.lastOpenedUrl(), "");
    // The scheme is accepted in capitals too, and the address is remembered exactly as given.
    for (const char* url : {"https://example.org/store?id=1", "HTTP://example.org"}) {
        EXPECT_TRUE(app.openUrl(url)) << url;
        EXPECT_EQ(app.lastOpenedUrl(), url);
    }
}

// A window-less but not headless game hands the address to the desktop's opener; a stand-in opener on
// the PATH writes down what it was given.
TEST_F(App, HandsAnAddressToTheDesktop) {
    const std::string bin = dir + "bin", out = dir + "opened";
    std::filesystem::create_directories(bin);
    // The script writes to a ".part" file and then renames it, so once "opened" exists its content
    // is complete.
    put("bin/xdg-open",
        "#!/bin/sh\nprintf '%s' \"$1\" > '" + out + ".part' && mv '" + out + ".part' '" + out + "'\n");
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The test's folder goes first so that its xdg-open is found before a real one. The old
    // entries stay because the script still needs mv.
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    Engine game({.dataDir = dir});
    bool opened = game.service<Application>().openUrl("https://example.org/a?b=c&d");
    // PATH belongs to the whole process, so it is put back before the checks and the wait.
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(opened);
    // The opener is a separate process and may finish after openUrl returns. The wait is at most
    // about 200 * 10 ms = 2 s.
    for (int i = 0; i < 200 && !exists("opened"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A shell would treat ? and & specially, so an exact match shows the address arrived whole, as
    // one argument.
    EXPECT_EQ(file("opened"), "https://example.org/a?b=c&d");
}

}  // namespace
}  // namespace tov::test

// When a changed store is saved: on a scene load, on losing the focus, every few seconds, on quitting
// and on termination. A crash between pauses must not lose a whole sitting.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/app/application.h"
#include "platform/app/termination.h"
#include "storage_fixture.h"

namespace tov::test {
namespace {

using SaveMoments = StorageTest;

LoadTask emptyScene(Scene&) { co_return; }

int moneyOnDisk(const std::string& text) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    return doc.is_object() && doc.contains("Money") ? doc["Money"].get<int>() : -1;
}

TEST_F(SaveMoments, OnASceneLoad) {
    auto game = engine();
    game->addScene("Classroom", emptyScene);
    game->addScene("Rooftop", emptyScene);
    game->loadSceneNow("Classroom");
    auto& p = game->service<Preferences>();
    game->frame(1 / 60.0);
    p.setInt("Money", 5);
    game->loadScene("Rooftop");
    game->frame(1 / 60.0);  // the load happens at the frame's end
    EXPECT_EQ(p.saveCount(), 1);
    EXPECT_EQ(game->scene()->name(), "Rooftop");
    p.flush();
    EXPECT_EQ(moneyOnDisk(file(Preferences::kFileName)), 5);
    game->loadSceneNow("Classroom");
    EXPECT_EQ(p.saveCount(), 1) << "nothing changed, nothing to save";
}

TEST_F(SaveMoments, OnLosingTheFocus) {
    auto game = engine();
    auto& p = game->service<Preferences>();
    p.setInt("Money", 6);
    game->focusChanged(true);
    EXPECT_EQ(p.saveCount(), 0) << "gaining the focus is no reason to save";
    game->focusChanged(false);
    EXPECT_EQ(p.saveCount(), 1);
    p.flush();
    EXPECT_EQ(moneyOnDisk(file(Preferences::kFileName)), 6);
}

TEST_F(SaveMoments, EveryFewSecondsWhileChanging) {
    auto game = engine();
    auto& p = game->service<Preferences>();
    p.setInt("Money", 1);
    // 1.9 s: too soon.
    for (int frame = 0; frame < 114; ++frame) game->frame(1 / 60.0);
    EXPECT_EQ(p.saveCount(), 0);
    for (int frame = 0; frame < 12; ++frame) game->frame(1 / 60.0);
    EXPECT_EQ(p.saveCount(), 1);
    // Twenty seconds of a value changing every frame: about one save each kSaveInterval.
    for (int frame = 0; frame < 1200; ++frame) {
        p.setFloat("Stamina", float(frame));
        game->frame(1 / 60.0);
    }
    EXPECT_NEAR(p.saveCount(), 1 + 20 / Preferences::kSaveInterval, 1);
}

TEST_F(SaveMoments, OnAQuitRequestAndOnClosing) {
    auto game = engine();
    auto& p = game->service<Preferences>();
    p.setInt("Money", 7);
    game->requestQuit();
    game->frame(1 / 60.0);
    EXPECT_EQ(p.saveCount(), 1);
    p.setInt("Money", 8);
    game.reset();  // closing waits for the disk
    EXPECT_EQ(moneyOnDisk(file(Preferences::kFileName)), 8);
}

// The child plays as the real program would, with a value changing every frame, until told to stop.
[[noreturn]] void playUntilTerminated(const std::string& dir, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    installTerminationHandler();
    int last = 0, savedByFrame = 0;
    {
        Engine game({.headless = true, .dataDir = dir, .fixedFrames = true});
        game.service<Application>();
        auto& p = game.service<Preferences>();
        for (int frame = 0; frame < 1'000'000 && !game.quitRequested(); ++frame) {
            if (frame == 1) (void)!write(reportFd, &frame, sizeof frame);  // playing
            p.setInt("Money", last = frame);
            game.frame(1 / 60.0);
            usleep(100);
        }
        savedByFrame = !p.dirty() && p.saveCount() > 0;  // before closing, which would save anyway
    }
    (void)!write(reportFd, &last, sizeof last);
    (void)!write(reportFd, &savedByFrame, sizeof savedByFrame);
    _exit(terminationRequested() ? 0 : 3);
}

TEST_F(SaveMoments, OnTermination) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) playUntilTerminated(dir, fds[1]);
    close(fds[1]);
    int playing = 0, last = -1, savedByFrame = 0;
    ASSERT_EQ(read(fds[0], &playing, sizeof playing), ssize_t(sizeof playing));
    usleep(20000);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(read(fds[0], &last, sizeof last), ssize_t(sizeof last));
    ASSERT_EQ(read(fds[0], &savedByFrame, sizeof savedByFrame), ssize_t(sizeof savedByFrame));
    close(fds[0]);
    ASSERT_TRUE(WIFEXITED(status)) << "the signal ended the game abruptly";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_GT(last, 1);
    EXPECT_TRUE(savedByFrame) << "the frame after the signal saves, before anything closes";
    EXPECT_EQ(moneyOnDisk(file(Preferences::kFileName)), last) << "the last frame's value was saved";
}

}  // namespace
}  // namespace tov::test

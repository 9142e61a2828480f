// A game killed at any moment of a save (power cut, a phone reclaiming memory) never loses or corrupts
// the store: it reads back whole, at least as new as the last save known to have finished.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "storage_fixture.h"

namespace tov::test {
namespace {

constexpr int kFamily = 200;  // keys besides the counter, so a save takes long enough to be cut mid-way
constexpr int kRounds = 100;

void writeStore(Preferences& p, int counter) {
    p.setInt("Counter", counter);
    p.setString("CounterText", std::to_string(counter));
    p.setFloat("CounterHalf", float(counter) * 0.5f);
    for (int k = 0; k < kFamily; ++k) p.setInt("Family." + std::to_string(k), counter);
}

// Whether every key agrees with the counter: a torn or mixed file would not.
::testing::AssertionResult consistent(Preferences& p, int counter) {
    if (p.getString("CounterText") != std::to_string(counter)) return ::testing::AssertionFailure() << "text";
    if (p.getFloat("CounterHalf") != float(counter) * 0.5f) return ::testing::AssertionFailure() << "half";
    for (int k = 0; k < kFamily; ++k)
        if (p.getInt("Family." + std::to_string(k)) != counter) return ::testing::AssertionFailure() << k;
    return ::testing::AssertionSuccess();
}

// The child: counts up from what it finds, saving each value and reporting it once it is on the disk.
[[noreturn]] void saveUntilKilled(const std::string& dir, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Engine game({.headless = true, .dataDir = dir});
    auto& p = game.service<Preferences>();
    int counter = p.getInt("Counter");
    for (int i = 0; i < 100000; ++i) {
        writeStore(p, ++counter);
        p.flush();
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) break;
    }
    _exit(0);
}

// The last value the child reported as saved, or `before` when it reported none.
int lastReported(int fd, int before) {
    int value = before, n;
    while (read(fd, &n, sizeof n) == sizeof n) value = n;
    return value;
}

using KilledSave = StorageTest;

TEST_F(KilledSave, NeverLosesOrCorruptsTheStore) {
    std::mt19937 moments(20261230);
    int known = 0, fromBackup = 0;
    for (int round = 0; round < kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(dir, pipeFds[1]);
        close(pipeFds[1]);
        // Once the child is saving, any moment of the next few milliseconds: mid-write, mid-rename...
        int saved = 0;
        ASSERT_EQ(read(pipeFds[0], &saved, sizeof saved), ssize_t(sizeof saved)) << "the child never saved";
        usleep(std::uniform_int_distribution<int>(0, 8000)(moments));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        saved = lastReported(pipeFds[0], saved);
        close(pipeFds[0]);

        int warningsBefore = logs.warnings("backup");
        Engine game({.headless = true, .dataDir = dir});
        auto& p = game.service<Preferences>();
        int counter = p.getInt("Counter");
        fromBackup += logs.warnings("backup") - warningsBefore;
        ASSERT_GE(counter, saved) << "round " << round << ": a finished save was lost";
        ASSERT_LE(counter, saved + 1) << "round " << round << ": a value never written";
        ASSERT_TRUE(consistent(p, counter)) << "round " << round;
        ASSERT_EQ(logs.warnings("damaged"), 0) << logs.all();
        known = counter;
    }
    std::cout << "counted to " << known << " over " << kRounds << " kills; " << fromBackup
              << " loads found only the backup\n";
    EXPECT_GE(known, kRounds);
}

}  // namespace
}  // namespace tov::test

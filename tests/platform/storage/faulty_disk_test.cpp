// A full or read-only data folder: one warning, play goes on, and the last good file stays whole.
// The tests run as root, whom permission bits do not stop, so each fault is one the kernel enforces for
// everybody: a full or read-only file system (a small tmpfs mounted over the test's folder), a folder
// that is really a file, a temporary file's name taken by a folder.

#include <sys/mount.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/storage/data_folder.h"
#include "storage_fixture.h"

namespace tov::test {
namespace {

const std::string kMain = Preferences::kFileName;

class FaultyDisk : public StorageTest {
protected:
    void TearDown() override {
        if (mounted) umount2(dir.c_str(), MNT_DETACH);
        StorageTest::TearDown();
    }
    bool mountSmallDisk() {
        mounted = mount("tovrin-test", dir.c_str(), "tmpfs", 0, "size=128k") == 0;
        return mounted;
    }
    void remount(unsigned long flags) {
        ASSERT_EQ(mount("none", dir.c_str(), nullptr, MS_REMOUNT | flags, nullptr), 0);
    }
    void fillDisk() {
        std::ofstream filler(dir + "filler", std::ios::binary);
        std::string block(4096, 'f');
        for (int i = 0; i < 1000 && filler.write(block.data(), block.size()); ++i) filler.flush();
    }

    // Saves a good file, breaks the disk, lets the game save (periodically) a few times, mends the disk.
    void survive(const std::function<void()>& breakDisk, const std::function<void()>& mendDisk) {
        auto game = engine();
        auto& p = game->service<Preferences>();
        p.setInt("Money", 42);
        p.flush();
        const std::string good = file(kMain);
        ASSERT_FALSE(good.empty());
        breakDisk();
        for (int attempt = 0; attempt < 3; ++attempt) {
            p.setString("Note", std::string(20000, char('a' + attempt)));
            for (int frame = 0; frame < 150; ++frame) game->frame(1 / 60.0);  // 2.5 s: one periodic save
            p.flush();  // a newer snapshot replaces one not yet written: let each attempt reach the disk
        }
        EXPECT_EQ(p.saveCount(), 4);
        p.flush();
        EXPECT_EQ(p.failedCount(), 3);
        EXPECT_EQ(logs.warnings("could not save"), 1) << logs.all();
        EXPECT_EQ(file(kMain), good) << "the last good file is intact";
        EXPECT_EQ(p.getString("Note"), std::string(20000, 'c')) << "play goes on with the values in memory";
        mendDisk();
        p.setInt("Money", 43);
        p.flush();
        EXPECT_EQ(nlohmann::json::parse(file(kMain))["Money"], 43) << "saving works again once it can";
        EXPECT_EQ(file(kMain + ".bak"), good);
        EXPECT_EQ(logs.warnings(), 1);
    }

    bool mounted = false;
};

TEST_F(FaultyDisk, Full) {
    if (!mountSmallDisk()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    survive([&] { fillDisk(); }, [&] { std::filesystem::remove(dir + "filler"); });
}

TEST_F(FaultyDisk, ReadOnly) {
    if (!mountSmallDisk()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    survive([&] { remount(MS_RDONLY); }, [&] { remount(0); });
}

TEST_F(FaultyDisk, TemporaryNameTakenByAFolder) {
    const std::string tmp = dir + kMain + ".tmp";
    survive([&] { ASSERT_EQ(mkdir(tmp.c_str(), 0755), 0); }, [&] { ASSERT_EQ(rmdir(tmp.c_str()), 0); });
}

TEST_F(FaultyDisk, FolderThatIsAFile) {
    put("blocker", "a file where a folder should be");
    EngineConfig cfg = config();
    cfg.dataDir = dir + "blocker/data";
    Engine game(cfg);
    auto& p = game.service<Preferences>();
    for (int i = 0; i < 3; ++i) {
        p.setInt("Money", i);
        for (int frame = 0; frame < 150; ++frame) game.frame(1 / 60.0);
        p.flush();
    }
    p.flush();
    EXPECT_EQ(p.getInt("Money"), 2);
    EXPECT_EQ(p.failedCount(), 3);
    EXPECT_EQ(logs.warnings(), 1) << logs.all();
    EXPECT_FALSE(game.service<DataFolder>().write("photo.png", "bytes"));
    EXPECT_EQ(file("blocker"), "a file where a folder should be");
}

}  // namespace
}  // namespace tov::test

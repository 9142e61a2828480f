// The school plays its three pieces, one after another, through one quiet source heard everywhere.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/game.h"
#include "core/notices/notices.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace tov {
namespace {

TEST(SchoolMusic, TheSoundtrackStreamsTheThreeSchoolPiecesInTurn) {
    log::resetErrorCount();
    // mkdtemp rewrites the trailing X's in place, so the template has to be a writable array, not
    // a pointer to a literal.
    char tmpl[] = "/tmp/tovrin-music-XXXXXX";
    std::string dataDir = mkdtemp(tmpl);
    {
        // The engine lives in its own block so that it is destroyed before its data directory is
        // removed below.
        Engine engine(EngineConfig{.headless = true, .dataDir = dataDir, .fixedFrames = true});
        content::addScenes(engine);
        ASSERT_TRUE(engine.loadSceneNow("School"));
        for (int i = 0; i < 3; ++i) engine.frame(1 / 60.0);
        auto* track = engine.scene()->findFirst<SoundtrackSchool>();
        ASSERT_NE(track, nullptr);
        ASSERT_EQ(track->_musics.size(), 3u);
        for (const AudioClipPtr& clip : track->_musics) {
            ASSERT_TRUE(clip);
            EXPECT_TRUE(clip->streamsFromFile());
            EXPECT_GE(clip->length(), 60.0);
        }
        ASSERT_TRUE(track->_source);
        EXPECT_EQ(track->_source->spatialBlend, 0);
        EXPECT_NEAR(track->_source->volume, 0.45f, 1e-6);
        EXPECT_EQ(track->_source->group, SoundGroup::Music);
        EXPECT_TRUE(track->_source->isPlaying());
        // Three frames of 1/60 s advance only 0.05 s, far less than the 60 s minimum checked
        // above, so the first piece must still be the current one.
        EXPECT_EQ(track->_source->clip, track->_musics[0]);
    }
    std::string cmd = "rm -rf '" + dataDir + "'";
    (void)std::system(cmd.c_str());
    // Read after the engine's block has closed, so errors logged during its teardown count too.
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

}  // namespace
}  // namespace tov

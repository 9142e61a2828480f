// The interface answers with a sound: a pressed button plays the catalogue's click through the
// scene's interface speaker, and every cue a control can ask for has a sound of the catalogue.
#include "content/kit/sounds_interface.h"

#include <gtest/gtest.h>

#include "content/kit/sounds.h"
#include "platform/audio/source.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/ui/theme.h"

namespace tov::kit {
namespace {

TEST(InterfaceSounds, EveryCueOfTheControlsHasASoundOfTheCatalogue) {
    for (const char* cue : {"hover", "click", "toggle", "slide", "open", "type"}) {
        std::string name = interfaceSoundFor(cue);
        ASSERT_FALSE(name.empty()) << cue;
        const SoundInfo* info = soundInfo(name);
        ASSERT_NE(info, nullptr) << cue << " -> " << name;
        EXPECT_FALSE(info->spatial) << "the interface is heard in the head: " << name;
    }
    EXPECT_STREQ(interfaceSoundFor("whistle"), "");
}

TEST(InterfaceSounds, APressedButtonPlaysTheClick) {
    log::resetErrorCount();
    Engine engine(EngineConfig{.headless = true, .fixedFrames = true});
    engine.addScene("Menu", [](Scene& s) -> LoadTask {
        connectInterfaceSounds(s);
        co_return;
    });
    ASSERT_TRUE(engine.loadSceneNow("Menu"));
    Scene& s = *engine.scene();
    Object& canvas = theme::makeCanvas(s, "Canvas");
    Button& button = theme::makeButton(canvas, "Start");
    Object* speaker = s.find("Interface sounds");
    ASSERT_NE(speaker, nullptr);
    auto* source = speaker->get<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->oneShotsPlaying(), 0);
    button.click();
    EXPECT_EQ(source->oneShotsPlaying(), 1);
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

}  // namespace
}  // namespace tov::kit

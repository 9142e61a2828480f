// The banner, the school's music and the small timed behaviours: real-time waits go on while the
// game clock is stopped, and the removals repeat each time an object is shown again.
#include "core/notices/notices.h"
#include "core/names.h"
#include "fixture.h"
#include "platform/audio/clip.h"
#include "platform/ui/graphic.h"

using namespace tov;
using tov::testing::GameFixture;

namespace {

/// An animator controller whose first clip lasts `seconds`.
ControllerRef animationOf(float seconds) {
    // One layer with one state is enough: the banner and the removal tests expect their waits to
    // match the length of this clip.
    auto c = std::make_shared<AnimatorController>("Show");
    c->addLayer("Base").addState("Show", std::make_shared<Clip>("Show", seconds));
    return c;
}

AudioClipPtr tune(const std::string& name, float seconds) {
    constexpr int kRate = 8000;
    // The length comes from the sample count: 0.25 s at 8000 a second is 2000 silent samples.
    return AudioClip::fromSamples(std::vector<float>(size_t(seconds * kRate), 0.0f), 1, kRate, name);
}

struct NoticesFixture : GameFixture {
    // The game's own record and the engine's scale are separate values, so both are set to zero.
    void stopClock() {
        state.ConfigGame.GlobalTimeScale = 0;
        engine->setTimeScale(0);
    }
    // Turns seconds into frames at 60 a second. Rounding keeps a product that falls just under a
    // whole number from losing a frame: 1.9 s gives 114 frames.
    void wait(float seconds) { frames(int(std::lround(seconds * 60))); }
};

struct BannerFixture : NoticesFixture {
    Object* banner = nullptr;
    Object* text = nullptr;
    NoticePush* notice = nullptr;

    // Builds the banner with its text as a child and links it to the component before the first
    // frame runs. The banner is created shown, so the tests that find it hidden after this frame
    // see the component's doing.
    void SetUp() override {
        NoticesFixture::SetUp();
        open("School", [&](Scene& s) {
            notice = &s.create("School interface").add<NoticePush>();
            banner = &s.create("Banner");
            banner->add<Animator>().setController(animationOf(2));
            text = &s.create("Text", banner);
            text->add<Label>();
            notice->PushObject = banner;
        });
        frames(1);
    }
    const std::string& shown() { return text->get<Label>()->text; }
    // Goes through the shared record and not through Push(): nothing shows until a frame runs, and
    // a second raise before that frame overwrites the first message.
    void raise(const std::string& message) {
        state.NoticePush.Message = message;
        state.NoticePush.ActivePush = true;
    }
};

}  // namespace

TEST_F(BannerFixture, RaisedTwiceInAFrameItShowsOnceWithTheLastTextForTheAnimationsLength) {
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(text->activeSelf());
    raise("first");
    raise(names::kNewClothes);
    stopClock();  // its wait is in real time
    frames(1);
    EXPECT_FALSE(state.NoticePush.ActivePush);
    EXPECT_TRUE(banner->activeSelf() && text->activeSelf());
    EXPECT_EQ(shown(), names::kNewClothes);
    // The clip lasts 2 s. One frame and 1.9 s have passed here, about 1.92 s, and the next wait
    // brings it to about 2.12 s, so the two checks close in on the end from both sides.
    wait(1.9f);
    EXPECT_TRUE(banner->activeSelf());
    wait(0.2f);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(text->activeSelf());
}

TEST_F(BannerFixture, ASecondBannerReplacesTheTextAndTheFirstToEndHidesIt) {
    // Push() is called directly, so the new text can be read at once without a frame. The first
    // banner began at 0 s and is due to end at 2 s, the second at 3 s; the last check comes at 2.1
    // s, between the two.
    notice->Push("one");
    wait(1);
    notice->Push("two");
    EXPECT_EQ(shown(), "two");
    wait(1.1f);
    EXPECT_FALSE(banner->activeSelf()) << "the first banner's time is up";
}

TEST_F(NoticesFixture, TheMusicPlaysItsPiecesInTurnForEverInRealTime) {
    // A single piece follows itself, so its index stays 0. With three pieces the index goes 1, 2
    // and then wraps to 0.
    struct Case {
        std::vector<float> lengths;
        std::vector<int> order;  // currentMusic after each piece has played
    } cases[] = {{{0.5f}, {0, 0, 0}}, {{0.5f, 1, 0.25f}, {1, 2, 0, 1}}};
    for (const Case& c : cases) {
        SoundtrackSchool* music = nullptr;
        AudioSource* source = nullptr;
        open("School", [&](Scene& s) {
            Object& o = s.create("Music");
            source = &o.add<AudioSource>();
            music = &o.add<SoundtrackSchool>();
            for (size_t i = 0; i < c.lengths.size(); ++i)
                music->_musics.push_back(tune("piece" + std::to_string(i), c.lengths[i]));
        });
        // Stopped before the first frame, so no part of any piece is timed by a running game
        // clock.
        stopClock();
        frames(1);
        EXPECT_EQ(source->clip, music->_musics[0]);
        int playing = 0;
        for (int next : c.order) {
            // Waits out the piece now playing, whose length differs from row to row and step to
            // step; the extra frame gives the component time to notice the end and switch.
            wait(c.lengths[size_t(playing)]);
            frames(1);
            EXPECT_EQ(music->currentMusic, next);
            EXPECT_EQ(source->clip, music->_musics[size_t(next)]);
            EXPECT_TRUE(source->isPlaying());
            playing = next;
        }
        // Ends this row's engine, so the next row opens its scene from nothing.
        engine.reset();
    }
}

TEST_F(NoticesFixture, RemovalAfterTheAnimationWaitsInTheClockItIsToldAndRepeatsWhenShownAgain) {
    struct Case {
        bool realTime, justDisable;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        Object* o = nullptr;
        UiImage* image = nullptr;
        open("School", [&](Scene& s) {
            o = &s.create("Splash");
            o->add<Animator>().setController(animationOf(1));
            image = &o->add<UiImage>();
            // Switched off beforehand so that finding it on after one frame proves the component
            // did it.
            image->setEnabled(false);
            auto& d = o->add<DestoyAfterAnimation>();
            d.RealTime = c.realTime;
            d.JustDisable = c.justDisable;
        });
        frames(1);
        EXPECT_TRUE(image->enabled()) << "its picture is switched on";
        stopClock();
        wait(1.1f);
        bool gone = c.realTime;  // game time stands still
        // The lookup by name gives null for a hidden object as well as for a destroyed one, so
        // this tells that it is gone from view but not in which way.
        EXPECT_EQ(engine->scene()->find("Splash") == nullptr, gone) << c.realTime << c.justDisable;
        if (!c.realTime) {
            engine->setTimeScale(1);
            wait(1.1f);
            EXPECT_EQ(engine->scene()->find("Splash"), nullptr) << c.justDisable;
        }
        bool kept = false;
        // Tells hidden from destroyed by looking for the address among the scene's objects. The
        // pointer is compared and not followed, since in two of the rows its object no longer
        // exists.
        for (Object* each : engine->scene()->objects()) kept |= each == o;
        EXPECT_EQ(kept, c.justDisable) << "destroyed unless only hidden";
        if (c.justDisable) {
            // Safe to use the pointer here because the object was just found to be kept. The waits
            // of 0.5 s and 0.6 s add up to 1.1 s, past the 1 s clip, counted afresh from this
            // showing.
            o->setActive(true);
            wait(0.5f);
            EXPECT_TRUE(o->activeSelf());
            wait(0.6f);
            EXPECT_FALSE(o->activeSelf()) << "removes itself again";
        }
        engine.reset();
    }
}

TEST_F(NoticesFixture, HideAfterSecondsCountsRealTimeFromEachShowing) {
    Object* o = nullptr;
    open("School", [&](Scene& s) {
        o = &s.create("Hint");
        o->add<DisableAfterSeconds>().seconds = 1.5f;
    });
    // With the game clock stopped from before the first frame, a wait in game time would leave the
    // hint on screen for good.
    stopClock();
    for (int showing = 0; showing < 2; ++showing) {
        wait(1.4f);
        EXPECT_TRUE(o->activeSelf()) << showing;
        wait(0.2f);
        EXPECT_FALSE(o->activeSelf()) << showing;
        // Starts the second round. The hint must still be up 1.4 s after this line, which fails if
        // the count is not begun again when it is shown.
        o->setActive(true);
    }
}

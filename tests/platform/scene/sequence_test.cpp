// Sequences: eager start, game and real waits, nesting, and how they end.
#include <gtest/gtest.h>

#include <vector>

#include "platform/log/log.h"
#include "platform/scene/engine.h"

using namespace tov;

namespace {

// Drives coroutine sequences through a headless engine and checks when each one resumes. Timer's
// sequences record their progress in marks or ran. The Seq fixture loads a scene holding one
// Timer, runs a first frame, then lets each test start sequences and step the clock in sixtieths
// of a second. Code before a sequence's first co_await runs inside start itself, so the counts
// below include that first run.
class Timer : public Component {
public:
    std::vector<std::string> marks;
    int ran = 0;

    Sequence waitGame(double s) {
        marks.push_back("begin");
        co_await seconds(s);
        marks.push_back("game@" + std::to_string(int(time().now * 60 + 0.5)));
    }
    Sequence waitReal(double s) {
        co_await realSeconds(s);
        marks.push_back("real");
    }
    Sequence child() {
        co_await seconds(0.5);
        marks.push_back("child");
    }
    Sequence parent() {
        co_await child();
        marks.push_back("parent");
    }
    Sequence everyFrame() {
        for (;;) {
            ++ran;
            co_await nextFrame();
        }
    }
    Sequence lateMark() {
        co_await endOfFrame();
        marks.push_back("end");
    }
};

struct Seq : ::testing::Test {
    Engine engine{{.headless = true}};
    Timer* t = nullptr;
    void SetUp() override {
        log::resetErrorCount();
        // The co_return makes this lambda a coroutine, as a LoadTask needs, though it waits for
        // nothing.
        engine.addScene("A", [](Scene& s) -> LoadTask {
            s.create("t").add<Timer>();
            co_return;
        });
        engine.loadSceneNow("A");
        t = engine.scene()->findFirst<Timer>();
        engine.frame(1 / 60.0);  // frame 1
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1 / 60.0);
    }
};

}  // namespace

TEST_F(Seq, RunsAtOnceToItsFirstWaitThenWaitsGameTime) {
    t->start(t->waitGame(1.0));
    EXPECT_EQ(t->marks, std::vector<std::string>{"begin"});
    // The clock stands at 1/60 s when the wait begins, so it is due at 61/60. These 59 frames
    // reach 60/60, one short; the two after them leave room for rounding.
    frames(59);
    EXPECT_EQ(t->marks.size(), 1u);
    frames(2);
    ASSERT_EQ(t->marks.size(), 2u);
}

TEST_F(Seq, GameWaitsStopWithTheClockAndRealWaitsDoNot) {
    engine.setTimeScale(0);
    t->start(t->waitGame(0.5));
    t->start(t->waitReal(0.5));
    // 40 frames are 0.67 s of real time, past the 0.5 s real wait, while at scale 0 the game wait
    // has made no progress.
    frames(40);
    EXPECT_EQ(t->marks, (std::vector<std::string>{"begin", "real"}));
    engine.setTimeScale(1);
    frames(40);
    EXPECT_EQ(t->marks.size(), 3u);
}

TEST_F(Seq, AwaitingASequenceWaitsForItsEnd) {
    t->start(t->parent());
    frames(20);
    EXPECT_TRUE(t->marks.empty());
    frames(20);
    EXPECT_EQ(t->marks, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(Seq, GoesOnWhileDisabledAndEndsWhenDeactivatedOrStopped) {
    t->start(t->everyFrame());
    EXPECT_EQ(t->ran, 1);
    t->setEnabled(false);
    frames(3);
    EXPECT_EQ(t->ran, 4);
    t->object().setActive(false);
    frames(2);
    t->object().setActive(true);
    frames(2);
    EXPECT_EQ(t->ran, 4) << "deactivation ends it for good";
    // A new start is needed after deactivation. It raises ran to 5 at once, the next frame makes
    // it 6, and stop holds it there.
    SequenceId id = t->start(t->everyFrame());
    frames(1);
    t->stop(id);
    frames(3);
    EXPECT_EQ(t->ran, 6);
    EXPECT_EQ(engine.scene()->sequenceCount(), 0);
}

TEST_F(Seq, EndOfFrameRunsInTheSameFrame) {
    t->start(t->lateMark());
    EXPECT_TRUE(t->marks.empty());
    frames(1);
    EXPECT_EQ(t->marks, std::vector<std::string>{"end"});
}

TEST_F(Seq, StartedDuringAFrameIsNotSteppedInThatFrame) {
    class Starter : public Component {
    public:
        Timer* timer = nullptr;

    protected:
        void onFrame() override {
            // The ran check keeps Starter from starting a second sequence on later frames.
            if (timer && timer->ran == 0) timer->start(timer->everyFrame());
        }
    };
    auto& s = t->object().add<Starter>();
    s.timer = t;
    frames(1);  // Starter's first frame and first onFrame start it: it runs once at once
    EXPECT_EQ(t->ran, 1) << "not stepped again in the frame that started it";
    frames(1);
    EXPECT_EQ(t->ran, 2);
}

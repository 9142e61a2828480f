// The school's people through a whole day of the real school scene, under several seeds: every
// student reaches her chat spot before class, her lunch seat at lunch and the exit after school
// (Senpai sits at his desk instead), and the teachers keep walking their rounds throughout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "content/game.h"
#include "content/scenes/school/layout.h"
#include "content/scenes/school/people.h"
#include "core/clock/day_cycle.h"
#include "core/interact/interact.h"
#include "core/names.h"
#include "core/sanity/sanity.h"
#include "core/senpai/game_over.h"
#include "core/sight/npc_fov.h"
#include "core/state.h"
#include "core/students/npc_main.h"
#include "core/talk/talk_npc.h"
#include "core/teachers/teachers.h"
#include "eliminations/kill/kill.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/engine.h"
#include "platform/ui/graphic.h"

namespace tov {
namespace {

using school::studentTable;

/// The object name a student of the table goes by.
std::string who(const school::StudentRow& row) {
    return std::string(row.name) == "Haruto" ? "Senpai" : row.name;
}

/// The chair behind a student's desk.
Vec3 chairOf(const school::StudentRow& row) {
    return school::classDesk(row.room == 2 ? school::kClass2A : school::kClassA, row.row, row.column) +
           Vec3(school::kChairBehind, 0, 0);
}

class SchoolPeople : public ::testing::TestWithParam<uint64_t> {
protected:
    void SetUp() override {
        state = {};
        log::resetErrorCount();
        char tmpl[] = "/tmp/tovrin-people-XXXXXX";
        dataDir_ = mkdtemp(tmpl);
        engine_ = std::make_unique<Engine>(
            EngineConfig{.headless = true, .dataDir = dataDir_, .seed = GetParam(), .fixedFrames = true});
        content::addScenes(*engine_);
        ASSERT_TRUE(engine_->loadSceneNow("School"));
        scene_ = engine_->scene();
        day_ = scene_->findFirst<DayCycle>();
        ASSERT_NE(day_, nullptr);
        for (const school::StudentRow& row : studentTable()) {
            std::string name = std::string(row.name) == "Haruto" ? "Senpai" : row.name;
            Object* o = scene_->find(name);
            ASSERT_NE(o, nullptr) << name;
            students_[name] = o->get<NpcMain>();
        }
        for (Object* t : scene_->findWithTag(names::kTeacher)) teachers_.push_back(t->get<TeacherScript>());
        ASSERT_EQ(teachers_.size(), 3u);
    }
    void TearDown() override {
        engine_.reset();
        std::string cmd = "rm -rf '" + dataDir_ + "'";
        (void)std::system(cmd.c_str());
        EXPECT_EQ(log::errorCount(), 0) << log::lastError();
    }

    /// Plays until `done` holds or `seconds` pass, watching the teachers on the way: the rounds'
    /// points each reaches, and the longest she stood without walking a metre or reaching a point
    /// (a pause at a point is 3 s). Gives the seconds it took.
    float playUntil(float seconds, const std::function<bool()>& done) {
        for (int f = 0; f < int(seconds * 60); ++f) {
            engine_->frame(1 / 60.0);
            clock_ += 1 / 60.0f;
            for (TeacherScript* t : teachers_) {
                Still& still = still_[t];
                Vec3 at = t->object().position();
                if (t->waypointInt != still.waypoint) ++reached_[t];
                if (t->waypointInt != still.waypoint || distance(at, still.from) > 1.0f || still.since < 0) {
                    still = {at, clock_, t->waypointInt};
                }
                longestStill_[t] = std::max(longestStill_[t], clock_ - still.since);
            }
            if (f % 30 == 0 && done()) return float(f) / 60;
        }
        return seconds;
    }

    /// The students for whom `where` is not within a metre of where they stand.
    std::set<std::string> notAt(const std::function<Object*(NpcMain&)>& where) {
        std::set<std::string> out;
        for (auto& [name, npc] : students_) {
            Object* spot = where(*npc);
            if (!spot || distance(npc->object().position(), spot->position()) > 1.0f) out.insert(name);
        }
        return out;
    }

    /// Where each teacher stands and which point of her round she walks to.
    std::string rounds() {
        std::string out;
        for (TeacherScript* t : teachers_) {
            Vec3 p = t->object().position();
            out += t->object().name() + " at " + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                   std::to_string(p.z) + " to " + std::to_string(t->waypointInt) + "; ";
        }
        return out;
    }

    std::string list(const std::set<std::string>& names) {
        std::string out;
        for (const std::string& n : names) {
            Object* o = scene_->find(n);
            out += n +
                   (o ? " at " + std::to_string(o->position().x) + "," + std::to_string(o->position().y) +
                            "," + std::to_string(o->position().z)
                      : std::string(" gone")) +
                   "; ";
        }
        return out;
    }

    std::string dataDir_;
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
    DayCycle* day_ = nullptr;
    std::map<std::string, NpcMain*> students_;
    std::vector<TeacherScript*> teachers_;
    struct Still {
        Vec3 from{0};
        float since = -1;
        int waypoint = 0;
    };
    float clock_ = 0;
    std::map<TeacherScript*, Still> still_;
    std::map<TeacherScript*, float> longestStill_;
    std::map<TeacherScript*, int> reached_;
};

TEST_P(SchoolPeople, EveryoneKeepsTheDayAndTheTeachersTheirRounds) {
    EXPECT_EQ(state.DayCycle.CurrentTime, names::kBeforeClass);

    // Before class: to the chat spot, facing the group, in the chat pose.
    auto chatSpot = [](NpcMain& n) { return n.WayPoints.empty() ? nullptr : n.WayPoints.back().get(); };
    playUntil(180, [&] { return notAt(chatSpot).empty(); });
    std::set<std::string> late = notAt(chatSpot);
    EXPECT_TRUE(late.empty()) << "not at their chat spots before class: " << list(late);
    playUntil(3, [] { return false; });
    for (auto& [name, npc] : students_) {
        Vec3 to = flat(npc->_lookAtGroup->position() - npc->object().position());
        if (length(to) > 0.1f)
            EXPECT_GT(dot(normalize(to), flat(npc->object().forward())), 0.8f) << name << " faces away";
        EXPECT_GE(npc->_anim->getFloat("Chat"), 1.0f) << name;
    }
    // The two of a pair face each other, where each of them actually stands.
    for (const school::StudentRow& a : studentTable())
        for (const school::StudentRow& b : studentTable()) {
            if (&a == &b || a.group < 0 || a.group != b.group) continue;
            int members = 0;
            for (const school::StudentRow& r : studentTable()) members += r.group == a.group;
            if (members != 2) continue;
            Object& one = students_[who(a)]->object();
            Object& other = students_[who(b)]->object();
            Vec3 to = normalize(flat(other.position() - one.position()));
            EXPECT_GT(dot(to, flat(one.forward())), 0.97f) << a.name << " does not face " << b.name;
        }

    // Lunch, as the class at the desk begins it: from the desk to the lunch seat, seated.
    day_->ChangeTime(names::kLunchTime);
    auto seat = [](NpcMain& n) { return n._lunchPosition.get(); };
    playUntil(180, [&] { return notAt(seat).empty(); });
    late = notAt(seat);
    EXPECT_TRUE(late.empty()) << "not at their lunch seats: " << list(late);
    for (auto& [name, npc] : students_) EXPECT_TRUE(npc->_anim->getBool("Sit")) << name << " is not seated";
    // On the seat itself, not beside it where the walk ended; at a desk, on its chair facing the board.
    for (const school::StudentRow& row : studentTable()) {
        NpcMain* npc = students_[who(row)];
        Vec3 at = npc->object().position();
        EXPECT_LT(distance(at, npc->_lunchPosition->position()), 0.05f) << row.name << " is not on her seat";
        if (row.lunchSeat >= 0) continue;
        EXPECT_LT(distance(at, chairOf(row)), 0.05f) << row.name << " does not sit on her chair";
        EXPECT_GT(dot(flat(npc->object().forward()), Vec3(-1, 0, 0)), 0.97f)
            << row.name << " does not face the board";
    }

    // After school: every student but Senpai walks out through the exit and is gone; he sits at
    // his desk.
    day_->ChangeTime(names::kAfterSchool);
    auto left = [&] {
        for (auto& [name, npc] : students_)
            if (name != "Senpai" && scene_->find(name)) return false;
        return true;
    };
    playUntil(150, left);
    std::set<std::string> stayed;
    for (auto& [name, npc] : students_)
        if (name != "Senpai" && scene_->find(name)) stayed.insert(name);
    EXPECT_TRUE(stayed.empty()) << "still in the school after it: " << list(stayed);
    Object* senpai = scene_->find("Senpai");
    ASSERT_NE(senpai, nullptr);
    NpcMain* him = senpai->get<NpcMain>();
    EXPECT_LT(distance(senpai->position(), him->_desk->position()), 1.0f);
    EXPECT_TRUE(him->_anim->getBool("Sit"));
    EXPECT_LT(distance(senpai->position(), chairOf(studentTable().front())), 0.05f) << "on his chair";
    EXPECT_GT(dot(flat(senpai->forward()), Vec3(-1, 0, 0)), 0.97f) << "facing the board";
    // The teachers walked their rounds all day, never standing long anywhere.
    for (TeacherScript* t : teachers_) {
        EXPECT_GE(reached_[t], 4) << t->object().name() << " hardly walked her round: " << rounds();
        EXPECT_LT(longestStill_[t], 12.0f) << t->object().name() << " stood stuck: " << rounds();
    }
    // Nobody left a police call behind: students going home after school call nobody.
    EXPECT_EQ(scene_->findFirst<GameOver>()->isGameOver, false);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SchoolPeople, ::testing::Values(1u, 42u, 7u));

/// Opens the whole school in a game of its own, with a data folder of its own, hands it to `check`,
/// and asks that nothing was logged as an error meanwhile.
void inSchool(const std::function<void(Engine&, Scene&)>& check) {
    state = {};
    log::resetErrorCount();
    char tmpl[] = "/tmp/tovrin-school-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    {
        Engine engine(EngineConfig{.headless = true, .dataDir = dir, .fixedFrames = true});
        content::addScenes(engine);
        if (engine.loadSceneNow("School"))
            check(engine, *engine.scene());
        else
            ADD_FAILURE() << "the school did not open";
    }
    std::string cmd = "rm -rf '" + dir + "'";
    (void)std::system(cmd.c_str());
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

// The parts a student carries are the ones the rules reach her by: the reaction camera's two
// points, Senpai's mark on him alone, talks with her own lines, and ids unique in the school.
TEST(SchoolPeopleTable, EveryStudentIsWhoTheRulesExpect) {
    inSchool([&](Engine&, Scene& s) {
        std::vector<Object*> students = s.findWithTag(names::kStudent);
        EXPECT_EQ(students.size(), studentTable().size());
        std::set<int> ids;
        std::set<std::string> answers;
        int senpais = 0;
        for (Object* o : students) {
            auto* npc = o->get<NpcMain>();
            ASSERT_NE(npc, nullptr) << o->name();
            EXPECT_TRUE(ids.insert(npc->studantId).second) << o->name() << " shares an id";
            senpais += o->get<Senpai>() ? 1 : 0;
            // The kit's figure: face at child 3, the camera's place at child 5, in front of it.
            Object* face = o->child(3);
            Object* place = o->child(5);
            ASSERT_TRUE(face && place);
            EXPECT_GT(dot(place->position() - face->position(), o->forward()), 0.2f) << o->name();
            auto* talk = o->get<TalkNpc>();
            ASSERT_EQ(talk->NpcSentences.size(), 5u);
            ASSERT_EQ(talk->_npcVoiceLines.size(), 5u);
            EXPECT_TRUE(answers.insert(talk->NpcSentences[0]).second) << o->name() << " greets like another";
            auto* death = o->get<KillScriptSolo>();
            EXPECT_GE(death->_audioClips.size(), 4u);
            EXPECT_TRUE(death->_knifeKillClip && death->_knifeDeathClip) << o->name();
            EXPECT_FALSE(death->_rbody.empty()) << o->name() << " has no ragdoll";
            EXPECT_GT(npc->WayPoints.size(), 2u);
            EXPECT_LT(distance(npc->WayPoints[0]->position(), school::kExit), 0.01f);
        }
        EXPECT_EQ(senpais, 1);
        EXPECT_NE(s.find("Senpai"), nullptr);
        for (const char* name : {"Aoi", "Rina", "Airi", "Sakura", "Kei", "Arisu", "Saki", "Himari"})
            EXPECT_NE(s.find(name), nullptr) << name;
        // The game over slows the school's own music, which is placed after the people.
        auto* over = s.findFirst<GameOver>();
        ASSERT_NE(over, nullptr);
        Object* music = s.find("Soundtrack");
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(over->_soundtrack.get(), music->get<AudioSource>());
    });
}

// The clock on the day's card keeps to the period: a class moves the day on in a moment, and the
// clock beside the period's name moves with it.
TEST(SchoolThings, TheScreenClockKeepsToThePeriod) {
    inSchool([&](Engine& engine, Scene& s) {
        auto* day = s.findFirst<DayCycle>();
        ASSERT_NE(day, nullptr);
        auto clockText = [&] {
            for (Label* l : s.findAll<Label>())
                if (l->text.size() > 3 && l->text.find(':') != std::string::npos &&
                    l->text.substr(l->text.size() - 1) == "M")
                    return l->text;
            return std::string();
        };
        auto play = [&](float seconds) {
            for (float t = 0; t < seconds; t += 1 / 60.0f) engine.frame(1 / 60.0);
        };
        play(1);
        EXPECT_EQ(clockText().substr(0, 3), "7:4") << clockText();
        EXPECT_EQ(clockText().substr(clockText().size() - 2), "AM");
        struct Case {
            const char* period;
            const char* starts;
        };
        for (Case c : {Case{names::kLunchTime, "12:3"}, Case{names::kAfterSchool, "3:3"}}) {
            day->ChangeTime(c.period);
            play(1);
            EXPECT_EQ(clockText().substr(0, std::string(c.starts).size()), c.starts)
                << c.period << ": " << clockText();
            EXPECT_EQ(clockText().substr(clockText().size() - 2), "PM") << c.period;
        }
    });
}

// The gardening club's beds: those in bloom are only to look at, the bare ones offer the planting.
TEST(SchoolThings, OnlyTheBareFlowerBedsCanBePlanted) {
    inSchool([&](Engine& engine, Scene& s) {
        for (int i = 0; i < 3; ++i) engine.frame(1 / 60.0);
        int bare = 0, blooming = 0;
        for (int i = 1; i <= 6; ++i) {
            Object* bed = s.find("Flower Bed " + std::to_string(i));
            ASSERT_NE(bed, nullptr) << i;
            bool inBloom = bed->find("Flowers")->activeSelf();
            auto* plant = bed->get<PlayerPlantFlowerScript>();
            auto* use = bed->get<UniversalInteract>();
            if (inBloom) {
                ++blooming;
                EXPECT_TRUE(!use || !use->enabled()) << "bed " << i << " is in bloom yet offers planting";
                EXPECT_EQ(plant, nullptr) << "bed " << i;
            } else {
                ++bare;
                ASSERT_NE(plant, nullptr) << "bed " << i;
                EXPECT_FALSE(plant->isPlantDone) << "bed " << i;
                EXPECT_TRUE(use && use->enabled()) << "bed " << i;
            }
        }
        EXPECT_GT(bare, 0);
        EXPECT_GT(blooming, 0);
    });
}

}  // namespace
}  // namespace tov

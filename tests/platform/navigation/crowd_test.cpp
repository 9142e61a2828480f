// Crowds: many walkers through one door, both ways, and runs that repeat exactly.

#include <chrono>
#include <cstdio>

#include "levels.h"
#include "platform/navigation/nav_obstacle.h"
#include "world.h"

namespace tov::test {
namespace {

using NavCrowd = NavTest;

/// 30 walkers on each side of the door, each sent to the mirror of its place in the other room.
struct Doorway {
    /// `radius` 0 leaves each walker the room it takes by default.
    explicit Doorway(uint64_t seed = 1, float radius = 0) : world(twoRooms(), seed) {
        for (int side : {-1, 1})
            for (int i = 0; i < 30; ++i) {
                Vec3 at{float(side) * (3 + float(i % 6) * 1.4f), 0, -3.6f + float(i / 6) * 1.8f};
                NavAgent& a = world.agent(at, fmt::format("Walker {}{}", side < 0 ? 'W' : 'E', i));
                if (radius > 0) a.radius = radius;
                agents.push_back(&a);
                goals.push_back({-at.x, 0, at.z});
            }
        for (size_t i = 0; i < agents.size(); ++i) EXPECT_TRUE(agents[i]->setDestination(goals[i]));
    }
    int arrived() const {
        int n = 0;
        for (size_t i = 0; i < agents.size(); ++i)
            n += flatDistance(agents[i]->object().position(), goals[i]) < 0.3f;
        return n;
    }
    NavWorld world;
    std::vector<NavAgent*> agents;
    std::vector<Vec3> goals;
};

TEST_F(NavCrowd, TwoWalkersPassEachOtherInADoorway) {
    // Head on, each aiming at where the other starts, the door between them.
    NavWorld w(twoRooms());
    NavAgent& west = w.agent({-4, 0, 0.2f}, "West");
    NavAgent& east = w.agent({4, 0, -0.2f}, "East");
    west.setDestination({4, 0, -0.2f});
    east.setDestination({-4, 0, 0.2f});
    float gap = 10;
    float took = w.run(30, [&] {
        gap = std::min(gap, flatDistance(west.object().position(), east.object().position()));
        return flatDistance(west.object().position(), {4, 0, -0.2f}) < 0.3f &&
               flatDistance(east.object().position(), {-4, 0, 0.2f}) < 0.3f;
    });
    EXPECT_LT(took, 15.0f);  // 8 m each at 1 m/s, and a little to get round each other
    EXPECT_GT(gap, 0.45f);   // they never walked through each other
}

TEST_F(NavCrowd, SixtyWalkersPassOneDoorwayBothWays) {
    Doorway d;
    // Where each walker crosses the door: eastbound walkers should keep to their right (-z), westbound to +z.
    std::vector<float> crossedAt(60, 0);
    std::vector<float> lastX;
    for (NavAgent* a : d.agents) lastX.push_back(a->object().position().x);
    auto started = std::chrono::steady_clock::now();
    float took = d.world.run(120, [&] {
        for (size_t i = 0; i < d.agents.size(); ++i) {
            Vec3 p = d.agents[i]->object().position();
            if ((lastX[i] < 0) != (p.x < 0)) crossedAt[i] = p.z;
            lastX[i] = p.x;
        }
        return d.arrived() == 60;
    });
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("60 through a 1.4 m door: %.1f s of game time, %d nudges, %.3f ms a frame\n", took,
                d.world.nav->crowdStats().nudges, ms / (took * 60));
    EXPECT_EQ(d.arrived(), 60);
    for (size_t i = 0; i < d.agents.size(); ++i)
        EXPECT_LT(flatDistance(d.agents[i]->object().position(), d.goals[i]), 0.3f)
            << d.agents[i]->object().name();
    EXPECT_LT(took, 90.0f);
    int eastOnRight = 0, westOnRight = 0;
    for (int i = 0; i < 30; ++i) {
        eastOnRight += crossedAt[size_t(i)] < 0;
        westOnRight += crossedAt[size_t(i + 30)] > 0;
    }
    std::printf("on their right through the door: %d of 30 going east, %d of 30 going west\n", eastOnRight,
                westOnRight);
    // Without keeping right about half would be; two lanes put most on their side.
    EXPECT_GE(eastOnRight + westOnRight, 39);
    EXPECT_GT(eastOnRight, 15);
    EXPECT_GT(westOnRight, 15);
}

TEST_F(NavCrowd, SlimmerWalkersCrossTheDoorwaySooner) {
    // The room each walker takes sets how many pass a 1.4 m door at once: at a student's shoulders
    // two files pass each other in it, where wider walkers go through one at a time.
    float took[2] = {};
    const float radii[2] = {0.28f, 0.22f};
    for (int i = 0; i < 2; ++i) {
        Doorway d(1, radii[i]);
        took[i] = d.world.run(150, [&] { return d.arrived() == 60; });
        std::printf("60 walkers of %.2f m through a 1.4 m door both ways: %.1f s, %.2f a second\n", radii[i],
                    took[i], 60 / took[i]);
        EXPECT_EQ(d.arrived(), 60) << radii[i];
    }
    EXPECT_LT(took[1], 0.75f * took[0]);
}

/// Someone the crowd does not move (the player) walking through the door while a file of walkers
/// comes the other way, or standing in the middle of a room that they cross: the nearest any walker
/// comes to her, and whether they all got where they were going.
struct Passer {
    struct Run {
        float nearest = 100;
        float touching = 0;  // s in which some walker's body overlapped hers
        int arrived = 0;
    };
    static Run run(bool heeded, bool standing) {
        NavWorld w(twoRooms());
        Object& her = w.scene->create("Player");
        Vec3 from = standing ? Vec3{3.5f, 0, 0} : Vec3{-5, 0, 0};
        her.setPosition(from);
        if (heeded) her.add<NavObstacle>().radius = 0.4f;
        std::vector<NavAgent*> walkers;
        std::vector<Vec3> goals;
        for (int i = 0; i < 10; ++i) {
            // Walking, she meets them coming west through the door; standing in the east room, she
            // is in the way of their walk from the west room to its far wall.
            float x = 1.5f + float(i % 5), z = -1.2f + 1.2f * float(i / 5);
            Vec3 at = standing ? Vec3{-x, 0, z} : Vec3{x, 0, z};
            walkers.push_back(&w.agent(at, fmt::format("Walker {}", i)));
            goals.push_back(standing ? Vec3{x + 5.5f, 0, z} : Vec3{-x - 1, 0, z});
            walkers.back()->setDestination(goals.back());
        }
        Run out;
        w.run(40, [&] {
            if (!standing && her.position().x < 5) her.setPosition(her.position() + Vec3{1.2f / 60, 0, 0});
            out.arrived = 0;
            bool touched = false;
            for (size_t i = 0; i < walkers.size(); ++i) {
                Vec3 p = walkers[i]->object().position();
                float gap = flatDistance(p, her.position());
                out.nearest = std::min(out.nearest, gap);
                touched = touched || gap < 0.47f;
                out.arrived += flatDistance(p, goals[i]) < 0.4f;
            }
            out.touching += touched ? 1 / 60.0f : 0;
            return false;
        });
        return out;
    }
};

TEST_F(NavCrowd, WalkersMakeRoomForSomeoneTheyDoNotMove) {
    for (bool standing : {false, true}) {
        Passer::Run heeded = Passer::run(true, standing), unseen = Passer::run(false, standing);
        std::printf(
            "%s: nearest walker %.2f m heeded, %.2f m unheeded; touching %.2f s and %.2f s; %d and %d "
            "of 10 arrived\n",
            standing ? "standing in the room" : "walking through the door", heeded.nearest, unseen.nearest,
            heeded.touching, unseen.touching, heeded.arrived, unseen.arrived);
        // A walker's body and hers touch at about 0.47 m: heeded, none walks into her, even where
        // she walks on into the door as they come through it.
        const char* how = standing ? "standing" : "walking";
        EXPECT_GT(heeded.nearest, 0.45f) << how;
        EXPECT_LT(heeded.touching, 0.1f) << how;
        EXPECT_EQ(heeded.arrived, 10) << how;
        // Unheeded, the crowd walks straight through where she is: the fault the obstacle mends.
        EXPECT_GT(unseen.touching, 1.0f) << how;
    }
}

/// Walkers about the school, each sent to a random point of the mesh, and on to another once there.
struct Schoolyard {
    Schoolyard(int walkers, uint64_t seed) : world(school(), seed) {
        for (int i = 0; i < walkers; ++i) {
            NavAgent& a = world.agent(*world.nav->randomPoint(), fmt::format("Student {}", i));
            a.setDestination(*world.nav->randomPoint());
            agents.push_back(&a);
        }
    }
    /// Runs `frames` frames; returns the median milliseconds of a frame and keeps the slowest in `worst`.
    double run(int frames) {
        std::vector<double> ms;
        for (int f = 0; f < frames; ++f) {
            for (NavAgent* a : agents)
                if (a->hasPath() && a->remainingDistance() < 0.2f)
                    a->setDestination(*world.nav->randomPoint());
            auto started = std::chrono::steady_clock::now();
            world.engine.frame(1 / 60.0);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                             .count());
        }
        std::sort(ms.begin(), ms.end());
        worst = ms.back();
        p99 = ms[ms.size() * 99 / 100];
        return ms[ms.size() / 2];
    }
    std::vector<Vec3> poses() const {
        std::vector<Vec3> out;
        for (NavAgent* a : agents) {
            out.push_back(a->object().position());
            out.push_back(a->object().forward());
        }
        return out;
    }
    NavWorld world;
    std::vector<NavAgent*> agents;
    double worst = 0, p99 = 0;
};

TEST_F(NavCrowd, RunsRepeatExactly) {
    Schoolyard a(40, 5), b(40, 5), c(40, 6);
    a.run(900);
    b.run(900);
    c.run(900);
    EXPECT_EQ(a.poses(), b.poses());
    EXPECT_NE(a.poses(), c.poses());

    Doorway d1, d2;
    d1.world.run(20);
    d2.world.run(20);
    std::vector<Vec3> p1, p2;
    for (NavAgent* x : d1.agents) p1.push_back(x->object().position());
    for (NavAgent* x : d2.agents) p2.push_back(x->object().position());
    EXPECT_EQ(p1, p2);
}

TEST_F(NavCrowd, CostOfAFrame) {
    for (int walkers : {30, 60}) {
        Schoolyard s(walkers, 3);
        double median = s.run(1200);
        std::printf("%d walkers about the school: %.3f ms a frame (median of 1200), p99 %.3f, slowest %.3f\n",
                    walkers, median, s.p99, s.worst);
        EXPECT_LT(median, 8.0);  // generous against a busy machine; the figure is printed above
        // Each always has somewhere to go: the sends above found a way every time.
        int walking = 0;
        for (NavAgent* a : s.agents) walking += a->hasPath();
        EXPECT_EQ(walking, walkers);
    }
}

}  // namespace
}  // namespace tov::test

// Crowds: many walkers through one door, both ways, and runs that repeat exactly.

#include <chrono>
#include <cstdio>

#include "levels.h"
#include "world.h"

namespace tov::test {
namespace {

using NavCrowd = NavTest;

/// 30 walkers on each side of the door, each sent to the mirror of its place in the other room.
struct Doorway {
    explicit Doorway(uint64_t seed = 1) : world(twoRooms(), seed) {
        for (int side : {-1, 1})
            for (int i = 0; i < 30; ++i) {
                Vec3 at{float(side) * (3 + float(i % 6) * 1.4f), 0, -3.6f + float(i / 6) * 1.8f};
                NavAgent& a = world.agent(at, fmt::format("Walker {}{}", side < 0 ? 'W' : 'E', i));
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

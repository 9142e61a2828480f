// Footsteps: the floor's tag under the foot picks the set of clips and their volume; a floor of any
// other kind keeps the last set.
#include "core/player/player_parts.h"
#include "fixture.h"
#include "platform/audio/clip.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"

using namespace tov;
using tov::testing::GameFixture;

namespace {

// Eighty silent mono samples at 8000 a second make a clip of 10 ms. The tests compare clip
// pointers, so what the clip sounds like does not matter.
AudioClipPtr step(const std::string& name) {
    return AudioClip::fromSamples(std::vector<float>(80, 0.0f), 1, 8000, name);
}

struct FootstepsFixture : GameFixture {
    WalkAudio* feet = nullptr;
    Object* walker = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        open("School", [&](Scene& s) {
            // Four strips of floor side by side along x, and a gap past them.
            const char* tags[] = {"Untagged", "Grass", "Wood", "Rock"};
            for (int i = 0; i < 4; ++i) {
                Object& floor = s.create(std::string("Floor ") + tags[i]);
                floor.add<BoxCollider>().size = {2, 1, 2};
                // A box 2 wide centred on x = 2i covers 2i - 1 to 2i + 1, so the strips meet edge
                // to edge from -1 to 7. Being 1 high and centred at -0.5, its top lies at y = 0.
                floor.setPosition({float(i) * 2, -0.5f, 0});
                floor.setTag(tags[i]);
            }
            walker = &s.create("Kyoko");
            walker->add<CharacterController>();  // the ray starts inside her own capsule
            // The foot is looked up below as child 8, so nine children must exist and the foot
            // must be the last of them.
            for (int i = 0; i < 9; ++i) s.create("Bone " + std::to_string(i), walker);
            walker->child(8)->setLocalPosition({0, 0.1f, 0});  // the foot
            auto& source = walker->add<AudioSource>();
            feet = &walker->add<WalkAudio>();
            feet->_audioSource = &source;
            for (const char* set : {"default", "grass", "wood"}) {
                // The first letter picks the component's own list, taken by reference so that
                // push_back fills it. "Rock" gets no list of its own.
                auto& list = set[0] == 'd'   ? feet->_defaultWalk
                             : set[0] == 'g' ? feet->_grassWalk
                                             : feet->_woodWalk;
                for (int i = 0; i < 3; ++i) list.push_back(step(std::string(set) + std::to_string(i)));
            }
        });
        frames(1);
    }
    void standAt(float x) {
        walker->setPosition({x, 0, 0});
        frames(1);
    }
};

}  // namespace

TEST_F(FootstepsFixture, TheFloorUnderTheFootPicksTheSetAndTheVolume) {
    EXPECT_EQ(feet->_audioSource->clip, feet->_defaultWalk[0]);
    // The rows share one scene and their order matters: x = 6 (Rock) and x = 20 (no floor) expect
    // "Wood" because x = 4 came just before them.
    struct Case {
        float x;
        const char* floor;
        float volume;
        const std::vector<AudioClipPtr>* set;
    } cases[] = {
        {2, "Grass", 0.25f, &feet->_grassWalk}, {0, "Default", 0.15f, &feet->_defaultWalk},
        {4, "Wood", 0.25f, &feet->_woodWalk},   {6, "Wood", 0.25f, &feet->_woodWalk},  // another tag
        {20, "Wood", 0.25f, &feet->_woodWalk},  // nothing under the foot
    };
    for (const Case& c : cases) {
        standAt(c.x);
        // Several steps are taken on one spot because the test does not fix which clip comes next,
        // just that it is number 1 or 2 of the set's three.
        for (int i = 0; i < 8; ++i) {
            feet->Walk();
            EXPECT_EQ(feet->Floor, c.floor) << c.x;
            EXPECT_FLOAT_EQ(feet->_audioSource->volume, c.volume) << c.x;
            ASSERT_GE(feet->WalkInt, 1) << "the first clip is only for the first frame";
            // Both bounds are asserted, not just expected, because WalkInt indexes the three-clip
            // list on the next line.
            ASSERT_LT(feet->WalkInt, 3);
            EXPECT_EQ(feet->_audioSource->clip, (*c.set)[size_t(feet->WalkInt)]) << c.x;
        }
    }
}

// The three weapon slots: taking a weapon from the floor, selecting a slot, dropping it again,
// the kinds the inventory publishes and the display that flashes on a selection.
#include "eliminations/weapons/weapons.h"
#include "../scene_parts.h"
#include "core/targeting/targeting.h"
#include "platform/render/renderers.h"

using namespace tov;
using tov::testing::GameFixture;
namespace parts = tov::testing;

namespace {

// Plays a player with up to four weapons in a small scene and checks what taking, selecting and
// dropping do to the shared game state, the weapon on the floor and the model in her hand. A test
// calls build() first, takes weapons through pickUp() or takeAll(), feeds keys or axes, and lets
// frames() carry the input through before it looks. A weapon is two objects here: the one lying in
// the world, which is hidden when taken and shown again when dropped, and a hand model below the
// player. The inventory list in the state holds the hand models, and their order decides which key
// reaches which weapon.
struct Arms {
    Weapon* world = nullptr;
    Object* hand = nullptr;
    ImagePtr icon = std::make_shared<Image>(4, 4);
};

// The scene owns the objects behind these raw pointers. They are null until build() has run, and
// the arms list grows with each build, so a test that builds twice has to clear it first.
struct WeaponsFixture : GameFixture {
    Object* player = nullptr;
    Animator* anim = nullptr;
    WeaponInventory* inv = nullptr;
    Animator* display = nullptr;
    ImagePtr up = std::make_shared<Image>(2, 2), right = std::make_shared<Image>(2, 2),
             back = std::make_shared<Image>(2, 2), left = std::make_shared<Image>(2, 2);
    std::vector<Arms> arms;

    UiImage& image(Scene& s, Object& layer, const char* name) {
        Object& o = s.create(name, &layer);
        o.add<UiRect>();
        return o.add<UiImage>();
    }

    // The player must exist already, because the hand model is created as her child. The two
    // halves are linked both ways: the hand's icon points to the floor weapon, and the floor
    // weapon points to its hand model. The hand model starts hidden, so a test that sees it active
    // knows that a selection showed it.
    Arms makeWeapon(Scene& s, const char* name, Vec3 at) {
        Arms a;
        Object& w = s.create(name);
        w.setTag(names::kWeapon);
        w.setPosition(at);
        w.add<Rigidbody>();
        w.add<BoxCollider>().size = {0.1f, 0.1f, 0.6f};
        w.add<MeshRenderer>();
        s.create("Glint", &w);
        a.world = &w.add<Weapon>();
        w.add<PromptLook>().notStudant = true;
        a.hand = &s.create(std::string(name) + " in hand", player);
        a.hand->setLocalPosition({0.3f, 1, 0.2f});
        auto& icon = a.hand->add<WeaponIcon>();
        icon._sprite = a.icon;
        icon._weaponScript = a.world;
        a.hand->setActive(false);
        a.world->_handWeapon = a.hand;
        return a;
    }

    // The place in the arms list fixes the kind: 0 knife, 1 axe, 2 guitar, 3 chainsaw. There are
    // four names, so four is the largest count that can be asked for.
    void build(int weapons = 4) {
        open("School", [&](Scene& s) {
            parts::ground(s);
            parts::mainCamera(s, {0, 3, -6}, {0, 1, 0});
            Object& layer = parts::screenCanvas(s);
            player = &parts::makePlayer(s, {0, 0, 0});
            anim = player->get<Animator>();
            const char* names[] = {"Knife", "Axe", "Guitar", "Chainsaw"};
            for (int i = 0; i < weapons; ++i)
                arms.push_back(makeWeapon(s, names[i], {float(i) - 1.5f, 0.05f, 1}));
            inv = &player->add<WeaponInventory>();
            inv->up = up;
            inv->right = right;
            inv->back = back;
            inv->left = left;
            inv->_image = &image(s, layer, "Selection");
            auto show = std::make_shared<AnimatorController>("Display");
            show->addBool("Show");
            show->addLayer("Base").addState("Hidden", std::make_shared<Clip>("Hidden", 1.0f, true));
            display = &inv->_image->object().add<Animator>();
            display->setController(show);
            inv->rightImg = &image(s, layer, "Right icon");
            inv->backImg = &image(s, layer, "Back icon");
            inv->leftImg = &image(s, layer, "Left icon");
            // These guards keep a build with fewer weapons from reading past the end of the arms
            // list.
            if (weapons > 1) inv->_axeObject = arms[1].hand;
            if (weapons > 2) inv->_guitarObject = arms[2].hand;
            if (weapons > 3) {
                inv->_chainsawObject = arms[3].hand;
                arms[3].world->isChainsaw = true;
            }
        });
        frames(3);
    }

    /// Holds "Y" on the weapon, as targeting does, until it is taken; the frames it took.
    int pickUp(Arms& a) {
        // The limit of 120 frames ends the loop for a weapon that is refused; a count of 120 can
        // therefore mean that it was never taken. A weapon already taken gives 0.
        int n = 0;
        while (!a.world->isTake && n < 120) {
            a.world->ActivePrompt();
            frames(1);
            ++n;
        }
        return n;
    }
    // Taking them in list order puts arms[0] in the Right slot (key 2), arms[1] in Back (key 3)
    // and arms[2] in Left (key 4), as long as the inventory was empty before. The tests below
    // count on this.
    void takeAll(int count) {
        for (int i = 0; i < count; ++i) pickUp(arms[size_t(i)]);
        frames(2);
    }
    void key(const char* name, bool down) { input().feedKey(name, down); }
    // The key is down for a single frame, far short of the half second that would drop the weapon
    // instead of selecting it.
    void press(const char* name) {
        key(name, true);
        frames(1);
        key(name, false);
        frames(1);
    }
    // Entry 0 answers to key 2, entry 1 to key 3 and entry 2 to key 4, so comparing whole lists
    // checks the order as well as the contents.
    std::vector<Object*> held() const {
        std::vector<Object*> out;
        for (auto& r : state.WeaponInventory._weapons) out.push_back(r.get());
        return out;
    }
};

// A frame adds 4.5 / 60 = 0.075 to the fill, so 13 frames give 0.975 and the 14th passes 1.
TEST_F(WeaponsFixture, TakingAWeaponFillsInAFifthOfASecondAndHidesItWhereItLay) {
    build();
    Arms& knife = arms[0];
    Vec3 lay = knife.world->object().position();
    // 4.5 units a second from empty: 14 frames of 1/60 s reach 1.
    EXPECT_EQ(pickUp(knife), 14);
    EXPECT_EQ(state.Prompt._promptFloat, 0);
    EXPECT_EQ(held(), std::vector<Object*>{knife.hand});
    // The number counts from 1, so the first weapon in the list has 1, not 0.
    EXPECT_EQ(knife.world->InvInt, 1);
    Object& w = knife.world->object();
    EXPECT_FALSE(w.get<Collider>()->enabled());
    // Gravity has to go off together with the collider: without a collider the ground would no
    // longer hold the body, and it would sink away from where it lay during the 30 frames below.
    EXPECT_FALSE(w.get<Rigidbody>()->useGravity);
    EXPECT_FALSE(w.get<MeshRenderer>()->enabled());
    EXPECT_FALSE(w.child(0)->activeSelf());
    frames(30);
    EXPECT_NEAR(distance(w.position(), lay), 0, 1e-3) << "it stays where it lay";
}

TEST_F(WeaponsFixture, AFourthWeaponIsRefusedWithoutFilling) {
    build();
    takeAll(3);
    ASSERT_EQ(held().size(), 3u);
    // Cleared by hand so that the last check shows the refused weapon did not set it, whatever the
    // three takes before left there.
    state.Prompt._promptBool = false;
    // 60 frames are over four times the 14 that a successful take needs.
    for (int i = 0; i < 60; ++i) {
        arms[3].world->ActivePrompt();
        frames(1);
    }
    EXPECT_FALSE(arms[3].world->isTake);
    EXPECT_EQ(held().size(), 3u);
    EXPECT_LE(state.Prompt._promptFloat, 0);
    EXPECT_FALSE(state.Prompt._promptBool);
}

TEST_F(WeaponsFixture, KeysAndTheDpadSelectASlotAndArmHer) {
    build();
    takeAll(3);
    struct Case {
        const char* key;  // or null for the D-pad
        const char* axis;
        float value;
        const char* slot;
        int armedWith;  // index in arms, or -1
    } cases[] = {
        {"2", nullptr, 0, "Right", 0},
        {"3", nullptr, 0, "Back", 1},
        {"4", nullptr, 0, "Left", 2},
        {"1", nullptr, 0, "Hand", -1},
        {nullptr, names::kDpadHorizontal, 1, "Right", 0},
        {nullptr, names::kDpadVertical, -1, "Back", 1},
        {nullptr, names::kDpadHorizontal, -1, "Left", 2},
        {nullptr, names::kDpadVertical, 1, "Hand", -1},
    };
    // The cases run on one scene, so each starts from the slot the case before selected. The last
    // one returns to the empty hand, which the image check after the loop relies on.
    for (const Case& c : cases) {
        if (c.key) {
            press(c.key);
        } else {
            input().feedAxis(c.axis, c.value);
            frames(1);
            // Back to rest, so that the next case does not find this direction still pushed.
            input().feedAxis(c.axis, 0);
            frames(1);
        }
        EXPECT_EQ(inv->_weaponString, c.slot) << c.slot;
        EXPECT_EQ(state.WeaponInventory.isArmed, c.armedWith >= 0) << c.slot;
        EXPECT_EQ(anim->getBool("CloseHand"), c.armedWith >= 0) << c.slot;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(arms[size_t(i)].hand->activeSelf(), i == c.armedWith) << c.slot;
    }
    EXPECT_EQ(inv->_image->image, up);

    // Both D-pad axes at once: the horizontal one is read last and wins.
    input().feedAxis(names::kDpadVertical, -1);
    input().feedAxis(names::kDpadHorizontal, 1);
    frames(1);
    EXPECT_EQ(inv->_weaponString, "Right");
    EXPECT_EQ(inv->_image->image, right);
}

TEST_F(WeaponsFixture, AnEmptySlotLeavesHerUnarmedUntilAWeaponFillsIt) {
    build();
    press("3");
    EXPECT_EQ(inv->_weaponString, "Back");
    EXPECT_FALSE(state.WeaponInventory.isArmed);
    // No key is pressed again: Back stays selected while empty, the first weapon goes to Right,
    // and the second arms her on arrival.
    takeAll(2);
    EXPECT_TRUE(state.WeaponInventory.isArmed) << "the second weapon lands in the selected slot";
    EXPECT_TRUE(arms[1].hand->activeSelf());
}

TEST_F(WeaponsFixture, WhileBusyOrNearSenpaiNothingIsSelectedButADropStillWorks) {
    for (int blocker = 0; blocker < 2; ++blocker) {
        // The second round builds a new scene. Without these two resets the list would still begin
        // with the first round's weapons, and the state would still carry the first blocker and
        // the old inventory.
        arms.clear();
        state = {};
        build();
        takeAll(2);
        press("2");
        ASSERT_TRUE(state.WeaponInventory.isArmed);
        if (blocker == 0)
            state.ConfigGame.isInteracting = true;
        else
            state.Senpai.ActiveNear = true;
        // Unblocked, this would select Hand and the D-pad push after it Left; Right has to survive
        // both.
        press("1");
        input().feedAxis(names::kDpadHorizontal, -1);
        frames(2);
        input().feedAxis(names::kDpadHorizontal, 0);
        EXPECT_EQ(inv->_weaponString, "Right") << blocker;

        key("3", true);
        // 33 frames are 0.55 s, just over the half second a drop takes.
        frames(33);
        key("3", false);
        EXPECT_FALSE(arms[1].world->isTake) << "the Back weapon dropped " << blocker;
        EXPECT_EQ(held(), std::vector<Object*>{arms[0].hand}) << blocker;
    }
}

TEST_F(WeaponsFixture, HoldingASlotForHalfASecondDropsItAndTheNextMovesUp) {
    build();
    takeAll(2);
    key("2", true);
    frames(1);
    EXPECT_EQ(inv->_weaponString, "Right") << "selected at once";
    // With the frame above that makes 29 frames or 0.483 s; the three after the next check make 32
    // or 0.533 s, so the drop must come between the two.
    frames(28);
    EXPECT_TRUE(arms[0].world->isTake) << "not yet half a second";
    frames(3);
    ASSERT_FALSE(arms[0].world->isTake);
    Object& knife = arms[0].world->object();
    EXPECT_TRUE(knife.get<Collider>()->enabled());
    EXPECT_TRUE(knife.get<MeshRenderer>()->enabled());
    EXPECT_TRUE(knife.child(0)->activeSelf());
    EXPECT_LT(distance(flat(knife.position()), flat(arms[0].hand->position())), 0.05f)
        << "it falls where the player stands";
    EXPECT_FALSE(arms[0].hand->activeSelf());
    EXPECT_EQ(held(), std::vector<Object*>{arms[1].hand});

    frames(2);
    EXPECT_TRUE(arms[1].hand->activeSelf()) << "Right stays selected: the next weapon is put in the hand";
    // It was number 2 when taken. Moving up to the front of the list and being shown in the hand
    // gives it number 1.
    EXPECT_EQ(arms[1].world->InvInt, 1);
    // The hold counts afresh after a drop: two frames later the second weapon was still in her
    // hand, and it falls after another half second, 34 frames in all.
    frames(32);
    EXPECT_FALSE(arms[1].world->isTake) << "the key still held drops it too";
    EXPECT_TRUE(held().empty());
    key("2", false);
}

TEST_F(WeaponsFixture, ADropAlwaysDropsTheWeaponThatIsInThatSlotNow) {
    build();
    takeAll(3);
    // While busy nothing is selected, so the hand models stay hidden and keep their old numbers.
    state.ConfigGame.isInteracting = true;
    key("2", true);
    frames(32);
    key("2", false);
    frames(1);
    // With the knife gone the axe is first and the guitar second, yet the axe still carries number
    // 2, which is now the guitar's place. A drop that went by the carried number would let the axe
    // fall below.
    ASSERT_EQ(held(), (std::vector<Object*>{arms[1].hand, arms[2].hand}));
    ASSERT_EQ(arms[1].world->InvInt, 2) << "stale: its hand model has not been shown since";

    // The key of slot 2 now: slot 2 holds the third weapon, and that one falls.
    key("3", true);
    frames(32);
    key("3", false);
    frames(1);
    EXPECT_FALSE(arms[2].world->isTake);
    EXPECT_TRUE(arms[2].world->object().get<Collider>()->enabled());
    EXPECT_TRUE(arms[1].world->isTake);
    EXPECT_FALSE(arms[1].world->object().get<Collider>()->enabled()) << "still hidden where it lay";
    EXPECT_EQ(held(), std::vector<Object*>{arms[1].hand});
    EXPECT_EQ(arms[1].world->InvInt, 1);

    // A stale number past the end of the list drops nothing.
    arms[1].world->InvInt = 3;
    // Key 4 means the third place, but the list has one entry, so neither the place nor the forged
    // number 3 may lead to a drop.
    key("4", true);
    frames(40);
    key("4", false);
    EXPECT_TRUE(arms[1].world->isTake);
    EXPECT_EQ(held(), std::vector<Object*>{arms[1].hand});
}

TEST_F(WeaponsFixture, TheInventoryNamesTheKindInHand) {
    build();
    takeAll(3);
    // The chainsaw goes in as the fourth weapon once the knife is dropped.
    key("2", true);
    frames(32);
    key("2", false);
    pickUp(arms[3]);
    // The list is now axe, guitar, chainsaw on keys 2, 3 and 4. The guitar counts as heavy besides
    // being a guitar, while the chainsaw is not heavy and sets its own switch.
    struct Case {
        const char* key;
        bool chainsaw, guitar, heavy;
    } cases[] = {{"2", false, false, true},
                 {"3", false, true, true},
                 {"4", true, false, false},
                 {"1", false, false, false}};
    for (const Case& c : cases) {
        press(c.key);
        frames(1);
        EXPECT_EQ(state.WeaponInventory.isChainsaw, c.chainsaw) << c.key;
        EXPECT_EQ(state.WeaponInventory.isGuitar, c.guitar) << c.key;
        EXPECT_EQ(state.WeaponInventory.isHeavyWeapon, c.heavy) << c.key;
        EXPECT_EQ(anim->getBool("HeavyWeapon"), c.heavy) << c.key;
        EXPECT_EQ(anim->getBool("Chainsaw"), c.chainsaw) << c.key;
    }
}

TEST_F(WeaponsFixture, TheDisplayFlashesForThreeSecondsOnADesktopOnly) {
    build();
    takeAll(1);
    press("2");
    EXPECT_TRUE(display->getBool("Show"));
    EXPECT_TRUE(inv->rightImg->enabled()) << "the slot's icon is shown again after the flash began";
    EXPECT_EQ(inv->rightImg->image, arms[0].icon);
    // With the two frames of the key press this is 152 frames or 2.53 s, still inside the flash;
    // 40 more make 3.2 s, past its end.
    frames(150);
    EXPECT_TRUE(display->getBool("Show"));
    frames(40);
    EXPECT_FALSE(display->getBool("Show"));

    state.ConfigGame.isMobile = true;
    // Selects by slot name without a key. On mobile the slot changes but the display must stay
    // dark.
    inv->MobileChange("Hand");
    frames(1);
    EXPECT_FALSE(display->getBool("Show"));
    EXPECT_EQ(inv->_weaponString, "Hand");
    // The touch buttons work while she is busy too.
    state.ConfigGame.isInteracting = true;
    inv->MobileChange("Right");
    frames(1);
    EXPECT_TRUE(state.WeaponInventory.isArmed);
    // An unknown slot name leaves the selection as it was.
    inv->MobileChange("Nowhere");
    EXPECT_EQ(inv->_weaponString, "Right");
    EXPECT_FALSE(display->getBool("Show"));
}

TEST_F(WeaponsFixture, PuttingAwayReturnsToTheEmptyHand) {
    build();
    takeAll(1);
    press("2");
    ASSERT_TRUE(state.WeaponInventory.isArmed);
    // The image and the hand model are checked with no frame in between, so this call has to
    // change them itself; the armed flag is read one frame later.
    inv->PutAway();
    EXPECT_EQ(inv->_image->image, up);
    EXPECT_FALSE(arms[0].hand->activeSelf());
    frames(1);
    EXPECT_FALSE(state.WeaponInventory.isArmed);
}

}  // namespace

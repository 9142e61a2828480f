/*
 * Builds a scene around one ConfigGame hub and lets a test drive it by mouse, stick or state and
 * read back what the hub changed. A test calls build first, since the helpers use the engine and
 * the pointers it fills. The engine keeps the scene's builder and runs it again on a reopen, which
 * refills those pointers for the new scene. The input helpers step a frame themselves, so the hub
 * has reacted by the time they return.
 */
#pragma once
// A school hub with every picture set, an icon for each input, a talk panel and some students.

#include <map>

#include "core/clock/day_cycle.h"
#include "core/config/config_game.h"
#include "core/names.h"
#include "fixture.h"
#include "platform/camera/orbit_rig.h"
#include "platform/ui/graphic.h"

namespace tov::testing {

// A new image on each call, so comparing pointers is enough to tell which picture was assigned.
inline ImagePtr picture() { return std::make_shared<Image>(2, 2); }

struct ConfigFixture : GameFixture {
    ConfigGame* config = nullptr;
    OrbitRig* rig = nullptr;
    Object* touchLayer = nullptr;
    Object* talk = nullptr;
    std::map<std::string, UiImage*> icons;  // by the input each stands for
    std::vector<Object*> students;

    void build(const std::string& sceneName, int studentCount, bool touch = false) {
        open(
            sceneName,
            [this, studentCount](Scene& s) {  // kept for a reload, so nothing by reference
                // The builder runs again on a reopen; without this the list would still begin with
                // students of the replaced scene. The icons need no clearing, as their keys are
                // overwritten.
                students.clear();
                Object& hub = s.create("SchoolManager");
                config = &hub.add<ConfigGame>();
                dress(*config);
                rig = &s.create("Free Look").add<OrbitRig>();
                config->_freeLook = rig;
                touchLayer = &s.create("Touch controls");
                config->_mobileObj = {touchLayer};
                for (const char* input : {"Interact", "Kill", "Y", "RB", "LB", "Start"}) {
                    Object& o = s.create(std::string("Icon ") + input);
                    o.setTag(names::kPromptBackground);
                    o.add<CheckPromptButton>()._inputButtonName = input;
                    icons[input] = &o.add<UiImage>();
                }
                talk = &s.create("Talk");
                // The order of creation sets the child indices that talkKey and followLabel rely
                // on: Follow is child 2, and its label is that child's child 0.
                for (const char* choice : {"Hi", "Compliment", "Follow", "Bye"})
                    s.create(choice, talk).add<UiImage>();
                s.create("Text", talk->child(2)).add<Label>();
                config->_talkUI = talk;
                config->_dayCycle = &s.create("Day").add<DayCycle>();
                for (int i = 0; i < studentCount; ++i) {
                    Object& st = s.create("Student" + std::to_string(i));
                    // Only the tag marks these objects as students; they get no component.
                    st.setTag(names::kStudent);
                    students.push_back(&st);
                }
            },
            touch);
        frames(1);
    }
    static void dress(ConfigGame& c) {
        for (ImagePtr* p : {&c._interactButtonKeyboard, &c._interactButtonController, &c._killButtonKeyboard,
                            &c._killButtonController, &c._yButtonKeyboard, &c._yButtonController,
                            &c.RightArrow, &c.RB, &c.LeftArrow, &c.LB, &c.KeyW, &c.KeyA, &c.KeyS, &c.KeyD,
                            &c.KeyWController, &c.KeyAController, &c.KeySController, &c.KeyDController})
            *p = picture();
    }
    ImagePtr talkKey(int choice) { return talk->child(choice)->get<UiImage>()->image; }
    Label& followLabel() { return *talk->child(2)->child(0)->get<Label>(); }
    void moveMouse() {
        input().feedMouseMove({10, 10}, {3, 0});
        frames(1);
    }
    void moveRightStick() {
        input().feedGamepadAdded(1);
        input().feedGamepadAxis(1, "rightx", 0.8f);
        frames(1);
        // Takes effect in the next frame. Without it, a later moveMouse would compete with a stick
        // still held at 0.8.
        input().feedGamepadAxis(1, "rightx", 0);
    }
    /// Opens the scene a second time, so that a preference written now is there at its creation.
    void reopen(const std::string& sceneName) {
        // Keeps the same engine and its preferences, whereas open would construct a new engine.
        engine->loadSceneNow(sceneName);
        frames(1);
    }
};

}  // namespace tov::testing

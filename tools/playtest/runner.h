#pragma once
// Plays a script through the input layer and the pointer, frame by frame (1/60 s each).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "script.h"

namespace tov::playtest {

struct Options {
    bool render = false;
    IVec2 size{1280, 720};
    bool touch = false;
    uint64_t seed = 1;
    std::string dataDir;  ///< empty: a fresh temporary folder
    bool stats = false;
};

class Runner {
public:
    explicit Runner(Options options);
    ~Runner();
    /// 0 when every line held, 1 when one failed or the game logged an error.
    int run(const Script& script);

private:
    // Commands. Each returns false after calling fail().
    bool exec(const Step& step);
    bool execAll(const std::vector<Step>& steps);
    bool start(const Step& step);
    bool wait(double seconds);
    bool press(const std::string& input, double seconds);
    bool walk(const Step& step, bool running);
    bool lookAt(const std::string& target);
    bool click(const std::string& name);
    /// A click (or on a phone a tap) at a point of the screen.
    bool press(Vec2 at);
    bool typeText(const std::string& text);
    bool check(const std::vector<std::string>& words, bool& holds, std::string& what);
    bool expect(const Step& step);
    bool until(const Step& step);
    bool shot(const std::string& file);
    bool monkey(double seconds);
    bool strollToward(Vec3 place, int frames, const std::function<bool(int)>& step);

    // Frames and input.
    bool frame();
    void feedInput(const std::string& input, bool down);
    void steerCamera(float yawError);
    void steer(Vec3 toward, bool running);
    float cameraYaw();
    void releaseSteering();

    // Reading the game.
    Object* resolve(const std::string& target);
    /// Where a TARGET is: an object (then `object` is set) or a point \"X,Y,Z\".
    bool locate(const std::string& target, Vec3& at, Object*& object);
    Object* player();
    bool fail(const std::string& what);
    std::string report() const;
    void printStats();

    Options options_;
    std::unique_ptr<Engine> engine_;
    std::map<std::string, std::string> prefs_;
    std::string script_;
    int line_ = 0;
    bool failed_ = false;
    std::string failure_;
    int padId_ = 9000;
    bool padPlugged_ = false;
    Vec2 pointer_{0};
    int stickFinger_ = -1;  ///< the thumb on the touch joystick while walking, or -1
    Vec2 stickAt_{0};
    std::vector<double> simMs_, renderMs_;
    std::vector<int> drawCalls_, triangles_;
    bool measuring_ = true;
    std::string tempDir_;
};

}  // namespace tov::playtest

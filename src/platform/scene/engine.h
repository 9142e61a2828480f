#pragma once
// The running game: its clock, its services (input, preferences, sound, drawing...), the scenes it
// knows by name and the one that is open. A test can hold a whole game in a local variable:
//
//     Engine engine({.headless = true});
//     content::addScenes(engine);
//     engine.loadSceneNow("School");
//     for (int i = 0; i < 60; ++i) engine.frame(1 / 60.0);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/random.h"
#include "platform/scene/scene.h"

namespace tov {

struct EngineConfig {
    /// No window, nothing drawn or heard: for tests and scripted play without --render.
    bool headless = false;
    /// Behave as on a phone: touch controls, the mouse as a finger.
    bool touch = false;
    /// The development editor: its own data folder and development switches.
    bool dev = false;
    /// Where preferences and photos live; empty means the platform's folder for the game.
    std::string dataDir;
    /// Where assets are read from; empty means the built-in location.
    std::string assetDir;
    uint64_t seed = 1;
    /// Frames of fixed length (1/60 s), whatever the wall clock says: scripted play.
    bool fixedFrames = false;
};

/// Something the engine keeps across scenes. Made on first use, destroyed last-made first.
class Service {
public:
    virtual ~Service() = default;
    /// Before the open scene's frame.
    virtual void frameStart() {}
    /// After the open scene's frame (and its drawing).
    virtual void frameEnd() {}
    /// A scene is about to close (`from`) and another to open.
    virtual void sceneChanging(const std::string& from, const std::string& to) {}
    /// The application gained (true) or lost (false) the focus, before the scene hears of it.
    virtual void focusChanged(bool focused) {}
};

/// A scene being loaded in the background. The loading screen reads its progress.
struct LoadOperation {
    std::string scene;
    float progress = 0;
    bool done = false;
    /// Cleared, the built scene waits until it is set again.
    bool allowActivation = true;
};

using SceneBuilder = std::function<LoadTask(Scene&)>;

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& config() const { return config_; }

    // Scenes by name.
    void addScene(const std::string& name, SceneBuilder build);
    bool hasScene(const std::string& name) const;
    std::vector<std::string> sceneNames() const;
    /// Loads at the end of this frame. Only the first request of a frame counts; an unknown name
    /// logs an error and loads nothing.
    void loadScene(const std::string& name);
    /// Builds over the following frames while the open scene runs, then opens it.
    std::shared_ptr<LoadOperation> loadSceneAsync(const std::string& name);
    /// Builds and opens at once, outside a frame: start-up and tests.
    bool loadSceneNow(const std::string& name);
    Scene* scene() const { return scene_.get(); }
    /// The scene whose components are running a callback now, or the open one.
    Scene& activeScene() const;

    // The clock.
    const Time& time() const { return time_; }
    Time& clock() { return time_; }
    void setTimeScale(float scale) { time_.scale = scale < 0 ? 0 : scale; }
    void setTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    /// Runs one whole frame that lasted `realSeconds` (ignored with fixed frames).
    void frame(double realSeconds);
    /// Milliseconds the last scene load took, for --stats.
    double lastLoadMs() const { return lastLoadMs_; }
    double slowestLoadMs() const { return slowestLoadMs_; }

    /// A service, made on first use with a constructor taking Engine&.
    template <class T>
    T& service() {
        auto it = serviceIndex_.find(typeid(T));
        if (it != serviceIndex_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>(*this);
        T& ref = *s;
        serviceIndex_[typeid(T)] = s.get();
        services_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* findService() const {
        auto it = serviceIndex_.find(typeid(T));
        return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    Random& random() { return random_; }

    /// The window's size in pixels (or the off-screen picture's).
    IVec2 screenSize() const { return screen_; }
    void setScreenSize(IVec2 size) { screen_ = size; }

    void focusChanged(bool focused);
    bool focused() const { return focused_; }
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    struct Pending {
        std::string name;
        std::unique_ptr<Scene> scene;
        LoadTask task;
        std::shared_ptr<LoadOperation> op;
    };
    std::unique_ptr<Scene> build(const std::string& name, LoadTask& task);
    void swapIn(std::unique_ptr<Scene> next);
    void stepAsyncLoad();

    EngineConfig config_;
    Time time_;
    Random random_;
    IVec2 screen_{1280, 720};
    bool focused_ = true;
    bool quit_ = false;
    std::unordered_map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<Service>> services_;
    std::unordered_map<std::type_index, Service*> serviceIndex_;
    std::unique_ptr<Scene> scene_;
    std::string requested_;
    std::unique_ptr<Pending> async_;
    double lastLoadMs_ = 0, slowestLoadMs_ = 0;
};

}  // namespace tov

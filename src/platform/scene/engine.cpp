/*
 * Runs the game frame by frame and changes its scenes. frame advances the clock, runs the services
 * around the open scene, and then performs either a requested load or one step of a background
 * load. Both ways of loading build the new scene beside the old one and meet in swapIn, which
 * closes the old before opening the new. Scenes refer to the engine and may use its services, so
 * they are destroyed first.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <chrono>

#include "platform/log/log.h"

namespace tov {

namespace {
double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {}

Engine::~Engine() {
    async_.reset();
    if (scene_) {
        scene_->close();
        scene_.reset();
    }
    // The newest goes first, since it may use services made before it. Its index entry is erased
    // beforehand, so findService no longer returns it while it is being destroyed.
    while (!services_.empty()) {
        Service& last = *services_.back();
        serviceIndex_.erase(typeid(last));
        services_.pop_back();
    }
}

void Engine::addScene(const std::string& name, SceneBuilder build) { builders_[name] = std::move(build); }

bool Engine::hasScene(const std::string& name) const { return builders_.count(name) > 0; }

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [name, b] : builders_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

Scene& Engine::activeScene() const {
    if (async_ && async_->scene && !scene_) return *async_->scene;
    return *scene_;
}

void Engine::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        log::error("no scene is called '{}'", name);
        return;
    }
    if (!requested_.empty()) return;  // only the first request of a frame counts
    requested_ = name;
    if (scene_) scene_->setLeaving();
}

std::shared_ptr<LoadOperation> Engine::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<LoadOperation>();
    op->scene = name;
    // An unknown name gives back a finished operation, so a caller waiting for done does not wait
    // for ever.
    if (!hasScene(name)) {
        log::error("no scene is called '{}'", name);
        op->done = true;
        op->progress = 1;
        return op;
    }
    // One background load runs at a time: a second call gets the operation already running,
    // whatever name it asked for.
    if (async_) return async_->op;
    async_ = std::make_unique<Pending>();
    async_->name = name;
    async_->op = op;
    async_->scene = std::make_unique<Scene>(*this, name);
    async_->task = builders_[name](*async_->scene);
    return op;
}

std::unique_ptr<Scene> Engine::build(const std::string& name, LoadTask& task) {
    auto next = std::make_unique<Scene>(*this, name);
    task = builders_[name](*next);
    while (!task.resume()) {
    }
    return next;
}

void Engine::swapIn(std::unique_ptr<Scene> next) {
    std::string from = scene_ ? scene_->name() : "";
    for (auto& s : services_) s->sceneChanging(from, next->name());
    if (scene_) {
        scene_->close();
        scene_.reset();
    }
    scene_ = std::move(next);
    time_.sceneNow = 0;
    scene_->open();
}

bool Engine::loadSceneNow(const std::string& name) {
    if (!hasScene(name)) {
        log::error("no scene is called '{}'", name);
        return false;
    }
    double start = nowMs();
    LoadTask task;
    auto next = build(name, task);
    swapIn(std::move(next));
    lastLoadMs_ = nowMs() - start;
    slowestLoadMs_ = std::max(slowestLoadMs_, lastLoadMs_);
    return true;
}

void Engine::stepAsyncLoad() {
    if (!async_) return;
    double start = nowMs();
    if (!async_->task.done()) {
        async_->task.resume();
        async_->op->progress = async_->task.done() ? 1.0f : std::min(async_->task.progress(), 0.99f);
    }
    if (async_->task.done() && async_->op->allowActivation) {
        // Taken out of async_ first, so that the scene being opened can start a background load of
        // its own.
        auto pending = std::move(async_);
        pending->op->progress = 1;
        pending->op->done = true;
        requested_.clear();
        swapIn(std::move(pending->scene));
    }
    lastLoadMs_ = nowMs() - start;
    slowestLoadMs_ = std::max(slowestLoadMs_, lastLoadMs_);
}

void Engine::frame(double realSeconds) {
    // A stall of 3 s counts as 0.25 s, so one long pause cannot make a huge step.
    double dt = config_.fixedFrames ? 1.0 / 60.0 : std::clamp(realSeconds, 0.0, 0.25);
    time_.realDelta = float(dt);
    time_.delta = float(dt * time_.scale);
    time_.realNow += dt;
    time_.now += time_.delta;
    time_.sceneNow += time_.delta;
    ++time_.frame;

    // Indexed because a hook may create a service, which can reallocate the vector and invalidate
    // iterators.
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->frameStart();
    if (scene_) scene_->frame();
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->frameEnd();

    if (!requested_.empty()) {
        std::string name = requested_;
        // Cleared before the load, so that a request made while the new scene opens is kept for
        // the next frame.
        requested_.clear();
        loadSceneNow(name);
    } else {
        stepAsyncLoad();
    }
}

void Engine::focusChanged(bool focused) {
    focused_ = focused;
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->focusChanged(focused);
    if (scene_) scene_->focusChanged(focused);
}

}  // namespace tov

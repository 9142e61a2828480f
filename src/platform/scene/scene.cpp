/*
 * Runs a scene from building to teardown. Objects and components are registered in several
 * raw-pointer lists, while owned_ and each object's component list hold the actual ownership. A
 * component goes through onCreate, onEnable and onFirstFrame before the frame hooks reach it, and
 * flags on it keep these calls from repeating. frame() drives hooks, systems and sequences in a
 * fixed order and carries out the queued destructions last, so that pointers stay good during the
 * frame.
 */
#include "platform/scene/scene.h"

#include <cxxabi.h>
#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace tov {

// ---- Component -------------------------------------------------------------------------------

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
const Time& Component::time() const { return object_->scene().time(); }
Random& Component::random() const { return engine().random(); }

bool Component::activeAndEnabled() const { return enabled_ && !destroying_ && object_->active(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Set before telling the scene, which reads enabled_ to decide whether onEnable is due.
    enabled_ = on;
    if (on)
        object_->scene().enableComponent(*this);
    else
        object_->scene().disableComponent(*this);
}

SequenceId Component::start(Sequence s) { return object_->scene().startSequence(*this, std::move(s)); }
void Component::stop(SequenceId id) { object_->scene().stopSequence(id); }
void Component::stopAllSequences() { object_->scene().stopSequencesOf(*this); }

std::string Component::typeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    // The demangled text is allocated with malloc, so it is copied into a string and then freed;
    // when demangling fails, the raw name is used. The cut below turns "tov::Door" into "Door".
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : mangled;
    std::free(plain);
    if (auto p = out.rfind("::"); p != std::string::npos) out = out.substr(p + 2);
    return out;
}

// Runs while the exception is being handled, so a bare throw brings it back to be sorted by type.
// As it is not passed on, the exception ends this coroutine and not the frame that resumed it.
void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error("a sequence stopped on an exception: {}", e.what());
    } catch (...) {
        log::error("a sequence stopped on an exception");
    }
}

void LoadTask::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error("a scene build stopped on an exception: {}", e.what());
    } catch (...) {
        log::error("a scene build stopped on an exception");
    }
}

// ---- Scene: objects --------------------------------------------------------------------------

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
    // A scene that never opened has woken nothing, so it gets no closing callbacks; its sequences
    // are still freed below.
    if (open_ && !closing_) close();
    for (auto& r : sequences_)
        if (r.handle) r.handle.destroy();
    sequences_.clear();
    // Children before parents is not needed: objects only hold raw pointers to each other.
    owned_.clear();
    // Systems go after the objects, so they still exist while component destructors run.
    systems_.clear();
}

const Time& Scene::time() const { return engine_.time(); }

Object& Scene::create(const std::string& name, Object* parent) {
    auto o = std::make_unique<Object>(*this, name, nextSerial_++);
    Object& ref = *o;
    // std::move is only a cast, so the key is still read from a full pointer; ownership passes in
    // the assignment itself.
    owned_[o.get()] = std::move(o);
    objects_.push_back(&ref);
    // Matches the tag a new Object starts with. The newest serial goes at the end, which keeps the
    // list in serial order for tagChanged.
    byTag_["Untagged"].push_back(&ref);
    roots_.push_back(&ref);
    if (parent) ref.setParent(parent, false);
    return ref;
}

Object& Scene::instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent) {
    Object* made = nullptr;
    // Building in a batch holds back onCreate until the whole instance stands and has its pose.
    // The pose is set after parenting, so it is taken in world space.
    batch([&] {
        made = &create(t.name, parent);
        if (t.build) t.build(*made);
        made->setPosition(position);
        made->setRotation(rotation);
    });
    return *made;
}

void Scene::batch(const std::function<void()>& build) {
    // Marks where this batch's own entries start. With 3 sleepers waiting and 2 components built,
    // the last 2 are woken and the list shrinks back to 3. A nested batch leaves its entries to
    // the outer one, and an unopened scene leaves them to open().
    size_t first = pendingWake_.size();
    ++batchDepth_;
    build();
    if (--batchDepth_ > 0 || !open_ || closing_) return;
    first = std::min(first, pendingWake_.size());  // a wake inside the build may have taken them
    // Wake what this batch made, in order, and only that: an instance built inside another's
    // onCreate wakes at once, as it would anywhere else, without waking the scene's other sleepers.
    std::vector<Component*> made(pendingWake_.begin() + std::ptrdiff_t(first), pendingWake_.end());
    // Cut back before waking, because onCreate may start batches that use the same list.
    pendingWake_.resize(first);
    for (Component* c : made) wake(*c);
}

Object* Scene::find(const std::string& name) const {
    for (Object* o : objects_)
        if (o->name() == name && o->active() && !o->destroying()) return o;
    return nullptr;
}

Object* Scene::findPath(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    // Unlike the lower levels, several roots of the same name are tried in turn when the path has
    // more parts. A plain name is decided by the first root that matches and is not being
    // destroyed.
    for (Object* r : roots_) {
        if (r->name() != first || r->destroying()) continue;
        if (slash == std::string::npos) return r->active() ? r : nullptr;
        if (Object* o = r->find(path.substr(slash + 1)); o && o->active()) return o;
    }
    return nullptr;
}

std::vector<Object*> Scene::findWithTag(const std::string& tag) const {
    std::vector<Object*> out;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return out;
    for (Object* o : it->second)
        if (o->active() && !o->destroying()) out.push_back(o);
    return out;
}

Object* Scene::findOneWithTag(const std::string& tag) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->active() && !o->destroying()) return o;
    return nullptr;
}

void Scene::tagChanged(Object& o, const std::string& oldTag) {
    auto& from = byTag_[oldTag];
    from.erase(std::remove(from.begin(), from.end(), &o), from.end());
    auto& to = byTag_[o.tag()];
    // Keeps the list sorted by serial, so findOneWithTag favours the oldest object however late it
    // got its tag. Between serials 3 and 9, an object with serial 5 goes in the middle.
    auto at = std::lower_bound(to.begin(), to.end(), &o,
                               [](Object* a, Object* b) { return a->serial() < b->serial(); });
    to.insert(at, &o);
}

// ---- Scene: component lifetime ---------------------------------------------------------------

void Scene::registerComponent(Component& c, const std::type_info& type) {
    c.serial_ = nextSerial_++;
    components_.push_back(&c);
    // Joins the list of each hook at first; forEachLive drops it from those its class does not
    // use.
    for (auto& list : hooked_) list.push_back(&c);
    byType_[type].push_back(&c);
    if (closing_) {
        // An unloading scene creates nothing: the component never wakes.
        return;
    }
    if (!open_ || batchDepth_ > 0) {
        pendingWake_.push_back(&c);
        return;
    }
    wake(c);
}

// A component on an inactive object stays asleep here and is woken through enableComponent once
// the object becomes active. created_ is set before the callback, so a nested call cannot run
// onCreate twice.
void Scene::wake(Component& c) {
    if (c.destroying_ || c.created_ || !c.object().active()) return;
    c.created_ = true;
    c.onCreate();
    // Checked anew because onCreate may have disabled or destroyed the component, deactivated its
    // object, or already caused onEnable.
    if (c.enabled_ && c.object().active() && !c.destroying_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
        if (!c.started_) pendingStart_.push_back(&c);
    }
}

void Scene::wakePending() {
    if (!open_ || closing_) return;
    // Waking may add more components; those join the end of the list.
    for (size_t i = 0; i < pendingWake_.size(); ++i) wake(*pendingWake_[i]);
    // Sleepers on inactive objects are dropped as well; activating the object finds them through
    // its own component list.
    pendingWake_.clear();
}

// Reached both from setEnabled and from activating an object. A component not yet created takes
// the full path through wake, even when it is disabled, and gets onEnable only if enabled_ is set.
void Scene::enableComponent(Component& c) {
    if (!open_ || closing_ || c.destroying_) return;
    if (!c.object().active()) return;
    if (!c.created_) {
        if (batchDepth_ > 0) return;  // wakes when the batch ends
        wake(c);
        return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
        if (!c.started_) pendingStart_.push_back(&c);
    }
}

void Scene::disableComponent(Component& c) {
    // enabledCalled_ pairs the callbacks: onDisable runs only after an onEnable, and once for
    // each.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.onDisable();
}

void Scene::open() {
    if (open_) return;
    // Must come first, as wakePending does nothing on a scene that is not open.
    open_ = true;
    wakePending();
}

void Scene::close() {
    if (closing_) return;
    // Set before any callback, so that nothing those callbacks do can wake or enable a component
    // or start a sequence.
    closing_ = true;
    for (auto& s : systems_) s->unload();
    for (Component* c : components_) {
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
    }
    // A separate pass, so that onDestroy runs when the enabled components have already had their
    // onDisable. The objects themselves stay until the scene is destroyed.
    for (Component* c : components_)
        if (c->created_) c->onDestroy();
    for (auto& r : sequences_)
        if (r.handle) {
            r.handle.destroy();
            r.handle = nullptr;
        }
    sequences_.clear();
}

// ---- Scene: the frame ------------------------------------------------------------------------

template <class Call>
void Scene::forEachLive(Hook hook, Call call) {
    // Index loop: components added during the pass join it only once they have had a first frame.
    static constexpr unsigned char kIdle[kHookCount] = {Component::kIdlePhysicsStep, Component::kIdleFrame,
                                                        Component::kIdleLookAt, Component::kIdleLateFrame};
    auto& list = hooked_[hook];
    unsigned char idle = kIdle[hook];
    bool anyIdle = false;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c->started_ || !c->enabledCalled_ || c->destroying_) continue;
        call(*c);
        // The flag is read after the call, so one set during the call counts in this pass. Removal
        // waits until the loop is over, which keeps the indexes steady.
        anyIdle = anyIdle || (c->idleHooks_ & idle);
    }
    // Those whose class does nothing here leave the list; the others keep their order.
    if (anyIdle)
        list.erase(
            std::remove_if(list.begin(), list.end(), [&](Component* c) { return c->idleHooks_ & idle; }),
            list.end());
}

void Scene::runFirstFrames() {
    std::vector<Component*> batch;
    // Components enabled by an onFirstFrame below land in the emptied list and get theirs in the
    // next frame.
    batch.swap(pendingStart_);
    std::sort(batch.begin(), batch.end(), [](Component* a, Component* b) { return a->serial_ < b->serial_; });
    for (Component* c : batch) {
        // A component switched off and on before its first frame is queued twice; started_ makes
        // the second entry harmless.
        if (c->started_ || c->destroying_ || !c->enabledCalled_) {
            if (!c->started_ && !c->destroying_) pendingStart_.push_back(c);  // waits to be enabled again
            continue;
        }
        c->started_ = true;
        c->onFirstFrame();
    }
}

void Scene::updateSystems(SystemPhase phase, float dt) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->update(phase, dt);
}

// The order matters: first frames come before the hooks that require them, physics before onFrame,
// and animation before onLookAt, which can thus adjust the animated pose. Drawing follows the late
// hooks.
void Scene::frame() {
    Time& t = engine_.clock();
    updateSystems(SystemPhase::Input, t.delta);
    runFirstFrames();

    // Physics steps of fixed game time.
    physicsDebt_ += t.delta;
    float frameDelta = t.delta;
    int steps = 0;
    // Unused time carries over: with a step of 0.02, a frame of 0.05 runs 2 steps and leaves 0.01
    // for the next. The small tolerance lets a debt that rounding left just short still count as a
    // full step.
    while (physicsDebt_ >= t.physicsStep - 1e-7 && !leaving_ && steps < 8) {
        physicsDebt_ -= t.physicsStep;
        ++steps;
        // Code that reads the clock during a step sees the step's length; the frame's own delta is
        // put back afterwards.
        t.delta = t.physicsStep;
        forEachLive(kPhysicsStepHook, [](Component& c) {
            if (!c.scene().leaving()) c.onPhysicsStep();
        });
        updateSystems(SystemPhase::PhysicsStep, t.physicsStep);
        t.delta = frameDelta;
    }
    if (steps == 8) physicsDebt_ = 0;  // too far behind: let it go rather than spiral
    t.delta = frameDelta;

    forEachLive(kFrameHook, [](Component& c) { c.onFrame(); });
    stepSequences(SeqPass::Frame);
    updateSystems(SystemPhase::Agents, t.delta);
    updateSystems(SystemPhase::Animation, t.delta);
    forEachLive(kLookAtHook, [](Component& c) { c.onLookAt(); });
    updateSystems(SystemPhase::LookAt, t.delta);
    forEachLive(kLateFrameHook, [](Component& c) { c.onLateFrame(); });
    updateSystems(SystemPhase::Late, t.delta);
    updateSystems(SystemPhase::Draw, t.delta);
    stepSequences(SeqPass::EndOfFrame);
    runDestructions();
}

void Scene::focusChanged(bool focused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->created_ && c->enabledCalled_ && !c->destroying_) c->onFocus(focused);
    }
}

// ---- Scene: sequences ------------------------------------------------------------------------

void Scene::armWait(seq::Wait& w) {
    // A negative frame means not armed yet, so walking a chain again leaves running waits and
    // their deadlines alone.
    if (w.armedFrame >= 0) return;
    const Time& t = engine_.time();
    w.armedFrame = t.frame;
    if (w.kind == seq::WaitKind::GameTime) w.deadline = t.now + w.duration;
    if (w.kind == seq::WaitKind::RealTime) w.deadline = t.realNow + w.duration;
}

SequenceId Scene::startSequence(Component& owner, Sequence s) {
    // From here the scene owns the coroutine, so each early return has to destroy it. The empty id
    // tells the caller that nothing is running.
    Sequence::Handle h = s.release();
    if (!h || h.done()) {
        if (h) h.destroy();
        return {};
    }
    if (closing_ || !owner.object().active()) {
        h.destroy();
        return {};
    }
    for (auto p = h; p; p = p.promise().child) armWait(p.promise().wait);
    SequenceId id{nextSequence_++};
    // The owner and object are held as weak handles, so the entry can outlast them and be dropped
    // by the next pass.
    sequences_.push_back(Running{id, Ref<Component>(&owner), Ref<Object>(&owner.object()), h});
    return id;
}

// Only flags the entry. A sequence may stop itself while it runs, and destroying its frame then
// would pull it away under the running code; stepSequences frees it later.
void Scene::stopSequence(SequenceId id) {
    for (auto& r : sequences_)
        if (r.id == id) r.stopped = true;
}

void Scene::stopSequencesOf(const Component& owner) {
    for (auto& r : sequences_)
        if (r.owner.get() == &owner) r.stopped = true;
}

// Resumes `h` when its wait is over. Returns true once it has ended.
bool Scene::stepHandle(Sequence::Handle h, SeqPass pass) {
    auto& p = h.promise();
    const Time& t = engine_.time();
    // Keeps a wait from ending in the frame that armed it, even with a duration of zero.
    // EndOfFrame does not ask for this, so a wait armed in the Frame pass can end in the same
    // frame.
    bool later = t.frame > p.wait.armedFrame;
    bool ready = false;
    switch (p.wait.kind) {
        case seq::WaitKind::None:
        case seq::WaitKind::NextFrame:
            ready = pass == SeqPass::Frame && later;
            break;
        case seq::WaitKind::GameTime:
            ready = pass == SeqPass::Frame && later && t.now >= p.wait.deadline;
            break;
        case seq::WaitKind::RealTime:
            ready = pass == SeqPass::Frame && later && t.realNow >= p.wait.deadline;
            break;
        case seq::WaitKind::EndOfFrame:
            ready = pass == SeqPass::EndOfFrame;
            break;
        case seq::WaitKind::Until:
            ready = pass == SeqPass::Frame && later && p.wait.until && p.wait.until();
            break;
        case seq::WaitKind::Child:
            // Descends to the innermost sequence, the one really waiting. When that ends it is
            // destroyed, and its parent resumes in the same step rather than a frame later.
            if (!p.child || stepHandle(p.child, pass)) {
                if (p.child) p.child.destroy();
                p.child = nullptr;
                ready = true;
            }
            break;
    }
    if (!ready) return false;
    // Cleared before resuming, because the body sets its next wait while it runs.
    p.wait = {};
    h.resume();
    if (h.done()) return true;
    // The body may have started a child with a wait of its own, so the whole chain is armed.
    for (auto q = h; q; q = q.promise().child) armWait(q.promise().wait);
    return false;
}

void Scene::stepSequences(SeqPass pass) {
    // Sequences started during this pass are stepped from the next one on.
    size_t count = sequences_.size();
    for (size_t i = 0; i < count && i < sequences_.size(); ++i) {
        Running& r = sequences_[i];
        if (r.stopped || !r.handle) continue;
        Object* o = r.object.get();
        // An inactive object ends its sequences for good rather than pausing them. Disabling just
        // the component does not stop them.
        if (!o || !o->active() || o->destroying() || !r.owner) {
            r.stopped = true;
            continue;
        }
        // Resuming may start sequences and reallocate the list, leaving r dangling; hence the
        // copied handle and the fresh index afterwards.
        Sequence::Handle h = r.handle;
        if (stepHandle(h, pass)) sequences_[i].stopped = true;
    }
    auto dead = std::remove_if(sequences_.begin(), sequences_.end(), [](Running& r) {
        if (!r.stopped) return false;
        if (r.handle) r.handle.destroy();
        r.handle = nullptr;
        return true;
    });
    sequences_.erase(dead, sequences_.end());
}

// ---- Scene: destruction ----------------------------------------------------------------------

void Scene::destroyComponentNow(Component& c) {
    // Callbacks run while the component is still registered and owned. Then it leaves each list
    // that holds its raw pointer, and erasing the owning pointer frees it last.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
    if (c.created_) c.onDestroy();
    stopSequencesOf(c);
    auto drop = [&](std::vector<Component*>& v) { v.erase(std::remove(v.begin(), v.end(), &c), v.end()); };
    drop(components_);
    for (auto& list : hooked_) drop(list);
    drop(pendingStart_);
    drop(pendingWake_);
    for (auto& [type, list] : byType_) drop(list);
    // Fetched while c still exists; the reference is needed after c is freed.
    Object& holder = c.object();
    auto& owned = holder.components_;
    owned.erase(std::remove_if(owned.begin(), owned.end(), [&](auto& p) { return p.get() == &c; }),
                owned.end());
    holder.componentsChanged();
}

void Scene::destroyNow(Object& o) {
    // Children go first, from a copy, because each removes itself from children_.
    for (Object* ch : std::vector<Object*>(o.children_)) destroyNow(*ch);
    // Marked together before any callback, so get() on this object finds none of its components
    // during teardown, not even one whose turn has yet to come.
    for (auto& c : o.components_) c->destroying_ = true;
    o.componentsChanged();
    for (auto& c : o.components_)
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
    for (auto& c : o.components_)
        if (c->created_) c->onDestroy();
    for (auto& c : o.components_) {
        Component* p = c.get();
        stopSequencesOf(*p);
        components_.erase(std::remove(components_.begin(), components_.end(), p), components_.end());
        for (auto& list : hooked_) list.erase(std::remove(list.begin(), list.end(), p), list.end());
        pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), p), pendingStart_.end());
        pendingWake_.erase(std::remove(pendingWake_.begin(), pendingWake_.end(), p), pendingWake_.end());
        for (auto& [type, list] : byType_) list.erase(std::remove(list.begin(), list.end(), p), list.end());
    }
    auto& siblings = o.parent_ ? o.parent_->children_ : roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &o), siblings.end());
    auto& tagged = byTag_[o.tag()];
    tagged.erase(std::remove(tagged.begin(), tagged.end(), &o), tagged.end());
    objects_.erase(std::remove(objects_.begin(), objects_.end(), &o), objects_.end());
    // The components are freed while the object is still whole; erasing it from owned_ below ends
    // the object itself, so nothing may touch it after that.
    o.components_.clear();
    o.componentsChanged();
    owned_.erase(&o);
}

void Scene::runDestructions() {
    // Repeats because onDisable and onDestroy may queue more destructions. Each round moves the
    // lists out first, so new requests do not disturb the loops.
    while (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()) {
        auto comps = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (Component* c : comps) {
            // Its object may already be gone with a destroyed parent.
            bool present = std::find(components_.begin(), components_.end(), c) != components_.end();
            if (present) destroyComponentNow(*c);
        }
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // With a parent and its child both queued, destroying the parent takes the child along.
        // The lookup in owned_ then skips the child by its address, without reading the freed
        // object.
        for (Object* o : objs)
            if (owned_.count(o)) destroyNow(*o);
    }
}

}  // namespace tov

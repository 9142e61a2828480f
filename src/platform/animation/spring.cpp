#include "platform/animation/spring.h"

#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "platform/animation/animation_system.h"
#include "platform/scene/scene.h"

namespace tov {

namespace {
constexpr float kSubstep = 1.0f / 120;  // seconds: small enough for stiff springs at any frame rate
constexpr int kMostSubsteps = 16;       // per frame; a longer frame lets the rest go
constexpr float kTeleport = 1.0f;       // metres in one frame: the figure was put somewhere else
constexpr int kIterations = 2;
constexpr float kMostSpeed = 10;      // m/s: a strand never flies off faster, whatever jerks it
constexpr float kRaisedLeg = 0.75f;   // |cos| of a leg's angle from upright past which cloth lies on it
constexpr float kLevelLeg = 0.35f;    // |cos| from upright of a thigh lying level, as seated
constexpr float kUnderThigh = 0.45f;  // metres below a raised thigh that cloth is still lifted onto it

Vec3 closestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    Vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? clamp01(glm::dot(p - a, ab) / len2) : 0;
    return a + ab * t;
}
}  // namespace

void BoneSpring::onEnable() {
    scene().system<AnimationSystem>();
    settled_ = false;
}

void BoneSpring::onDisable() {
    // Back to the animated pose, unless someone has posed the bones since.
    for (auto& c : chains_)
        for (auto& l : c.links)
            if (Object* o = l.bone.get(); o && l.touched) {
                if (o->localRotation() == l.written) o->setLocalRotation(l.animated);
                l.touched = false;
            }
    settled_ = false;
}

void BoneSpring::build() {
    built_ = true;
    chains_.clear();
    for (auto& top : chains) {
        Chain c;
        for (Object* o = top.get(); o; o = o->child(0)) {
            Link l{o};
            if (Object* next = o->child(0)) {
                l.tip = next->localPosition();
            } else {
                Vec3 along = glm::inverse(o->localRotation()) * o->localPosition();
                float len = tipLength > 0 ? tipLength : length(along);
                l.tip =
                    length(along) > kEpsilon ? normalized(along) * len : Vec3{0, -std::max(len, 0.05f), 0};
            }
            c.links.push_back(l);
        }
        if (c.links.empty()) continue;
        size_t n = c.links.size() + 1;
        c.position.assign(n, Vec3{0});
        c.velocity.assign(n, Vec3{0});
        c.previous.assign(n, Vec3{0});
        c.target.assign(n, Vec3{0});
        c.last = c.goal = c.target;
        chains_.push_back(std::move(c));
    }
}

void BoneSpring::readAnimated(Chain& c) {
    for (auto& l : c.links) {
        Object* o = l.bone.get();
        if (!o) continue;
        if (!l.touched || o->localRotation() != l.written) l.animated = o->localRotation();
        if (o->localRotation() != l.animated) o->setLocalRotation(l.animated);
    }
    for (size_t i = 0; i < c.links.size(); ++i) {
        Object* o = c.links[i].bone.get();
        if (!o) continue;
        if (i == 0) c.target[0] = o->position();
        c.target[i + 1] = o->transformPoint(c.links[i].tip);
    }
}

void BoneSpring::placeColliders() {
    placed_.resize(colliders.size());
    for (size_t k = 0; k < colliders.size(); ++k) {
        const SpringCollider& col = colliders[k];
        Object* o = col.bone.get();
        placed_[k] = o ? Placed{true, o->transformPoint(col.start), o->transformPoint(col.end)}
                       : Placed{false, Vec3{0}, Vec3{0}};
    }
}

void BoneSpring::step(float seconds) {
    if (!built_) build();
    for (auto& c : chains_) readAnimated(c);
    placeColliders();
    Object* b = body ? body.get() : &object();
    Vec3 at = b->position();
    if (!swing) {
        holdStill();
        // Swinging again starts at rest from the pose of that frame.
        settled_ = false;
        return;
    }
    if (!settled_ || distance(at, lastBody_) > kTeleport) {
        for (auto& c : chains_) {
            c.position = c.previous = c.last = c.goal = c.target;
            c.velocity.assign(c.velocity.size(), Vec3{0});
        }
        settled_ = true;
        pending_ = 0;
    } else {
        // Moved with the figure by the share of its motion the chain does not lag behind.
        Vec3 carried = (at - lastBody_) * (1 - clamp01(inertia));
        for (auto& c : chains_) {
            for (size_t i = 1; i < c.position.size(); ++i) c.position[i] += carried;
            for (auto& p : c.last) p += carried;
        }
    }
    lastBody_ = at;
    pending_ += std::max(seconds, 0.0f);
    int n = std::min(int(pending_ / kSubstep), kMostSubsteps);
    pending_ = n == kMostSubsteps ? 0 : pending_ - n * double(kSubstep);
    // The animated pose moves on smoothly through the substeps, from last frame's to this one's.
    for (int k = 0; k < n; ++k) substep(kSubstep, float(k + 1) / float(n), float(n) * kSubstep);
    for (auto& c : chains_) {
        if (n > 0) c.last = c.target;
        write(c);
    }
}

void BoneSpring::substep(float h, float along, float frame) {
    for (auto& c : chains_) {
        for (size_t i = 0; i < c.goal.size(); ++i) c.goal[i] = glm::mix(c.last[i], c.target[i], along);
        c.position[0] = c.goal[0];
        for (size_t i = 1; i < c.position.size(); ++i) {
            c.previous[i] = c.position[i];
            // Damped partly toward standing still (the air) and partly toward the animated
            // pose's own motion (cloth carried along with the body).
            Vec3 moving = (c.target[i] - c.last[i]) / frame * (1 - clamp01(airDrag));
            Vec3 pull = gravity + (c.goal[i] - c.position[i]) * stiffness;
            c.velocity[i] = (c.velocity[i] + (pull + moving * damping) * h) / (1 + damping * h);
            c.position[i] += c.velocity[i] * h;
        }
    }
    for (int it = 0; it < kIterations; ++it) {
        for (auto& c : chains_) {
            keepLengths(c);
            keepAngles(c);
        }
        constrain(h);
        for (auto& c : chains_) keepOut(c);
    }
    for (auto& c : chains_)
        for (size_t i = 1; i < c.position.size(); ++i) {
            // However it is jerked, a strand moves no faster than its animated pose and a bit.
            Vec3 moving = (c.target[i] - c.last[i]) / frame * (1 - clamp01(airDrag));
            Vec3 v = (c.position[i] - c.previous[i]) / h - moving;
            c.velocity[i] = moving + (length(v) > kMostSpeed ? normalized(v) * kMostSpeed : v);
        }
}

void BoneSpring::holdStill() {
    Object* b = body ? body.get() : &object();
    Vec3 up = b->transformDirection(kUp), axis = b->position();
    for (auto& c : chains_) {
        c.position = c.last = c.goal = c.target;
        c.velocity.assign(c.velocity.size(), Vec3{0});
        // Caught deep inside a collider, a point leaves away from the body's upright axis: out
        // through the cloth's own side, so that a leg swung back does not part the cloth round it.
        for (size_t i = 0; i < c.position.size(); ++i) {
            Vec3 out = c.target[i] - axis;
            out -= up * glm::dot(out, up);
            c.previous[i] = c.target[i] + out;
        }
    }
    for (int it = 0; it < kIterations + 1; ++it) {
        for (auto& c : chains_) {
            keepLengths(c);
            keepAngles(c);
        }
        constrain(0);
        for (auto& c : chains_) keepOut(c);
    }
    for (auto& c : chains_) write(c);
}

void BoneSpring::keepLengths(Chain& c) {
    for (size_t i = 0; i + 1 < c.position.size(); ++i) {
        Vec3 rest = c.goal[i + 1] - c.goal[i];
        Vec3 d = c.position[i + 1] - c.position[i];
        Vec3 dir = length(d) > kEpsilon ? normalized(d) : normalized(rest);
        c.position[i + 1] = c.position[i] + dir * length(rest);
    }
}

void BoneSpring::keepAngles(Chain& c) {
    for (size_t i = 0; i + 1 < c.position.size(); ++i) {
        Vec3 a = c.goal[i + 1] - c.goal[i];
        Vec3 d = c.position[i + 1] - c.position[i];
        float angle = angleBetween(a, d);
        if (angle <= maxAngle) continue;
        Vec3 axis = glm::cross(a, d);
        if (length(axis) < kEpsilon) continue;
        Quat turn = angleAxis(maxAngle, axis);
        c.position[i + 1] = c.position[i] + turn * normalized(a) * length(d);
    }
}

void BoneSpring::keepOut(Chain& c) {
    for (size_t k = 0; k < colliders.size(); ++k) {
        const SpringCollider& col = colliders[k];
        if (!placed_[k].on) continue;
        Vec3 a = placed_[k].start, b = placed_[k].end;
        float r = col.radius + radius;
        for (size_t i = 1; i < c.position.size(); ++i) {
            Vec3 q = closestOnSegment(a, b, c.position[i]);
            Vec3 out = c.position[i] - q;
            if (length(out) >= r) continue;
            // Deep inside, leave by the side it came from, so it never passes through.
            if (length(out) < r * 0.5f) out = c.previous[i] - q;
            if (length(out) < kEpsilon) out = c.goal[i] - q;
            if (length(out) < kEpsilon) out = kUp;
            c.position[i] = q + normalized(out) * r;
        }
    }
}

void BoneSpring::write(Chain& c) {
    for (size_t i = 0; i < c.links.size(); ++i) {
        Link& l = c.links[i];
        Object* o = l.bone.get();
        if (!o) continue;
        Quat now = o->rotation();
        Vec3 from = now * l.tip;
        Vec3 to = c.position[i + 1] - o->position();
        if (length(from) < kEpsilon || length(to) < kEpsilon) continue;
        o->setRotation(glm::normalize(glm::rotation(normalized(from), normalized(to)) * now));
        l.written = o->localRotation();
        l.touched = true;
    }
}

void SkirtSpring::constrain(float) {
    keepSpacing();
    float seat = seatHeight();
    for (auto& c : chains_) {
        lieOnThighs(c);
        for (size_t i = 1; i < c.position.size(); ++i) c.position[i].y = std::max(c.position[i].y, seat);
    }
}

float SkirtSpring::seatHeight() const {
    // Seated, both thighs lie level: what they rest on, just under them, holds the skirt up too.
    float seat = -INFINITY;
    int level = 0;
    for (size_t k = 0; k < colliders.size(); ++k) {
        const SpringCollider& col = colliders[k];
        if (!placed_[k].on || col.start == col.end) continue;
        Vec3 a = placed_[k].start, b = placed_[k].end;
        if (std::abs(normalized(b - a).y) > kLevelLeg) continue;
        seat = std::max(seat, a.y - col.radius);  // under the hip, where she sits
        ++level;
    }
    return level >= 2 ? seat : -INFINITY;
}

void SkirtSpring::lieOnThighs(Chain& c) {
    for (size_t k = 0; k < colliders.size(); ++k) {
        const SpringCollider& col = colliders[k];
        if (!placed_[k].on) continue;
        Vec3 a = placed_[k].start, b = placed_[k].end, ab = b - a;
        float len2 = glm::dot(ab, ab), r = col.radius + radius;
        // Only a thigh raised well forward (a stride, a crouch, a seat) carries the cloth on top.
        if (len2 < kEpsilon || std::abs(ab.y) > kRaisedLeg * std::sqrt(len2)) continue;
        for (size_t i = 1; i < c.position.size(); ++i) {
            float t = glm::dot(c.position[i] - a, ab) / len2;
            if (t <= 0 || t >= 1) continue;
            Vec3 out = c.position[i] - (a + ab * t);
            float across = length(Vec3{out.x, 0, out.z});
            if (out.y >= 0 || across >= r || -out.y > kUnderThigh) continue;
            c.position[i] = a + ab * t + Vec3{out.x, std::sqrt(r * r - across * across), out.z};
        }
    }
}

void SkirtSpring::keepSpacing() {
    size_t n = chains_.size();
    if (n < 2) return;
    size_t pairs = n >= 3 ? n : 1;  // three pleats or more close into a ring
    for (size_t j = 0; j < pairs; ++j) {
        Chain& a = chains_[j];
        Chain& b = chains_[(j + 1) % n];
        size_t levels = std::min(a.position.size(), b.position.size());
        for (size_t k = 1; k < levels; ++k) {
            float rest = distance(a.goal[k], b.goal[k]);
            Vec3 d = b.position[k] - a.position[k];
            float len = length(d);
            float want = std::clamp(len, rest * (1 - ringSlack), rest * (1 + ringSlack));
            if (len < kEpsilon || want == len) continue;
            Vec3 move = d / len * ((len - want) * clamp01(ringStiffness) * 0.5f);
            a.position[k] += move;
            b.position[k] -= move;
        }
    }
}

}  // namespace tov

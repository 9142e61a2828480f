#include "platform/animation/curve.h"

#include <glm/gtx/quaternion.hpp>

namespace tov {

float easeFraction(Ease ease, float t) {
    constexpr float kBack = 1.70158f;  // how far a wind-up or overshoot goes: about 10 %
    t = clamp01(t);
    switch (ease) {
        case Ease::Step:
            return t < 1 ? 0.0f : 1.0f;
        case Ease::Linear:
            return t;
        case Ease::Smooth:
        case Ease::Cubic:
            return t * t * (3 - 2 * t);
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - (1 - t) * (1 - t);
        case Ease::Anticipate:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::Overshoot: {
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
    }
    return t;
}

namespace {

/// The stretch that holds `seconds`: index of its first key (the last index past the end).
template <class T>
size_t segmentOf(const std::vector<Key<T>>& keys, float seconds) {
    // Motions are sampled into keys at a steady rate, so where the time falls between the ends
    // is nearly always the stretch itself, or one beside it; other keys are searched for.
    size_t n = keys.size();
    if (n >= 2) {
        float first = keys.front().time, span = keys.back().time - first;
        if (span > 0 && seconds > first && seconds < keys.back().time) {
            size_t i = std::min(size_t(float(n - 1) * ((seconds - first) / span)), n - 2);
            for (int tries = 0; tries < 3; ++tries) {
                if (keys[i].time > seconds) {
                    if (i == 0) break;
                    --i;
                } else if (keys[i + 1].time <= seconds) {
                    if (i + 2 >= n) break;
                    ++i;
                } else {
                    return i;
                }
            }
        }
    }
    auto it = std::upper_bound(keys.begin(), keys.end(), seconds,
                               [](float s, const Key<T>& k) { return s < k.time; });
    return it == keys.begin() ? 0 : size_t(it - keys.begin()) - 1;
}

/// Slope at key `i` for a cubic stretch: the chord of its neighbours, level at the ends.
template <class T>
T slopeAt(const std::vector<Key<T>>& keys, size_t i) {
    if (i == 0 || i + 1 >= keys.size()) return T{0};
    float span = keys[i + 1].time - keys[i - 1].time;
    return span > 0 ? (keys[i + 1].value - keys[i - 1].value) / span : T{0};
}

template <class T>
T hermite(const std::vector<Key<T>>& keys, size_t i, float s) {
    const Key<T>& a = keys[i];
    const Key<T>& b = keys[i + 1];
    float span = b.time - a.time;
    float s2 = s * s, s3 = s2 * s;
    return a.value * (2 * s3 - 3 * s2 + 1) + slopeAt(keys, i) * (span * (s3 - 2 * s2 + s)) +
           b.value * (-2 * s3 + 3 * s2) + slopeAt(keys, i + 1) * (span * (s3 - s2));
}

template <class T>
T sampleLinearSpace(const std::vector<Key<T>>& keys, float seconds, T fallback) {
    if (keys.empty()) return fallback;
    if (seconds <= keys.front().time) return keys.front().value;
    if (seconds >= keys.back().time) return keys.back().value;
    size_t i = segmentOf(keys, seconds);
    const Key<T>& a = keys[i];
    const Key<T>& b = keys[i + 1];
    float span = b.time - a.time;
    float s = span > 0 ? (seconds - a.time) / span : 1.0f;
    if (a.ease == Ease::Cubic) return hermite(keys, i, s);
    return a.value + (b.value - a.value) * easeFraction(a.ease, s);
}

Quat sameSide(const Quat& ref, Quat q) { return glm::dot(ref, q) < 0 ? -q : q; }

}  // namespace

float sample(const std::vector<FloatKey>& keys, float seconds, float fallback) {
    return sampleLinearSpace(keys, seconds, fallback);
}

Vec3 sample(const std::vector<VecKey>& keys, float seconds, Vec3 fallback) {
    return sampleLinearSpace(keys, seconds, fallback);
}

Quat sample(const std::vector<QuatKey>& keys, float seconds, Quat fallback) {
    if (keys.empty()) return fallback;
    if (seconds <= keys.front().time) return keys.front().value;
    if (seconds >= keys.back().time) return keys.back().value;
    size_t i = segmentOf(keys, seconds);
    const QuatKey& a = keys[i];
    const QuatKey& b = keys[i + 1];
    float span = b.time - a.time;
    float s = span > 0 ? (seconds - a.time) / span : 1.0f;
    Quat q1 = a.value;
    Quat q2 = sameSide(q1, b.value);
    if (a.ease != Ease::Cubic) return glm::normalize(glm::slerp(q1, q2, easeFraction(a.ease, s)));
    // A spherical spline: each key gets a control rotation from its neighbours.
    Quat q0 = i > 0 ? sameSide(q1, keys[i - 1].value) : q1;
    Quat q3 = i + 2 < keys.size() ? sameSide(q2, keys[i + 2].value) : q2;
    Quat s1 = glm::intermediate(q0, q1, q2);
    Quat s2 = glm::intermediate(q1, q2, q3);
    return glm::normalize(glm::squad(q1, q2, s1, s2, s));
}

}  // namespace tov

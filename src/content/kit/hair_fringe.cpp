// The hair over the face: the fringe, whose tips stop above the brows so the eyes always show,
// and the locks at the sides that frame the face.
#include "content/kit/hair_parts.h"

namespace tov::kit {
namespace {

/// Full across the brow, narrowing only near the tip to a rounded point, so no skin shows
/// between the locks and each reads as a soft clump rather than a shard.
float fullLock(float t) {
    return std::pow(1 - std::pow(t, 2.6f), 0.75f) * (0.5f + 0.5f * ramp(0, 0.3f, t) + 0.3f * t * (1 - t));
}
/// Cut straight across: hardly narrower at the tip than at the root.
float bluntLock(float t) { return 1 - 0.35f * std::pow(t, 3.0f); }

/// A row of fringe locks, each from its root (lon, lat) to its tip (lon, lat), `width` wide;
/// far off only every other one, made wider so the row still closes.
struct FringeLock {
    Vec2 root, tip;
    float width;
};
void addRow(HairJob& job, const std::vector<FringeLock>& row, float lift, float (*profile)(float)) {
    if (job.level == 2) return;
    for (size_t i = job.far() ? 1 : 0; i < row.size(); i += job.far() ? 3 : 1) {
        const FringeLock& f = row[i];
        Lock l = headLock(job.c, f.root, f.tip, lift, 0, f.width * (job.far() ? 2.6f : 1.0f));
        l.profile = profile;
        job.detail(l, 7, 4);
        addLock(job.b, l);
    }
}

std::vector<FringeLock> partedRow() {
    // Parted a little off the middle, the tips sweeping outward from the part.
    const float locks[][3] = {{-66, 4, 0.08f},  {-46, 8, 0.085f}, {-26, 12, 0.085f}, {-7, 18, 0.075f},
                              {10, 12, 0.085f}, {30, 9, 0.085f},  {50, 7, 0.085f},   {68, 4, 0.08f}};
    std::vector<FringeLock> row;
    for (const auto& f : locks) row.push_back({{f[0] * 0.7f, 64}, {f[0] * 1.25f, f[1]}, f[2]});
    return row;
}

std::vector<FringeLock> bluntRow() {
    std::vector<FringeLock> row;
    for (int i = 0; i < 9; ++i) {
        float lon = -72 + 18 * float(i);
        row.push_back({{lon * 0.6f, 68}, {lon * 1.05f, 15 - 0.04f * std::abs(lon)}, 0.07f});
    }
    return row;
}

std::vector<FringeLock> sweptRow() {
    // From a part over the left brow, swept across toward the right temple.
    std::vector<FringeLock> row;
    for (int i = 0; i < 8; ++i) {
        float u = float(i) / 7;
        row.push_back({{-42 + 70 * u, 70 - 6 * u}, {-60 + 140 * u, 26 - 10 * u}, 0.085f});
    }
    return row;
}

std::vector<FringeLock> boyishRow(float tipLat, float jitter) {
    std::vector<FringeLock> row;
    for (int i = 0; i < 7; ++i) {
        float lon = -63 + 21 * float(i), wobble = jitter * std::sin(float(i) * 2.7f);
        row.push_back({{lon * 0.6f, 66}, {lon * 1.1f + wobble * 20, tipLat + wobble * 8}, 0.09f});
    }
    return row;
}

/// A quiff: locks swept up and back from the hairline, standing off the forehead.
void addQuiff(HairJob& job) {
    for (int i = 0; i < 7; i += job.far() ? 2 : 1) {
        float lon = -54 + 18 * float(i);
        // The tips stop short of the crown, where converging locks would pile up and cross.
        Lock l = headLock(job.c, {lon, 34}, {lon * 0.7f, 74}, 0.022f, 0, 0.1f * (job.far() ? 1.8f : 1.0f));
        // Rounded at the hairline, so the front edge is a row of soft scallops, not a straight cut.
        l.profile = [](float t) {
            return (1 - std::pow(t, 2.0f)) * (0.9f + 0.4f * t) * (0.55f + 0.45f * ramp(0, 0.25f, t));
        };
        job.detail(l, 8, 4);
        addLock(job.b, l);
    }
}

}  // namespace

void addFringe(HairJob& job) {
    switch (job.style.fringe) {
        case Fringe::Parted:
            return addRow(job, partedRow(), 0.02f, fullLock);
        case Fringe::Blunt:
            return addRow(job, bluntRow(), 0.02f, bluntLock);
        case Fringe::Swept:
            return addRow(job, sweptRow(), 0.02f, fullLock);
        case Fringe::Boyish:
            return addRow(job, boyishRow(26, 0), 0.018f, fullLock);
        case Fringe::Messy:
            return addRow(job, boyishRow(20, 1), 0.024f, fullLock);
        case Fringe::Spiky:
            return addRow(job, boyishRow(28, 0.5f), 0.032f, [](float t) { return 1 - t * 0.95f; });
        case Fringe::Quiff:
            return addQuiff(job);
        case Fringe::None:
            return;
    }
}

void addSideLocks(HairJob& job) {
    // Far off the face is a few pixels: the cap alone frames it.
    if (job.level == 2) return;
    const PartContext& c = job.c;
    for (float s : {-1.0f, 1.0f}) {
        std::vector<Lock> locks;
        switch (job.style.sides) {
            case SideLocks::Long:
                // In front of the ears, framing the face down past the chin, and one over the ear.
                locks = {headLock(c, {s * 70, 42}, {s * 82, -10}, 0.02f, 0.11f, 0.085f, {0, 0, 1.3f}),
                         headLock(c, {s * 96, 34}, {s * 102, -22}, 0.02f, 0.07f, 0.09f, {0, 0, 0.8f})};
                break;
            case SideLocks::Cheek:
                // Cut straight at the jaw, hanging flat beside the cheeks.
                locks = {headLock(c, {s * 68, 46}, {s * 80, -6}, 0.03f, 0.075f, 0.09f, {0, 0, 1.1f}),
                         headLock(c, {s * 94, 38}, {s * 100, -16}, 0.024f, 0.06f, 0.09f, {0, 0, 0.8f})};
                // Far off a blunt end folds over on itself; a tapered one reads the same there.
                for (Lock& l : locks) l.profile = job.far() ? nullptr : bluntLock;
                break;
            case SideLocks::Short:
                locks = {headLock(c, {s * 72, 46}, {s * 88, 2}, 0.018f, 0, 0.09f, {0, 0, 1.0f}),
                         headLock(c, {s * 100, 40}, {s * 106, -10}, 0.02f, 0, 0.1f, {0, 0, 0.5f})};
                break;
            case SideLocks::None:
                break;
        }
        for (size_t i = 0; i < locks.size(); ++i) {
            Lock& l = locks[i];
            if (!l.profile && job.style.sides != SideLocks::Cheek)
                l.profile = [](float t) { return (1 - std::pow(t, 2.5f)) * (0.8f + 0.4f * t * (1 - t)); };
            job.detail(l, 9, 4);
            l.rings = job.pick(9, 4, 4);  // fewer would fold the lock's bend inside out
            if (job.far()) l.width *= 1.15f;
            addLock(job.b, l);
            if (job.far()) break;
        }
    }
}

}  // namespace tov::kit

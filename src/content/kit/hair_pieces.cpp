// The hair styles as pieces of the wardrobe, and the strand pictures that colour them.
#include <algorithm>
#include <map>
#include <mutex>

#include "content/kit/hair_parts.h"
#include "platform/log/log.h"

namespace tov::kit {

ImagePtr hairPicture(Color base, Color highlight, Color tie) {
    static std::mutex lock;
    static std::map<std::array<float, 9>, ImagePtr> cache;
    std::lock_guard<std::mutex> hold(lock);
    ImagePtr& picture =
        cache[{base.r, base.g, base.b, highlight.r, highlight.g, highlight.b, tie.r, tie.g, tie.b}];
    if (picture) return picture;
    // Narrow, so that strands every few centimetres do not call for its smallest copies as soon
    // as a figure steps back; the ripple across it is faint and needs few texels. Its first rows
    // are the ties' colour: every tie, band and bow looks them up, so one mesh serves any colour.
    const int w = 32, h = kHairPictureRows;
    picture = std::make_shared<Image>(w, h, Color{tie.r, tie.g, tie.b, 1});
    for (int y = int(kHairPlainV * float(h)); y < h; ++y) {
        // The highlight only in the ramp's rows: past its top the rows fall back to the hair's
        // colour at once, which no vertex looks up but every average takes in.
        float rise = (float(y) - kHairRampFrom) / kHairRampRows;
        float share = rise > 1 ? 0 : clamp01(rise);
        for (int x = 0; x < w; ++x) {
            // Strands: a soft ripple of darker and lighter, repeating across the picture.
            float u = float(x) / float(w) * 2 * kPi;
            float strand = 0.6f * std::sin(u * 3) + 0.4f * std::sin(u * 7 + 1.3f);
            picture->set(x, y, shade(lerp(base, highlight, share), 1 + 0.035f * strand));
        }
    }
    return picture;
}

const std::vector<ImagePtr>& hairStainPictures(Color base, Color highlight, Color tie) {
    static std::mutex lock;
    static std::map<std::array<float, 9>, std::vector<ImagePtr>> cache;
    ImagePtr clean = hairPicture(base, highlight, tie);
    std::lock_guard<std::mutex> hold(lock);
    auto& stages =
        cache[{base.r, base.g, base.b, highlight.r, highlight.g, highlight.b, tie.r, tie.g, tie.b}];
    if (!stages.empty()) return stages;
    stages.push_back(clean);
    const Color blood = Color::hex("#8E0F1E");
    const int w = clean->width, h = clean->height;
    // Each strand (a column) is given a fixed rank, so a stage keeps every stain of the one before
    // and adds to it: first a few locks, then a third of them, then half the hair.
    const float reach[] = {0.12f, 0.3f, 0.5f};
    for (float share : reach) {
        auto picture = std::make_shared<Image>(*clean);
        for (int x = 0; x < w; ++x) {
            uint32_t hash = uint32_t(x) * 2654435761u;
            float rank = float((hash >> 8) & 0xFFFF) / 65535.0f;
            if (rank >= share) continue;
            // Matted, not painted: the strand keeps some of its own colour and its ripple.
            float depth = 0.55f + 0.35f * (1 - rank / share);
            for (int y = int(kHairPlainV * float(h)); y < h; ++y)
                picture->set(x, y, lerp(clean->at(x, y), blood, depth));
        }
        picture->touch();
        stages.push_back(picture);
    }
    return stages;
}

namespace {

/// A tail swings freely but keeps its shape; a long back is stiffer, moving as one sheet.
SpringChainSpec springFor(const HairChain& chain, bool tail, float k) {
    SpringChainSpec spring;
    spring.first = chain.first;
    spring.count = int(chain.joints.size());
    spring.stiffness = tail ? 50.0f : 70.0f;
    spring.damping = tail ? 5.5f : 7.0f;
    spring.inertia = 0.25f;
    spring.radius = (tail ? 0.03f : 0.02f) * k;
    return spring;
}

/// The chains as the piece's own bones, each hanging from the head, root first.
void addChains(FigurePiece& piece, const HairStyle& style, const PartContext& c) {
    size_t tails = style.tails.size(), n = 0;
    for (const HairChain& chain : hairChains(style, c)) {
        for (size_t i = 0; i < chain.joints.size(); ++i) {
            int parent = i == 0 ? int(Head) : int(BoneCount) + chain.first + int(i) - 1;
            piece.bones.push_back({chain.name + std::to_string(i + 1), parent, chain.joints[i]});
        }
        piece.springs.push_back(springFor(chain, n++ < tails, c.k));
    }
}

std::unique_ptr<FigurePiece> makeHair(const HairStyle& style, Build build) {
    auto piece = std::make_unique<FigurePiece>();
    piece->name = style.name;
    const PartContext& context = *buildParts(build).context;
    std::vector<HairChain> chains = hairChains(style, context);
    for (int level = 0; level < kFigureLevels; ++level) {
        piece->levels[size_t(level)] =
            loftPiece(style.name, build, level, [&](FigureMeshBuilder& b, const PartContext& c) {
                HairJob job{b, c, style, level, chains, HairJob::HeadTies::Without};
                addCap(job);
                addFringe(job);
                addSideLocks(job);
                addBack(job);
                addTails(job);
                addBuns(job);
                finishHair(b.mesh());
            });
    }
    bool headTies = !style.tails.empty() ||
                    std::any_of(style.buns.begin(), style.buns.end(), [](const Bun& b) { return b.band; });
    for (int level = 0; headTies && level < kFigureLevels; ++level) {
        piece->ties[size_t(level)] = loftPiece(
            std::string(style.name) + " ties", build, level, [&](FigureMeshBuilder& b, const PartContext& c) {
                HairJob job{b, c, style, level, chains, HairJob::HeadTies::Only};
                addTails(job);
                addBuns(job);
                finishHair(b.mesh());
            });
    }
    addChains(*piece, style, context);
    // Grey, so that a material's colour tints it; the look's own colours come from hairPicture.
    piece->texture = hairPicture(Color::hex("#B4B4B4"), Color::hex("#F4F4F4"), Color{1, 1, 1, 1});
    piece->tint = "hair";
    piece->tintable = style.tintable;
    return piece;
}

}  // namespace

const FigurePiece* hairPiece(std::string_view style, Build build) {
    static std::mutex lock;
    static std::map<std::pair<std::string, Build>, std::unique_ptr<FigurePiece>> cache;
    for (const HairStyle& row : hairStyleTable()) {
        if (style != row.name) continue;
        std::lock_guard<std::mutex> hold(lock);
        auto& piece = cache[{row.name, build}];
        if (!piece) piece = makeHair(row, build);
        return piece.get();
    }
    log::error("hair: no style named '{}'", style);
    return nullptr;
}

}  // namespace tov::kit

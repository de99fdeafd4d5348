/*
 * Moves round bodies held in parallel arrays and keeps a grid over their circles for neighbour
 * searches. Step first has Slide turn each body's wished move and velocity into a place in next_,
 * then runs Separate several times, reading one set of places and writing another, and takes the
 * outcome as both position and target. Each chunk writes only to its own slots and reads its
 * neighbours from arrays that stay still during that stage, so the workers need no locks. Between
 * steps, changes to bodies mend the grid where they can and otherwise set changed_, which makes
 * Grid() rebuild it.
 */
#include "platform/physics/crowd.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/worker_pool.h"

namespace hf {

namespace {

constexpr size_t kChunk = 256;           // slots per task
constexpr size_t kAlone = 512;           // smaller crowds are quicker on one thread than woken workers
constexpr float kTouchMargin = 0.01f;    // world units: closer than this counts as touching
constexpr float kMaxTranslation = 2.0f;  // per step, as Box2D clamps it
constexpr float kRelax = 0.6f;           // share of an overlap undone per pass

bool Has(uint8_t flags, uint8_t bit) {
    return (flags & bit) != 0;
}

// Two centres on the same spot still part, each pair the same way on every run.
Vec2 PartingDirection(size_t i, size_t j) {
    // Ordering the pair gives both sides the same angle, and the sign then sends them apart. For
    // slots 0 and 1, 104729 % 6283 = 4201 gives 4.201 radians: slot 0 goes that way, slot 1 the
    // opposite way.
    const size_t a = std::min(i, j), b = std::max(i, j);
    const float angle = float((a * 7919u + b * 104729u) % 6283u) * 0.001f;
    const Vec2 d{std::cos(angle), std::sin(angle)};
    return i == a ? d : -d;
}

// How far the circle must move out of the obstacle, or a zero vector when they do not overlap.
Vec2 PushOut(const CrowdObstacle& o, Vec2 centre, float radius) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set({centre.x, centre.y}, 0);
    b2Manifold m;
    if (o.shape->GetType() == b2Shape::e_circle)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(o.shape), o.transform, &circle, at);
    else if (o.shape->GetType() == b2Shape::e_polygon)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(o.shape), o.transform, &circle, at);
    else
        return {};
    if (m.pointCount == 0) return {};
    b2WorldManifold w;
    w.Initialize(&m, o.transform, o.shape->m_radius, at, radius);
    const float depth = -w.separations[0];
    // Separation is negative while the two overlap. Written this way round, the test also turns a
    // NaN depth into no push.
    if (!(depth > 0)) return {};
    return Vec2{w.normal.x, w.normal.y} * depth;  // the normal points from the obstacle to the circle
}

// Tests the circle's bounding square, so near a corner it can say yes where PushOut then finds no
// overlap.
bool Overlaps(const b2AABB& box, Vec2 c, float r) {
    return c.x + r >= box.lowerBound.x && c.x - r <= box.upperBound.x && c.y + r >= box.lowerBound.y &&
           c.y - r <= box.upperBound.y;
}

}  // namespace

int Crowd::Add(void* who, Vec2 at) {
    // Must be asked before the arrays grow: GridBehind compares their size with centres_ and would
    // report a stale grid after the first push_back.
    const bool gridStood = !GridBehind();
    owner.push_back(who);
    position.push_back(at);
    target.push_back(at);
    velocity.push_back({});
    force.push_back({});
    offset.push_back({});
    radius.push_back(0);
    inverseMass.push_back(1);
    damping.push_back(0);
    gravityScale.push_back(1);
    layer.push_back(0);
    flags.push_back(kPushed | kMoves);
    // A newcomer has no circle yet, so a grid that stood for the others stands as it is (the
    // shape comes in SetShape).
    if (gridStood) {
        centres_.push_back(at);
        grid_.Append();
    } else {
        changed_ = true;
    }
    return int(owner.size() - 1);
}

void* Crowd::Remove(int slot) {
    const size_t i = size_t(slot), last = owner.size() - 1;
    // A dying enemy leaves between two steps; mending the grid spares the next search a rebuild.
    if (!GridBehind() &&
        grid_.Remove(uint32_t(i), centres_[i], radius[i], uint32_t(last), centres_[last], radius[last])) {
        centres_[i] = centres_[last];
        centres_.pop_back();
    } else {
        changed_ = true;
    }
    auto move = [&](auto& v) {
        v[i] = v[last];
        v.pop_back();
    };
    move(owner), move(position), move(target), move(velocity), move(force), move(offset);
    move(radius), move(inverseMass), move(damping), move(gravityScale), move(layer), move(flags);
    // The arrays are already one shorter here. With five bodies, removing slot 1 returns the owner
    // that came from slot 4; removing slot 4 moves nobody and returns nullptr.
    return i < owner.size() ? owner[i] : nullptr;
}

void Crowd::ClearShape(size_t i) {
    // The grid is asked to take the circle out by the radius it had, so that is kept before the
    // array is zeroed.
    const float r = radius[i];
    radius[i] = 0;
    if (GridBehind() || !grid_.Unfile(uint32_t(i), centres_[i], r)) changed_ = true;
}

void Crowd::SetShape(size_t i, Vec2 shapeOffset, float r) {
    if (offset[i] == shapeOffset && radius[i] == r) return;
    const Vec2 c = position[i] + shapeOffset;
    // A body that had no circle (most often one that has just joined) is filed where it stands.
    if (!GridBehind() && radius[i] == 0 && grid_.File(uint32_t(i), c, r))
        centres_[i] = c;
    else
        changed_ = true;
    offset[i] = shapeOffset;
    radius[i] = r;
}

// Leaves changed_ alone, since Step also builds over places that are not yet the bodies' own.
// Callers clear it once the grid stands over position.
void Crowd::BuildGrid(const std::vector<Vec2>& at) {
    const size_t n = owner.size();
    centres_.resize(n);
    for (size_t i = 0; i < n; ++i) centres_[i] = at[i] + offset[i];
    grid_.Build(centres_.data(), radius.data(), n);
}

const CrowdGrid& Crowd::Grid() {
    if (GridBehind()) {
        BuildGrid(position);
        changed_ = false;
    }
    return grid_;
}

void Crowd::Step(const StepSettings& s, const std::vector<CrowdObstacle>& obstacles, WorkerPool& pool) {
    const size_t n = owner.size();
    touchingPairs_ = 0;
    if (n == 0) return;
    Grid();  // where the bodies stand now, for the slide
    next_.resize(n);
    separated_.resize(n);
    near_.resize(n);
    nearOut_.resize(n);
    solidBit_.resize(n);
    meets_.resize(n);
    // Separate skips triggers and shapeless slots without writing their count, so the zeros must
    // be set here.
    touching_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const bool solid = radius[i] > 0 && !Has(flags[i], kTrigger);
        solidBit_[i] = solid ? LayerBit(layer[i]) : 0;
        meets_[i] = (*s.layers)[layer[i]];
    }
    const size_t chunk = n <= kAlone ? n : kChunk;
    pool.ForChunks(n, chunk, [&](size_t b, size_t e) { Slide(b, e, s, obstacles); });
    // Built once for all passes: they search by where the circles stood after the slide, but
    // measure distances from the current near_.
    BuildGrid(next_);
    for (int pass = 0; pass < s.iterations; ++pass) {
        const bool last = pass + 1 == s.iterations;
        pool.ForChunks(n, chunk, [&](size_t b, size_t e) { Separate(b, e, s, obstacles, last); });
        // Both arrays swap together, so next_ holds the newest places after the loop whatever the
        // number of passes.
        next_.swap(separated_);
        near_.swap(nearOut_);
    }
    position.swap(next_);
    // With the target on the body, a slot the game leaves alone has no move to slide in the next
    // step.
    target = position;
    BuildGrid(position);  // for the searches and contacts until the next step
    changed_ = false;
    int pairs = 0;
    for (uint16_t t : touching_) pairs += t;
    touchingPairs_ = pairs;
}

void Crowd::Slide(size_t begin, size_t end, const StepSettings& s, const std::vector<CrowdObstacle>& obstacles) {
    const LayerMatrix& layers = *s.layers;
    for (size_t i = begin; i < end; ++i) {
        Vec2 move = target[i] - position[i];
        const float r = radius[i];
        const uint8_t f = flags[i];
        const bool solid = r > 0 && !Has(f, kTrigger);
        if (solid && move.LengthSquared() > 0 && move.LengthSquared() < r * r) {
            // A walk into a neighbour keeps only the part along it, so a pressed crowd rests.
            const Vec2 c = centres_[i];
            auto slideOff = [&](Vec2 towards) {
                const float length = towards.Length();
                if (length < 1e-6f) return;
                const Vec2 normal = towards / length;
                // Only the part heading into the neighbour goes: a move of (0.3, 0.1) against one
                // straight along +x becomes (0, 0.1). Each later neighbour works on the move
                // already cut.
                if (const float into = Dot(move, normal); into > 0) move -= normal * into;
            };
            const LayerMask bit = solidBit_[i], meets = meets_[i];
            grid_.ForEachNear(c - Vec2{r, r}, c + Vec2{r, r}, [&](uint32_t j) {
                if (j == i || !(meets & solidBit_[j]) || !(meets_[j] & bit)) return true;
                const Vec2 d = centres_[j] - c;
                const float reach = r + radius[j] + kTouchMargin;
                if (d.LengthSquared() < reach * reach) slideOff(d);
                return true;
            });
            for (const CrowdObstacle& o : obstacles) {
                if (!Meets(layers, layer[i], o.layer) || !Overlaps(o.box, c, r + kTouchMargin)) continue;
                // The margin is added to the radius so that an obstacle merely touched also stops
                // the walk. PushOut points away from the obstacle, hence the minus.
                if (const Vec2 out = PushOut(o, c, r + kTouchMargin); out.LengthSquared() > 0) slideOff(-out);
            }
        }
        Vec2 v = velocity[i];
        if (Has(f, kPushed)) {
            v += (s.gravity * gravityScale[i] + force[i] * inverseMass[i]) * s.dt;
            // Dividing rather than subtracting keeps drag from reversing the motion: dt 0.02 and
            // damping 5 scale the velocity by 1 / 1.1.
            v = v * (1 / (1 + s.dt * damping[i]));
        } else if (!Has(f, kMoves)) {
            v = {};
        }
        Vec2 step = v * s.dt;
        // The velocity is cut along with the step, so excess speed is not stored up. At dt 0.02, a
        // speed of 150 would move 3 units; the ratio 2/3 brings it to 100. The game's own move is
        // not limited here.
        if (const float l2 = step.LengthSquared(); l2 > kMaxTranslation * kMaxTranslation) {
            const float ratio = kMaxTranslation / std::sqrt(l2);
            step = step * ratio;
            v = v * ratio;
        }
        velocity[i] = v;
        force[i] = {};
        next_[i] = position[i] + move + step;
        near_[i] = next_[i] + offset[i];
    }
}

void Crowd::Separate(size_t begin, size_t end, const StepSettings& s, const std::vector<CrowdObstacle>& obstacles,
                     bool last) {
    const LayerMatrix& layers = *s.layers;
    for (size_t i = begin; i < end; ++i) {
        const float r = radius[i];
        const uint8_t f = flags[i];
        if (!(r > 0) || Has(f, kTrigger)) {
            // Copied unchanged, because the swap after the pass makes these arrays the current
            // ones for every slot.
            separated_[i] = next_[i];
            nearOut_[i] = near_[i];
            continue;
        }
        const Vec2 c = near_[i];
        const float mine = Has(f, kPushed) ? inverseMass[i] : 0;
        const LayerMask bit = solidBit_[i], meets = meets_[i];
        Vec2 push;
        uint16_t touches = 0;
        grid_.ForEachNear(c - Vec2{r, r}, c + Vec2{r, r}, [&](uint32_t j) {
            if (j == i || !(meets & solidBit_[j]) || !(meets_[j] & bit)) return true;
            const Vec2 d = c - near_[j];
            const float reach = r + radius[j];
            const float d2 = d.LengthSquared();
            if (d2 >= (reach + kTouchMargin) * (reach + kTouchMargin)) return true;
            // Only the lower slot counts the pair, so Step can add the counts up without halving.
            // The distance is the one before this pass's push.
            if (last && j > i) ++touches;
            // A body that cannot be pushed still counts its touches above but stops here, which
            // also keeps the division below from having a zero divisor.
            if (d2 >= reach * reach || mine == 0) return true;
            const float theirs = Has(flags[j], kPushed) ? inverseMass[j] : 0;
            const float distance = std::sqrt(d2);
            const Vec2 normal = distance > 1e-6f ? d / distance : PartingDirection(i, j);
            // With reach 1, distance 0.9 and equal masses, each side moves 0.1 × 0.6 × 0.5 = 0.03.
            // Against a neighbour that cannot be pushed, the share is 1 and the move 0.06.
            push += normal * ((reach - distance) * kRelax * mine / (mine + theirs));
            return true;
        });
        Vec2 out = next_[i] + push;
        if (mine > 0)
            for (const CrowdObstacle& o : obstacles) {
                // Taken anew for each obstacle, so each push starts from where the one before left
                // the circle. Obstacles come after neighbours and undo their whole overlap, not a
                // share.
                const Vec2 centre = out + offset[i];
                if (!Meets(layers, layer[i], o.layer) || !Overlaps(o.box, centre, r)) continue;
                out += PushOut(o, centre, r);
            }
        separated_[i] = out;
        nearOut_[i] = out + offset[i];
        if (last) touching_[i] = touches;
    }
}

}  // namespace hf

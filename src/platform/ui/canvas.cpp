/*
 * Keeps the list of enabled canvases, converts points between window, canvas and draw space, and
 * walks the object tree to paint elements or find the one under a point. Emit and Raycast use the
 * same parents-first walk and the same stack of scroll-list clips, which keeps presses in step
 * with what is painted.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/ui_element.h"

namespace hf {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

// Parents before children, siblings in order; inactive objects and their subtrees are skipped.
template <class F>
void Walk(GameObject& o, F&& f) {
    if (!o.ActiveInHierarchy()) return;
    // A false result skips the whole subtree, not just this object.
    if (!f(o)) return;
    for (GameObject* child : o.transform.Children()) Walk(*child, f);
}

// The object's live UI elements in component order. Most objects of a canvas hold none or one,
// so the kept answer of Get finds the first and only the components after it are cast.
template <class F>
void ForEachElement(GameObject& o, F&& f) {
    UiElement* first = o.Get<UiElement>();
    if (!first) return;
    const auto& comps = o.Components();
    // Relies on Get returning the first UI element in component order: earlier ones would be
    // missed, and the loop below steps on from a found position.
    auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& c) { return c.get() == first; });
    if (first->IsLive()) f(*first);
    for (++it; it != comps.end(); ++it)
        if (auto* e = dynamic_cast<UiElement*>(it->get()); e && e->IsLive()) f(*e);
}
}  // namespace

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    // The flag keeps a canvas from being listed twice, which would hand it out twice from All().
    if (!listed_) Registry().push_back(this), listed_ = true;
}
void Canvas::OnDisable() {
    Drawable::OnDisable();
    Unregister();
}
void Canvas::OnDestroy() {
    Drawable::OnDestroy();
    Unregister();
}
void Canvas::Unregister() {
    // Disable and destroy both lead here, so the second call has nothing to do.
    if (!listed_) return;
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    listed_ = false;
}

Vec2 Canvas::ScreenCanvasSize() {
    View v;
    v.screenSize = Screen::Size();
    return v.CanvasSize();
}

Rect Canvas::SafeArea(Rect r) {
    View v;
    v.screenSize = Screen::Size();
    // Insets are divided by this scale to become canvas units: an inset of 60 at scale 0.5 takes
    // 120 units. A scale of zero would divide by zero, so the rectangle is returned as it came.
    float s = v.CanvasScale();
    if (s <= 0) return r;
    Screen::Insets in = Screen::SafeInsets();
    Rect root{0, 0, v.CanvasSize().x, v.CanvasSize().y};
    // Only the parts of `r` that reach into an unsafe band move in.
    float x0 = std::max(r.x, root.x + in.left / s), y0 = std::max(r.y, root.y + in.bottom / s);
    float x1 = std::min(r.x + r.w, root.x + root.w - in.right / s),
          y1 = std::min(r.y + r.h, root.y + root.h - in.top / s);
    // A rectangle lying wholly in an unsafe band gets zero size, not a negative one: x from 0 to
    // 50 with a left inset of 80 gives 50 - 80 = -30, raised to 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect Canvas::RootRect() const {
    if (renderMode == RenderMode::ScreenSpace) {
        Vec2 size = ScreenCanvasSize();
        return {0, 0, size.x, size.y};
    }
    // A world canvas has its origin at its centre: a size of 200 by 100 spans -100..100 and
    // -50..50.
    return {-worldSize.x / 2, -worldSize.y / 2, worldSize.x, worldSize.y};
}

Vec2 Canvas::ToSpace(Vec2 p) const {
    if (renderMode == RenderMode::ScreenSpace) return p;
    // Scaling comes before the object's transform: at 0.01, canvas point (100, 50) becomes local
    // (1, 0.5), which is then placed in the world.
    return GetTransform().World().Apply(Vec3(p * worldScale)).XY();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    if (renderMode == RenderMode::ScreenSpace) {
        View v;
        v.screenSize = Screen::Size();
        return v.ScreenToCanvas(screen);
    }
    const Camera* cam = worldCamera ? worldCamera.Get() : Camera::Main();
    // Without a camera or a scale there is no mapping; the far-off point lies outside any ordinary
    // rectangle, so nothing is hit.
    if (!cam || worldScale == 0) return {-1e9f, -1e9f};
    Vec2 world = cam->ScreenToWorldPoint(screen);
    // The inverse of ToSpace, so the steps run backwards: undo the transform first, then the
    // scale.
    return GetTransform().InverseTransformPoint(Vec3(world)).XY() / worldScale;
}

void Canvas::Emit(DrawList& list) {
    UiPainter painter(list, *this);
    if (skipWhenOutOfView && renderMode == RenderMode::WorldSpace && !painter.InView(RootRect())) return;
    std::vector<std::pair<GameObject*, Rect>> clips;  // open scrolling views
    Walk(Object(), [&](GameObject& o) {
        // Leave the clip of a list once we are past its subtree.
        while (!clips.empty() && !o.transform.IsChildOf(*clips.back().first)) clips.pop_back();
        painter.SetClip(clips.empty() ? nullptr : &clips.back().second);
        if (!clips.empty()) {
            Rect r = CanvasRectOf(o);
            const Rect& c = clips.back().second;
            // An object wholly outside the list's view is dropped with its children, so a child
            // reaching back into view from such a parent is not painted.
            if (r.x > c.x + c.w || r.x + r.w < c.x || r.y > c.y + c.h || r.y + r.h < c.y) return false;
        }
        ForEachElement(o, [&](UiElement& e) { e.Paint(painter); });
        // Pushed after the object's own elements have painted, so the list's rectangle clips its
        // descendants but not its own graphics.
        if (auto* list = o.Get<ScrollList>(); list && list->IsLive()) clips.emplace_back(&o, list->CanvasRect());
        return true;
    });
}

UiElement* Canvas::Raycast(Vec2 p) const {
    UiElement* top = nullptr;
    std::vector<std::pair<GameObject*, Rect>> clips;
    Walk(Object(), [&](GameObject& o) {
        while (!clips.empty() && !o.transform.IsChildOf(*clips.back().first)) clips.pop_back();
        // A point outside the open view cannot hit anything in the list, even a row whose
        // rectangle extends past the edge.
        if (!clips.empty() && !clips.back().second.Contains(p)) return false;
        ForEachElement(o, [&](UiElement& e) {
            if (e.raycastTarget && e.HitTest(p)) top = &e;  // later in paint order is on top
        });
        if (auto* list = o.Get<ScrollList>(); list && list->IsLive()) clips.emplace_back(&o, list->CanvasRect());
        return true;
    });
    return top;
}

}  // namespace hf

/*
 * Routes pointers and the wheel to UI elements. A press finds its target through ElementAt() and
 * is recorded in captured_ by pointer id; from then on drags and the release go to that element,
 * wherever the pointer moves. A press that wanders too far on an element that does not follow
 * drags is handed to a parent that does. selected_ holds the last pressed target, so that it can
 * be told when a press lands elsewhere.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_element.h"

namespace hf {

namespace {
UiSystem* g_ui = nullptr;

std::vector<Canvas*> TopFirst() {
    std::vector<Canvas*> cs;
    for (Canvas* c : Canvas::All())
        if (c->IsLive()) cs.push_back(c);
    std::stable_sort(cs.begin(), cs.end(), [](Canvas* a, Canvas* b) {
        bool as = a->renderMode == RenderMode::ScreenSpace, bs = b->renderMode == RenderMode::ScreenSpace;
        if (as != bs) return as;
        // Screen canvases precede the others, then higher sorting orders come first; the stable
        // sort keeps ties in the order of Canvas::All().
        return a->sortingOrder > b->sortingOrder;
    });
    return cs;
}

UiElement* InteractiveFrom(UiElement* hit) {
    // The climb starts at the hit object itself, so a press on a button's label reaches the
    // button.
    for (GameObject* o = &hit->Object(); o; o = o->transform.Parent())
        for (auto& c : o->Components())
            if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->IsLive() && e->Interactive()) return e;
    return nullptr;
}

constexpr float kDragStart = 12;  // canvas units a press may wander before it is a drag

UiElement* DragParent(UiElement& from) {
    // Starts at the parent, so an element is never handed its own press.
    for (GameObject* o = from.Object().transform.Parent(); o; o = o->transform.Parent())
        for (auto& c : o->Components())
            if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->IsLive() && e->FollowsDrag()) return e;
    return nullptr;
}

UiPointer ToUi(const Pointer& p, const Canvas* canvas) {
    UiPointer u;
    u.id = p.id;
    u.position = canvas ? canvas->ScreenToCanvas(p.position) : p.position;
    u.pressPosition = canvas ? canvas->ScreenToCanvas(p.pressPosition) : p.pressPosition;
    return u;
}
}  // namespace

UiSystem::UiSystem() {
    g_ui = this;
}
UiSystem::~UiSystem() {
    // A newer system may have taken the pointer over, and must not be unregistered by an older
    // one.
    if (g_ui == this) g_ui = nullptr;
}
UiSystem* UiSystem::Get() {
    return g_ui;
}

void UiSystem::SceneUnloading(Scene&) {
    captured_.clear();
    selected_ = nullptr;
}

UiElement* UiSystem::ElementAt(Vec2 screen) const {
    for (Canvas* c : TopFirst())
        if (UiElement* hit = c->Raycast(c->ScreenToCanvas(screen))) return InteractiveFrom(hit);
    return nullptr;
}

void UiSystem::PollInput() {
    InputSystem* input = InputSystem::Get();
    if (!input) return;
    for (const Pointer& p : input->Pointers()) {
        if (p.pressed) {
            UiElement* target = ElementAt(p.position);
            bool hitUi = false;
            for (Canvas* c : TopFirst())
                if (c->Raycast(c->ScreenToCanvas(p.position))) hitUi = true;
            // The old selection is told before it is replaced; a press on empty space has a null
            // target and deselects too.
            if (selected_ && selected_.Get() != target) selected_->OnDeselect();
            selected_ = target;
            if (target) {
                captured_[p.id] = target;
                target->OnPointerDown(ToUi(p, target->GetCanvas()));
            } else if (hitUi) {
                captured_[p.id] = nullptr;  // a picture in front swallowed it
            }
        }
        auto it = captured_.find(p.id);
        if (it == captured_.end()) continue;
        UiElement* e = it->second.Get();
        if (e && e->IsLive()) {
            UiPointer u = ToUi(p, e->GetCanvas());
            if (!p.pressed && !e->FollowsDrag() && (u.position - u.pressPosition).Length() > kDragStart)
                if (UiElement* scroller = DragParent(*e)) {
                    // Passing false for inside keeps a Toggle from flipping.
                    e->OnPointerUp(u, false);  // the press becomes the list's drag, not a click
                    it->second = scroller;
                    e = scroller;
                    u = ToUi(p, e->GetCanvas());
                    UiPointer start = u;
                    start.position = u.pressPosition;
                    // The new owner gets its press at the original point, so a ScrollList stores
                    // its offset before the drag below applies the whole distance already covered.
                    e->OnPointerDown(start);
                }
            // The frame of the press sends no drag. On a later release frame the drag comes first,
            // so the element has the final position before OnPointerUp.
            if (!p.pressed) e->OnPointerDrag(u);
            if (p.released) e->OnPointerUp(u, e->HitTest(u.position));
        }
        // Erased even if the element is gone, so the id starts afresh with its next press.
        if (p.released) captured_.erase(it);
    }
    if (float steps = input->Scroll(); steps != 0)
        for (const Pointer& p : input->Pointers())
            if (p.id == kMousePointer)
                if (UiElement* e = ElementAt(p.position)) e->OnScroll(steps);
}

}  // namespace hf

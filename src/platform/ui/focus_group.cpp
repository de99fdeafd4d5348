/*
 * Moves focus between a screen's controls and presses them from navigation input. All enabled
 * groups share one list and one mark flag; each tick a pointer press hides the mark, and then only
 * the current group consumes the input and acts on it. Controls are gathered afresh from the
 * hierarchy when needed, so no cached list can go stale. The mark is a separate child element that
 * reads the group's focus whenever it paints.
 */
#include "platform/ui/focus_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace hf {

namespace {
std::vector<FocusGroup*> g_groups;  // live groups, in no order
// Goes up at every enable; a group's copy of it settles which of two groups on equal canvases was
// shown later.
unsigned long g_shownCount = 0;
bool g_markShown = false;

int CanvasOrder(const GameObject& o) {
    const Canvas* c = o.GetInParent<Canvas>();
    return c ? c->sortingOrder : 0;
}

void Collect(GameObject& o, std::vector<Selectable*>& out) {
    if (!o.ActiveInHierarchy()) return;
    // An object's own controls come before its children's, which sets the order Cycle follows.
    for (Selectable* s : o.GetAll<Selectable>())
        if (s->IsInteractable()) out.push_back(s);
    for (GameObject* child : o.transform.Children()) Collect(*child, out);
}

constexpr int kSliderSteps = 10;  // presses from one end of a slider to the other
}  // namespace

std::vector<Selectable*> FocusGroup::Controls() const {
    std::vector<Selectable*> out;
    if (roots.empty()) {
        Collect(Object(), out);
    } else {
        for (const Handle<GameObject>& r : roots)
            if (GameObject* o = r.Get()) Collect(*o, out);
    }
    return out;
}

Selectable* FocusGroup::Focused() const {
    Selectable* f = focused_.Get();
    // A focused control that was disabled or hidden reads as no focus, but the handle stays, so it
    // counts again if it becomes interactable before another is chosen.
    return f && f->IsInteractable() ? f : nullptr;
}

void FocusGroup::Focus(Selectable& control) {
    focused_ = &control;
}

Selectable* FocusGroup::FocusedOrFirst() {
    if (Selectable* f = Focused()) return f;
    // Falls back from the named first control to the first in hierarchy order; with neither, the
    // focus is stored as empty and null is returned.
    Selectable* pick = first && first->IsInteractable() ? first.Get() : nullptr;
    if (!pick) {
        std::vector<Selectable*> all = Controls();
        if (!all.empty()) pick = all.front();
    }
    focused_ = pick;
    return pick;
}

bool FocusGroup::IsCurrent() const {
    if (!listed_) return false;
    const int mine = CanvasOrder(Object());
    for (const FocusGroup* g : g_groups) {
        if (g == this) continue;
        const int theirs = CanvasOrder(g->Object());
        // The higher canvas wins whatever the time shown; the later stamp matters only when the
        // orders are equal.
        if (theirs > mine || (theirs == mine && g->shownAt_ > shownAt_)) return false;
    }
    return true;
}

bool FocusGroup::MarkShown() {
    return g_markShown;
}

void FocusGroup::ShowMark(bool shown) {
    g_markShown = shown;
}

void FocusGroup::PressControl(Selectable& control) {
    // Checked here as well because the function is public and SetIsOn is called directly. Controls
    // that are neither buttons nor toggles, such as sliders, ignore the press.
    if (!control.IsInteractable()) return;
    if (auto* button = dynamic_cast<Button*>(&control))
        button->Click();
    else if (auto* toggle = dynamic_cast<Toggle*>(&control))
        toggle->SetIsOn(!toggle->IsOn());
}

void FocusGroup::OnEnable() {
    if (!listed_) g_groups.push_back(this);
    listed_ = true;
    // Stamped at every enable, so a screen that is hidden and shown again outranks its equals.
    shownAt_ = ++g_shownCount;
    focused_ = nullptr;  // a screen shown anew starts at its first control
}

void FocusGroup::OnDisable() {
    if (listed_) g_groups.erase(std::remove(g_groups.begin(), g_groups.end(), this), g_groups.end());
    listed_ = false;
}

void FocusGroup::OnDestroy() {
    OnDisable();
}

void FocusGroup::OnStart() {
    // The mark is the group's last child, so it is painted over the controls.
    GameObject& mark = GetScene().CreateObject("FocusMark", &Object());
    mark.Add<RectTransform>().Stretch();
    mark.Add<FocusMark>().group = this;
}

void FocusGroup::Tick(float) {
    InputSystem* input = InputSystem::Get();
    if (!input) return;
    // Runs before the check for the current group, so a press hides the mark even when this group
    // is not listening.
    for (const Pointer& p : input->Pointers())
        if (p.pressed) g_markShown = false;
    if (!IsCurrent() || input->TextInputOn()) return;
    const NavInput nav = input->Nav();
    // Consumed only once this group is sure to listen. Otherwise a group that becomes current when
    // onBack closes this screen could act on the same input.
    if (!nav.Any() || !input->ConsumeNav()) return;

    // Saved before the flag is set, since the check further down must know whether the mark was
    // already visible.
    const bool wasShown = g_markShown;
    g_markShown = true;
    if (nav.back) {
        if (onBack) {
            input->ConsumePausePress();  // Esc closes this screen and opens nothing else
            onBack();
        }
        return;
    }
    // Numbers count from 1, so 3 picks numbered[2]. A listed number ends the tick even if its
    // control cannot be pressed.
    if (nav.number >= 1 && size_t(nav.number) <= numbered.size()) {
        if (Selectable* s = numbered[size_t(nav.number - 1)].Get(); s && s->IsInteractable()) {
            focused_ = s;
            PressControl(*s);
        }
        return;
    }
    Selectable* focused = FocusedOrFirst();
    if (!focused) return;
    if (nav.press) return PressControl(*focused);
    if (!wasShown) return;  // the first step only shows where the focus is
    if (nav.next || nav.previous) return Cycle(nav.next ? 1 : -1);
    if (auto* slider = dynamic_cast<Slider*>(focused); slider && nav.dx != 0) {
        // One press moves a tenth of the range: on a slider from 0 to 50, dx = 1 adds 5. Vertical
        // input still moves the focus away.
        slider->SetValue(slider->Value() + float(nav.dx) * (slider->maxValue - slider->minValue) / kSliderSteps);
        return;
    }
    if (nav.dx != 0 || nav.dy != 0) Step(nav.dx, nav.dy);
}

void FocusGroup::Cycle(int by) {
    std::vector<Selectable*> all = Controls();
    if (all.empty()) return;
    auto at = std::find(all.begin(), all.end(), Focused());
    const int n = int(all.size());
    const int i = at == all.end() ? 0 : int(at - all.begin());
    // The second modulo is needed because % keeps a negative sign: with 4 controls, stepping back
    // from index 0 gives (-1 % 4 + 4) % 4 = 3, the last one.
    focused_ = all[size_t(((i + by) % n + n) % n)];
}

void FocusGroup::Step(int dx, int dy) {
    Selectable* from = Focused();
    if (!from) return;
    const Vec2 dir{float(dx), float(dy)};
    const Vec2 c = from->CanvasRect().Center();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : Controls()) {
        if (s == from) continue;
        const Vec2 v = s->CanvasRect().Center() - c;
        const float along = v.x * dir.x + v.y * dir.y;
        if (along < 1) continue;  // not in that direction
        const float across = std::fabs(v.x * dir.y - v.y * dir.x);
        // A control 100 ahead and level scores 100, while one 60 ahead and 40 to the side scores
        // 60 + 80 = 140 and loses. Equal scores keep the earlier control.
        const float score = along + 2 * across;  // straight ahead beats near but off to the side
        if (!best || score < bestScore) best = s, bestScore = score;
    }
    if (best) focused_ = best;
}

void FocusMark::Paint(UiPainter& painter) {
    FocusGroup* g = group.Get();
    if (!g || !FocusGroup::MarkShown() || !g->IsCurrent()) return;
    Selectable* f = g->Focused();
    if (!f) return;
    const Rect r = f->CanvasRect();
    const float gap = g->markGap, w = g->markWidth;
    // Grown by gap and width on each side: with 8 and 6, a 100 by 40 control gets an outer frame
    // of 128 by 68.
    const Rect outer{r.x - gap - w, r.y - gap - w, r.w + 2 * (gap + w), r.h + 2 * (gap + w)};
    // A breathing frame, on real time: the game is often paused behind it.
    const float t = Engine::Exists() ? float(Engine::Get().time.unscaledTime) : 0;
    Color c = g->markColor;
    // The factor swings between 0.5 and 1, with a full cycle about every 1.26 seconds.
    c.a *= 0.75f + 0.25f * std::sin(t * 5.0f);
    painter.Flat({outer.x, outer.y, outer.w, w}, c);
    painter.Flat({outer.x, outer.y + outer.h - w, outer.w, w}, c);
    // The side bars stop short of the top and bottom ones; overlapping corners would blend twice
    // and look denser.
    painter.Flat({outer.x, outer.y + w, w, outer.h - 2 * w}, c);
    painter.Flat({outer.x + outer.w - w, outer.y + w, w, outer.h - 2 * w}, c);
}

}  // namespace hf

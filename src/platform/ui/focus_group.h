#pragma once
// Keyboard and gamepad focus for a screen: one of its controls is focused and framed by a mark;
// arrows, the d-pad or the stick move the focus to the nearest control in that direction, Tab
// and Shift+Tab step through them in order, Enter, Space or A press the focused one, Esc or B
// go back, and number keys may press the controls listed for them.
//
//     auto& focus = screen.Add<FocusGroup>();
//     focus.first = &confirm;
//     focus.numbered = {&card1, &card2, &card3};  // 1, 2, 3
//     focus.onBack = [&pause] { pause.ResumeGame(); };
//
// The controls are every live, interactable control under the group's roots (its own object
// unless others are named), so a page that hides or disables controls needs no upkeep. Only one
// group listens at a time: the one on the highest canvas, the latest shown among equals, so a
// panel opened over a page takes the keys until it closes. The mark shows once the keys or the
// pad were used and hides at the next touch or click, as a touch screen needs no frame.
#include <functional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/render/color.h"
#include "platform/ui/ui_element.h"

namespace hf {

class Selectable;

class FocusGroup : public Component {
public:
    std::vector<Handle<GameObject>> roots;  // empty: this object's subtree
    Handle<Selectable> first;               // focused when the group is shown; empty: the first control
    std::vector<Handle<Selectable>> numbered;
    std::function<void()> onBack;  // empty: back does nothing on this screen
    Color markColor = Color::Bytes(255, 250, 235);  // pale, apart from the gold of a chosen card
    float markWidth = 6;  // canvas units
    float markGap = 8;    // between the control's edge and the mark

    // The controls the focus may land on, in hierarchy order.
    std::vector<Selectable*> Controls() const;
    Selectable* Focused() const;
    void Focus(Selectable& control);
    // Presses a control as Enter would: a button clicks, a toggle flips.
    static void PressControl(Selectable& control);
    // This group takes the keys now.
    bool IsCurrent() const;
    // The mark is shown (keys or pad in use).
    static bool MarkShown();
    static void ShowMark(bool shown);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnStart() override;
    void Tick(float dt) override;

private:
    void Step(int dx, int dy);
    void Cycle(int by);
    Selectable* FocusedOrFirst();

    Handle<Selectable> focused_;
    unsigned long shownAt_ = 0;
    bool listed_ = false;
};

// Paints the mark around the focused control of its group while that group is current.
class FocusMark : public UiElement {
public:
    Handle<FocusGroup> group;
    void Paint(UiPainter& painter) override;
};

}  // namespace hf

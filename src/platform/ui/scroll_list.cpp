/*
 * Stacks the active children of content from the top down and shifts them by a clamped offset.
 * Drags, wheel steps and LateTick all end in SetScrollOffset(), which limits the offset and lays
 * the rows out again.
 */
#include "platform/ui/scroll_list.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace hf {

namespace {
float RowHeight(const GameObject& row) {
    const RectTransform* r = row.Get<RectTransform>();
    return r ? r->offsetMax.y - r->offsetMin.y : 60;
}
}  // namespace

float ScrollList::ContentHeight() const {
    const GameObject* c = content.Get();
    if (!c) return 0;
    float h = padding * 2;
    int n = 0;
    for (GameObject* row : c->transform.Children())
        if (row->ActiveSelf()) h += RowHeight(*row), ++n;
    // Gaps lie only between rows: three rows of 100 with spacing and padding of 8 make 16 + 300 +
    // 16 = 332.
    return h + spacing * float(std::max(0, n - 1));
}

void ScrollList::SetScrollOffset(float offset) {
    // Content shorter than the list leaves no room, which pins the offset to 0.
    float room = std::max(0.0f, ContentHeight() - CanvasRect().h);
    offset_ = Clamp(offset, 0, room);
    Layout();
}

void ScrollList::OnPointerDown(const UiPointer&) {
    dragStartOffset_ = offset_;
}

void ScrollList::OnPointerDrag(const UiPointer& p) {
    // Measured from the press rather than the last frame, so clamping at an end adds up no error.
    // OnPointerDown must have stored the starting offset first.
    SetScrollOffset(dragStartOffset_ + (p.position.y - p.pressPosition.y));
}

void ScrollList::OnScroll(float steps) {
    SetScrollOffset(offset_ - steps * wheelStep);
}

void ScrollList::LateTick(float) {
    // Setting the same offset again picks up rows that were added, hidden or resized.
    SetScrollOffset(offset_);
}

void ScrollList::Layout() {
    GameObject* c = content.Get();
    if (!c) return;
    if (auto* crt = c->Get<RectTransform>()) crt->Stretch();
    float y = -padding + offset_;  // from the top of the list, downwards
    for (GameObject* row : c->transform.Children()) {
        if (!row->ActiveSelf()) continue;
        RectTransform* r = row->Get<RectTransform>();
        if (!r) r = &row->Add<RectTransform>();
        float h = RowHeight(*row);
        // Both anchors sit on the top edge, so the offsets' difference is the row's height, as
        // RowHeight() assumes.
        r->anchorMin = {0, 1};
        r->anchorMax = {1, 1};
        r->offsetMin = {padding, y - h};
        r->offsetMax = {-padding, y};
        y -= h + spacing;
    }
}

}  // namespace hf

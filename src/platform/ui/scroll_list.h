#pragma once
// A vertical list that scrolls: its `content` child's children are stacked top to bottom, each
// keeping its own height; dragging or the mouse wheel moves them. Rows wholly outside the
// list's rectangle are not drawn and take no presses.
#include "platform/ui/ui_element.h"

namespace hf {

class ScrollList : public UiElement {
public:
    ScrollList() { raycastTarget = true; }

    Handle<GameObject> content;  // rows are its children
    float spacing = 8;
    float padding = 8;
    float wheelStep = 60;  // canvas units per wheel step

    float ScrollOffset() const { return offset_; }
    void SetScrollOffset(float offset);
    // Height of all rows with spacing and padding.
    float ContentHeight() const;

    bool Interactive() const override { return true; }
    bool FollowsDrag() const override { return true; }
    void OnPointerDown(const UiPointer& p) override;
    void OnPointerDrag(const UiPointer& p) override;
    void OnScroll(float steps) override;
    void LateTick(float dt) override;

private:
    void Layout();
    float offset_ = 0;  // how far the rows are pushed up, 0 at the top
    float dragStartOffset_ = 0;
};

}  // namespace hf

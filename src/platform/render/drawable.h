#pragma once
// The base of every component that puts something in the frame (sprites, lines, particles,
// canvases). While live it is listed, so building a frame never searches the scene.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace hf {

class DrawList;

class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;
    // Subclasses that override these must call the base.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Adds this frame's items; called once per drawn frame while the component is live.
    virtual void Emit(DrawList& list) = 0;

    // Creation order of the component: ties in sorting keep it.
    uint64_t Serial() const { return serial_; }

    static const std::vector<Drawable*>& Live();

private:
    void Unlist();
    uint64_t serial_;
    int listIndex_ = -1;
};

}  // namespace hf

#pragma once
// An on/off control; its checkmark object is shown while it is on.
#include "platform/ui/selectable.h"

namespace hf {

class Toggle : public Selectable {
public:
    Handle<GameObject> graphic;  // the checkmark
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnStart() override;
    void OnPointerUp(const UiPointer& p, bool inside) override;

private:
    void UpdateVisuals();
    bool isOn_ = false;
};

}  // namespace hf

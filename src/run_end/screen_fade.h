#pragma once
// The full-screen fade of the end of a run: "goBlack" darkens the screen, "goTransparent"
// clears it again. It runs in real time, since the game is paused while it plays, and takes
// presses only while it covers the screen.
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Image;

class ScreenFade : public Component {
public:
    Handle<Image> image;   // a full-screen black picture
    float seconds = 1.5f;  // real seconds of one fade

    // "goBlack" or "goTransparent".
    void SetTrigger(std::string_view trigger);
    float Alpha() const { return alpha_; }

    void OnStart() override;
    void Tick(float dt) override;

private:
    void Apply();
    float alpha_ = 0;
    float target_ = 0;
};

}  // namespace hf

#include "platform/render/sprite_flash_script.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace hf {

void SpriteFlashScript::OnCreate() {
    mat = Object().Get<SpriteRenderer>();
}

void SpriteFlashScript::OnStart() {
    srenderer = Object().Get<SpriteRenderer>();
    if (Material* m = Mat()) m->SetColor("_FlashColor", flashColor);
}

void SpriteFlashScript::OnDisable() {
    SetFlashAmount(0);
}

// A flash may come before the first frame; the sprite is then reached through `mat`.
Material* SpriteFlashScript::SpriteMaterial() const {
    if (srenderer) return &srenderer->material;
    return Mat();
}

void SpriteFlashScript::Flash() {
    if (Material* m = Mat()) m->SetColor("_FlashColor", flashColor);
    if (flashCoroutine) StopRoutine(flashCoroutine);
    if (Material* m = SpriteMaterial()) m->shader = flashShader;
    flashCoroutine = StartRoutine(DoFlash());
}

void SpriteFlashScript::SetFlashAmount(float flashAmount) {
    if (Material* m = Mat()) m->SetFloat("_FlashAmount", flashAmount);
}

Routine SpriteFlashScript::DoFlash() {
    float t = 0;
    while (t < flashDuration) {
        // Tied to 0.28 s, not to the duration: a longer flash leaves the shader early.
        if (t >= 0.28f)
            if (Material* m = SpriteMaterial()) m->shader = defaultShader;
        t += Time().deltaTime;
        // Interpolated by t itself, so a 0.3 s flash only gets about 30 % of the way.
        lerpedColor = Lerp(startFlashColor, flashColor, Clamp01(t));
        if (Material* m = Mat()) m->SetColor("_FlashColor", lerpedColor);
        SetFlashAmount(1 - t / flashDuration);
        co_await NextFrame();
    }
    SetFlashAmount(0);
}

}  // namespace hf

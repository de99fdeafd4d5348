#pragma once
// The hit flash: the sprite switches to the flash shader, starts in startFlashColor, drifts
// towards flashColor and fades out over flashDuration seconds of game time.
// It knows only sprites, materials and time, so it lives with the renderer, below every game
// folder: the hero, the enemies and the props all flash through it.
#include "platform/core/component.h"
#include "platform/render/color.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class SpriteFlashScript : public Component {
public:
    Color flashColor = Color(1, 1, 1, 1);       // where the flash colour ends
    Color startFlashColor = Color(1, 0, 0, 1);  // where it starts (the boss's death darkens it)
    Color lerpedColor;                          // the colour of the latest frame
    float flashDuration = 0.3f;                 // seconds
    Handle<SpriteRenderer> srenderer;           // own sprite, found at the first frame
    Shader defaultShader = Shader::Sprite;
    Shader flashShader = Shader::Flash;
    Handle<SpriteRenderer> mat;  // whose material is flashed: own sprite's, taken at creation
    RoutineHandle flashCoroutine;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    // Starts a flash, or starts a running one over.
    void Flash();
    void SetFlashAmount(float flashAmount);
    Routine DoFlash();

private:
    Material* Mat() const { return mat ? &mat->material : nullptr; }
    Material* SpriteMaterial() const;
};

}  // namespace hf

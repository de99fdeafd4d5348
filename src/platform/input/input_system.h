#pragma once
// Pointers (mouse and fingers), the gamepad, typed text and the desktop movement mapping.
// On a desktop it pumps the window's events: keys go to the engine's Keyboard, window events to
// the renderer. Tests drive pointers and keys directly.
#include <array>
#include <string>
#include <vector>

#include "platform/core/engine_module.h"
#include "platform/core/math.h"
#include "platform/input/keys.h"
#include "platform/input/nav_input.h"

union SDL_Event;
struct _SDL_GameController;

namespace hf {

// A mouse button or finger on the screen. Positions are window pixels, origin bottom-left.
struct Pointer {
    long id = 0;  // kMousePointer for the mouse, else the finger id
    Vec2 position;
    Vec2 pressPosition;
    bool down = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
};

constexpr long kMousePointer = -1;

class InputSystem : public EngineModule {
public:
    explicit InputSystem(bool pumpWindowEvents = false);
    ~InputSystem() override;

    // The installed input module, or nullptr.
    static InputSystem* Get();

    void PollInput() override;
    // One window event (the pump calls it; tests may too).
    void HandleEvent(const SDL_Event& event);

    // Pointers held or released this frame.
    const std::vector<Pointer>& Pointers() const { return pointers_; }
    bool AnyPointerDown() const;
    // Tests and tools: move a pointer as a finger would, in window pixels (origin bottom-left).
    // Like window events, these take effect at the start of the next frame.
    void PointerDown(long id, Vec2 position);
    void PointerMove(long id, Vec2 position);
    void PointerUp(long id);
    // Mouse wheel steps this frame (positive away from the user).
    float Scroll() const { return scroll_; }

    // The desktop's movement stick: arrow keys, WASD (not with developer keys on) and the
    // gamepad's left stick, each axis in [-1, 1].
    Vec2 MoveAxis() const { return moveAxis_; }
    // Tests: a stick value as a gamepad would give it.
    void SetGamepadStick(Vec2 stick) { gamepadStick_ = stick; }
    // Esc or the gamepad's Start went down this frame.
    bool PausePressed() const { return pausePressed_; }
    // Takes this frame's pause press, so that one press works one control: the pause button
    // that opens the pause screen does not also press the continue button it shows.
    bool ConsumePausePress() {
        bool was = pausePressed_ && !pauseTaken_;
        pauseTaken_ = true;
        return was;
    }
    // The gamepad's buttons this frame.
    const PadState& Pad() const { return pad_; }
    // Tests: the button goes down at the start of the next frame and up again after it.
    void PressPadButton(PadButton b) { padQueued_.push_back(b); }
    // This frame's steps and presses for the focus of a screen (see nav_input.h).
    const NavInput& Nav() const { return nav_; }
    // Takes this frame's navigation, so that one press works one screen: the panel that closes
    // on Esc does not also hand the Esc to the screen under it.
    bool ConsumeNav() {
        bool was = nav_.Any() && !navTaken_;
        navTaken_ = true;
        return was;
    }
    // Text typed this frame (UTF-8), for text fields.
    const std::string& TypedText() const { return typed_; }
    void TypeText(std::string text) { typedQueued_ += std::move(text); }
    // Asks the platform for a text keyboard (phones) while a field has focus.
    void SetTextInput(bool on);
    bool TextInputOn() const { return textInput_; }

private:
    struct PointerEvent {
        enum Kind { Down, Move, Up } kind;
        long id;
        Vec2 position;
    };
    Pointer* Find(long id);
    void Apply(const PointerEvent& e);
    void OpenGamepad(int index);
    void UpdatePad();

    bool pump_;
    std::vector<Pointer> pointers_;
    std::vector<PointerEvent> pending_;
    float scroll_ = 0, scrollQueued_ = 0;
    Vec2 moveAxis_, gamepadStick_;
    bool pausePressed_ = false, pauseQueued_ = false, pauseTaken_ = false;
    std::string typed_, typedQueued_;
    bool textInput_ = false;
    _SDL_GameController* gamepad_ = nullptr;
    PadState pad_;
    std::array<bool, size_t(PadButton::Count)> padHeldNow_{};  // from the button events
    std::vector<PadButton> padQueued_, padReleaseNext_;
    NavReader navReader_;
    NavInput nav_;
    bool navTaken_ = false;
};

// A desktop (not a phone or tablet): it has a keyboard, and its game may be quit from the menu.
bool DesktopPlatform();

// Maps an SDL scancode onto the game's keys (Key::Unknown for the rest).
Key KeyFromScancode(int scancode);

}  // namespace hf

/*
 * Gathers SDL events and scripted input into queues and turns them, once per PollInput, into the
 * state the game reads for that frame. HandleEvent and the Pointer methods mostly queue; PollInput
 * drops last frame's leftovers, pumps SDL, applies the queues in order, and then derives pad
 * edges, pause, the move axis and menu navigation. One-frame flags such as pressed and released
 * therefore hold from one PollInput to the next. Without pumping, only scripted calls feed it.
 * Positions are in pixels with y growing upward.
 */
#include "platform/input/input_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/dev_keys.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace hf {

namespace {
InputSystem* g_input = nullptr;

// Mouse events count in window points, drawing in pixels; they differ on high-density screens.
Vec2 MousePixels(Uint32 windowId, int x, int y) {
    // SDL counts y from the top, so it is flipped. With an 800x600 window drawn at 1600x1200, the
    // point (100, 50) becomes (200, 1100). An unknown window keeps a scale of 1.
    Vec2 size = Screen::Size();
    int w = 0, h = 0;
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    float sx = w > 0 ? size.x / float(w) : 1, sy = h > 0 ? size.y / float(h) : 1;
    return {float(x) * sx, size.y - float(y) * sy};
}
constexpr float kStickDeadZone = 0.2f;

// The SDL buttons behind the game's pad buttons.
bool PadButtonOf(int sdlButton, PadButton* out) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            *out = PadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            *out = PadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            *out = PadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            *out = PadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            *out = PadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            *out = PadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            *out = PadButton::Up;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            *out = PadButton::Down;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            *out = PadButton::Left;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            *out = PadButton::Right;
            return true;
        default:
            return false;
    }
}
}  // namespace

InputSystem::InputSystem(bool pumpWindowEvents) : pump_(pumpWindowEvents) {
    g_input = this;
    // A failure here is only logged; keyboard, mouse and touch work without a gamepad.
    if (pump_ && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info("no gamepad support: ", SDL_GetError());
}

InputSystem::~InputSystem() {
    if (gamepad_) SDL_GameControllerClose(gamepad_);
    // Leaves the slot alone when a newer instance has taken it.
    if (g_input == this) g_input = nullptr;
}

InputSystem* InputSystem::Get() {
    return g_input;
}

Pointer* InputSystem::Find(long id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// Pointers released this frame are still in the list but no longer count as down.
bool InputSystem::AnyPointerDown() const {
    for (auto& p : pointers_)
        if (p.down) return true;
    return false;
}

void InputSystem::PointerDown(long id, Vec2 position) {
    pending_.push_back({PointerEvent::Down, id, position});
}
void InputSystem::PointerMove(long id, Vec2 position) {
    pending_.push_back({PointerEvent::Move, id, position});
}
// A release carries no position, so it takes the last one known. Queued events are newer than the
// stored pointer, and the last match wins: down at (10, 10), then a move to (30, 10), releases at
// (30, 10).
void InputSystem::PointerUp(long id) {
    Vec2 at;
    if (Pointer* p = Find(id)) at = p->position;
    for (auto& e : pending_)
        if (e.id == id) at = e.position;
    pending_.push_back({PointerEvent::Up, id, at});
}

void InputSystem::Apply(const PointerEvent& e) {
    Pointer* p = Find(e.id);
    switch (e.kind) {
        case PointerEvent::Down:
            // A pointer exists only from its press until the frame after its release. A second
            // press of the same id reuses the entry.
            if (!p) p = &pointers_.emplace_back();
            p->id = e.id;
            p->position = p->pressPosition = e.position;
            p->down = p->pressed = true;
            p->released = false;
            break;
        case PointerEvent::Move:
            // Moves of an unknown pointer are dropped, such as a mouse moving with no button held.
            if (p) p->position = e.position;
            break;
        case PointerEvent::Up:
            if (p) {
                p->position = e.position;
                // pressed is left as it is, so a tap that starts and ends within one frame shows
                // both pressed and released.
                p->down = false;
                p->released = true;
            }
            break;
    }
}

void InputSystem::SetTextInput(bool on) {
    if (on == textInput_) return;
    // Recorded even without the SDL pump, because PollInput reads it to keep typed letters from
    // moving the player.
    textInput_ = on;
    if (!pump_) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void InputSystem::OpenGamepad(int index) {
    // One gamepad at a time: others are ignored while one is open.
    if (gamepad_ || !SDL_IsGameController(index)) return;
    gamepad_ = SDL_GameControllerOpen(index);
    if (gamepad_) Log::Info("gamepad: ", SDL_GameControllerName(gamepad_));
}

void InputSystem::PollInput() {
    // Forget what ended last frame, then take this frame's events.
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.released; }),
                    pointers_.end());
    // A press is news for one frame; down stays set while the pointer is held.
    for (auto& p : pointers_) p.pressed = false;
    if (pump_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e);
        if (gamepad_) {
            auto axis = [&](SDL_GameControllerAxis a) {
                // SDL's axis runs from -32768 to 32767, so the lowest value would divide to
                // slightly under -1 without the clamp.
                return std::clamp(SDL_GameControllerGetAxis(gamepad_, a) / 32767.0f, -1.0f, 1.0f);
            };
            // SDL's stick y grows downward, hence the minus.
            gamepadStick_ = {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)};
        }
    }
    // Applied after the pump, so scripted and SDL events take effect in the order they were
    // queued.
    for (const PointerEvent& e : pending_) Apply(e);
    pending_.clear();
    scroll_ = scrollQueued_;
    scrollQueued_ = 0;
    typed_ = std::move(typedQueued_);
    typedQueued_.clear();
    // Must run before the pause line below: a press of Start sets pauseQueued_, which is read and
    // cleared there.
    UpdatePad();
    pausePressed_ = pauseQueued_ || (Engine::Exists() && Keys().KeyDown(Key::Escape));
    pauseQueued_ = false;
    pauseTaken_ = false;

    // Keys give full deflection; the stick keeps its own (dead zone removed).
    Vec2 axis;
    if (Engine::Exists()) {
        const Keyboard& k = Keys();
        // Developer keys take the letters, and so does a text field being typed into.
        bool letters = !DevKeysOn() && !textInput_;
        // Opposite keys cancel out to 0, which lets the stick take over below.
        if (k.KeyHeld(Key::Left) || (letters && k.KeyHeld(Key::A))) axis.x -= 1;
        if (k.KeyHeld(Key::Right) || (letters && k.KeyHeld(Key::D))) axis.x += 1;
        if (k.KeyHeld(Key::Down) || (letters && k.KeyHeld(Key::S))) axis.y -= 1;
        if (k.KeyHeld(Key::Up) || (letters && k.KeyHeld(Key::W))) axis.y += 1;
    }
    // Left and up together give (-1, 1), whose squared length is 2; shortening it to length 1
    // keeps diagonals from being faster.
    if (axis.LengthSquared() > 1) axis = axis.Normalized();
    // The stick counts only when the keys give no direction. Its value is not rescaled past the
    // dead zone: a push of 0.25 moves at 0.25, while 0.2 gives nothing.
    if (axis.LengthSquared() == 0 && gamepadStick_.Length() > kStickDeadZone) {
        axis = gamepadStick_;
        if (axis.Length() > 1) axis = axis.Normalized();
    }
    moveAxis_ = axis;

    // Read after UpdatePad, so pad presses of this frame are already in pad_.
    nav_ = Engine::Exists() ? navReader_.Read(Keys(), pad_, gamepadStick_, Time().unscaledDeltaTime) : NavInput{};
    navTaken_ = false;
}

void InputSystem::UpdatePad() {
    // Scripted presses last one frame, as the keyboard's do, and count as a press each time.
    for (PadButton b : padReleaseNext_) padHeldNow_[size_t(b)] = false;
    // Last frame's scripted buttons were let go just above; the list now collects this frame's for
    // the next call.
    padReleaseNext_.clear();
    std::array<bool, size_t(PadButton::Count)> scripted{};
    for (PadButton b : padQueued_) {
        padHeldNow_[size_t(b)] = true;
        scripted[size_t(b)] = true;
        padReleaseNext_.push_back(b);
    }
    padQueued_.clear();
    for (size_t i = 0; i < pad_.held.size(); ++i) {
        // Compares with the old held value, so it must come before the next line overwrites it. A
        // button scripted in two frames running never shows as up between them; the scripted flag
        // makes the second one count as a press too.
        pad_.down[i] = scripted[i] || (padHeldNow_[i] && !pad_.held[i]);
        pad_.held[i] = padHeldNow_[i];
    }
    if (pad_.Down(PadButton::Start)) pauseQueued_ = true;
}

void InputSystem::HandleEvent(const SDL_Event& e) {
    Renderer* renderer = Renderer::Get();
    const Vec2 size = Screen::Size();
    switch (e.type) {
        case SDL_QUIT:
        case SDL_WINDOWEVENT:
            // With a renderer, quit and window events are its to handle; without one, only quit
            // has an effect.
            if (renderer)
                renderer->HandleWindowEvent(e);
            else if (e.type == SDL_QUIT && Engine::Exists())
                Engine::Get().RequestQuit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            // Comes before the repeat check, so the renderer also receives repeated key presses,
            // while the keyboard state ignores them.
            if (down && renderer) renderer->HandleWindowEvent(e);
            if (e.key.repeat) break;
            Key key = KeyFromScancode(e.key.keysym.scancode);
            if (key != Key::Unknown && Engine::Exists()) Keys().SetKey(key, down);
            break;
        }
        case SDL_TEXTINPUT:
            // Several text events can arrive in one frame; they join in order until PollInput
            // hands them over.
            typedQueued_ += e.text.text;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events. The finger cases handle those, so taking
            // them here would give one touch two pointers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            PointerDown(kMousePointer, MousePixels(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Queued before the release, because PointerUp takes its position from the last
            // pending event.
            PointerMove(kMousePointer, MousePixels(e.button.windowID, e.button.x, e.button.y));
            PointerUp(kMousePointer);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            PointerMove(kMousePointer, MousePixels(e.motion.windowID, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // Adds up all wheel steps of a frame; PollInput hands over the sum and starts again at
            // 0.
            scrollQueued_ += float(e.wheel.y);
            break;
        case SDL_FINGERDOWN:
            // Finger positions run from 0 to 1 with y from the top: (0.25, 0.25) on an 800x600
            // screen becomes (200, 450).
            PointerDown(long(e.tfinger.fingerId), {e.tfinger.x * size.x, (1 - e.tfinger.y) * size.y});
            break;
        case SDL_FINGERMOTION:
            PointerMove(long(e.tfinger.fingerId), {e.tfinger.x * size.x, (1 - e.tfinger.y) * size.y});
            break;
        case SDL_FINGERUP:
            PointerMove(long(e.tfinger.fingerId), {e.tfinger.x * size.x, (1 - e.tfinger.y) * size.y});
            PointerUp(long(e.tfinger.fingerId));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index, as OpenGamepad expects.
            OpenGamepad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // For a removed device, which is an instance id instead, so it is compared with the
            // open pad's id; losing another device changes nothing.
            if (gamepad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad_)) == e.cdevice.which) {
                SDL_GameControllerClose(gamepad_);
                gamepad_ = nullptr;
                gamepadStick_ = {};
                // Together with the stick reset, this keeps a button or direction held at the
                // moment of unplugging from staying held.
                padHeldNow_.fill(false);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton b;
            // Only the raw state changes here; UpdatePad turns it into down and held for the
            // frame.
            if (PadButtonOf(e.cbutton.button, &b)) padHeldNow_[size_t(b)] = e.type == SDL_CONTROLLERBUTTONDOWN;
            break;
        }
        default:
            break;
    }
}

// Everything except the two mobile names counts as a desktop, including a platform SDL cannot
// name.
bool DesktopPlatform() {
    const std::string platform = SDL_GetPlatform();
    return platform != "Android" && platform != "iOS";
}

Key KeyFromScancode(int sc) {
    // Relies on Key listing its letters, digits and function keys in SDL's order: the scancode
    // three after A gives the key three after Key::A. Scancodes name physical places, so the
    // movement keys keep their position on other keyboard layouts.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return Key(int(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return Key(int(Key::Num1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return Key(int(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        // SDL places 0 after 9, outside the range from 1 to 9 handled above.
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        default:
            // HandleEvent skips Unknown, so unmapped keys never reach the keyboard state.
            return Key::Unknown;
    }
}

}  // namespace hf

#pragma once
// The damage numbers of a scene after their pop-ups handed them over: each rises, fades and
// goes. A horde under fire shows a hundred numbers or more, and kept here as plain data they
// cost no scene object, transform or tick of their own (a pop-up's object lives one frame).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

namespace hf {

class Scene;

// Where a number's text is drawn: a box of `size` canvas units at `scale` world units each,
// centred on its place, exactly as a world canvas of that size would draw it.
struct NumberBox {
    Vec2 size{160, 60};
    float scale = 1.0f / 100;
    int sortingOrder = 60;
};

class DamageNumbers : public Drawable {
public:
    // What a pop-up hands over.
    struct Number {
        Affine place;     // the label's world matrix, risen so far
        TextDraw text;  // style settled to the box's scale; the fade scales its alpha
        float age = 0;
        float lifetime = 0.7f;
        float riseSpeed = 1.5f;  // world units per second
        NumberBox box;
        uint64_t roseIn = 0;  // the frame it last rose in (the pop-up rises in its own)
    };

    // The scene's numbers, made at the first call.
    static DamageNumbers& In(Scene& scene);

    void Add(const Number& number);
    size_t Count() const { return motion_.size() - gone_; }  // the numbers still showing

    void Tick(float dt) override;
    void Emit(DrawList& list) override;

private:
    // Every frame lifts each number and counts its age, but only drawing reads what it shows:
    // the two are kept apart, side by side, in the order the numbers were handed over.
    struct Motion {
        Vec2 at;  // the label's origin, risen so far
        float age, lifetime, riseSpeed;
        uint64_t roseIn;
        bool Gone() const { return age >= lifetime; }
    };
    // How a number is drawn, shared by all the numbers of one pop-up template and kind of hit.
    struct Style {
        TextStyle text;  // settled to the box's scale
        Rect box;        // in canvas units, centred on the label
        int sortingOrder;
        bool operator==(const Style&) const = default;
    };
    struct Look {
        Vec2 corners[4];  // the box's corners around `at`, turned and scaled as the label was
        std::string text;
        uint32_t style;  // into styles_
    };
    uint32_t StyleOf(const Style& style);
    void DropGone();

    std::vector<Motion> motion_;
    std::vector<Look> looks_;
    std::vector<Style> styles_;  // a few: rebuilt from the numbers still showing if it grows
    size_t gone_ = 0;  // numbers at their end, still in the lists until enough have gone
};

}  // namespace hf

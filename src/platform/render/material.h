#pragma once
// A sprite's material: which shader draws it and the shader's named colour and float
// parameters. The flash shader draws the sprite, then its white silhouette in "_FlashColor"
// with "_FlashAmount" (0..1) as the share of the flash colour.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/color.h"

namespace hf {

enum class Shader : uint8_t {
    Sprite,    // the normal sprite shader
    Flash,     // sprite plus flash colour over its silhouette
    Additive,  // the sprite added onto what is behind it (glows, sparks)
};

class Material {
public:
    Shader shader = Shader::Sprite;

    void SetColor(std::string_view name, Color c);
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;

private:
    // Named values of one kind. A material carries one or two (the flash's colour and amount),
    // so the first of each kind lives in the material itself: every flashing sprite reads and
    // writes them each frame, and a separate block of memory would be fetched for each.
    template <class T>
    struct Properties {
        std::string firstName;
        T first{};
        bool hasFirst = false;
        std::vector<std::pair<std::string, T>> more;

        const T* Find(std::string_view name) const;
        T* Find(std::string_view name) { return const_cast<T*>(std::as_const(*this).Find(name)); }
        void Set(std::string_view name, T value);
    };
    Properties<Color> colors_;
    Properties<float> floats_;
};

}  // namespace hf

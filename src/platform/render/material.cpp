/*
 * Stores and looks up a material's named colours and floats, the first of each kind inside the
 * object and later ones in a list searched in order.
 */
#include "platform/render/material.h"

namespace hf {

template <class T>
const T* Material::Properties<T>::Find(std::string_view name) const {
    if (hasFirst && firstName == name) return &first;
    for (auto& [k, value] : more)
        if (k == name) return &value;
    return nullptr;
}

template <class T>
void Material::Properties<T>::Set(std::string_view name, T value) {
    // Overwriting in place keeps each name stored once, so the first match in Find is the only
    // one.
    if (T* slot = Find(name)) {
        *slot = value;
    } else if (!hasFirst) {
        firstName = name;
        first = value;
        hasFirst = true;
    } else {
        more.emplace_back(std::string(name), value);
    }
}

void Material::SetColor(std::string_view name, Color c) {
    colors_.Set(name, c);
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const Color* c = colors_.Find(name);
    return c ? *c : fallback;
}

void Material::SetFloat(std::string_view name, float v) {
    floats_.Set(name, v);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const float* f = floats_.Find(name);
    return f ? *f : fallback;
}

// Tells a stored 0 apart from an absent value, which GetFloat's fallback would hide.
bool Material::HasFloat(std::string_view name) const {
    return floats_.Find(name) != nullptr;
}

}  // namespace hf

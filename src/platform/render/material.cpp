#include "platform/render/material.h"

namespace hf {

template <class T>
static T* Lookup(std::vector<std::pair<std::string, T>>& v, std::string_view name) {
    for (auto& [k, value] : v)
        if (k == name) return &value;
    return nullptr;
}
template <class T>
static const T* Lookup(const std::vector<std::pair<std::string, T>>& v, std::string_view name) {
    for (auto& [k, value] : v)
        if (k == name) return &value;
    return nullptr;
}

void Material::SetColor(std::string_view name, Color c) {
    if (Color* slot = Lookup(colors_, name))
        *slot = c;
    else
        colors_.emplace_back(std::string(name), c);
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const Color* c = Lookup(colors_, name);
    return c ? *c : fallback;
}

void Material::SetFloat(std::string_view name, float v) {
    if (float* slot = Lookup(floats_, name))
        *slot = v;
    else
        floats_.emplace_back(std::string(name), v);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const float* f = Lookup(floats_, name);
    return f ? *f : fallback;
}

bool Material::HasFloat(std::string_view name) const {
    return Lookup(floats_, name) != nullptr;
}

}  // namespace hf

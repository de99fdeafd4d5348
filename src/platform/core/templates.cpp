/*
 * Keeps the template builders by name and looks them up for the scene.
 */
#include "platform/core/templates.h"

#include <algorithm>

namespace hf {

void TemplateRegistry::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

// The pointer survives later registrations of other names, since map entries do not move.
const TemplateRegistry::Builder* TemplateRegistry::Find(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [name, _] : builders_) out.push_back(name);
    // Hash order is arbitrary.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace hf

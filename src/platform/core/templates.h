#pragma once
// Object templates: named builder functions registered once. Spawn tables, drops and the network
// refer to templates by name; Scene::Instantiate builds one.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hf {

class GameObject;

class TemplateRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    // A second registration under the same name replaces the first.
    void Register(std::string name, Builder builder);
    const Builder* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;  // sorted

private:
    // Hashed: a hit's pop-up, a kill's gem and every shot look their template up by name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Builder, NameHash, std::equal_to<>> builders_;
};

}  // namespace hf

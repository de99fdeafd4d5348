#pragma once
// Object templates: named builder functions registered once. Spawn tables, drops and the network
// refer to templates by name; Scene::Instantiate builds one.
#include <functional>
#include <map>
#include <string>
#include <string_view>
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
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace hf

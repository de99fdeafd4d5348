#pragma once
// Listeners of something that happens (a button press, an advert's reward), called in the order
// they were added.
#include <functional>
#include <utility>
#include <vector>

namespace hf {

template <class... Args>
class Event {
public:
    void AddListener(std::function<void(Args...)> f) { listeners_.push_back(std::move(f)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) const {
        auto copy = listeners_;  // a listener may add others
        for (auto& f : copy) f(args...);
    }
    size_t Count() const { return listeners_.size(); }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace hf

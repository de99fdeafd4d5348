#pragma once
// Animation events and state scripts are named in the controller data; code registers what the
// names mean once, next to the component they call:
//
//   // object_destroyer.cpp
//   static const bool registered = AnimationEvents::Register("DestroyObject", &ObjectDestroyer::DestroyObject);
//
// An event goes to every component of the animator's object that has a method registered under
// its name. A state script is a class made fresh for each animator that uses it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace hf {

class Animator;
class Component;

class StateScript {
public:
    virtual ~StateScript() = default;
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, float /*dt*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

namespace AnimationEvents {

// Calls `component` if it is of the handler's type; false when it is not.
using Handler = std::function<bool(Component& component, int arg)>;

void RegisterHandler(std::string_view name, Handler handler);

template <class T>
bool Register(std::string_view name, void (T::*method)()) {
    RegisterHandler(name, [method](Component& c, int) {
        T* t = dynamic_cast<T*>(&c);
        if (t) (t->*method)();
        return t != nullptr;
    });
    return true;
}
template <class T>
bool Register(std::string_view name, void (T::*method)(int)) {
    RegisterHandler(name, [method](Component& c, int arg) {
        T* t = dynamic_cast<T*>(&c);
        if (t) (t->*method)(arg);
        return t != nullptr;
    });
    return true;
}

// Sends the event to the object's components; false when none took it.
bool Dispatch(std::string_view name, int arg, Component& any);

}  // namespace AnimationEvents

namespace StateScripts {

using Factory = std::function<std::unique_ptr<StateScript>()>;
void RegisterFactory(std::string_view name, Factory factory);
template <class T>
bool Register(std::string_view name) {
    RegisterFactory(name, [] { return std::make_unique<T>(); });
    return true;
}
// A new script, or nullptr for an unknown name.
std::unique_ptr<StateScript> Make(std::string_view name);

}  // namespace StateScripts

}  // namespace hf

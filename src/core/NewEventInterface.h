#pragma once
// Delegate binder: binds a handler to an event word of a UI object.
// One handler per word; binding a word again replaces the earlier handler.
// A binding made with an owner (the component binding it, which the handler
// usually captures) dies with that owner: the target may live on, outside the
// owner's subtree, and a tap on it then does nothing.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/EventBinder.h"

class NewEventInterface : public EventBinder {
public:
    using callBC = std::function<void(engine::Object* go)>;
    using callBC1 = std::function<void(engine::Object* go, const std::vector<std::any>& args)>;

    // The binder on go's object, added when it has none.
    static NewEventInterface* Get(engine::Object* go);

    // Full form: the handler is bc1(go, args) when args is not empty, else bc(go).
    static void AddOnEvent(const engine::Component* owner, engine::Object* go, callBC bc, callBC1 bc1,
                           const std::string& nType, std::vector<std::any> args);
    static void AddOnEvent(const engine::Component* owner, engine::Object* go, callBC bc);  // "onClick"
    static void AddOnEvent(const engine::Component* owner, engine::Object* go, callBC bc, const std::string& nType);
    static void AddOnEvent(const engine::Component* owner, engine::Object* go, callBC1 bc, const std::string& nType,
                           std::vector<std::any> args);
    // Without an owner: for handlers that capture nothing that may die first.
    static void AddOnEvent(engine::Object* go, callBC bc, callBC1 bc1, const std::string& nType,
                           std::vector<std::any> args);
    static void AddOnEvent(engine::Object* go, callBC bc);  // "onClick"
    static void AddOnEvent(engine::Object* go, callBC bc, const std::string& nType);
    static void AddOnEvent(engine::Object* go, callBC1 bc, std::vector<std::any> args);  // "onClick"
    static void AddOnEvent(engine::Object* go, callBC1 bc, const std::string& nType, std::vector<std::any> args);
};

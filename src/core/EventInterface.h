#pragma once
// Older binder: an event word of a UI object sends a named message (with the
// object as argument) to another object. One binding per word; rebinding replaces.
#include <string>

#include "core/EventBinder.h"

class EventInterface : public EventBinder {
public:
    static EventInterface* Get(engine::Object* go);
    // For word nType of go: sends funcname to parent with go as its argument.
    static void AddOnEvent(engine::Object* go, engine::Object* parent, const std::string& funcname,
                           const std::string& nType);
};

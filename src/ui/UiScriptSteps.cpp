// Script step of the UI for headless play:
//   expect-text PATH TEXT...   the text shown on the object (its own label, else the
//                              first active label below it) contains TEXT
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Graphic.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    engine::ScriptRunner::AddStep("expect-text", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() < 3) {
            error = "expect-text needs a path and a text";
            return false;
        }
        std::string want = a[2];
        for (size_t i = 3; i < a.size(); ++i) want += " " + a[i];
        engine::Object* o = engine::Object::Find(a[1]);
        if (!o) {
            error = "expect-text: no object " + a[1];
            return false;
        }
        ui::Text* t = o->GetComponent<ui::Text>();
        if (!t) t = o->GetComponentInChildren<ui::Text>();
        if (!t) {
            error = "expect-text: no text on " + a[1];
            return false;
        }
        if (t->text().find(want) == std::string::npos) {
            error = "expect-text: " + a[1] + " shows \"" + t->text() + "\", not \"" + want + "\"";
            return false;
        }
        return true;
    });
    return true;
}();
}  // namespace

/*
 * Loads listeners described in template data and delivers their messages. ReadPersistentCalls
 * turns each valid entry into a PersistentCall holding a root and a path, and the target is looked
 * up only when Invoke runs.
 */
#include "platform/ui/UIEvent.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

namespace ui {

engine::Object* PersistentCall::Resolve() {
    if (target) return target.lock();
    engine::Object* r = root.lock();
    if (!r) return nullptr;
    engine::Object* t = (path.empty() || path == ".") ? r : r->FindChild(path);
    // Only a found object is stored, so a failed lookup leaves the call free to try again.
    if (t) target = engine::Ref<engine::Object>(t);
    return t;
}

void PersistentCall::Invoke(const std::any& dynamic) {
    engine::Object* t = Resolve();
    if (!t) {
        engine::Log::Warning("listener target not found: " + path + " (" + message + ")");
        return;
    }
    // A fixed argument from the template wins over the value supplied by the event.
    t->SendMessage(message, hasArg ? arg : dynamic);
}

std::vector<PersistentCall> ReadPersistentCalls(engine::Fields& f, const char* key) {
    std::vector<PersistentCall> out;
    const engine::Json* raw = f.Raw(key);
    if (!raw) return out;
    if (!raw->is_array()) {
        f.Error(key, "expected a list of {target, message, arg}");
        return out;
    }
    // Paths start at the template root if there is one, otherwise at the top of the owner's tree.
    // With neither, root is null and Invoke only logs a warning.
    engine::Object* root = f.templateRoot() ? f.templateRoot() : (f.owner() ? f.owner()->Root() : nullptr);
    for (const auto& e : *raw) {
        if (!e.is_object() || !e.contains("message") || !e["message"].is_string() ||
            (e.contains("target") && !e["target"].is_string())) {
            f.Error(key, "malformed listener " + e.dump());
            continue;
        }
        PersistentCall c;
        c.root = engine::Ref<engine::Object>(root);
        c.path = e.value("target", std::string());
        c.message = e["message"].get<std::string>();
        if (e.contains("arg")) {
            const auto& a = e["arg"];
            c.hasArg = true;
            // Integers are tested before numbers in general, since is_number accepts both: 3 is
            // stored as int, 3.5 as float. A null argument counts as none, so the event's value is
            // sent.
            if (a.is_boolean()) c.arg = a.get<bool>();
            else if (a.is_number_integer()) c.arg = a.get<int>();
            else if (a.is_number()) c.arg = a.get<float>();
            else if (a.is_string()) c.arg = a.get<std::string>();
            else if (a.is_null()) c.hasArg = false;
            else {
                f.Error(key, "listener argument must be a bool, number or text: " + e.dump());
                // Drops the whole listener, not just its argument.
                continue;
            }
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace ui

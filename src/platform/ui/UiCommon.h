#pragma once
// Helpers shared by the UI toolkit's sources (not part of its interface).
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/Fields.h"

namespace ui::detail {

// Reads an enum field given by name (one of names, in enum order) or by index.
template <class E>
void ReadEnum(engine::Fields& f, const char* key, std::initializer_list<const char*> names, E& out) {
    const engine::Json* raw = f.Raw(key);
    if (!raw) return;
    if (raw->is_number_integer()) {
        int i = raw->get<int>();
        if (i >= 0 && i < static_cast<int>(names.size())) {
            out = static_cast<E>(i);
            return;
        }
    } else if (raw->is_string()) {
        int i = 0;
        for (const char* n : names) {
            if (raw->get<std::string>() == n) {
                out = static_cast<E>(i);
                return;
            }
            ++i;
        }
    }
    f.Error(key, "unknown value " + raw->dump());
}

// Active scene roots, then the roots kept across scenes.
std::vector<engine::Object*> AllRoots();
// Pre-order walk over every object of both scenes; visit returns false to skip the subtree.
void WalkScenes(const std::function<bool(engine::Object*)>& visit);

}  // namespace ui::detail

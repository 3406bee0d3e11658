/*
 * Gathers the dynamic types of woken components in a process-wide set and turns them into a sorted
 * name list, which Write puts in a file. Nothing here empties the set, so it spans every engine
 * run in the process.
 */
#include "platform/engine/Census.h"

#include <algorithm>
#include <fstream>
#include <typeindex>
#include <unordered_set>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

namespace engine::Census {
namespace {
std::unordered_set<std::type_index>& Awoken() {
    static std::unordered_set<std::type_index> set;
    return set;
}
}  // namespace

void NoteAwake(const std::type_info& type) {
    // A template copy wakes runs of the same type; hashing the type name each time shows.
    static const std::type_info* last = nullptr;
    // Only a shortcut for runs of one type; the set itself removes duplicates.
    if (&type == last) return;
    last = &type;
    Awoken().insert(std::type_index(type));
}

std::vector<std::string> AwokenTypes() {
    std::vector<std::string> names;
    for (const auto& t : Awoken()) {
        std::string n = ComponentRegistry::NameOf(t);
        if (!n.empty()) names.push_back(std::move(n));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool Write(const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    for (const auto& n : AwokenTypes()) out << n << '\n';
    // Closing flushes the buffer, so a late write error shows in the check below.
    out.close();
    if (!out) {
        Log::Error("census: cannot write " + path);
        return false;
    }
    return true;
}
}  // namespace engine::Census

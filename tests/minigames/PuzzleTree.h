#pragma once
// Building puzzle panels for tests: nodes with children and components as
// template JSON, and the usual "1" to "n" rows of pieces.
#include <string>
#include <vector>

#include "platform/engine/Fields.h"

namespace puzzletest {

using engine::Json;

inline Json Node(const std::string& name, Json children = Json::array(), bool active = true,
                 Json components = Json::array()) {
    return Json{{"name", name}, {"active", active}, {"children", std::move(children)},
                {"components", std::move(components)}};
}

// Children named "1" to "n", each shown or not.
inline Json Numbered(int n, bool active = true, Json children = Json::array()) {
    Json out = Json::array();
    for (int i = 1; i <= n; ++i) out.push_back(Node(std::to_string(i), children, active));
    return out;
}

inline Json Root(const std::string& name, Json component, Json children) {
    return Node(name, std::move(children), true, Json::array({std::move(component)}));
}

}  // namespace puzzletest

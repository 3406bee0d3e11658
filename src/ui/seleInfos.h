#pragma once
// Holder of the choice table "Data/seleInfo": choice id -> rows in table order,
// each row one language with its four option texts ("选A" to "选D").
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class seleInfos : public engine::Component {
public:
    using RowMap = std::map<std::string, std::vector<std::string>>;  // language -> options
    static std::map<std::string, std::vector<RowMap>> langhuageDire;

    void Start() override;
    // Reads the table while the map is still empty.
    void newRead();

    // The four option texts in the current language; nullopt (and a log line) on a miss.
    static std::optional<std::vector<std::string>> getTalkList(int time);
};

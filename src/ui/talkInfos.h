#pragma once
// Holder of the talk table "Data/talkInfo": talk id -> rows in table order, each
// row one language with its lines.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class talkInfos : public engine::Component {
public:
    using RowMap = std::map<std::string, std::vector<std::string>>;  // language -> lines
    static std::map<std::string, std::vector<RowMap>> langhuageDire;

    void Start() override;
    // Reads the table while the map is still empty.
    void newRead();

    // Lines of the talk in the current language; nullopt (and a log line) on a miss.
    static std::optional<std::vector<std::string>> getTalkList(int time);
};

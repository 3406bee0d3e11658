#pragma once
// Holder of the item text table "Data/itemPro": item name -> six texts in column
// order: name CN, name EN, name JP, description CN, description EN, description JP.
#include <array>
#include <map>
#include <string>

#include "platform/engine/Component.h"

class readItemData : public engine::Component {
public:
    static std::map<std::string, std::array<std::string, 6>> langhuageDire;
    // The latest holder.
    static engine::Ref<readItemData> instance;

    void Awake() override;
    void Start() override;
    // Reads the table while the map is still empty.
    void newRead();

    // The item's display name in the current language; "" for an unknown item.
    static std::string getInfo(const std::string& itemID);
    // The item's description in the current language; "" for an unknown item.
    static std::string getMiaoshuInfo(const std::string& itemID);
};

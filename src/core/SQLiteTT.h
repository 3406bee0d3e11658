#pragma once
// The state records behind SQLManager: every saved state of the scene objects
// ("OPINFO") and the items held per chapter ("infos_inventory"), two saved cells
// of the system table. It lives on the object "SQL" for the whole run.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace SQLiter {

class SQLiteTT : public engine::Component {
public:
    class OpInfo {
    public:
        std::string value;
        int level = 0;
        int scene = 0;
        bool operator==(const OpInfo&) const = default;

        template <class J>
        friend void to_json(J& j, const OpInfo& o) {
            j = J::object();
            j["value"] = o.value;
            j["level"] = o.level;
            j["scene"] = o.scene;
        }
        template <class J>
        friend void from_json(const J& j, OpInfo& o) {
            j.at("value").get_to(o.value);
            j.at("level").get_to(o.level);
            j.at("scene").get_to(o.scene);
        }
    };

    class ItemInfo {
    public:
        std::string name;
        int level = 0;
        int count = 0;
        bool operator==(const ItemInfo&) const = default;

        template <class J>
        friend void to_json(J& j, const ItemInfo& o) {
            j = J::object();
            j["name"] = o.name;
            j["level"] = o.level;
            j["count"] = o.count;
        }
        template <class J>
        friend void from_json(const J& j, ItemInfo& o) {
            j.at("name").get_to(o.name);
            j.at("level").get_to(o.level);
            j.at("count").get_to(o.count);
        }
    };

    using OpInfoMap = std::map<std::string, OpInfo>;
    using ItemInfoList = std::vector<ItemInfo>;

    static constexpr const char* SQL_TABLE_NAME = "OPINFO";
    static constexpr const char* SQL_TABLE_NAME_INVENTORY = "infos_inventory";

    static engine::Ref<SQLiteTT> Instance;

    std::unique_ptr<SaveObject<OpInfoMap>> allOpInfo;
    std::unique_ptr<SaveObject<ItemInfoList>> allItemInfo;

    // Both throw "未加载系统数据" when the cells could not be made (store not initialised).
    OpInfoMap& AllOpInfo();
    ItemInfoList& AllItemInfo();

    void Awake() override;
    void Start() override;

    // The stored text under name, "-1" when there is none.
    std::string GetValue(const std::string& name);
    // A new key keeps this chapter and scene for good; later writes change only the value.
    void AddData(const std::string& name, int level, int scene, const std::string& value);
    void Add_inventoryItem(const std::string& name, int level, int times);
    // These look at the entries of the current chapter (GameManager::cur_level).
    int GetItemCount(const std::string& nameKey);
    // True when the item is used up or was not held.
    bool UseItem(const std::string& nameKey);
    std::vector<std::string> GetAllInventory();
    // column "level" or "scene": removes the records whose number, in decimal, is nameKey.
    void DeleteInfo(const std::string& nameKey, const std::string& column);
    void DeleteAllTableInfo(int level);
    void DeleteAll();
};

}  // namespace SQLiter

// Creates the state store on first use.
class ad_SQL : public engine::Component {
public:
    static engine::Ref<SQLiter::SQLiteTT> instance;
    static SQLiter::SQLiteTT* GetInstance();
    void Start() override {}
};

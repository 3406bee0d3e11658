/*
 * Keeps named state records and a list of held items in memory and stores them through two
 * SaveObject cells. GetInstance makes the object and its component when there is none yet, and
 * Awake builds the cells, which needs a loaded SaveHandler. Reads go straight to a cell's value;
 * changes edit or replace that value and then call Save(true), without which they would stay in
 * the cell. Item lookups also compare the level with GameManager::cur_level, while records are
 * keyed by name alone.
 */
#include "core/SQLiteTT.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

ENGINE_COMPONENT(SQLiter::SQLiteTT, "SQLiteTT");
ENGINE_COMPONENT(ad_SQL, "ad_SQL");

namespace SQLiter {

engine::Ref<SQLiteTT> SQLiteTT::Instance;

void SQLiteTT::Awake() {
    Instance = engine::Ref<SQLiteTT>(this);
    allItemInfo = std::make_unique<SaveObject<ItemInfoList>>(SQL_TABLE_NAME_INVENTORY, ItemInfoList{}, true, 0);
    // Made last, so a set allOpInfo tells GetInstance that both cells exist; a store that is not
    // loaded makes the cell constructors throw.
    allOpInfo = std::make_unique<SaveObject<OpInfoMap>>(SQL_TABLE_NAME, OpInfoMap{}, true, 0);
}

SQLiteTT::OpInfoMap& SQLiteTT::AllOpInfo() {
    if (!allOpInfo) throw std::runtime_error("未加载系统数据");
    return allOpInfo->Value();
}

SQLiteTT::ItemInfoList& SQLiteTT::AllItemInfo() {
    if (!allItemInfo) throw std::runtime_error("未加载系统数据");
    return allItemInfo->Value();
}

void SQLiteTT::Start() { engine::Object::KeepAcrossScenes(object()); }

std::string SQLiteTT::GetValue(const std::string& name) {
    auto& map = AllOpInfo();
    auto it = map.find(name);
    return it == map.end() ? "-1" : it->second.value;
}

void SQLiteTT::AddData(const std::string& name, int level, int scene, const std::string& value) {
    auto& map = AllOpInfo();
    if (auto it = map.find(name); it != map.end()) it->second.value = value;
    else map.emplace(name, OpInfo{value, level, scene});
    allOpInfo->Save(true);
}

// Each call appends its own entry, even when the name and level are already listed; GetItemCount
// and UseItem work on the first match.
void SQLiteTT::Add_inventoryItem(const std::string& name, int level, int times) {
    AllItemInfo().push_back(ItemInfo{name, level, times});
    allItemInfo->Save(true);
}

int SQLiteTT::GetItemCount(const std::string& nameKey) {
    for (auto& e : AllItemInfo())
        if (e.name == nameKey && e.level == GameManager::cur_level) return e.count;
    return 0;
}

bool SQLiteTT::UseItem(const std::string& nameKey) {
    auto& list = AllItemInfo();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const ItemInfo& e) { return e.name == nameKey && e.level == GameManager::cur_level; });
    if (it == list.end()) return true;
    // With a count of 2, before is 2, so 1 is stored and the result is false; with a count of 1
    // the entry is removed and the result is true.
    const int before = it->count--;
    bool usedUp = before <= 1;
    if (usedUp) list.erase(it);
    allItemInfo->Save(true);
    return usedUp;
}

std::vector<std::string> SQLiteTT::GetAllInventory() {
    std::vector<std::string> names;
    for (auto& e : AllItemInfo())
        if (e.level == GameManager::cur_level) names.push_back(e.name);
    return names;
}

void SQLiteTT::DeleteInfo(const std::string& nameKey, const std::string& column) {
    if (column != "level" && column != "scene") return;
    const bool byLevel = column == "level";
    OpInfoMap kept;
    // The number is compared as text, so "3" matches 3 but "03" does not.
    for (auto& [key, info] : AllOpInfo())
        if (std::to_string(byLevel ? info.level : info.scene) != nameKey) kept.emplace(key, info);
    // Replacing the value also tells the cell's subscribers, which the in-place edits elsewhere do
    // not.
    allOpInfo->Value(std::move(kept));
    allOpInfo->Save(true);
}

void SQLiteTT::DeleteAllTableInfo(int level) {
    ItemInfoList items;
    for (auto& e : AllItemInfo())
        if (e.level != level) items.push_back(e);
    OpInfoMap kept;
    for (auto& [key, info] : AllOpInfo())
        if (info.level != level) kept.emplace(key, info);
    allItemInfo->Value(std::move(items));
    allOpInfo->Value(std::move(kept));
    allItemInfo->Save(true);
    allOpInfo->Save(true);
}

void SQLiteTT::DeleteAll() {
    AllItemInfo().clear();
    AllOpInfo().clear();
    allItemInfo->Save(true);
    allOpInfo->Save(true);
}

}  // namespace SQLiter

engine::Ref<SQLiter::SQLiteTT> ad_SQL::instance;

namespace {
const bool resetRegistered = [] {
    engine::Engine::OnReset([] {
        SQLiter::SQLiteTT::Instance.reset();
        ad_SQL::instance.reset();
    });
    return true;
}();
}  // namespace

SQLiter::SQLiteTT* ad_SQL::GetInstance() {
    if (!instance) {
        auto* obj = engine::Object::Create("SQL");
        auto* store = obj->AddComponent<SQLiter::SQLiteTT>();
        if (!store->allOpInfo) {  // Awake failed: the save store is not initialised
            // Removes the half-made object before throwing; instance is still unset, so a later
            // call starts again.
            engine::Object::DestroyImmediate(obj);
            throw std::runtime_error("未加载系统数据");
        }
        instance = engine::Ref<SQLiter::SQLiteTT>(store);
    }
    return instance.get();
}

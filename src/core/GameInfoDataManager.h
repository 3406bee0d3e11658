#pragma once
// The older state store: scene, item and inventory states kept straight in the
// preferences, as int flags under composed keys and ","-joined name lists. Only
// older screens use it; the play flow keeps its state in the save store.
//
// Chapter arguments: kCurLevel stands for the chapter being played, except in
// addCanOpenName and addDontCanOpenName, where 0 does.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameInfoDataManager : public engine::Component {
public:
    static constexpr int kCurLevel = 10000;
    using DataValue = std::variant<int, std::string>;

    static inline engine::Ref<GameInfoDataManager> instance;
    // Keys registered per chapter; nothing reads them.
    std::map<int, std::vector<std::string>> data;

    // Creates the object "GameInfoDataManager" on first use.
    static GameInfoDataManager* GetInstance();
    void Start() override;

    void RegisterDataKey(int level, const std::string& key);

    // ---------------------------------------------------------------- name lists
    std::string GetAllOPName(int level);
    void SetAllOPName(const std::string& names, int level);
    void addOpName(const std::string& name, int level);
    std::string GetAllGuiziName(int scene, int level);
    void SetAllGuiziName(const std::string& names, int scene, int level);
    void addGuiziName(const std::string& name, int scene, int level);
    std::string GetAllCanOpenName(int scene, int level);
    void SetAllCanOpenName(const std::string& names, int scene, int level);
    void addCanOpenName(const std::string& name, int scene, int level);
    std::string GetAllDontCanOpenName(int scene, int level);
    void SetAllDontCanOpenName(const std::string& names, int scene, int level);
    void addDontCanOpenName(const std::string& name, int scene, int level);
    std::string GetAllShowOBJName(int scene, int level);
    void SetAllShowOBJName(const std::string& names, int scene, int level);
    // Always the current chapter.
    void addAllShowOBJName(const std::string& name, int scene);
    std::string GetAllPutItemName(int scene, int level);
    void SetAllPutItemName(const std::string& names, int scene, int level);
    void addPutItemName(const std::string& name, int scene, int level);
    std::string GetAllGetItemName(int level);
    void SetAllGetItemName(const std::string& names, int level);
    void addGetItemName(const std::string& name, int level);

    // ---------------------------------------------------------------- flags
    // A name counts as registered when its list contains it as a substring.
    void ChangeOPState(const std::string& name, bool open, int level);
    bool GetOPState(const std::string& name, bool Def, int level);
    void ChangeGuiZiState(const std::string& name, int scene, bool open, int level);
    bool GetGuiZiState(const std::string& name, int scene, int level);
    void ChangePutItemState(const std::string& item, int scene, bool isPut, int level);
    bool GetPutItemState(const std::string& item, int scene, int level);
    void ChangeGetItemState(const std::string& item, bool isGet, int level);
    bool GetGetItemState(const std::string& item, int level);
    void ChangePutItemState_canGet(int index, const std::string& allItems, int scene, int level);
    std::string GetPutItemState_canGet(int index, int scene, int level);

    // ---------------------------------------------------------------- inventories
    void saveInventory(const std::string& item, int level);
    std::string GetInventory(int level);
    // Remove every entry equal to item; true (and stored) when the list changed.
    bool deleInventory(const std::string& item, int level);
    bool useInventory(const std::string& item, int level);
    void saveDontDestoryInventory(int level, const std::string& item);
    std::string GetDontDestoryInventory(int level);
    bool deleDontDestoryInventory(int level, const std::string& item);
    // The first chapter (1 to Max_level) whose kept list held the item.
    bool useDontDestoryInventory(const std::string& item);
    std::string GetAllDontDestoryInventory();

    // ---------------------------------------------------------------- helpers
    static std::string deleData(const std::string& oldData, const std::string& seleData);
    // type "int" or "string"; any other type reads and writes nothing.
    static std::optional<DataValue> GetDataByKey(const std::string& key, const std::string& type);
    static void SaveDataByKey(const std::string& key, const DataValue& value, const std::string& type);
    // The part after the first "_", else the whole text.
    static std::string GetItemIndex(const std::string& text);

    // Deletes the older store's keys of a chapter (scenes 1 to 5).
    void deleLevelData(int level);
};

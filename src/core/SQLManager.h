#pragma once
// The state facade: scene objects, the inventory bar and the mini-games save and
// read their states here. Each state is one record of SQLiter::SQLiteTT under a
// LevelSceneKey, holding a TaggedValue; every write reaches the file at the end
// of the frame. One facade object per scene, made on first use.
//
// Argument order: get/set operations take the chapter first; the list operations
// (add/deleCanOpenName, add/deleDontCanOpenName) take the name, then the scene,
// then the chapter.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// "L" + chapter + scene + family key + index, joined with nothing between.
struct LevelSceneKey {
    int level = 0;
    int scene = 0;
    std::string familyKey;
    int index = 0;
    std::string ToString() const;
};

// The record text: key + "|" + value. A missing record reads as "-1".
struct TaggedValue {
    static std::string Compose(const std::string& key, const std::string& value);
    // The text between the first "|" and the next one (or the end); "-1" when there is no "|".
    static std::string Read(const std::string& stored);
};

// Names joined with ","; "-1" and "" are both the empty list.
struct NameList {
    static bool IsEmpty(const std::string& list);
    static std::vector<std::string> Split(const std::string& list);
};

class SQLManager : public engine::Component {
public:
    static engine::Ref<SQLManager> instance;
    static SQLManager* GetInstance();

    void SaveDataByKey(const std::string& key, int level, int scene, int index, int value);
    void SaveDataByKey(const std::string& key, int level, int scene, int index, const std::string& value);
    std::string GetDataByKey(const std::string& key, int level, int scene, int index);

    void SaveOverGuiZi(int level, int scene, int index, int value);
    int GetOverGuiZi(int level, int scene, int index);
    void ChangeGuiZiState(int guiziName, int level, int scene, bool open);
    int GetGuiZiState(const std::string& guiziName, int level, int scene);
    void ChangeGetItemState(const std::string& ItemName, int level, bool isGet);
    bool GetGetItemState(const std::string& itemName, int level);
    int GetOverEvent(int level, int scene, int index);
    void ChangePutItemState_canGet(const std::string& keyName, int level, int scene, const std::string& allItems);
    std::string GetPutItemState_canGet(const std::string& keyName, int level, int scene, const std::string& defValue);
    void ChangePutItemState(const std::string& ItemName, int level, int scene, bool isPut);
    bool GetPutItemState(const std::string& ItemName, int level, int scene);
    void ChangeOPState(const std::string& opName, int level, int scene, bool open);
    bool GetOPState(const std::string& opName, int level, int scene, bool Def);
    void SetOtherInfo(const std::string& opName, const std::string& Value, int level, int scene);
    std::string GetOtherInfo(const std::string& opName, const std::string& defValue, int level, int scene);

    std::string GetAllCanOpenName(int level, int scene);
    std::string GetAllDontCanOpenName(int level, int scene);
    std::string GetAllShowOBJName(int level, int scene);
    void SetAllCanOpenName(int level, int scene, const std::string& str);
    void SetAllDontCanOpenName(int level, int scene, const std::string& str);
    void SetAllShowOBJName(int level, int scene, const std::string& str);

    static bool isContainsValue(const std::string& st1, const std::string& key);
    static std::string deleKeyAndRegroup(const std::vector<std::string>& arr, const std::string& key);
    void addCanOpenName(const std::string& DontCanOpen, int sceneIndex, int levelIndex);
    void deleCanOpenName(const std::string& index, int sceneIndex, int levelIndex);
    void addDontCanOpenName(const std::string& DontCanOpen, int sceneIndex, int levelIndex);
    void deleDontCanOpenName(const std::string& index, int sceneIndex, int levelIndex);

    std::vector<std::string> GetInventory();
    void AddItem(const std::string& itemName, int level, int times);
    bool UseItem(const std::string& itemName);
    int GetItemCount(const std::string& itemName);
    void DeleAllData(int level);
    void DeleAll();

private:
    // Decimal int of a stored text; -1 for a missing record or a text that is not a number.
    static int ReadInt(const std::string& text);
    void AddToList(const std::string& family, const std::string& name, int scene, int level);
    void RemoveFromList(const std::string& family, const std::string& name, int scene, int level);
};

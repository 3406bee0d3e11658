#pragma once
// Pick-ups and item tests: take an item from a scene into the bar, mark items
// taken, hand out clue cards, and choose what opens from what the player holds.
#include <any>
#include <string>
#include <vector>

#include "scene/baseGuizi.h"

class GetItem_op : public baseGuizi {
public:
    bool IsButtonClick = false;
    std::vector<std::string> GetItemName;
    std::string keyAdd;
    std::vector<engine::Ref<engine::Object>> items;
    std::vector<engine::Ref<engine::Object>> showItemGets;
    int itemCount = 0;
    std::string itemPathInscene;
    std::vector<bool> AotoGetItems;
    std::vector<int> UseTimes;

    // obj holds the item index (int).
    virtual void Click(engine::Object* tr, const std::vector<std::any>& obj);
    virtual void check(const std::string& itemName);
    void heid();

    void Read(engine::Fields& f) override;
    void Start() override;

protected:
    // Hides, gives and marks item i taken; hides its copy in the scene view.
    void Take(int i);
    bool TakenFlag(int i) const;
    virtual bool AutoTakeAlways() const { return false; }
};

class GetItemopMore : public GetItem_op {
public:
    void Start() override;
};

class GetItem_op_s11_youqi : public GetItem_op {
public:
    bool isInit = false;

    void Click(engine::Object* tr, const std::vector<std::any>& obj) override;
    void Start() override;
    void OnEnable() override;

protected:
    bool AutoTakeAlways() const override { return true; }
};

class ChangeOtherItemState : public engine::Component {
public:
    std::string itemName;
    int GameId = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class addItemByLoad : public engine::Component {
public:
    std::string st1;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class GetZLPItem : public baseGuizi {
public:
    std::string clpName;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class judgeHasCLPItem : public baseGuizi {
public:
    std::string clpName;
    std::vector<engine::Ref<engine::Object>> 没有的时候激活;
    std::vector<engine::Ref<engine::Object>> 有的时候激活;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class checkHaveItem : public baseGuizi {
public:
    std::string ItemName;
    void Read(engine::Fields& f) override;
    void OnEnable() override;

protected:
    void Decide(bool completeWhenHeld);
};

class checkItem : public checkHaveItem {
public:
    void OnEnable() override;
};

#pragma once
// Put targets. putItem_op: each accepted item has its own place, a put is final,
// the target completes when every place is filled. putItem_op_canGet: numbered
// places that take items and give them back, saved as one list, complete when
// the list equals the answer.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "scene/baseGuizi.h"
#include "scene/putItemCore.h"

class putItem_op : public baseGuizi {
public:
    using EventHandler = std::function<void()>;

    engine::Ref<engine::Object> click_btn;
    engine::Ref<engine::Object> itemRoot;
    std::vector<std::string> useItems;
    bool 不销毁道具 = false;
    bool isOver = false;
    EventHandler cantOPEvent;
    EventHandler clickEvent;
    bool putFlyAnim = false;
    bool animPut = false;
    engine::Ref<engine::Object> noNothingToPutOBJ;
    std::string putItem_itemKey;
    bool IsButtonClick = false;
    std::vector<std::string> useList;

    void Click(engine::Object* tr);
    std::string GetPutItemSaveKey(const std::string& itemName) const;
    void op11(int id, engine::Object* place);
    void over(int id, engine::Object* obj);
    bool checkIsOk();

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnDisable() override;

protected:
    void Complete();
    putItemCore core_{this};
};

class putItem_op_canGet : public baseGuizi {
public:
    using EventHandler = std::function<void()>;

    engine::Ref<engine::Object> click_btn1, click_btn2, click_btn3, click_btn4, click_btn5;
    engine::Ref<engine::Object> itemRoot;
    std::string useItems;
    std::string defValue;
    std::string callUseItemMethod;
    bool 不销毁道具 = false;
    bool isOver = false;
    EventHandler cantOPEvent;
    EventHandler clickEvent;
    bool animPut = false;
    std::string saveCanGetPutOpIndex;
    int itemCount = 0;
    bool isCanNotOP = false;
    engine::Ref<engine::Object> checkObj;

    void Click(engine::Object* tr);
    void useItem(int n);
    engine::Object* GetItemName(engine::Object* place);
    bool checkIsOk();

    void Read(engine::Fields& f) override;
    void Start() override;

protected:
    void Complete();
    putItemCore core_{this};
};

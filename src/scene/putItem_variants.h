#pragma once
// Variants of the two put targets: take-back targets whose target count follows
// the answer (canGet1, canGet2 that also marks a hint step), a one-place target
// that toggles and completes both ways (canGet_1item), a combine view built from
// the selection (combItem), a put target that keeps the selection
// (PutItemopMore), a single silent put with a separate use tap (g1_fanshu), and
// a view that shows one of two pictures by a put flag (g1_initpage4).
#include <string>
#include <vector>

#include "scene/putItemFlows.h"

class putItem_op_canGet1 : public putTakeTarget {
public:
    using EventHandler = std::function<void()>;
    putItem_op_canGet1() { popCompleteDelay_ = 0.3f; }

protected:
    void BindTargets() override;
};

class putItem_op_canGet2 : public putTakeTarget {
public:
    using EventHandler = std::function<void()>;
    putItem_op_canGet2() { popCompleteDelay_ = 0.3f; }

protected:
    void BindTargets() override;
    void BeforeSound() override;
    engine::Object* TakeBackFrom(engine::Object* item) override;
};

class putItem_op_canGet_1item : public putTakeTarget {
public:
    using EventHandler = std::function<void()>;

    engine::Ref<engine::Object> getItemRoot;
    std::vector<engine::Ref<engine::Object>> putOverOP, putOverCloseOP, getOverOP, getOverCloseOP;

    void Click(engine::Object* tr) override;
    void useItem(int n) override;
    // The take-back completion.
    bool checkIsOk();
    // The put completion.
    void over(int id, engine::Object* obj);

    void Read(engine::Fields& f) override;
    void Start() override;

private:
    std::string EntryKey() const { return saveCanGetPutOpIndex + "_" + useItems; }
};

class putItem_op_combItem : public baseGuizi {
public:
    using EventHandler = std::function<void()>;

    engine::Ref<engine::Object> click_btn;
    engine::Ref<engine::Object> itemRoot;
    std::string useItems;
    std::string callUseItemMethod;
    bool 不销毁道具 = false;
    bool isOver = false;
    EventHandler cantOPEvent;
    EventHandler clickEvent;
    bool putFlyAnim = false;
    bool animPut = false;
    engine::Ref<engine::Object> noNothingToPutOBJ;
    std::vector<std::string> useList;
    bool init = false;

    void initItem();
    void Click(engine::Object* tr);
    void op11(int id, engine::Object* place);
    void over(int id, engine::Object* obj);
    bool checkIsOk();

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Complete();
    putItemCore core_{this};
};

class PutItemopMore : public putPlaceTarget {
public:
    using EventHandler = std::function<void()>;
    PutItemopMore() { keepSelection_ = true; }
};

class g1_fanshu : public baseGuizi {
public:
    engine::Ref<engine::Object> clickBtn;
    engine::Ref<engine::Object> itemRoot;
    bool heidByClickBtn = false;
    bool isBtnClick = false;
    std::string useItemName;
    std::string put_Over_change_string;
    bool hasZhi = false;

    void Click(engine::Object* tr);
    void useZhi();
    void op11(int id, engine::Object* place);
    void openGuizi();

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnDisable() override;

private:
    bool flying_ = false;  // put, the icon still on its way
    putItemCore core_{this};
};

class g1_initpage4 : public baseGuizi {
public:
    std::string useItemName;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

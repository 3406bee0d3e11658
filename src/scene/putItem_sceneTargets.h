#pragma once
// Put targets written for particular scenes: a take-back target that shows an
// object per filled place (muzhuzi), one with places given as lists whose
// completion waits for the prerequisites (s10OP), a target that any one item
// completes (event_s1_zz1), the candle mould (make_lazhu), the ash bowl that
// takes only weighed ash (put_tu_g2_1_7), the grinder (yanmoItem) and a plain
// target that keeps the selection (youhua).
#include <string>
#include <vector>

#include "scene/putItemFlows.h"

class putItem_op_canGet_muzhuzi : public putTakeTarget {
public:
    using EventHandler = std::function<void()>;

    std::vector<engine::Ref<engine::Object>> showItems;

    putItem_op_canGet_muzhuzi() { popCompleteDelay_ = 0.3f; }
    void Read(engine::Fields& f) override;

protected:
    void BindTargets() override;
    void Filled(int k, bool filled) override;
};

class putItem_op_canGet_s10OP : public putTakeTarget {
public:
    using EventHandler = std::function<void()>;

    std::vector<engine::Ref<engine::Object>> itemRoots;
    std::vector<engine::Ref<engine::Object>> click_btn;
    std::vector<engine::Ref<engine::Object>> mask;

    putItem_op_canGet_s10OP() { popCompleteDelay_ = 0.3f; }
    // Target i works on place i (from 0).
    void Click(engine::Object* tr, int index);
    void Click(engine::Object*) override {}
    void Click1(engine::Object*) {}
    void useItem(int i) override;

    void Read(engine::Fields& f) override;

protected:
    std::vector<engine::Object*> Places() override;
    void BindTargets() override;
    bool PutAllowed() override { return true; }
    bool MayComplete() override { return GetCanOp(); }
};

class putItem_op_event_s1_zz1 : public putPlaceTarget {
public:
    using EventHandler = std::function<void()>;

    putItem_op_event_s1_zz1() { keepSelection_ = true; }
    // An item is in: the target is done with.
    void isPut();
    // Any one item completes it.
    bool checkIsOk() override { return true; }
    void op11(int id, engine::Object* place) override;

protected:
    void Restored() override { isPut(); }
    void Sounded() override { isOver = true; }
};

class putItem_op_make_lazhu : public putPlaceTarget {
public:
    using EventHandler = std::function<void()>;

    putItem_op_make_lazhu() { keepSelection_ = true; }
    // The item's family (its name less the last character) still has room.
    bool judgeItemCanUse(const std::string& itemName);
    // Counts the families in, lights their lamps; true with every family complete.
    bool checkIsOk() override;

protected:
    bool Usable(const std::string& name) override { return judgeItemCanUse(name); }
    void Restored() override { checkIsOk(); }
};

class putItem_op_put_tu_g2_1_7 : public putPlaceTarget {
public:
    using EventHandler = std::function<void()>;

    engine::Ref<engine::Object> 放没有称过到时候激活物体;

    putItem_op_put_tu_g2_1_7() { keepSelection_ = true; }
    void Click(engine::Object* tr) override;
    void Read(engine::Fields& f) override;

protected:
    bool Fits(const std::string& name) override { return name == "g2_xiangluhui14g"; }
};

class putItem_op_yanmoItem : public putPlaceTarget {
public:
    using EventHandler = std::function<void()>;

    engine::Ref<engine::Object> OPAnim;
    float opTime = 0;
    int timeID = 0;
    std::string opitemName;

    // The powder an item grinds into, or "" for an item this grinder cannot grind.
    static std::string getItemName(const std::string& ground);
    void onTimer(int timerHandle, int userData) override;

    void Read(engine::Fields& f) override;

protected:
    bool Usable(const std::string& name) override;
    void Put(engine::Object* slot, const std::string& name, engine::Object* place, const std::string& key) override;
    void Restored() override;

private:
    void StartGrinding(const std::string& item);
    std::string GrindingKey() const;
};

class putItem_op_youhua : public putPlaceTarget {
public:
    using EventHandler = std::function<void()>;
    putItem_op_youhua() { keepSelection_ = true; }
};

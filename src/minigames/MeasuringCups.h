#pragma once
// Two small liquid puzzles. The measuring cups: cup 1 holds up to 5, cup 2 up to
// 9; a device holds one cup and takes the other poured into it
// (g2_s1_guizi4_lb), a fill target fills a cup to the brim
// (putItem_op_g2_s1_guizi4) and a drain target empties it
// (putItem_op_g2_s1_guizi4_1). Amounts are saved free values of the objects'
// chapter and scene. The tea pours (DaoshuiChaTuo): the teapot poured on four
// cups 1, 2, 1 and 3 times opens the lock.
#include <functional>
#include <string>
#include <vector>

#include "scene/baseGuizi.h"
#include "scene/putItemCore.h"

class g2_s1_guizi4_lb : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> lianbeis;  // cup 1, cup 2 standing in the device
    std::vector<engine::Ref<engine::Object>> shuiWeis;  // their water pictures
    engine::Ref<engine::Object> anim1, anim2;
    engine::Ref<engine::Object> putClick, GetClick, pushWaterClick;
    engine::Ref<engine::Object> item1, item2;
    std::string useList = "g2_s1_lianbei1,g2_s1_lianbei2";
    int opIndex = -1;

    void Click(engine::Object* tr);
    // Shows the cup standing in the device and its water level.
    void ShowDevice();

    void Read(engine::Fields& f) override;
    void Start() override;

private:
    void Put(engine::Object* slot);
    void PourIn();
    void TakeOut();
    int Amount(int cup);
};

// Fill target; the drain target below empties instead.
class putItem_op_g2_s1_guizi4 : public baseGuizi {
public:
    using EventHandler = std::function<void()>;

    engine::Ref<engine::Object> click_btn;
    bool IsButtonClick = false;
    std::vector<std::string> useItems;
    std::vector<std::string> useList;
    bool 不销毁道具 = false;
    bool putFlyAnim = false;
    engine::Ref<engine::Object> GetItem1, GetItem2;
    engine::Ref<engine::Object> noNothingToPutOBJ;
    EventHandler cantOPEvent;
    EventHandler clickEvent;
    bool isOver = false;
    std::string putItem_itemKey;
    engine::Ref<engine::Object> showOverOBJ;

    void Click(engine::Object* tr);

    void Read(engine::Fields& f) override;
    void Start() override;

protected:
    // The saved amount the target leaves in a cup ("5" or "9" when filling).
    virtual std::string Target(bool cup1) const { return cup1 ? "5" : "9"; }

private:
    void Complete(bool cup1);
    std::string PendingKey() const;
};

class putItem_op_g2_s1_guizi4_1 : public putItem_op_g2_s1_guizi4 {
protected:
    std::string Target(bool) const override { return "0"; }
};

class DaoshuiChaTuo : public baseGuizi {
public:
    std::vector<int> bs;
    std::vector<engine::Ref<engine::Object>> anis;
    bool isCon = true;

    void Click(int cup);
    void IsConTrue() { isCon = true; }

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
};

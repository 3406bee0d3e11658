#pragma once
// The three shapes every put target takes, built on putItemCore: a target with
// one place per accepted item (putItem_op and its variants), a target of
// numbered places that take items and give them back (putItem_op_canGet and its
// variants), and a chooser that reacts to the item without showing a place.
// A variant derives from its shape and overrides the hooks where it differs.
#include <functional>
#include <string>
#include <vector>

#include "scene/baseGuizi.h"
#include "scene/putItemCore.h"

// ------------------------------------------------------------------ item-list fields

// The fields and save keys of the targets that take the items of a list (one
// place per item, and the choosers).
class putListTarget : public baseGuizi {
public:
    using EventHandler = std::function<void()>;

    engine::Ref<engine::Object> click_btn;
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

    std::string GetPutItemSaveKey(const std::string& itemName) const;

    void Read(engine::Fields& f) override;
    void OnDisable() override;

protected:
    putItemCore core_{this};
};

// ------------------------------------------------------------------ one place per item

class putPlaceTarget : public putListTarget {
public:
    engine::Ref<engine::Object> itemRoot;

    virtual void Click(engine::Object* tr);
    // End of the put fly: the place shows.
    virtual void op11(int id, engine::Object* place);
    void over(int id, engine::Object* obj);
    // Every place is shown.
    virtual bool checkIsOk();

    void Start() override;

protected:
    // The fit test.
    virtual bool Fits(const std::string& name) { return putItemCore::FitsExact(name, useList); }
    // Tested after the prerequisites; false refuses the item silently.
    virtual bool Usable(const std::string&) { return true; }
    // Right after the put's sound.
    virtual void Sounded() {}
    // After the first frame restored the places.
    virtual void Restored() {}
    // From the fly or the place on: shows, consumes, saves and completes.
    virtual void Put(engine::Object* slot, const std::string& name, engine::Object* place, const std::string& key);
    // Shows the place at once (popping in with animPut); a full set completes.
    void ShowPlace(engine::Object* place);
    void NoFit();
    void Complete();

    // With 不销毁道具, leave the selection as it is instead of clearing it.
    bool keepSelection_ = false;
};

// ------------------------------------------------------------------ numbered places, take back

class putTakeTarget : public baseGuizi {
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

    virtual void Click(engine::Object* tr);
    // Place n from 1.
    virtual void useItem(int n);
    engine::Object* GetItemName(engine::Object* place) { return putItemCore::ShownItem(place); }
    // Builds and saves the place list; true when it equals the answer.
    bool checkIsOk();
    void over(int id, engine::Object* obj);

    void Read(engine::Fields& f) override;
    void Start() override;

protected:
    // The places in list order.
    virtual std::vector<engine::Object*> Places();
    // Binds the place targets (itemCount of them from "btn/1").
    virtual void BindTargets();
    // Before a put: false stops it (prerequisites unmet).
    virtual bool PutAllowed();
    // When the list equals the answer: whether it may complete now.
    virtual bool MayComplete() { return true; }
    // After the prerequisites passed, before the sound.
    virtual void BeforeSound() {}
    // What the item given back flies from.
    virtual engine::Object* TakeBackFrom(engine::Object* item) { return item; }
    // Place k (from 0) was filled, emptied, or restored filled.
    virtual void Filled(int, bool) {}
    // Put or take back at place (index k from 0).
    void UsePlace(engine::Object* place, int k);
    void Complete();

    // Delay of the completion with animPut (0: at once either way).
    float popCompleteDelay_ = 0;
    putItemCore core_{this};
};

// ------------------------------------------------------------------ choosers and checks

class putChooser : public putListTarget {
public:
    void Click(engine::Object* tr);

    void Start() override;

protected:
    virtual bool Fits(const std::string& name) { return putItemCore::FitsExact(name, useList); }
    // An accepted item with the prerequisites met.
    virtual void Accepted(engine::Object* slot, const std::string& name) = 0;
    // Makes obj element 0 of the objects the completion opens.
    void Choose(engine::Object* obj);
    // A completion for the item is on its way: remembered in the save until
    // Kept, so a target gone in between runs it (Redo) when built again.
    void Promise(const std::string& item);
    void Kept();
    virtual void Redo(const std::string&) {}

    bool testsOver_ = true;     // taps are ignored once isOver
    bool testsCanOp_ = true;    // the prerequisites are tested (cantOPEvent)
    bool answersNoFit_ = true;  // clickEvent and noNothingToPutOBJ for no accepted item

private:
    std::string PromiseKey() const;
};

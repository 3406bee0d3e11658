/*
 * Tap handling for three kinds of target built on putItemCore. putPlaceTarget shows a place named
 * after each item and completes when all are shown; putTakeTarget has numbered places whose items
 * can be taken back, and completes when their order matches useItems; putChooser accepts an item
 * and opens an object chosen for it. Each click runs its refusals first, then changes the scene
 * and the save. Start rebuilds the saved state and afterwards settles a completion or choice left
 * open by an earlier visit, so the restore has to come before that check.
 */
#include "scene/putItemFlows.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "scene/GuiziLinks.h"

namespace {
GuiziLinks& L() { return GuiziLinks::get(); }

void Raise(const std::function<void()>& e) {
    // Calling an empty std::function throws, so events nobody has set are skipped.
    if (e) e();
}
}  // namespace

// ------------------------------------------------------------------ putListTarget

void putListTarget::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("useItems", useItems);
    f.Get("不销毁道具", 不销毁道具);
    f.Get("putFlyAnim", putFlyAnim);
    f.Get("animPut", animPut);
    f.GetRef("noNothingToPutOBJ", noNothingToPutOBJ);
    f.Get("putItem_itemKey", putItem_itemKey);
    f.Get("IsButtonClick", IsButtonClick);
}

std::string putListTarget::GetPutItemSaveKey(const std::string& itemName) const {
    // putItem_itemKey wins over saveOpenInfoKey: item "key" with "_a" is saved as "key_a". With
    // both empty the bare item name is the key, and targets taking the same item in one level and
    // scene share its state.
    if (!putItem_itemKey.empty()) return itemName + putItem_itemKey;
    if (!saveOpenInfoKey.empty()) return itemName + saveOpenInfoKey;
    return itemName;
}

void putListTarget::OnDisable() {
    baseGuizi::OnDisable();
    // Only the flying copy goes. The landing still happens if the object outlives being disabled.
    core_.Cancel();
}

// ------------------------------------------------------------------ putPlaceTarget

void putPlaceTarget::Start() {
    itemRoot = object()->FindChild("itemRoot");
    click_btn = object()->FindChild("click");
    BindTap(click_btn.lock(), [this](engine::Object* tr) { Click(tr); }, IsButtonClick);
    useList.clear();
    for (const auto& name : useItems) {
        useList.push_back(name);
        // Items already put get their place back directly, with no pop-in, sound or consumption.
        if (name.empty() || !L().GetPutItemState(GetPutItemSaveKey(name), LevelInGame, sceneInGame)) continue;
        if (engine::Object* place = itemRoot ? itemRoot->FindChild(name) : nullptr) place->SetActive(true);
    }
    Restored();
    // A completion that was still on its way when the target went away.
    if (core_.Pending()) {
        // The put was saved at the tap, so the loop above has already shown the place of an item
        // that was still flying. If that fills the set, the completion runs now; otherwise the
        // mark is stale and goes.
        if (checkIsOk())
            Complete();
        else
            core_.ClearPending();
    }
}

bool putPlaceTarget::checkIsOk() {
    return putItemCore::AllShown(itemRoot.lock());
}

void putPlaceTarget::Complete() {
    // The mark goes before onOpen, so if opening takes the target away, the next Start does not
    // complete a second time.
    core_.ClearPending();
    onOpen();
    isOver = true;
}

void putPlaceTarget::over(int, engine::Object*) { Complete(); }

void putPlaceTarget::NoFit() {
    Raise(clickEvent);
    if (noNothingToPutOBJ) noNothingToPutOBJ->SetActive(true);
}

void putPlaceTarget::Click(engine::Object* tr) {
    if (isOver || !tr || tr != click_btn.lock()) return;
    engine::Object* sel = putItemCore::Selected();
    std::string name = putItemCore::SelectedName();
    // Fit is tested before GetCanOp, so an unsuitable item gets the no-fit answer even while the
    // target is blocked.
    if (!Fits(name)) {
        NoFit();
        return;
    }
    if (!GetCanOp()) {
        Raise(cantOPEvent);
        return;
    }
    if (!Usable(name)) return;
    std::string key = GetPutItemSaveKey(name);
    // With 不销毁道具 the item stays in the bar after a put, so a second tap with it has to be ignored
    // here.
    if (L().GetPutItemState(key, LevelInGame, sceneInGame)) return;
    engine::Object* place = itemRoot ? itemRoot->FindChild(name) : nullptr;
    if (!place) {
        // Nowhere to show it: refuse the item rather than take it for nothing.
        engine::Log::Error("put target " + object()->Path() + " has no place for " + name);
        return;
    }
    L().playSound("music/btnCommon");
    Sounded();
    Put(sel, name, place, key);
}

// The item is used up and its state saved at the tap, not at the landing, so leaving during the
// flight keeps the put. With the fly and animPut, the last item completes about 0.8 s after the
// tap: 0.5 s of flight and 0.3 s of pop-in. Without the fly, ShowPlace waits 0.5 s.
void putPlaceTarget::Put(engine::Object* slot, const std::string& name, engine::Object* place,
                         const std::string& key) {
    if (putFlyAnim) {
        // Until the landing decides, a completion may be on its way.
        core_.MarkPending();
        core_.Fly(slot, click_btn.lock(), place, [this](engine::Object* p) { op11(0, p); });
    } else {
        ShowPlace(place);
    }
    // Comes after Fly, which has to copy the icon from the slot while the item is still there.
    putItemCore::Consume(name, 不销毁道具, !keepSelection_);
    L().ChangePutItemState(key, LevelInGame, sceneInGame, true);
}

void putPlaceTarget::ShowPlace(engine::Object* place) {
    place->SetActive(true);
    if (animPut) core_.PopIn(place);
    // The place was activated above, so it counts here. This path sets a pending mark only through
    // CompleteLater.
    if (checkIsOk()) {
        if (animPut)
            core_.CompleteLater(0.5f, [this] { over(0, nullptr); });
        else
            Complete();
    }
}

void putPlaceTarget::op11(int, engine::Object* place) {
    // isOver goes in by reference and the tests as callbacks, so the landing judges the state of
    // that moment. A place that is gone by then arrives as null.
    core_.Landed(place, animPut, isOver, [this] { return checkIsOk(); }, [this] { Complete(); });
}

// ------------------------------------------------------------------ putTakeTarget

void putTakeTarget::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("useItems", useItems);
    f.Get("defValue", defValue);
    f.Get("callUseItemMethod", callUseItemMethod);
    f.Get("不销毁道具", 不销毁道具);
    f.Get("animPut", animPut);
    f.Get("saveCanGetPutOpIndex", saveCanGetPutOpIndex);
    f.Get("itemCount", itemCount);
}

std::vector<engine::Object*> putTakeTarget::Places() {
    // The order of the children is the order of the saved list and the index given to Filled at
    // Start. UsePlace finds places by name instead, so children "1", "2" and so on must stand in
    // that order for the two to agree.
    return itemRoot ? itemRoot->Children() : std::vector<engine::Object*>{};
}

void putTakeTarget::Start() {
    setLevelInGame();
    itemRoot = object()->FindChild("itemRoot");
    std::string saved = L().GetPutItemState_canGet(saveCanGetPutOpIndex, LevelInGame, sceneInGame, "");
    // Both "-1" and an empty value mean nothing was saved, and the places start from defValue.
    if (saved == "-1" || saved.empty()) saved = defValue;
    engine::Log::Info(saved);
    auto places = Places();
    // A list with the wrong number of entries changes no place, and Filled is not called.
    if (putItemCore::RestorePlaces(places, saved))
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i]->activeSelf()) Filled(static_cast<int>(i), true);
    BindTargets();
    // A completion that was still on its way when the target went away.
    if (core_.Pending()) {
        // The arrangement must still equal useItems and MayComplete must agree; otherwise the old
        // mark is dropped.
        if (putItemCore::PlaceList(places) == useItems && MayComplete())
            Complete();
        else
            core_.ClearPending();
    }
}

void putTakeTarget::BindTargets() {
    // Pointers to the five fields let a loop fill them by index. With itemCount 3, btn/1 to btn/3
    // are bound; a count outside 1 to 5 binds none.
    engine::Ref<engine::Object>* btns[] = {&click_btn1, &click_btn2, &click_btn3, &click_btn4, &click_btn5};
    if (itemCount < 1 || itemCount > 5) return;
    for (int i = 0; i < itemCount; ++i) {
        *btns[i] = object()->FindChild("btn/" + std::to_string(i + 1));
        BindTap(btns[i]->lock(), [this](engine::Object* tr) { Click(tr); });
    }
}

void putTakeTarget::Click(engine::Object* tr) {
    if (isOver || !tr) return;
    engine::Ref<engine::Object>* btns[] = {&click_btn1, &click_btn2, &click_btn3, &click_btn4, &click_btn5};
    for (int n = 1; n <= 5; ++n) {
        // Fields that were not bound lock to null and cannot match, because tr is known to be set.
        if (tr != btns[n - 1]->lock()) continue;
        useItem(n);
        return;
    }
}

void putTakeTarget::useItem(int n) {
    // Names count from 1 and indexes from 0: button 3 uses place "3" with index 2.
    UsePlace(itemRoot ? itemRoot->FindChild(std::to_string(n)) : nullptr, n - 1);
}

bool putTakeTarget::PutAllowed() {
    if (GetCanOp()) return true;
    Raise(cantOPEvent);
    return false;
}

void putTakeTarget::UsePlace(engine::Object* place, int k) {
    // Taken before anything else, so a tap that ends in a refusal also locks the target for 0.3 s.
    if (core_.LockedOut(isCanNotOP)) return;
    if (!place) {
        engine::Log::Error("put target " + object()->Path() + " has no place " + std::to_string(k + 1));
        return;
    }
    // A shown place means take back, whatever is selected. This way does not ask PutAllowed.
    if (place->activeSelf()) {
        engine::Object* item = GetItemName(place);
        if (!item) {
            engine::Log::Info("拾取道具为空！！！");
            return;
        }
        putItemCore::TakeBack(place, item, TakeBackFrom(item));
        Filled(k, false);
        // Called for its save of the new arrangement. The answer is dropped, so taking an item
        // back does not complete.
        checkIsOk();
        return;
    }
    std::string name = putItemCore::SelectedName();
    // An item named in useItems may go into any place that has a child for it. Whether it is the
    // right place is judged by checkIsOk over the whole row.
    if (!putItemCore::FitsSubstring(name, useItems)) {
        Raise(clickEvent);
        return;
    }
    if (!PutAllowed()) return;
    engine::Object* item = place->FindChild(name);
    if (!item) {
        // Nothing to show the item with: refuse it rather than take it for nothing.
        engine::Log::Error("put target " + object()->Path() + " has no " + name + " in place " +
                           std::to_string(k + 1));
        return;
    }
    BeforeSound();
    L().playSound("music/btnCommon");
    place->SetActive(true);
    item->SetActive(true);
    if (animPut) core_.PopIn(item);
    Filled(k, true);
    if (checkIsOk()) {
        if (animPut && popCompleteDelay_ > 0)
            core_.CompleteLater(popCompleteDelay_, [this] {
                // Asked again when the delay is over, because the answer may have changed. On a
                // refusal the mark is cleared, so the next Start does not act on it.
                if (MayComplete())
                    over(0, nullptr);
                else
                    core_.ClearPending();
            });
        else if (MayComplete())
            Complete();
    }
    // The last argument is false, so an item that is kept also stays selected for the next place.
    putItemCore::Consume(name, 不销毁道具, false);
}

// Saves the arrangement as well as testing it, so it must run after every change to the places.
// With useItems "a,b", the row "b,a" is saved but does not pass, because order counts.
bool putTakeTarget::checkIsOk() {
    std::string list = putItemCore::PlaceList(Places());
    engine::Log::Info(list + "------");
    setLevelInGame();
    L().ChangePutItemState_canGet(saveCanGetPutOpIndex, LevelInGame, sceneInGame, list);
    return list == useItems;
}

void putTakeTarget::over(int, engine::Object*) {
    // Several delayed completions can be under way; the first one to finish sets isOver and the
    // rest stop here.
    if (isOver) return;
    Complete();
}

void putTakeTarget::Complete() {
    core_.ClearPending();
    onOpen();
    isOver = true;
}

// ------------------------------------------------------------------ putChooser

void putChooser::Start() {
    click_btn = object()->FindChild("click");
    BindTap(click_btn.lock(), [this](engine::Object* tr) { Click(tr); }, IsButtonClick);
    useList = useItems;
    // A name still stored here is a choice that was promised but not marked as kept, so it is
    // carried out again.
    std::string promised = GetOtherInfo(PromiseKey(), "");
    if (!promised.empty()) Redo(promised);
}

std::string putChooser::PromiseKey() const {
    // Uses the same identity as the core's pending key but another prefix, so both can be saved
    // for one target without clashing.
    return "putChoicePending_" + (saveOpenInfoKey.empty() ? object()->Path() : saveOpenInfoKey);
}

void putChooser::Promise(const std::string& item) { SetOtherInfo(PromiseKey(), item); }

void putChooser::Kept() {
    // An empty string stands for no promise, and it is written only when there is one to remove.
    if (!GetOtherInfo(PromiseKey(), "").empty()) SetOtherInfo(PromiseKey(), "");
}

void putChooser::Click(engine::Object* tr) {
    if (!tr || tr != click_btn.lock()) return;
    // isOver blocks the tap only when testsOver_ is set; otherwise the chooser can be used again
    // after it has completed.
    if (testsOver_ && isOver) return;
    engine::Object* sel = putItemCore::Selected();
    std::string name = putItemCore::SelectedName();
    if (!Fits(name)) {
        // With answersNoFit_ off, an unsuitable item is ignored in silence.
        if (!answersNoFit_) return;
        Raise(clickEvent);
        if (noNothingToPutOBJ) noNothingToPutOBJ->SetActive(true);
        return;
    }
    if (testsCanOp_ && !GetCanOp()) {
        Raise(cantOPEvent);
        return;
    }
    Accepted(sel, name);
}

void putChooser::Choose(engine::Object* obj) {
    if (完成后要打开的物体列表.empty()) {
        // The choice still opens: the list only lacked its first element.
        engine::Log::Error("item chooser " + object()->Path() + " has no objects to open; using the choice alone");
        完成后要打开的物体列表.resize(1);
    }
    // Only the first entry is replaced. Any further objects in the list stay and are the same for
    // every choice.
    完成后要打开的物体列表[0] = obj;
}

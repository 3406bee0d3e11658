#include "scene/putItem_op.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(putItem_op, "putItem_op");
ENGINE_COMPONENT(putItem_op_canGet, "putItem_op_canGet");

namespace {
GuiziLinks& L() { return GuiziLinks::get(); }

void Raise(const std::function<void()>& e) {
    if (e) e();
}
}  // namespace

// ------------------------------------------------------------------ putItem_op

void putItem_op::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("useItems", useItems);
    f.Get("不销毁道具", 不销毁道具);
    f.Get("putFlyAnim", putFlyAnim);
    f.Get("animPut", animPut);
    f.GetRef("noNothingToPutOBJ", noNothingToPutOBJ);
    f.Get("putItem_itemKey", putItem_itemKey);
    f.Get("IsButtonClick", IsButtonClick);
}

std::string putItem_op::GetPutItemSaveKey(const std::string& itemName) const {
    if (!putItem_itemKey.empty()) return itemName + putItem_itemKey;
    if (!saveOpenInfoKey.empty()) return itemName + saveOpenInfoKey;
    return itemName;
}

void putItem_op::Start() {
    itemRoot = object()->FindChild("itemRoot");
    click_btn = object()->FindChild("click");
    BindTap(click_btn.lock(), [this](engine::Object* tr) { Click(tr); }, IsButtonClick);
    useList.clear();
    for (const auto& name : useItems) {
        useList.push_back(name);
        if (name.empty() || !L().GetPutItemState(GetPutItemSaveKey(name), LevelInGame, sceneInGame)) continue;
        if (engine::Object* place = itemRoot ? itemRoot->FindChild(name) : nullptr) place->SetActive(true);
    }
    // A completion that was still on its way when the target went away.
    if (core_.Pending() && checkIsOk()) Complete();
}

void putItem_op::OnDisable() {
    baseGuizi::OnDisable();
    core_.Cancel();
}

bool putItem_op::checkIsOk() {
    if (!itemRoot) return false;
    for (engine::Object* c : itemRoot->Children())
        if (!c->activeSelf()) return false;
    return true;
}

void putItem_op::Complete() {
    core_.ClearPending();
    onOpen();
    isOver = true;
}

void putItem_op::over(int, engine::Object*) { Complete(); }

void putItem_op::Click(engine::Object* tr) {
    if (isOver || !tr || tr != click_btn.lock()) return;
    engine::Object* sel = putItemCore::Selected();
    std::string name = putItemCore::SelectedName();
    if (!putItemCore::FitsExact(name, useList)) {
        Raise(clickEvent);
        if (noNothingToPutOBJ) noNothingToPutOBJ->SetActive(true);
        return;
    }
    if (!GetCanOp()) {
        Raise(cantOPEvent);
        return;
    }
    std::string key = GetPutItemSaveKey(name);
    if (L().GetPutItemState(key, LevelInGame, sceneInGame)) return;
    engine::Object* place = itemRoot ? itemRoot->FindChild(name) : nullptr;
    if (!place) {
        // Nowhere to show it: refuse the item rather than take it for nothing.
        engine::Log::Error("put target " + object()->Path() + " has no place for " + name);
        return;
    }
    L().playSound("music/btnCommon");

    if (putFlyAnim) {
        // Would this put fill the last place? Then the completion is pending from now on.
        bool last = true;
        for (engine::Object* c : itemRoot->Children())
            if (!c->activeSelf() && c != place) last = false;
        if (last) core_.MarkPending();
        core_.Fly(sel, click_btn.lock(), place, [this](engine::Object* p) { op11(0, p); });
    } else {
        place->SetActive(true);
        if (animPut) core_.PopIn(place);
        if (checkIsOk()) {
            if (animPut)
                core_.CompleteLater(0.5f, [this] { over(0, nullptr); });
            else
                Complete();
        }
    }
    putItemCore::Consume(name, 不销毁道具, true);
    L().ChangePutItemState(key, LevelInGame, sceneInGame, true);
}

void putItem_op::op11(int, engine::Object* place) {
    if (place) {
        place->SetActive(true);
        if (animPut) core_.PopIn(place);
    }
    if (isOver || !checkIsOk()) return;
    if (animPut)
        core_.CompleteLater(0.3f, [this] { over(0, nullptr); });
    else
        Complete();
}

// ------------------------------------------------------------------ putItem_op_canGet

void putItem_op_canGet::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("useItems", useItems);
    f.Get("defValue", defValue);
    f.Get("callUseItemMethod", callUseItemMethod);
    f.Get("不销毁道具", 不销毁道具);
    f.Get("animPut", animPut);
    f.Get("saveCanGetPutOpIndex", saveCanGetPutOpIndex);
    f.Get("itemCount", itemCount);
    f.GetRef("checkObj", checkObj);
}

void putItem_op_canGet::Start() {
    setLevelInGame();
    itemRoot = object()->FindChild("itemRoot");
    std::string saved = L().GetPutItemState_canGet(saveCanGetPutOpIndex, LevelInGame, sceneInGame, "");
    if (saved == "-1" || saved.empty()) saved = defValue;
    engine::Log::Info(saved);
    putItemCore::RestorePlaces(itemRoot.lock(), saved);
    engine::Ref<engine::Object>* btns[] = {&click_btn1, &click_btn2, &click_btn3, &click_btn4, &click_btn5};
    if (itemCount >= 1 && itemCount <= 5) {
        for (int i = 0; i < itemCount; ++i) {
            *btns[i] = object()->FindChild("btn/" + std::to_string(i + 1));
            BindTap(btns[i]->lock(), [this](engine::Object* tr) { Click(tr); });
        }
    }
}

void putItem_op_canGet::Click(engine::Object* tr) {
    if (isOver || !tr) return;
    engine::Ref<engine::Object>* btns[] = {&click_btn1, &click_btn2, &click_btn3, &click_btn4, &click_btn5};
    for (int n = 1; n <= 5; ++n) {
        if (tr != btns[n - 1]->lock()) continue;
        useItem(n);
        if (checkObj) checkObj->SetActive(true);
        return;
    }
}

engine::Object* putItem_op_canGet::GetItemName(engine::Object* place) { return putItemCore::ShownItem(place); }

void putItem_op_canGet::useItem(int n) {
    if (core_.LockedOut(isCanNotOP)) return;
    engine::Object* place = itemRoot ? itemRoot->FindChild(std::to_string(n)) : nullptr;
    if (!place) {
        engine::Log::Error("put target " + object()->Path() + " has no place " + std::to_string(n));
        return;
    }
    if (place->activeSelf()) {
        engine::Object* item = GetItemName(place);
        if (!item) {
            engine::Log::Info("拾取道具为空！！！");
            return;
        }
        putItemCore::TakeBack(place, item);
        checkIsOk();
        return;
    }
    std::string name = putItemCore::SelectedName();
    if (!putItemCore::FitsSubstring(name, useItems)) {
        Raise(clickEvent);
        return;
    }
    if (!GetCanOp()) {
        Raise(cantOPEvent);
        return;
    }
    engine::Object* item = place->FindChild(name);
    if (!item) {
        // Nothing to show the item with: refuse it rather than take it for nothing.
        engine::Log::Error("put target " + object()->Path() + " has no " + name + " in place " + std::to_string(n));
        return;
    }
    L().playSound("music/btnCommon");
    place->SetActive(true);
    item->SetActive(true);
    if (animPut) core_.PopIn(item);
    bool done = checkIsOk();
    if (done) Complete();
    putItemCore::Consume(name, 不销毁道具, false);
}

bool putItem_op_canGet::checkIsOk() {
    std::string list = putItemCore::PlaceList(itemRoot.lock());
    engine::Log::Info(list + "------");
    setLevelInGame();
    L().ChangePutItemState_canGet(saveCanGetPutOpIndex, LevelInGame, sceneInGame, list);
    return list == useItems;
}

void putItem_op_canGet::Complete() {
    onOpen();
    isOver = true;
}

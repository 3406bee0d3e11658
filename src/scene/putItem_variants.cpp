/*
 * Handles puts that stray from the plain flows: take-back targets with their own count or a single
 * place, a view that combines items, and a target that first takes an item and afterwards opens.
 * Where a put is animated, its state is saved at the tap and the visible part follows, so a put
 * cut short is found again in Start. The single-place target and the combine view also check
 * Pending there to finish a completion that never ran. The last component only reads the put state
 * and picks which of two children to show.
 */
#include "scene/putItem_variants.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(putItem_op_canGet1, "putItem_op_canGet1");
ENGINE_COMPONENT(putItem_op_canGet2, "putItem_op_canGet2");
ENGINE_COMPONENT(putItem_op_canGet_1item, "putItem_op_canGet_1item");
ENGINE_COMPONENT(putItem_op_combItem, "putItem_op_combItem");
ENGINE_COMPONENT(PutItemopMore, "PutItemopMore");
ENGINE_COMPONENT(g1_fanshu, "g1_fanshu");
ENGINE_COMPONENT(g1_initpage4, "g1_initpage4");

namespace {
GuiziLinks& L() { return GuiziLinks::get(); }

// An event nobody has set is empty, and calling an empty std::function throws, hence the test.
void Raise(const std::function<void()>& e) {
    if (e) e();
}

int Entries(const std::string& list) { return static_cast<int>(putItemCore::Split(list).size()); }
}  // namespace

// ------------------------------------------------------------------ canGet1, canGet2

void putItem_op_canGet1::BindTargets() {
    // Set ahead of the base call, which binds as many buttons as itemCount says: two entries in
    // useItems bind two.
    itemCount = Entries(useItems);
    putTakeTarget::BindTargets();
}

void putItem_op_canGet2::BindTargets() {
    itemCount = Entries(useItems);
    putTakeTarget::BindTargets();
}

void putItem_op_canGet2::BeforeSound() { L().changeCurPage(10); }

// Looks two levels down, at the first child of the item's first child. If either level is empty
// the item itself is the starting point, so the result is null only if a child entry or the item
// is.
engine::Object* putItem_op_canGet2::TakeBackFrom(engine::Object* item) {
    auto children = item->Children();
    if (children.empty()) return item;
    auto grand = children.front()->Children();
    return grand.empty() ? item : grand.front();
}

// ------------------------------------------------------------------ canGet_1item

void putItem_op_canGet_1item::Read(engine::Fields& f) {
    putTakeTarget::Read(f);
    f.GetRefs("putOverOP", putOverOP);
    f.GetRefs("putOverCloseOP", putOverCloseOP);
    f.GetRefs("getOverOP", getOverOP);
    f.GetRefs("getOverCloseOP", getOverCloseOP);
}

// Stands in for the base Start, which is not called, so the roots, the button and the restored
// state are all set up here. A saved entry that is not empty means the item is in.
void putItem_op_canGet_1item::Start() {
    setLevelInGame();
    itemRoot = object()->FindChild("itemRoot");
    getItemRoot = object()->FindChild("getItemRoot");
    std::string entry = GetOtherInfo(EntryKey(), "");
    engine::Log::Info(entry);
    auto places = Places();
    if (!entry.empty() && !places.empty()) {
        places.front()->SetActive(true);
        if (engine::Object* item = places.front()->FindChild(useItems)) item->SetActive(true);
    }
    click_btn1 = object()->FindChild("btn/1");
    BindTap(click_btn1.lock(), [this](engine::Object* tr) { Click(tr); });
    // A put completion that was still on its way when the target went away.
    if (core_.Pending()) {
        // Pending with a saved entry means the put was made but its completion did not run, so it
        // runs now. With no entry nothing is in the place, and the mark is merely dropped.
        if (!entry.empty())
            over(0, nullptr);
        else
            core_.ClearPending();
    }
}

void putItem_op_canGet_1item::Click(engine::Object* tr) {
    // isOver is not tested, because a completed put can still be taken back.
    if (tr && tr == click_btn1.lock()) useItem(1);
}

void putItem_op_canGet_1item::useItem(int) {
    if (core_.LockedOut(isCanNotOP)) return;
    engine::Object* place = itemRoot ? itemRoot->FindChild("1") : nullptr;
    if (!place) {
        engine::Log::Error("put target " + object()->Path() + " has no place 1");
        return;
    }
    // A shown place makes the tap a take-back, whatever item is selected. Only with the place
    // hidden does the selection count.
    if (place->activeSelf()) {
        engine::Object* item = GetItemName(place);
        if (!item) {
            engine::Log::Info("拾取道具为空！！！");
            return;
        }
        engine::Object* from = getItemRoot ? getItemRoot->FindChild(item->name()) : nullptr;
        L().getItem(from, item->name(), 1);
        item->SetActive(false);
        place->SetActive(false);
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
    // Looked up before anything changes, so a missing child leaves the save, the place and the
    // selection as they were.
    engine::Object* item = place->FindChild(name);
    if (!item) {
        engine::Log::Error("put target " + object()->Path() + " has no " + name + " in place 1");
        return;
    }
    L().playSound("music/btnCommon");
    place->SetActive(true);
    item->SetActive(true);
    // The item is in from the tap on: a completion cut short must not lose it.
    SetOtherInfo(EntryKey(), useItems);
    if (animPut) {
        core_.PopIn(item);
        core_.CompleteLater(0.3f, [this] { over(0, nullptr); });
    } else {
        over(0, nullptr);
    }
    putItemCore::Consume(name, 不销毁道具, false);
}

// Completes a take-back rather than testing anything; the result is always true and useItem
// ignores it. The saved entry is emptied so that the next Start does not show the item again, and
// the pending mark goes so that no put completion is run for an item already taken out.
bool putItem_op_canGet_1item::checkIsOk() {
    core_.ClearPending();
    SetOtherInfo(EntryKey(), "");
    完成后要打开的物体列表 = getOverOP;
    完成后要关闭的物体列表 = getOverCloseOP;
    onOpen();
    return true;
}

void putItem_op_canGet_1item::over(int, engine::Object*) {
    core_.ClearPending();
    // Put and take-back share one onOpen and differ only in these lists, so both must be assigned
    // before it is called.
    完成后要打开的物体列表 = putOverOP;
    完成后要关闭的物体列表 = putOverCloseOP;
    SetOtherInfo(EntryKey(), useItems);
    onOpen();
    isOver = true;
}

// ------------------------------------------------------------------ combItem

void putItem_op_combItem::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("useItems", useItems);
    f.Get("callUseItemMethod", callUseItemMethod);
    f.Get("不销毁道具", 不销毁道具);
    f.Get("putFlyAnim", putFlyAnim);
    f.Get("animPut", animPut);
    f.GetRef("noNothingToPutOBJ", noNothingToPutOBJ);
}

void putItem_op_combItem::Start() {
    itemRoot = object()->FindChild("itemRoot");
    click_btn = object()->FindChild("click");
    BindTap(click_btn.lock(), [this](engine::Object* tr) { Click(tr); });
    // useList must be filled before the first tap, as Click tests the selected item against it.
    useList = putItemCore::Split(useItems);
    // A completion that was still on its way when the view went away.
    if (core_.Pending()) Complete();
    initItem();
    init = true;
}

void putItem_op_combItem::OnEnable() {
    baseGuizi::OnEnable();
    // init holds this back until Start has found itemRoot; Start makes the first call itself.
    if (init) initItem();
}

void putItem_op_combItem::OnDisable() {
    baseGuizi::OnDisable();
    core_.Cancel();
}

// Runs again at each enable because the selection may have changed meanwhile. Only the child named
// like the selected item is shown; with nothing selected all of them are hidden.
void putItem_op_combItem::initItem() {
    engine::Object* sel = putItemCore::Selected();
    if (!sel) {
        // Nothing to combine: the close-up closes through its return button.
        engine::Ref<engine::Object> self(object());
        // The lambda holds a reference to the object instead of this, and locks it only when the
        // close runs.
        core_.Later(0.f, [self] { baseGuizi::aotoClose(0, self.lock()); });
    }
    if (!itemRoot) return;
    for (engine::Object* c : itemRoot->Children()) c->SetActive(sel && sel->name() == c->name());
}

bool putItem_op_combItem::checkIsOk() {
    return putItemCore::AllShown(itemRoot.lock());
}

// The pending mark is cleared before onOpen, so a completion that has started is not run again by
// the next Start.
void putItem_op_combItem::Complete() {
    core_.ClearPending();
    onOpen();
    isOver = true;
}

void putItem_op_combItem::over(int, engine::Object*) { Complete(); }

void putItem_op_combItem::Click(engine::Object* tr) {
    if (isOver || !tr || tr != click_btn.lock()) return;
    engine::Object* sel = putItemCore::Selected();
    std::string name = putItemCore::SelectedName();
    if (!putItemCore::FitsExact(name, useList)) {
        Raise(clickEvent);
        if (noNothingToPutOBJ) noNothingToPutOBJ->SetActive(true);
        return;
    }
    engine::Object* place = itemRoot ? itemRoot->FindChild(name) : nullptr;
    if (!place) {
        engine::Log::Error("combine view " + object()->Path() + " has no place for " + name);
        return;
    }
    // Covers the item that initItem already shows: using it on the view again changes nothing and
    // makes no sound.
    if (place->activeSelf()) return;
    if (!GetCanOp()) {
        Raise(cantOPEvent);
        return;
    }
    L().playSound("music/btnCommon");
    if (putFlyAnim) {
        // The flying item's place is not shown yet, so checkIsOk would still say no. Counting that
        // place as filled answers it early: of three places with one shown, the second put gives
        // false and the third gives true. Only the last put is marked pending, as only it has a
        // completion to lose.
        bool last = true;
        for (engine::Object* c : itemRoot->Children())
            if (!c->activeSelf() && c != place) last = false;
        if (last) core_.MarkPending();
        core_.Fly(sel, click_btn.lock(), place, [this](engine::Object* p) { op11(0, p); },
                  {putItemCore::FlyParent::Target, 0.5f});
        L().ChangePutItemState(name, LevelInGame, sceneInGame, true);
    } else {
        place->SetActive(true);
        if (animPut) core_.PopIn(place);
        // Saved before the set is tested, so the put is already on record when the completion
        // runs.
        L().ChangePutItemState(name, LevelInGame, sceneInGame, true);
        if (checkIsOk()) {
            if (animPut)
                core_.CompleteLater(0.5f, [this] { over(0, nullptr); });
            else
                Complete();
        }
    }
    // The hammer is a tool: it is never used up.
    bool keep = 不销毁道具 || name == "g1_chuizi";
    putItemCore::Consume(name, keep, false);
}

void putItem_op_combItem::op11(int, engine::Object* place) {
    core_.Landed(place, animPut, isOver, [this] { return checkIsOk(); }, [this] { Complete(); });
}

// ------------------------------------------------------------------ g1_fanshu

void g1_fanshu::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("heidByClickBtn", heidByClickBtn);
    f.Get("isBtnClick", isBtnClick);
    f.Get("useItemName", useItemName);
    f.Get("put_Over_change_string", put_Over_change_string);
}

void g1_fanshu::Start() {
    clickBtn = object()->FindChild("click");
    itemRoot = object()->FindChild("itemRoot");
    BindTap(clickBtn.lock(), [this](engine::Object* tr) { Click(tr); }, isBtnClick);
    // The put state was saved at the tap, so a put whose fly never landed comes back here as done,
    // with its place shown.
    if (!useItemName.empty() && L().GetPutItemState(useItemName, LevelInGame, sceneInGame)) {
        hasZhi = true;
        if (engine::Object* place = itemRoot ? itemRoot->FindChild(useItemName) : nullptr) place->SetActive(true);
    }
}

void g1_fanshu::OnDisable() {
    baseGuizi::OnDisable();
    core_.Cancel();
}

void g1_fanshu::Click(engine::Object* tr) {
    if (tr && tr == clickBtn.lock()) useZhi();
}

// One button has two uses. The matching item is put once and the tap ends there; any other tap,
// including one with the right item after the put, plays the sound and opens if GetCanOp allows
// it.
void g1_fanshu::useZhi() {
    engine::Object* sel = putItemCore::Selected();
    // hasZhi turns true only at the landing, so flying_ has to bar a second put, and a second
    // useItem, during the fly.
    if (!hasZhi && !flying_ && !useItemName.empty() && putItemCore::SelectedName() == useItemName) {
        flying_ = true;
        engine::Object* place = itemRoot ? itemRoot->FindChild(useItemName) : nullptr;
        core_.Fly(sel, clickBtn.lock(), place, [this](engine::Object* p) { op11(0, p); },
                  {putItemCore::FlyParent::Target, 0.5f});
        L().ChangePutItemState(useItemName, LevelInGame, sceneInGame, true);
        L().useItem(useItemName, true);
        // The first three entries are parsed as numbers and later ones are ignored: entries 4, 2,
        // 7 and 9 save with 4, 2 and 7. Fewer than three are logged, and without three parsed
        // numbers nothing is saved. The put stands either way, as it was recorded above.
        if (!put_Over_change_string.empty()) {
            auto parts = putItemCore::Split(put_Over_change_string);
            std::optional<std::vector<int>> n;
            if (parts.size() >= 3)
                n = ParseNumbers("put_Over_change_string", parts[0] + "," + parts[1] + "," + parts[2], 3, 3);
            else
                LogMalformed("put_Over_change_string", put_Over_change_string);
            if (n) L().SaveOverGuiZi((*n)[0], (*n)[1], (*n)[2], 1);
        }
        return;
    }
    L().playSound("music/btnCommon");
    if (GetCanOp()) onOpen();
}

// The put counts as landed even without a place to show, otherwise flying_ would stay set.
void g1_fanshu::op11(int, engine::Object* place) {
    if (place) place->SetActive(true);
    hasZhi = true;
    flying_ = false;
}

// Opens under the same condition as a tap, but without the sound and without trying to put an
// item.
void g1_fanshu::openGuizi() {
    if (GetCanOp()) onOpen();
}

// ------------------------------------------------------------------ g1_initpage4

void g1_initpage4::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("useItemName", useItemName);
}

void g1_initpage4::OnEnable() {
    baseGuizi::OnEnable();
    // Without an item name there is no state to ask for, and both children stay as the scene has
    // them.
    if (useItemName.empty()) return;
    // Read at each enable, so a put made while this page was hidden shows when it returns. Child 1
    // stands for not yet put and child 2 for put, never both at once.
    bool put = L().GetPutItemState(useItemName, LevelInGame, sceneInGame);
    if (engine::Object* one = object()->FindChild("1")) one->SetActive(!put);
    if (engine::Object* two = object()->FindChild("2")) two->SetActive(put);
}

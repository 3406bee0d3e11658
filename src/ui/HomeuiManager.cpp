/*
 * Runs the level HUD: two sliding button strips, the item bar and the close-up panels that items
 * open. Awake finds the child objects and routes the bound buttons through Click. A picked-up item
 * enters by GetItem, which saves it, flies a copy and then calls the scene's getItem. initAddItem
 * adds a name to the scene's itemList and a slot to the bar, while updataItemList rebuilds the
 * slots from that list. Clicking a slot leads through selectItem to hasEvent, which opens the
 * panel for the current level.
 */
#include "ui/HomeuiManager.h"

#include "core/GameInfoDataManager.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/Util.h"
#include "core/audioManager.h"
#include "core/gameSceneManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/ScrollRect.h"
#include "ui/hudShared.h"

ENGINE_COMPONENT(HomeuiManager, "HomeuiManager");

using engine::Log;
using engine::Object;
using engine::Ref;
using engine::Vec3;

namespace {
// False too for an empty Ref, and for a panel that is active itself but sits under a hidden
// parent.
bool ShownNow(const Ref<Object>& o) { return o && o->activeInHierarchy(); }
bool Holds(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

void HomeuiManager::Read(engine::Fields& f) {
    f.GetRef("beibao", beibao);
    f.GetRef("openBeibao", openBeibao);
    f.GetRef("zhiOBJ", zhiOBJ);
    // The order must match the field names: index 0 is read from "showOBJ1", index 9 from
    // "showOBJ10".
    Ref<Object>* holders[] = {&showOBJ1, &showOBJ2, &showOBJ3, &showOBJ4, &showOBJ5,
                              &showOBJ6, &showOBJ7, &showOBJ8, &showOBJ9, &showOBJ10};
    for (int i = 0; i < 10; ++i) f.GetRef(("showOBJ" + std::to_string(i + 1)).c_str(), *holders[i]);
}

void HomeuiManager::Awake() {
    instance = this;
    isShowSetting = true;
    showTime = 0;
    itemCount = 0;
    Object* self = object();
    auto find = [self](const char* path) { return Ref<Object>(self->FindChild(path)); };
    root = find("mask/root");
    root2 = find("mask/root2");
    setting_btn = find("Button_setting");
    btn_help = find("Button_help");
    btn_home = find("mask/root/Button_home");
    btn_dianzan = find("mask/root/Button_dianzan");
    btn_moreGame = find("mask/root2/more_game");
    // Both names hold the same object, so the Gold branch in Click answers for either.
    Gold = addGoldRoot = find("mask/root/Button_Gold");
    vedio_btn = find("Button_vedio/Button");
    voice_btn = find("mask/root2/Button_voice");
    shouHui_btn = find("mask/root/shouqi");
    itemRoot = find("itemRoot/root/Viewport/root");
    itemRootShow = find("itemRoot");
    huiquBtn = find("itemRoot/huiqu");
    itemClone = find("item");
    if (!itemRoot) Log::Error("HomeuiManager: 没有找到道具栏 itemRoot/root/Viewport/root");
    if (!itemClone) Log::Error("HomeuiManager: 没有找到道具格子模板 item");

    // beibao and openBeibao come from Read, so Read has to run before this point. The handler
    // holds a Ref and does nothing once the component is gone.
    Ref<HomeuiManager> me(this);
    hudShared::BindClicks({setting_btn.lock(), btn_help.lock(), btn_home.lock(), btn_dianzan.lock(), btn_moreGame.lock(),
                           Gold.lock(), vedio_btn.lock(), voice_btn.lock(), shouHui_btn.lock(), beibao.lock(),
                           openBeibao.lock(), huiquBtn.lock()},
                          [me](Object* go) { if (auto* m = me.lock()) m->Click(go); });
}

// ------------------------------------------------------------------ buttons

void HomeuiManager::Click(Object* btn) {
    audioManager::GetInstance()->PlaySoundEffect("music/btnCommon");
    if (!btn) return;
    auto is = [btn](const Ref<Object>& b) { return b && b.lock() == btn; };
    Object* self = object();
    if (is(btn_help)) {
        GameManager::reqHelp();
    } else if (is(btn_dianzan)) {
        showTime = 0;
        GameManager::goToPJ();
    } else if (is(btn_moreGame)) {
        GameManager::moGame();
    } else if (is(beibao) || is(openBeibao) || is(huiquBtn)) {
        showInventory();
    } else if (is(btn_home)) {
        // No target scene: the loader goes on to the home screen.
        GameManager::GetInstance()->returnToHome();
    } else if (is(Gold)) {
        showTime = 0;
        PanelManager::LoadOther("Prefabs/public/ADPanel", self);
    } else if (is(vedio_btn)) {
        PanelManager::LoadOther("Prefabs/public/ADPanel", self);
    } else if (is(voice_btn)) {
        PanelManager::LoadOther("Prefabs/public/voicePanel", self);
    } else if (is(setting_btn)) {
        // The settings button gives way to the strips it opens; it comes back only when the
        // slide-out started by shouHui_btn has finished.
        Util::SetActive(setting_btn.lock(), false);
        hudShared::SlideStrips(root, kRootShownX, root2, kRoot2ShownY, nullptr);
        isShowSetting = true;
        showTime = 0;
    } else if (is(shouHui_btn)) {
        // The callback captures just the button's Ref, so it does not depend on this component
        // still existing.
        Ref<Object> settings = setting_btn;
        hudShared::SlideStrips(root, kRootHiddenX, root2, kRoot2HiddenY,
                               [settings] { Util::SetActive(settings.lock(), true); });
    }
}

// ------------------------------------------------------------------ the bar

bool HomeuiManager::barShown() const { return itemRootShow && itemRootShow->activeSelf(); }

// The bar's own active flag is the open state. It stays set until the slide-out ends, so
// barShown() is still true during that slide. huiquBtn is hidden before the bar slides out and
// shown only after it has slid in.
void HomeuiManager::showInventory() {
    Object* panel = itemRootShow.lock();
    if (!panel) return;
    Ref<HomeuiManager> me(this);
    if (panel->activeSelf()) {
        Util::SetActive(huiquBtn.lock(), false);
        engine::tween::MoveLocalX(itemRootShow, kBarHiddenX, hudShared::kSlideTime)->OnComplete([me] {
            auto* m = me.lock();
            if (!m) return;
            Util::SetActive(m->itemRootShow.lock(), false);
            Util::SetActive(m->beibao.lock(), true);
            Util::SetActive(m->openBeibao.lock(), false);
        });
    } else {
        panel->SetActive(true);
        Util::SetActive(beibao.lock(), false);
        Util::SetActive(openBeibao.lock(), true);
        engine::tween::MoveLocalX(itemRootShow, kBarShownX, hudShared::kSlideTime)->OnComplete([me] {
            if (auto* m = me.lock()) Util::SetActive(m->huiquBtn.lock(), true);
        });
    }
}

// The folder follows the current level: on level 2, "L2_fangka" loads "item2/L2_fangka". The
// result can be null; initAddItem passes it through IconOrDefault for that reason.
std::shared_ptr<engine::Sprite> HomeuiManager::FindIcon(const std::string& name) {
    return engine::Resources::LoadSprite("item" + std::to_string(GameManager::cur_level) + "/" + name);
}

void HomeuiManager::SizeList(int slots) {
    Object* list = itemRoot.lock();
    if (!list) return;
    // Slots sit one under the other from the list's top edge.
    const auto children = list->Children();
    // If a slot were 100 high and the padding 20, the slots would sit at y -60, -160 and -260, and
    // three of them would make the list 3 * 100 + 20 = 320 high.
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Vec2 p = children[i]->anchoredPosition();
        children[i]->SetAnchoredPosition(
            {p.x, -(kListPadding / 2 + kSlotHeight * (static_cast<float>(i) + 0.5f))});
    }
    list->SetSizeDelta({0, static_cast<float>(slots) * kSlotHeight + kListPadding});
}

void HomeuiManager::SetScroll(bool on) {
    Object* list = itemRoot.lock();
    // Two levels up from the list, past Viewport, is the object expected to carry the ScrollRect.
    Object* view = list && list->parent() ? list->parent()->parent() : nullptr;
    if (!view) return;
    if (auto* scroll = view->GetComponent<ui::ScrollRect>()) scroll->SetEnabled(on);
}

Object* HomeuiManager::NewSlot() {
    if (!itemClone || !itemRoot) return nullptr;
    Object* slot = Object::Clone(itemClone.get(), itemRoot.get(), false);
    slot->SetName("item");
    // A clone starts with the template's active flag, so it is switched on in case the template is
    // kept hidden.
    slot->SetActive(true);
    return slot;
}

void HomeuiManager::FillSlot(Object* slot, const std::string& name, std::shared_ptr<engine::Sprite> icon) {
    Ref<HomeuiManager> me(this);
    hudShared::FillSlot(slot, name, std::move(icon), [me](Object* s) { if (auto* m = me.lock()) m->selectItem(s); });
}

void HomeuiManager::initAddItem(const std::string& name) {
    // Recorded before the slot is made: if NewSlot fails, the name is still in itemList and a
    // later updataItemList can show it. itemCount grows only for a slot that exists.
    if (gameSceneManager* scene = gameSceneManager::instance.lock()) scene->itemList.push_back(name);
    Object* slot = NewSlot();
    if (!slot) {
        Log::Error("HomeuiManager: 道具栏没有可用的格子: " + name);
        return;
    }
    itemCount += 1;
    FillSlot(slot, name, hudShared::IconOrDefault(FindIcon(name), name));
    if (itemRoot->childCount() > kScrollAbove) SetScroll(true);
    SizeList(itemCount);
}

void HomeuiManager::GetItem(Object* item, const std::string& name, bool dontDestory) {
    // The record comes first: a flight cut short by a scene change is still held.
    GameInfoDataManager* store = GameInfoDataManager::GetInstance();
    // dontDestory picks the record: one kept apart from the ordinary inventory, or the ordinary
    // inventory of the current level.
    if (dontDestory) store->saveDontDestoryInventory(GameInfoDataManager::kCurLevel, name);
    else store->saveInventory(name, GameInfoDataManager::kCurLevel);

    // Captures only the name, so it can run after the item or this component is gone; the scene is
    // looked up on landing, not at take-off.
    auto landed = [name] {
        if (gameSceneManager* scene = gameSceneManager::instance.lock()) scene->getItem(name);
        else Log::Error("请初始化gameSceneManager！");
    };
    if (!item) {
        landed();
        return;
    }
    const Vec3 bag = hudShared::LocalOf(object(), beibao.lock());
    Vec3 target = bag;
    if (barShown()) {
        // itemCount does not include the arriving item yet. With 0 slots the copy flies to y 200,
        // with 1 to 100, with 3 to -100; from 4 on it goes to the fixed -163.
        const float y = itemCount < 4 ? 100 - static_cast<float>(itemCount - 1) * 100 : -163;
        target = {bag.x, y, 0};
    }
    // The copy keeps the scene object's material (its outline flies along).
    hudShared::Fly(*this, hudShared::FlyingCopy(item, object(), name, false), target, landed);
}

// Takes an item out of the saved data and removes its slot. The slot goes even if neither record
// held the name. With duplicates only the first matching slot is removed, so one call uses up one
// item.
void HomeuiManager::deleItem(const std::string& name) {
    GameInfoDataManager* store = GameInfoDataManager::GetInstance();
    // The second record is tried only when the first does not have the item, so a name held in
    // both is used up in one of them; the warning needs both to miss.
    if (!store->useInventory(name, GameInfoDataManager::kCurLevel) && !store->useDontDestoryInventory(name))
        Log::Warning("存储数据里没有找到该道具！！！" + name);
    Object* list = itemRoot.lock();
    if (!list) return;
    for (Object* s : list->Children()) {
        if (s->name() == name) {
            // Immediate destruction matters here: childCount() below must already be without this
            // slot when it decides on scrolling.
            Object::DestroyImmediate(s);
            // Counted only for a slot that went, so the list never sizes below empty.
            itemCount -= 1;
            break;
        }
    }
    if (list->childCount() <= kScrollAbove) {
        SetScroll(false);
        // With scrolling off the player could not bring a scrolled list back, so it is returned to
        // the top.
        Vec3 p = list->localPosition();
        list->SetLocalPosition({p.x, 0, p.z});
    } else {
        SetScroll(true);
    }
    SizeList(itemCount);
}

void HomeuiManager::updataItemList() {
    Object* list = itemRoot.lock();
    gameSceneManager* scene = gameSceneManager::instance.lock();
    if (!list || !scene) return;
    // The old slots must be gone before SizeList runs, since it positions every child and would
    // leave room for them above the new ones.
    for (Object* s : list->Children()) Object::DestroyImmediate(s);
    const auto& names = scene->itemList;
    std::vector<Object*> slots;
    for (size_t i = 0; i < names.size(); ++i)
        if (Object* slot = NewSlot()) slots.push_back(slot);
    const int count = static_cast<int>(slots.size());
    if (count > kScrollAbove) {
        SetScroll(true);
    } else {
        SetScroll(false);
        Vec3 p = list->localPosition();
        list->SetLocalPosition({p.x, 0, p.z});
    }
    SizeList(count);
    // Slot i belongs to name i: NewSlot fails only when the template or list is missing, which
    // would leave slots empty rather than shifted.
    for (size_t i = 0; i < slots.size(); ++i) {
        auto icon = FindIcon(names[i]);
        if (!icon) {
            Log::Warning(names[i] + "没有找到资源");
            break;
        }
        FillSlot(slots[i], names[i], std::move(icon));
    }
}

// ------------------------------------------------------------------ selection and close-ups

void HomeuiManager::selectItem(Object* slot) {
    // The slot's name doubles as the item name, both here and in deleItem's search; the item's
    // event runs only if SelectSlot returns true.
    if (hudShared::SelectSlot(itemRoot.lock(), slot)) hasEvent(slot->name());
}

// Closes the shown close-ups other than keep; a null keep spares none.
void HomeuiManager::closePanel(Object* keep) {
    for (const Ref<Object>* o : {&zhiOBJ, &showOBJ1, &showOBJ2, &showOBJ3, &showOBJ4, &showOBJ5, &showOBJ6, &showOBJ7,
                                 &showOBJ8, &showOBJ9, &showOBJ10}) {
        // lastPanel is not told which panel to close, so it is called once per holder still shown.
        // The test is repeated for each holder, so one that an earlier call has hidden does not
        // cause another call.
        if (ShownNow(*o) && o->lock() != keep) PanelManager::lastPanel(true, true);
    }
}

// Opens a close-up and remembers it in holder. A panel already on show is left alone, so clicking
// its item again does not load a second copy. Other close-ups are closed first, even if the scene
// then turns out to be missing.
void HomeuiManager::OpenInto(Ref<Object>& holder, const std::string& panel) {
    if (ShownNow(holder)) return;
    closePanel(holder.lock());
    gameSceneManager* scene = gameSceneManager::instance.lock();
    if (!scene) {
        Log::Error("请初始化gameSceneManager！");
        return;
    }
    holder = scene->showPanel(panel, true, true);
}

// Maps an item to its close-up. The "zhi" test matches anywhere in the name and does not end the
// method, so the level's own cases are still checked afterwards.
void HomeuiManager::hasEvent(const std::string& name) {
    if (Holds(name, "zhi")) {
        if (!ShownNow(zhiOBJ)) {
            closePanel(zhiOBJ.lock());
            zhiOBJ = PanelManager::Load("", "Event_zhi", true, true);
            if (!zhiOBJ) Log::Error("没有找到面板 Event_zhi");
        }
        // Sent even when the panel was already open, so each click on such an item reaches it.
        if (zhiOBJ) zhiOBJ->SendMessage("show");
    }
    // The holders are shared between levels: showOBJ1 is Event_lazhu on level 1 but Event_shoubiao
    // on level 2. Panel names do not always follow item names, hence the explicit pairs. Items
    // without a pair open nothing here.
    switch (GameManager::cur_level) {
        case 1:
            if (name == "L1_lazhu") OpenInto(showOBJ1, "Event_lazhu");
            else if (name == "L1_baise") OpenInto(showOBJ2, "Event_baise");
            break;
        case 2:
            if (name == "L2_fangka") OpenInto(showOBJ1, "Event_shoubiao");
            else if (name == "L2_xiangji") OpenInto(showOBJ2, "Event_xiangji");
            break;
        case 4:
            if (name == "L4_lazhu") OpenInto(showOBJ1, "Event_lazhu");
            else if (name == "L4_kongKFH") OpenInto(showOBJ2, "Event_kongKFH");
            else if (name == "L4_zhen") OpenInto(showOBJ3, "Event_zhen");
            break;
        case 5:
            // A partial match, so names such as "L5_suiTie1" and "L5_suiTie2" would share one
            // panel. The holder is tested before the message because OpenInto can leave it empty.
            if (Holds(name, "L5_suiTie")) {
                OpenInto(showOBJ1, "Event_tieSui");
                if (showOBJ1) showOBJ1->SendMessage("show");
            }
            break;
        case 6:
            if (name == "L6_suipian") OpenInto(showOBJ1, "Event_suizhi");
            else if (name == "L6_dianhuahaoma") OpenInto(showOBJ2, "Event_dianhuahaoma");
            break;
        default:
            break;
    }
}

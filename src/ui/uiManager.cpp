/*
 * Keeps the inventory bar in step with the items held and handles clicks on it. A pickup goes to
 * SQLManager first, then flies to the bar, and only on landing is gameSceneManager told;
 * initAddItem then gives a name its slot. Removal runs the other way: the record is used up first,
 * and only then do itemListName, itemCount and the slots change. Slots are children of itemRoot,
 * found by position when filled and by object name when removed. Bar clicks toggle the panel, and
 * other clicks go on to HudClick.
 */
#include "ui/uiManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/NewEventInterface.h"
#include "core/SQLManager.h"
#include "core/Util.h"
#include "core/audioManager.h"
#include "core/gameSceneManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/Selectable.h"
#include "ui/hudShared.h"

ENGINE_COMPONENT(uiManager, "uiManager");

using engine::Log;
using engine::Object;
using engine::Ref;
using engine::Vec3;

namespace {
// Eases out past the target and back: 0 at t = 0 and 1 at t = 1, but about 1.09 at t = 0.5. A rise
// from -400 to -256 is thus near -243 halfway through.
float OutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    const float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}
// Eases out without overshoot: at t = 0.5 three quarters of the way is done.
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

// Has to run before Awake, which binds clicks to the references read here.
void uiManager::Read(engine::Fields& f) {
    f.GetRef("beibao", beibao);
    f.GetRef("openBeibao", openBeibao);
    ReadHud(f);
}

void uiManager::Awake() {
    instance = this;
    itemCount = 0;
    Object* self = object();
    itemRoot = self->FindChild("itemRoot/root/Viewport/root");
    itemRootShow = self->FindChild("itemRoot");
    itemClone = self->FindChild("item");
    huiquBtn = self->FindChild("itemRoot/huiqu");
    lookBtn = self->FindChild("look");
    if (!itemRoot) Log::Error("uiManager: 没有找到道具栏 itemRoot/root/Viewport/root");
    if (!itemClone) Log::Error("uiManager: 没有找到道具格子模板 item");

    Ref<uiManager> me(this);
    // The buttons must be looked up before this call, since the references are locked here and
    // now. The handler holds a Ref, not this, so a click after the manager is gone does nothing.
    hudShared::BindClicks({beibao.lock(), openBeibao.lock(), huiquBtn.lock()},
                          [me](Object* go) { if (me) me->Click(go); });
    allShowObj["Event_zhi"] = Ref<Object>();
    AwakeHud();
}

void uiManager::OnDestroy() { DestroyHud(); }

// ------------------------------------------------------------------ icons

std::shared_ptr<engine::Sprite> uiManager::FindIcon(const std::string& name) {
    // The first hit wins, so a sprite under "wpl/" hides one of the same name in a chapter folder.
    // In chapter 4 the search goes "wpl/", "item4/", "item1/".
    if (auto s = engine::Resources::LoadSprite("wpl/" + name)) return s;
    if (auto s = engine::Resources::LoadSprite("item" + std::to_string(GameManager::cur_level) + "/" + name)) return s;
    return engine::Resources::LoadSprite("item1/" + name);
}

std::shared_ptr<engine::Sprite> uiManager::FindIconOrDefault(const std::string& name) {
    return hudShared::IconOrDefault(FindIcon(name), name);
}

// ------------------------------------------------------------------ slots

Object* uiManager::SlotAt(int index) const {
    Object* strip = itemRoot.lock();
    if (!strip || index < 0 || index >= strip->childCount()) return nullptr;
    return strip->GetChild(index);
}

// Stays true during the closing slide, because the panel is switched off only when that slide
// ends.
bool uiManager::barShown() const { return itemRootShow && itemRootShow->activeSelf(); }

void uiManager::SetStripWidth(int slots) {
    Object* strip = itemRoot.lock();
    if (!strip) return;
    // The strip lays its slots out in a row, one slot width apart, so copies made
    // from the template line up after the ready slots.
    const auto children = strip->Children();
    // Slot centres fall at 38, 114, 190 and so on. Every child is placed, whatever the slots
    // argument says; that sets only the strip's width, 456 for six.
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Vec2 p = children[i]->anchoredPosition();
        children[i]->SetAnchoredPosition({kSlotWidth * (static_cast<float>(i) + 0.5f), p.y});
    }
    strip->SetSizeDelta({kSlotWidth * static_cast<float>(slots), strip->sizeDelta().y});
    Log::Info(std::to_string(slots) + "-----------asdasd");
}

void uiManager::FillSlot(Object* slot, const std::string& name) {
    Ref<uiManager> me(this);
    hudShared::FillSlot(slot, name, FindIconOrDefault(name), [me](Object* s) { if (me) me->selectItem(s); });
}

// Turns a slot back into a blank one. The old listeners must go, or a click on the blank slot
// would still select; the name is reset because deleItem looks slots up by name.
void uiManager::EmptySlot(Object* slot) {
    Util::SetActive(slot->FindChild("daoju"), false);
    Util::SetActive(slot->FindChild("Image_jihuo"), false);
    if (auto* btn = slot->GetComponent<ui::Button>()) btn->onClick().RemoveAllListeners();
    if (auto* ev = slot->GetComponent<NewEventInterface>()) ev->onClick = nullptr;
    slot->SetName("item");
}

Object* uiManager::NewSlot() {
    if (!itemClone || !itemRoot) return nullptr;
    Object* slot = Object::Clone(itemClone.get(), itemRoot.get(), false);
    slot->SetName("item");  // an empty slot until it is filled
    slot->SetActive(true);
    return slot;
}

// The count is raised first, so the new item's position is itemCount - 1. Items one to six use
// ready slots; the seventh gets a copy, giving seven children and a width of 7 * 76 = 532.
void uiManager::initAddItem(const std::string& name) {
    itemCount += 1;
    itemListName.push_back(name);

    // Ready slots first; past them (or when the strip lacks one) a copy of the template.
    Object* slot = itemCount <= kReadySlots ? SlotAt(itemCount - 1) : nullptr;
    if (!slot) slot = NewSlot();
    if (!slot) {
        Log::Error("uiManager: 道具栏没有可用的格子: " + name);
        return;
    }
    FillSlot(slot, name);
    const int children = itemRoot ? itemRoot->childCount() : 0;
    SetStripWidth(children < kReadySlots + 1 ? kReadySlots : itemCount);
}

void uiManager::addItem(const std::string& name) { initAddItem(name); }

void uiManager::GetItem(Object* item, const std::string& name, int useTimes) {
    // The record comes first: a flight cut short by a scene change still refills.
    SQLManager::GetInstance()->AddItem(name, GameManager::cur_level, useTimes);
    gameSceneManager* root = gameSceneManager::instance.lock();
    // With no object on screen to fly, the scene manager is told at once.
    if (!item) {
        if (root) root->getItem(name);
        return;
    }
    FlyIn(hudShared::FlyingCopy(item, object(), name, true), name);
}

void uiManager::FlyIn(Object* copy, const std::string& name) {
    // Target: the next free slot while the bar is shown and has room, else the bag.
    const Vec3 bag = hudShared::LocalOf(object(), beibao.lock());
    Vec3 target = bag;
    // itemCount does not yet include the flying item. With 2 items held the target is 3 * 76 = 228
    // left of the bag; with 5 held it is the bag's own x.
    if (barShown() && itemCount <= 5) target = {bag.x - static_cast<float>(5 - itemCount) * kSlotWidth, bag.y, 0};
    hudShared::Fly(*this, copy, target, [name] {
        if (gameSceneManager* root = gameSceneManager::instance.lock()) root->getItem(name);
    });
}

void uiManager::selectItem(Object* slot) {
    if (!hudShared::SelectSlot(itemRoot.lock(), slot)) {
        heidLookItem();
        return;
    }
    if (lookBtn) Util::SetActive(lookBtn, true);
}

void uiManager::clearSeleObj(Object*) { hudShared::ClearHighlights(itemRoot.lock()); }

// Removes one copy of a name, so duplicates keep their other slots. When the name is not held or
// UseItem returns false, the bar is left untouched.
void uiManager::deleItem(const std::string& name) {
    auto it = std::find(itemListName.begin(), itemListName.end(), name);
    if (it == itemListName.end()) {
        Log::Info("没有该道具--" + name);
        return;
    }
    if (!SQLManager::GetInstance()->UseItem(name)) return;
    itemCount -= 1;
    itemListName.erase(it);

    Object* strip = itemRoot.lock();
    if (!strip) return;
    // Up to six children, all slots are blanked and refilled from the list, which closes the gap:
    // A, B, C without B becomes A, C. Beyond six, the one slot is destroyed and SetStripWidth
    // moves the rest up.
    if (strip->childCount() < kReadySlots + 1) {
        for (Object* s : strip->Children()) EmptySlot(s);
        for (size_t i = 0; i < itemListName.size(); ++i) {
            Object* slot = SlotAt(static_cast<int>(i));
            if (!slot) slot = NewSlot();
            if (slot) FillSlot(slot, itemListName[i]);
        }
    } else {
        for (Object* s : strip->Children())
            if (s->name() == name) {
                Object::DestroyImmediate(s);
                break;
            }
    }
    // Counted again because a slot may just have gone: seven children down to six brings back the
    // fixed width and resets the strip's x to 0.
    if (strip->childCount() < kReadySlots + 1) {
        SetStripWidth(kReadySlots);
        Vec3 p = strip->localPosition();
        strip->SetLocalPosition({0, p.y, p.z});
    } else {
        SetStripWidth(itemCount);
    }
    heidLookItem();
}

void uiManager::updataItemList() {
    Object* strip = itemRoot.lock();
    gameSceneManager* root = gameSceneManager::instance.lock();
    if (!strip || !root) return;
    for (Object* s : strip->Children()) Object::DestroyImmediate(s);
    const auto& names = root->itemList;
    std::vector<Object*> slots;
    for (size_t i = 0; i < names.size(); ++i)
        if (Object* slot = NewSlot()) slots.push_back(slot);
    SetStripWidth(std::max(kReadySlots, static_cast<int>(names.size())));
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!FindIcon(names[i])) {
            Log::Warning(names[i] + "没有找到资源");
            break;
        }
        FillSlot(slots[i], names[i]);
    }
}

// ------------------------------------------------------------------ showing the bar

void uiManager::TweenBarY(float y, bool outBack, std::function<void()> done) {
    Object* panel = itemRootShow.lock();
    if (!panel) return;
    // Stopping the running slide keeps two slides from pulling at the same panel, and drops its
    // done callback. The new slide starts from wherever the panel is now.
    StopRoutine(barTween_);
    Ref<Object> p(panel);
    const float fromY = panel->localPosition().y;
    const float begin = engine::Time::time();
    barTween_ = EveryFrame([p, fromY, y, begin, outBack, done]() {
        if (!p) return false;
        const float t = std::min(1.f, (engine::Time::time() - begin) / kFlyTime);
        const float k = outBack ? OutBack(t) : OutQuad(t);
        Vec3 pos = p->localPosition();
        p->SetLocalPosition({pos.x, fromY + (y - fromY) * k, pos.z});
        if (t < 1) return true;
        if (done) done();
        return false;
    });
}

void uiManager::showInventory() {
    Object* panel = itemRootShow.lock();
    if (!panel) return;
    Ref<uiManager> me(this);
    if (panel->activeSelf()) {
        heidLookItem();
        // Switching the panel off waits for the end of the slide, or the slide would not be seen.
        // Opening does the reverse and activates the panel first.
        TweenBarY(kHiddenY, false, [me] {
            if (me && me->itemRootShow) me->itemRootShow->SetActive(false);
        });
    } else {
        panel->SetActive(true);
        TweenBarY(kShownY, true, [me] {
            if (!me) return;
            gameSceneManager* root = gameSceneManager::instance.lock();
            if (root && root->seleOBJ && me->lookBtn) Util::SetActive(me->lookBtn, true);
        });
    }
}

void uiManager::heidInventory() {
    // showInventory is a toggle, so without this check a hidden bar would open.
    if (barShown()) showInventory();
}

void uiManager::heidLookItem() {
    if (lookBtn && lookBtn->activeSelf()) lookBtn->SetActive(false);
}

void uiManager::Click(Object* btn) {
    audioManager::GetInstance()->PlaySoundEffect("music/btnCommon");
    if (!btn) return;
    if (btn == beibao.lock() || btn == openBeibao.lock() || btn == huiquBtn.lock()) showInventory();
    else HudClick(btn);
}

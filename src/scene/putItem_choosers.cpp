/*
 * Turns an accepted item into the object its completion opens, then runs that completion with
 * onOpen. The choice comes first, because Choose fills element 0 of the list onOpen works from.
 * Where a landing or delay stands before the completion, the first chooser and the fan targets
 * promise the item's name in the save; the callback calls Kept, and Redo repeats choice and
 * completion from the name alone. The door completes at the tap, and the kongnaip target completes
 * on landing without a promise.
 */
#include "scene/putItem_choosers.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(putItem_op_Event_s1_zz1_2, "putItem_op_Event_s1_zz1_2");
ENGINE_COMPONENT(putItem_op_fan_fm, "putItem_op_fan_fm");
ENGINE_COMPONENT(putItem_op_fan_qiu, "putItem_op_fan_qiu");
ENGINE_COMPONENT(putItem_op_scene6_men, "putItem_op_scene6_men");
ENGINE_COMPONENT(s11_putItem_op_kongnaip, "s11_putItem_op_kongnaip");
ENGINE_COMPONENT(shifoushiyongchuzi, "shifoushiyongchuzi");

namespace {
GuiziLinks& L() { return GuiziLinks::get(); }
}  // namespace

// ------------------------------------------------------------------ Event_s1_zz1_2

void putItem_op_Event_s1_zz1_2::Read(engine::Fields& f) {
    putChooser::Read(f);
    f.GetRef("item1", item1);
    f.GetRef("item2", item2);
    f.GetRef("item3", item3);
    f.GetRef("item4", item4);
}

// Full and half containers share an object, so g2_s10_HalfCan opens item3 just as g2_s10_FullCan
// does. A name outside these six leaves the list untouched, and the callers still run onOpen.
void putItem_op_Event_s1_zz1_2::ChooseFor(const std::string& name) {
    if (name == "g2_s10_300Can")
        Choose(item1.lock());
    else if (name == "g2_s10_300Shampoo")
        Choose(item2.lock());
    else if (name == "g2_s10_FullCan" || name == "g2_s10_HalfCan")
        Choose(item3.lock());
    else if (name == "g2_s10_FullShampooBottle" || name == "g2_s10_HalfShampooBottle")
        Choose(item4.lock());
}

void putItem_op_Event_s1_zz1_2::Accepted(engine::Object* slot, const std::string& name) {
    ChooseFor(name);
    L().playSound("music/btnCommon");
    if (putFlyAnim) {
        // The item goes at the tap; what it opens must not go with a lost landing.
        Promise(name);
        core_.Fly(slot, click_btn.lock(), nullptr, [this](engine::Object*) {
            Kept();
            onOpen();
        });
    } else {
        onOpen();
    }
    putItemCore::Consume(name, 不销毁道具, false);
}

void putItem_op_Event_s1_zz1_2::Redo(const std::string& name) {
    Kept();
    ChooseFor(name);
    onOpen();
}

// ------------------------------------------------------------------ fan_fm, fan_qiu

void putItem_op_fan_fm::Read(engine::Fields& f) {
    putChooser::Read(f);
    f.GetRefs("showOBJs", showOBJs);
}

// The result is a position in showOBJs, so the scene data must list the objects in this order.
int putItem_op_fan_fm::GetIndexShow(const std::string& itemName) {
    if (itemName == "s1_fmh1") return 0;
    if (itemName == "s1_fmhei1") return 1;
    if (itemName == "s1_fmhuang1") return 2;
    if (itemName == "s1_fmq1") return 3;
    return -1;
}

bool putItem_op_fan_fm::ChooseFor(const std::string& name) {
    int i = GetIndexShow(name);
    // With three entries in showOBJs, s1_fmq1 gives 3 and is refused; the size test also covers a
    // list shorter than the four names.
    if (i < 0 || i >= static_cast<int>(showOBJs.size())) {
        engine::Log::Error("item chooser " + object()->Path() + " has nothing to open for " + name);
        return false;
    }
    Choose(showOBJs[i].lock());
    return true;
}

// putFlyAnim wins over animPut: with both set the completion waits for the landing, not for 0.5 s.
// The put itself is saved at the tap on all three paths.
void putFanTarget::Accepted(engine::Object* slot, const std::string& name) {
    std::string key = GetPutItemSaveKey(name);
    // An item with nothing to open is left where it is.
    if (!ChooseFor(name)) return;
    L().playSound("music/btnCommon");
    if (putFlyAnim) {
        Promise(name);
        core_.Fly(slot, click_btn.lock(), nullptr, [this](engine::Object*) { over(0, nullptr); });
    } else if (animPut) {
        Promise(name);
        core_.Later(0.5f, [this] { over(0, nullptr); });
    } else {
        over(0, nullptr);
    }
    putItemCore::Consume(name, 不销毁道具, false);
    L().ChangePutItemState(key, LevelInGame, sceneInGame, true);
}

// A promise that no longer leads to an object is dropped, so it is not tried again at each build.
void putFanTarget::Redo(const std::string& name) {
    if (ChooseFor(name))
        over(0, nullptr);
    else
        Kept();
}

// The promise is settled before isOver is tested, so a second call still clears it without opening
// anything twice.
void putFanTarget::over(int, engine::Object*) {
    Kept();
    if (isOver) return;
    onOpen();
    isOver = true;
}

// ------------------------------------------------------------------ scene6_men

void putItem_op_scene6_men::Read(engine::Fields& f) {
    putChooser::Read(f);
    f.GetRefs("objList", objList);
}

void putItem_op_scene6_men::Start() {
    putChooser::Start();
    itemRoot = object()->FindChild("itemRoot");
}

void putItem_op_scene6_men::Accepted(engine::Object*, const std::string& name) {
    // -1 is an accepted item without an object of its own: the list stays as it is and the door
    // still opens.
    int i = name == "g1_s13_ys" ? 0 : name == "g1_s13_dcz" ? 1 : -1;
    if (i >= 0) {
        if (i < static_cast<int>(objList.size()))
            Choose(objList[i].lock());
        else
            engine::Log::Error("item chooser " + object()->Path() + " has no object " + std::to_string(i) +
                               " to open");
    }
    L().playSound("music/btnCommon");
    onOpen();
}

// ------------------------------------------------------------------ kongnaip

void s11_putItem_op_kongnaip::Read(engine::Fields& f) {
    putChooser::Read(f);
    f.Get("useItem", useItem);
}

void s11_putItem_op_kongnaip::Accepted(engine::Object* slot, const std::string& name) {
    // Taps within 2 s of an accepted one are dropped without sound or message. The item is used up
    // on landing, after onOpen, and the callback holds its own copy of the name for that.
    if (!canUse) return;
    canUse = false;
    core_.Later(2.f, [this] { canUse = true; });
    L().playSound("music/btnCommon");
    core_.Fly(slot, click_btn.lock(), nullptr, [this, name](engine::Object*) {
        onOpen();
        L().useItem(name, true);
    });
}

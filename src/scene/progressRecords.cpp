/*
 * Small components that, in Start, read or write persistent Prefs values and then open their
 * target, switch objects on or show an achievement. Several work in pairs through a shared key:
 * lookBoos4 writes the value that checkHasbook4 tests, and the two ending flags written by
 * showAllGoodEnd are tested together. Achievements go through GuiziLinks and ending keys through
 * GameManager. The key strings are part of the player's save, so renaming one loses what was
 * stored under it.
 */
#include "scene/progressRecords.h"

#include "core/GameManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Prefs.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(deadTimeAdd, "deadTimeAdd");
ENGINE_COMPONENT(hasShowNewPlayerTeach, "hasShowNewPlayerTeach");
ENGINE_COMPONENT(lookBoos4, "lookBoos4");
ENGINE_COMPONENT(checkHasbook4, "checkHasbook4");
ENGINE_COMPONENT(checkHasNewInfo, "checkHasNewInfo");
ENGINE_COMPONENT(AddCLP, "AddCLP");
ENGINE_COMPONENT(AddEndEventImage, "AddEndEventImage");
ENGINE_COMPONENT(showAllGoodEnd, "showAllGoodEnd");
ENGINE_COMPONENT(showCJPanel, "showCJPanel");
ENGINE_COMPONENT(reDataOP, "reDataOP");

using engine::Prefs;

namespace {
GuiziLinks& L() { return GuiziLinks::get(); }
}  // namespace

void deadTimeAdd::Start() {
    // n is the count before this run. With 2 stored, the run writes 3 and the second test passes;
    // with nothing stored, n is 0 and the first one does.
    const int n = Prefs::GetInt("trox_deadTime", 0);
    Prefs::SetInt("trox_deadTime", n + 1);
    if (n == 0) L().showCJ("deadOnceTime");
    if (n + 1 == 3) L().showCJ("dead_5_Time");
}

void hasShowNewPlayerTeach::Start() {
    if (Prefs::GetInt("hasShowNewPlayerTeach", 0) != 0) return;
    // The flag is stored before opening, so the tutorial is not opened again even if the game ends
    // while it is up.
    Prefs::SetInt("hasShowNewPlayerTeach", 1);
    onOpen();
}

void lookBoos4::Start() { Prefs::SetInt("lookBoos4", 1); }

void checkHasbook4::Read(engine::Fields& f) { f.GetRefs("gos", gos); }

void checkHasbook4::Start() {
    if (Prefs::GetInt("lookBoos4", 0) != 1) return;
    for (auto& g : gos)
        if (auto* o = g.lock()) o->SetActive(true);
}

void checkHasNewInfo::Start() {
    // Two missing values both read as empty and compare equal, so a new player gets nothing
    // opened.
    if (Prefs::GetString("EndEventKey", "") != Prefs::GetString("Look_EndEventKey", "")) onOpen();
}

void AddCLP::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("itemName", itemName);
}

void AddCLP::Start() { onOpen(); }

void AddEndEventImage::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("eventName", eventName);
}

void AddEndEventImage::Start() {
    GameManager::regestEndEventKey(eventName);
    onOpen();
}

void showAllGoodEnd::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("level", level);
}

void showAllGoodEnd::Start() {
    // Replaces whatever Read put into level, so the ending is credited to the level being played.
    level = GameManager::GetInstance()->GetCurLevel();
    // Level 1 sets end_a and every other level sets end_B. The flags persist, so the two endings
    // may come from separate runs.
    Prefs::SetInt(level == 1 ? "end_a" : "end_B", 1);
    if (Prefs::GetInt("end_a", 0) == 1 && Prefs::GetInt("end_B", 0) == 1) L().showCJ("我全都要");
}

void showCJPanel::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("CJName", CJName);
}

void showCJPanel::Start() {
    L().showCJ(CJName);
    const int chapter = GameManager::cur_level;
    auto reg = [](const char* key) { GameManager::regestEndEventKey(key); };
    if (chapter == 1) {
        // The same achievement registers a different key per chapter: "高空坠物" gives "白天坠落" in
        // chapter 1 and "晚上坠落" in chapter 2. The comma joins two calls into one branch, so a phone
        // death registers both of its keys. Other names and chapters register nothing but still
        // reach onOpen.
        if (CJName == "高空坠物") reg("白天坠落");
        else if (CJName == "打电话猝死") reg("白天打电话"), reg("心动");
        else if (CJName == "无限循环") reg("轮回");
    } else if (chapter == 2) {
        if (CJName == "高空坠物") reg("晚上坠落");
        else if (CJName == "打电话猝死") reg("晚上打电话"), reg("心动");
    }
    onOpen();
}

void reDataOP::Start() {
    // Clearing comes first, so goHome starts with the data already reset.
    L().clearAllData();
    L().goHome("");
}

#pragma once
// Every key the game keeps in the preferences store, in one place. Numbers are
// appended as decimal text with nothing between ("Tips" + 12 + "_" + 4 is
// "Tips12_4"). Each key is read and written with one type only; the comment on
// each group names it, with the default the readers pass.
#include <array>
#include <string>
#include <string_view>

namespace PrefKeys {

inline std::string Num(const char* prefix, int n) { return prefix + std::to_string(n); }

// ------------------------------------------------------------ chapter progress and pointers (int)
inline constexpr const char* startTimes = "startTimes";        // 0
inline constexpr const char* curLevel = "curLevel";            // 4
inline std::string curScene(int c) { return Num("curScene_", c); }        // 11 for chapter 3, else 1
inline std::string curSceneTX(int c) { return Num("curSceneTX_", c); }    // text, ""
inline std::string levelUnlock(int c) { return Num("levelUnlock", c); }   // 0
inline std::string isPassLevel(int c) { return Num("isPassLevel", c); }   // 0
inline constexpr const char* IsPassOver = "IsPassOver";        // 0
inline constexpr const char* IsPassOver_7 = "IsPassOver_7";    // 0
inline constexpr const char* curPassLevel = "curPassLevel";    // 0
inline std::string step(int n) { return Num("step", n); }      // 1
inline constexpr const char* isInChina = "isInChina";          // 0

// ------------------------------------------------------------ currencies and hints (int)
inline constexpr const char* goldCount = "goldCount";          // 0
inline constexpr const char* TipsCount = "TipsCount";          // 2
inline constexpr const char* tipCount = "tipCount";            // 1
inline std::string Tips(int page, int c) { return Num("Tips", page) + "_" + std::to_string(c); }  // 0
inline std::string Tips1(int c) { return Num("Tips1_", c); }   // 1 for chapter 1, else 0
inline std::string PageOpOver(int c, int page) { return Num("PageOpOver", c) + "_" + std::to_string(page); }  // 0
inline std::string new_showPage(int c) { return Num("new_showPage", c); }          // 1
inline std::string new_showPage_buy(int c) { return Num("new_showPage_buy", c); }  // 1
inline constexpr const char* videoCount = "videoCount";                // 0
inline constexpr const char* helpPanelTipCount = "helpPanelTipCount";  // 3
inline constexpr const char* cur_lookTimes = "cur_lookTimes";          // 2 or 0, by reader
inline constexpr const char* tipTime = "tipTime";                      // the countdown's own start
inline constexpr const char* lookVedioAD_time = "lookVedioAD_time";    // 0

// ------------------------------------------------------------ registries (text NameLists) and flags
inline constexpr const char* allEvent = "allEvent";            // story event names; each name is an int flag
inline constexpr const char* CJManagerText = "CJManagerText";
inline std::string cj(int n) { return Num("cj", n); }          // int, 0
inline constexpr const char* allclpItems = "allclpItems";
inline constexpr const char* EndEventKey = "EndEventKey";
inline constexpr const char* Look_EndEventKey = "Look_EndEventKey";
inline constexpr const char* taskManagerText = "taskManagerText";  // task names; each is a text count, "0"
inline constexpr const char* allTownKey = "allTownKey";

// ------------------------------------------------------------ scene state outside the save store
inline constexpr const char* MainMuisc = "MainMuisc";                // text, "music/mainMusic"
inline constexpr const char* deadToLiveTalkId = "deadToLiveTalkId";  // int, 0
// float, 0; view is "scene" + n
inline std::string pos(const std::string& view, int c) { return "pos_" + view + "_" + std::to_string(c); }
inline constexpr const char* s16Position = "s16Position";  // float, 0
inline constexpr const char* s5Position = "s5Position";
inline constexpr const char* s6Position = "s6Position";
inline constexpr const char* startTalkOne = "startTalkOne";  // int, 0
inline std::string valueKey(int mark) { return Num("valueKey", mark); }  // int, 0
inline constexpr const char* deadTimer = "deadTimer";        // int, 0
inline constexpr const char* g1_showDJS = "g1_showDJS";      // int, 300
inline constexpr const char* TownPos = "TownPos";
inline constexpr const char* PlayerPos = "PlayerPos";
inline std::string g1_blq(int i) { return Num("g1_blq_", i); }
inline constexpr const char* trox_deadTime = "trox_deadTime";                  // int, 0
inline constexpr const char* hasShowNewPlayerTeach = "hasShowNewPlayerTeach";  // int, 0
inline constexpr const char* lookBoos4 = "lookBoos4";                          // int, 0
inline constexpr const char* end_a = "end_a";
inline constexpr const char* end_B = "end_B";

// ------------------------------------------------------------ platform services and offers
inline constexpr const char* hasPJ = "hasPJ";            // int, 0
inline constexpr const char* lookVedio = "lookVedio";    // int, 0
inline constexpr const char* showADTip = "showADTip";    // int, 0
inline constexpr const char* isAgreement = "isAgreement";              // int, set to 1; nothing reads it
inline constexpr const char* isFinish_Verifieg = "isFinish_Verifieg";  // int, 0
// Birth date "yyyyMMdd" of the verified player, text, "": the only personal
// data the verification keeps.
inline constexpr const char* verifieg_birth = "verifieg_birth";
// Name and ID number in the clear, as older installs wrote them: never written
// now, deleted when found.
inline constexpr const char* verifieg_name = "verifieg_name";
inline constexpr const char* verifieg_num = "verifieg_num";

// ------------------------------------------------------------ the older state store (never reset)
// L = chapter, S = scene.
namespace legacy {
inline std::string allOPState(int L) { return Num("allOPState", L); }
inline std::string OP(int L, const std::string& name) { return Num("L", L) + "OP" + name; }
inline std::string GuiziState(int S, int L) { return Num("GuiziState", S) + std::to_string(L); }
inline std::string Guizi(int L, int S, const std::string& name) { return Num("L", L) + std::to_string(S) + name; }
inline std::string AllCanOpenName(int S, int L) { return Num("AllCanOpenName", S) + std::to_string(L); }
inline std::string AllDontCanOpenName(int S, int L) { return Num("AllDontCanOpenName", S) + std::to_string(L); }
inline std::string AllShowOBJName(int S, int L) { return Num("AllShowOBJName", S) + std::to_string(L); }
inline std::string AllPutItemName(int S, int L) { return Num("AllPutItemName", S) + std::to_string(L); }
inline std::string PutItemState(int L, int S, const std::string& item) {
    return Num("L", L) + "PutItemState_" + std::to_string(S) + item;
}
inline std::string PutItemState_canGet(int L, int index, int S) {
    return Num("L", L) + "PutItemState_canGet_" + std::to_string(index) + std::to_string(S);
}
inline std::string AllGetItemName(int L) { return Num("AllGetItemName", L); }
inline std::string GetItemState(int L, const std::string& item) { return Num("L", L) + "GetItemState_" + item; }
inline std::string Inventory(int L) { return Num("Inventory", L); }
inline std::string DontDestoryInventory(int L) { return Num("DontDestoryInventory", L); }
// Older formats, only ever deleted.
inline std::string oldGetItem(int L, int i) { return Num("L", L) + "_GetItem" + std::to_string(i); }
inline std::string oldOverGuiZi(int L, int j, int k) { return Num("L", L) + "_OverGuiZi" + std::to_string(j) + std::to_string(k); }
inline std::string oldGuiZiOpen(int L, int j, int k) { return Num("L", L) + "_GuiZiOpen" + std::to_string(j) + std::to_string(k); }
inline std::string oldOverEvent(int L, int j, int k) { return Num("L", L) + "_OverEvent" + std::to_string(j) + std::to_string(k); }
}  // namespace legacy

// ------------------------------------------------------------ what the progress reset deletes
// The chapter keys the reset clears go up to the last chapter the level select
// offers (7), not only to the last playable one: passing the last chapter
// unlocks the next one, and the level select can enter chapters 5 to 7.
inline constexpr int kResetChapters = 7;
inline constexpr int kResetPages = 200;        // "PageOpOver" pages 0..199
// "pos_scene" + k + "_" + m, k 1..19, m over the same chapters as above.
inline constexpr int kResetScrollViews = 19;
inline constexpr std::array<const char*, 12> kResetFixed = {
    goldCount, MainMuisc, TownPos, PlayerPos, deadTimer, s16Position,
    s5Position, s6Position, g1_showDJS, IsPassOver, IsPassOver_7, startTalkOne};

}  // namespace PrefKeys

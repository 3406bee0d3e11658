// The older preference-backed state store: its key formats, the list and flag
// rules, the inventories and the chapter clear.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestEngine.h"
#include "core/GameInfoDataManager.h"
#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "platform/engine/Prefs.h"

using engine::Prefs;
namespace L = PrefKeys::legacy;

namespace {

// Each test builds its own engine on a new, empty data folder, so every key a test expects to find
// must be written by that test. The members are constructed before SetUp runs, so the engine is
// already up when the store is fetched.
class LegacyStore : public ::testing::Test {
protected:
    coretest::CoreEngine app{"home"};
    GameInfoDataManager* db = nullptr;
    void SetUp() override {
        app->Step(0.05f);
        // Pins the current chapter after the first frame. The tests count on 4 here: keys such as
        // "allOPState4" are what the store builds when told to use the current chapter.
        GameManager::cur_level = 4;
        db = GameInfoDataManager::GetInstance();
    }
};

}  // namespace

TEST(PrefKeys, FormatsJoinNumbersAsDecimalTextWithNothingBetween) {
    // The argument order is part of the stored format and differs between keys: GuiziState takes
    // the scene and then the chapter, Guizi the chapter and then the scene. Swapping either would
    // leave existing saves under keys nothing reads.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {PrefKeys::Tips(12, 4), "Tips12_4"},
        {PrefKeys::levelUnlock(4), "levelUnlock4"},
        {PrefKeys::curScene(3), "curScene_3"},
        {PrefKeys::curSceneTX(4), "curSceneTX_4"},
        {PrefKeys::PageOpOver(2, 0), "PageOpOver2_0"},
        {PrefKeys::pos("scene12", 4), "pos_scene12_4"},
        {PrefKeys::valueKey(7), "valueKey7"},
        {L::allOPState(4), "allOPState4"},
        {L::OP(4, "door"), "L4OPdoor"},
        {L::GuiziState(2, 4), "GuiziState24"},
        {L::Guizi(4, 2, "box"), "L42box"},
        {L::AllCanOpenName(3, 1), "AllCanOpenName31"},
        {L::PutItemState(4, 2, "key"), "L4PutItemState_2key"},
        {L::PutItemState_canGet(4, 1, 2), "L4PutItemState_canGet_12"},
        {L::GetItemState(4, "key"), "L4GetItemState_key"},
        {L::DontDestoryInventory(3), "DontDestoryInventory3"},
        {L::oldOverGuiZi(2, 5, 21), "L2_OverGuiZi521"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

// The chapter argument has two markers. addOpName resolves kCurLevel to chapter 4, while the
// hotspot adds resolve 0 to it.
TEST_F(LegacyStore, ChapterMarkerMeansTheCurrentChapterExceptForTheHotspotAdds) {
    db->addOpName("a", GameInfoDataManager::kCurLevel);
    EXPECT_EQ(Prefs::GetString("allOPState4", ""), "a");
    db->addCanOpenName("b", 2, 0);
    db->addDontCanOpenName("c", 2, 0);
    EXPECT_EQ(Prefs::GetString("AllCanOpenName24", ""), "b");
    EXPECT_EQ(Prefs::GetString("AllDontCanOpenName24", ""), "c");
    // Here kCurLevel is taken as a plain number, so scene 2 followed by 10000 gives
    // "AllCanOpenName210000" and chapter 4's list is untouched.
    db->addCanOpenName("d", 2, GameInfoDataManager::kCurLevel);
    EXPECT_EQ(Prefs::GetString("AllCanOpenName210000", ""), "d");
    // With the chapter left out, the name lands in the current chapter, as the read for scene 3,
    // chapter 4 shows.
    db->addAllShowOBJName("e", 3);
    EXPECT_EQ(db->GetAllShowOBJName(3, 4), "e");
    // Adds do not test membership.
    db->addCanOpenName("b", 2, 0);
    EXPECT_EQ(db->GetAllCanOpenName(2, 4), "b,b");
}

TEST_F(LegacyStore, FlagsRegisterByTheSubstringRule) {
    // The second argument is the answer for a name that is not registered. Once a state has been
    // set, the stored flag wins, which is why the later reads pass the opposite default.
    EXPECT_TRUE(db->GetOPState("never", true, 4));
    EXPECT_FALSE(db->GetOPState("never", false, 4));
    db->ChangeOPState("door", false, 4);
    EXPECT_FALSE(db->GetOPState("door", true, 4));
    db->ChangeOPState("door", true, 4);
    EXPECT_TRUE(db->GetOPState("door", false, 4));
    // Two changes to the same name list it once.
    EXPECT_EQ(db->GetAllOPName(4), "door");

    // "1" counts as registered inside "11".
    db->ChangeGuiZiState("11", 1, true, 4);
    // The flag is written by hand so that "1" itself is never added to the list. The read still
    // finds it, because the list "11" contains that text.
    Prefs::SetInt(L::Guizi(4, 1, "1"), 1);
    EXPECT_TRUE(db->GetGuiZiState("1", 1, 4));
    // The name already counts as registered, so the list stays "11" and just the flag changes. "2"
    // does not occur in "11" and reads false.
    db->ChangeGuiZiState("1", 1, false, 4);
    EXPECT_EQ(db->GetAllGuiziName(1, 4), "11");
    EXPECT_FALSE(db->GetGuiZiState("1", 1, 4));
    EXPECT_FALSE(db->GetGuiZiState("2", 1, 4));

    // A false state lists the item but writes no flag key; the key appears with the first true.
    db->ChangeGetItemState("key", false, 4);
    EXPECT_EQ(db->GetAllGetItemName(4), "key");
    EXPECT_FALSE(Prefs::HasKey(L::GetItemState(4, "key")));
    db->ChangeGetItemState("key", true, 4);
    EXPECT_TRUE(db->GetGetItemState("key", 4));

    // The flag belongs to the name together with the number, so setting "can" for 2 leaves 3
    // false.
    db->ChangePutItemState("can", 2, true, 4);
    EXPECT_TRUE(db->GetPutItemState("can", 2, 4));
    EXPECT_FALSE(db->GetPutItemState("can", 3, 4));
    // The text is stored whole, comma included, under both numbers; a pair never written reads as
    // an empty string.
    db->ChangePutItemState_canGet(1, "a,b", 2, 4);
    EXPECT_EQ(db->GetPutItemState_canGet(1, 2, 4), "a,b");
    EXPECT_EQ(db->GetPutItemState_canGet(2, 2, 4), "");
}

TEST_F(LegacyStore, InventoriesListTwiceAndRemoveEveryEqualEntry) {
    db->saveInventory("key", 4);
    db->saveInventory("can", 4);
    db->saveInventory("key", 4);
    EXPECT_EQ(db->GetInventory(4), "key,can,key");
    // One use takes out both "key" entries, not just the first, and keeps the rest.
    EXPECT_TRUE(db->useInventory("key", 4));
    EXPECT_EQ(db->GetInventory(4), "can");
    // Saving clears the dirty mark, so a clean store after the failed use proves that no write
    // took place.
    Prefs::Save();
    EXPECT_FALSE(db->useInventory("rope", 4));
    EXPECT_FALSE(Prefs::dirty());  // nothing written
    // A failed removal must not leave an empty list behind for a chapter that had none.
    EXPECT_FALSE(db->deleInventory("rope", 3));
    EXPECT_FALSE(Prefs::HasKey(L::Inventory(3)));

    db->saveDontDestoryInventory(2, "badge");
    db->saveDontDestoryInventory(3, "badge");
    db->saveDontDestoryInventory(3, "map");
    // The combined list joins the chapters in order and keeps duplicates: "badge" from 2, then
    // "badge,map" from 3.
    EXPECT_EQ(db->GetAllDontDestoryInventory(), "badge,badge,map");
    // Chapter 2's badge goes and chapter 3's stays, so unlike useInventory one call does not
    // remove every equal entry.
    EXPECT_TRUE(db->useDontDestoryInventory("badge"));
    EXPECT_EQ(db->GetDontDestoryInventory(2), "");
    EXPECT_EQ(db->GetDontDestoryInventory(3), "badge,map");
    EXPECT_FALSE(db->useDontDestoryInventory("rope"));
}

TEST_F(LegacyStore, HelpersAndTypedAccess) {
    EXPECT_EQ(GameInfoDataManager::deleData("a,b,a,c", "a"), "b,c");
    EXPECT_EQ(GameInfoDataManager::deleData("a", "a"), "");
    // The cut is made after the first underscore, so "a_b_c" keeps "b_c"; a name without one comes
    // back whole.
    EXPECT_EQ(GameInfoDataManager::GetItemIndex("g4_key"), "key");
    EXPECT_EQ(GameInfoDataManager::GetItemIndex("a_b_c"), "b_c");
    EXPECT_EQ(GameInfoDataManager::GetItemIndex("key"), "key");

    GameInfoDataManager::SaveDataByKey("n", 5, "int");
    GameInfoDataManager::SaveDataByKey("s", std::string("x"), "string");
    // "float" is not a supported type word: saving with it writes nothing and reading with it
    // gives no value, whereas a missing "int" key still gives 0.
    GameInfoDataManager::SaveDataByKey("f", 5, "float");
    EXPECT_EQ(std::get<int>(*GameInfoDataManager::GetDataByKey("n", "int")), 5);
    EXPECT_EQ(std::get<std::string>(*GameInfoDataManager::GetDataByKey("s", "string")), "x");
    EXPECT_EQ(std::get<int>(*GameInfoDataManager::GetDataByKey("none", "int")), 0);
    EXPECT_FALSE(GameInfoDataManager::GetDataByKey("n", "float").has_value());
    EXPECT_FALSE(Prefs::HasKey("f"));
}

TEST_F(LegacyStore, ChapterClearDeletesItsOwnKeysOnly) {
    // Both chapters get the same data, so the checks can tell a clear of chapter 2 from one that
    // also reaches chapter 1.
    for (int c : {1, 2}) {
        db->ChangeOPState("door", true, c);
        db->ChangeGuiZiState("box", 2, true, c);
        db->ChangeGuiZiState("safe", 6, true, c);  // scenes above 5 stay
        db->addCanOpenName("h1", 1, c);
        db->addDontCanOpenName("h2", 1, c);
        db->SetAllShowOBJName("s", 5, c);
        db->ChangePutItemState("can", 3, true, c);
        db->ChangePutItemState_canGet(1, "a", 3, c);
        db->ChangeGetItemState("key", true, c);
        db->saveInventory("key", c);
        db->saveDontDestoryInventory(c, "badge");
        Prefs::SetInt(PrefKeys::isPassLevel(c), 1);
        Prefs::SetInt(L::oldGetItem(c, 21), 1);
        Prefs::SetInt(L::oldOverEvent(c, 5, 1), 1);
    }
    db->deleLevelData(2);

    for (const std::string& k :
         {L::allOPState(2), L::OP(2, "door"), L::GuiziState(2, 2), L::Guizi(2, 2, "box"), L::AllCanOpenName(1, 2),
          L::AllDontCanOpenName(1, 2), L::AllShowOBJName(5, 2), L::AllPutItemName(3, 2),
          L::PutItemState(2, 3, "can"), L::AllGetItemName(2), L::GetItemState(2, "key"), L::Inventory(2),
          L::DontDestoryInventory(2), PrefKeys::isPassLevel(2), L::oldGetItem(2, 21), L::oldOverEvent(2, 5, 1)})
        EXPECT_FALSE(Prefs::HasKey(k)) << k;
    // These belong to the cleared chapter and still survive: the canGet text and everything
    // recorded for scene 6.
    for (const std::string& k : {L::PutItemState_canGet(2, 1, 3), L::GuiziState(6, 2), L::Guizi(2, 6, "safe")})
        EXPECT_TRUE(Prefs::HasKey(k)) << k;
    for (const std::string& k :
         {L::allOPState(1), L::OP(1, "door"), L::Guizi(1, 2, "box"), L::AllCanOpenName(1, 1), L::Inventory(1),
          L::GetItemState(1, "key"), L::PutItemState(1, 3, "can"), PrefKeys::isPassLevel(1), L::oldGetItem(1, 21)})
        EXPECT_TRUE(Prefs::HasKey(k)) << k;
}

TEST_F(LegacyStore, OneInstanceThatSurvivesSceneChanges) {
    EXPECT_EQ(GameInfoDataManager::GetInstance(), db);
    EXPECT_EQ(db->object()->name(), "GameInfoDataManager");
    db->RegisterDataKey(4, "a");
    db->RegisterDataKey(4, "a");
    // Registering the same key twice keeps one entry.
    EXPECT_EQ(db->data[4].size(), 1u);
    GameManager::GetInstance()->goHome("office");
    // Without this assert the last comparison could pass with no scene change having happened.
    ASSERT_TRUE(app.RunUntilScene("office"));
    EXPECT_EQ(GameInfoDataManager::GetInstance(), db);
}

/*
 * Tests saved game state on two levels: SQLManager turns calls about cabinets, items and hotspots
 * into keyed records, and the SQLiteTT store below it keeps each with its chapter and scene, next
 * to an item list. Records hold their own key, a "|" and the value, and a missing one reads as
 * "-1". SaveHandler has to be initialized before the store is fetched, which the fixture does for
 * each test. Inventory calls work on the chapter in GameManager::cur_level, so tests set that
 * directly.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/SQLManager.h"
#include "core/SQLiteTT.h"
#include "core/SaveHandler.h"
#include "platform/engine/Object.h"
#include "platform/store/SavePackage.h"
#include "support/TestEngine.h"

using SQLiter::SQLiteTT;
using testing_support::TestEngine;
using Names = std::vector<std::string>;

namespace {

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng = std::make_unique<TestEngine>();
        // Must come before the next line, because fetching the store without it throws.
        SaveHandler::Initialize();
        store = ad_SQL::GetInstance();
        sql = SQLManager::GetInstance();
        GameManager::cur_level = 1;
    }
    // cur_level is static and outlives the engine, so it goes back to 4, the chapter a fresh start
    // uses.
    void TearDown() override { GameManager::cur_level = 4; }
    // The raw record text under a key, "-1" when there is none.
    std::string Raw(const std::string& key) { return store->GetValue(key); }
    std::unique_ptr<TestEngine> eng;
    // Plain pointers to objects that belong to the engine; after a Restart both have to be fetched
    // again.
    SQLiteTT* store = nullptr;
    SQLManager* sql = nullptr;
};

TEST_F(StateTest, OneStoreAndOneFacadePerScene) {
    EXPECT_EQ(ad_SQL::GetInstance(), store);
    EXPECT_EQ(SQLiteTT::Instance.lock(), store);
    EXPECT_EQ(store->object()->name(), "SQL");
    EXPECT_EQ(SQLManager::GetInstance(), sql);
    EXPECT_EQ(sql->object()->name(), "SQLManager");
    (*eng)->Frame(1.f / 30);
    // The store's object is kept when the scene changes, so records do not depend on the scene
    // that first asked for them.
    EXPECT_TRUE(store->object()->keptAcrossScenes());
}

TEST_F(StateTest, KeyFamiliesGiveExactKeysAndValues) {
    sql->SaveOverGuiZi(1, 2, 3, 1);
    // Arguments are id, chapter, scene and flag. The key is "L", chapter, scene, name and id,
    // followed by a fixed 0: 3, 2, 10 gives L210_GuiZiState_30.
    sql->ChangeGuiZiState(3, 2, 10, true);
    // Taken items have no scene argument; scene 0 is used, which gives the prefix L20 for chapter
    // 2.
    sql->ChangeGetItemState("g2_s10_FullCan", 2, true);
    sql->SetOtherInfo("CanValue", "250", 1, 9);
    sql->ChangeOPState("door", 4, 3, false);
    sql->ChangePutItemState("cup", 1, 5, true);
    sql->ChangePutItemState_canGet("table", 1, 5, "a,b");
    sql->SetAllCanOpenName(1, 6, "2,3");
    sql->SetAllDontCanOpenName(1, 6, "4");
    sql->SetAllShowOBJName(1, 6, "x");
    sql->SaveDataByKey("_OverEvent", 3, 1, 7, 12);
    const std::map<std::string, std::string> expected = {
        {"L12_OverGuiZi3", "L12_OverGuiZi3|1"},
        {"L210_GuiZiState_30", "L210_GuiZiState_30|1"},
        {"L20_GetItemState_g2_s10_FullCan0", "L20_GetItemState_g2_s10_FullCan0|1"},
        {"L19OtherInfo_CanValue0", "L19OtherInfo_CanValue0|250"},
        {"L43OPdoor0", "L43OPdoor0|0"},
        {"L15_PutItemState_cup0", "L15_PutItemState_cup0|1"},
        {"L15PutItemState_canGet_table0", "L15PutItemState_canGet_table0|a,b"},
        {"L16AllCanOpenName0", "L16AllCanOpenName0|2,3"},
        {"L16AllDontCanOpenName0", "L16AllDontCanOpenName0|4"},
        {"L16AllShowOBJName0", "L16AllShowOBJName0|x"},
        {"L31_OverEvent7", "L31_OverEvent7|12"},
    };
    // Comparing the whole map also catches an extra record, not just a wrong or missing one.
    std::map<std::string, std::string> got;
    for (auto& [key, info] : store->AllOpInfo()) got[key] = info.value;
    EXPECT_EQ(got, expected);
    EXPECT_EQ(store->AllOpInfo().at("L20_GetItemState_g2_s10_FullCan0").scene, 0);
    // The prefix L210 does not show where the chapter ends, so the chapter is stored as a field of
    // its own.
    EXPECT_EQ(store->AllOpInfo().at("L210_GuiZiState_30").level, 2);

    // The reader takes the id as text where the writer took a number; both have to build the same
    // key.
    EXPECT_EQ(sql->GetGuiZiState("3", 2, 10), 1);
    EXPECT_TRUE(sql->GetGetItemState("g2_s10_FullCan", 2));
    EXPECT_EQ(sql->GetOtherInfo("CanValue", "0", 1, 9), "250");
    EXPECT_EQ(sql->GetOverEvent(3, 1, 7), 12);
    EXPECT_TRUE(sql->GetPutItemState("cup", 1, 5));
    EXPECT_EQ(sql->GetPutItemState_canGet("table", 1, 5, "z"), "a,b");
    EXPECT_EQ(sql->GetAllShowOBJName(1, 6), "x");
}

TEST_F(StateTest, ReadsOfMissingAndPresentRecords) {
    EXPECT_EQ(sql->GetOverGuiZi(1, 1, 1), -1);
    sql->SaveOverGuiZi(1, 1, 1, 0);
    // A stored 0 is different from -1, which means nothing was stored.
    EXPECT_EQ(sql->GetOverGuiZi(1, 1, 1), 0);
    EXPECT_EQ(sql->GetGuiZiState("9", 1, 1), -1);
    EXPECT_EQ(sql->GetDataByKey("_Nothing", 1, 1, 0), "-1");

    sql->ChangeGetItemState("key", 1, false);  // nothing stored
    EXPECT_EQ(Raw("L10_GetItemState_key0"), "-1");
    sql->ChangeGetItemState("key", 1, true);
    sql->ChangeGetItemState("key", 1, false);  // a taken item stays taken
    EXPECT_TRUE(sql->GetGetItemState("key", 1));

    EXPECT_EQ(sql->GetPutItemState_canGet("t", 1, 1, ""), "-1");
    EXPECT_EQ(sql->GetPutItemState_canGet("t", 1, 1, "1,2"), "1,2");
    EXPECT_FALSE(sql->GetPutItemState("cup", 1, 1));

    EXPECT_TRUE(sql->GetOPState("door", 1, 1, true));
    sql->ChangeOPState("door", 1, 1, false);
    // The default passed in counts only while there is no record; the stored false wins over it.
    EXPECT_FALSE(sql->GetOPState("door", 1, 1, true));
    EXPECT_EQ(sql->GetOtherInfo("x", "def", 1, 1), "def");

    // A tagged value is the text between the first "|" and the next.
    store->AddData("L11_OverGuiZi5", 1, 1, "L11_OverGuiZi5|7|junk");
    EXPECT_EQ(sql->GetOverGuiZi(1, 1, 5), 7);
    store->AddData("L11_OverGuiZi6", 1, 1, "L11_OverGuiZi6|seven");
    // Text that is not a number reads as -1, the same as a missing record.
    EXPECT_EQ(sql->GetOverGuiZi(1, 1, 6), -1);
}

TEST_F(StateTest, HotspotListsMoveNamesBetweenThem) {
    // The order is name, scene, chapter here, but chapter, scene in the GetAll readers: 2, 1 is
    // read back as 1, 2.
    sql->addDontCanOpenName("5", 2, 1);
    EXPECT_EQ(sql->GetAllDontCanOpenName(1, 2), "5");
    // Adding a name to one list takes it out of the other, so a hotspot is not in both.
    sql->addCanOpenName("5", 2, 1);
    EXPECT_EQ(sql->GetAllDontCanOpenName(1, 2), "");  // emptied, stored as ""
    EXPECT_EQ(sql->GetAllCanOpenName(1, 2), "5");
    sql->addCanOpenName("5", 2, 1);
    EXPECT_EQ(sql->GetAllCanOpenName(1, 2), "5");
    sql->addCanOpenName("15", 2, 1);
    EXPECT_EQ(sql->GetAllCanOpenName(1, 2), "5,15");
    sql->deleCanOpenName("1", 2, 1);  // not a member ("15" is not "1")
    EXPECT_EQ(sql->GetAllCanOpenName(1, 2), "5,15");
    sql->addDontCanOpenName("7", 2, 1);  // adding to an emptied list: no leading ","
    EXPECT_EQ(sql->GetAllDontCanOpenName(1, 2), "7");

    sql->deleCanOpenName("3", 4, 1);  // missing list: nothing is stored
    EXPECT_EQ(Raw("L14AllCanOpenName0"), "-1");
    EXPECT_EQ(sql->GetAllCanOpenName(1, 4), "-1");

    // Whole entries are compared, so 22 is found but the 2 inside it is not.
    EXPECT_TRUE(SQLManager::isContainsValue("1,22,3", "22"));
    EXPECT_FALSE(SQLManager::isContainsValue("1,22,3", "2"));
    // Removes every match, not just the first, and joins the rest in their old order.
    EXPECT_EQ(SQLManager::deleKeyAndRegroup({"2", "4", "2", "6"}, "2"), "4,6");
    EXPECT_EQ(SQLManager::deleKeyAndRegroup({"2"}, "2"), "");
}

TEST_F(StateTest, RecordsKeepTheirFirstChapterAndScene) {
    store->AddData("k", 1, 2, "k|1");
    store->AddData("k", 3, 4, "k|2");
    // The second write replaced the value only; chapter 1 and scene 2 come from the first write,
    // and 3 and 4 are ignored.
    EXPECT_EQ(store->AllOpInfo().at("k"), (SQLiteTT::OpInfo{"k|2", 1, 2}));
    store->AddData("s0", 2, 0, "s0|1");
    store->AddData("s10", 2, 10, "s10|1");
    // The value has to match in full: scene 0 goes, while scene 10, which contains a 0, stays.
    store->DeleteInfo("0", "scene");
    EXPECT_EQ(store->AllOpInfo().count("s0"), 0u);
    EXPECT_EQ(store->AllOpInfo().count("s10"), 1u);
    store->DeleteInfo("1", "name");  // unknown column: nothing
    EXPECT_EQ(store->AllOpInfo().count("k"), 1u);
    store->DeleteInfo("1", "level");
    EXPECT_EQ(store->AllOpInfo().count("k"), 0u);
}

TEST_F(StateTest, InventoryPerChapter) {
    GameManager::cur_level = 2;
    sql->AddItem("can", 99, 1);  // the level argument is not used
    sql->AddItem("can", 2, 3);
    sql->AddItem("rope", 2, 3);
    EXPECT_EQ(store->AllItemInfo()[0], (SQLiteTT::ItemInfo{"can", 2, 1}));
    // Two entries for can exist, with 1 and 3; the count is that of the first, not the sum 4.
    EXPECT_EQ(sql->GetItemCount("can"), 1);
    EXPECT_TRUE(sql->UseItem("can"));  // the first entry is used up
    EXPECT_EQ(sql->GetItemCount("can"), 3);
    // The result tells whether the entry was used up: rope goes from 3 to 2, so false, while can
    // went from 1 to 0 and was removed.
    EXPECT_FALSE(sql->UseItem("rope"));
    EXPECT_EQ(sql->GetItemCount("rope"), 2);
    EXPECT_EQ(sql->GetInventory(), (Names{"can", "rope"}));

    GameManager::cur_level = 3;
    EXPECT_EQ(sql->GetInventory(), Names{});
    EXPECT_EQ(sql->GetItemCount("rope"), 0);
    EXPECT_TRUE(sql->UseItem("rope"));  // not held here: nothing changes
    // 122 contains the digit 2, so a match on part of the chapter number would wrongly list the
    // items of chapter 2.
    GameManager::cur_level = 122;
    EXPECT_EQ(sql->GetInventory(), Names{});
    GameManager::cur_level = 2;
    EXPECT_EQ(sql->GetItemCount("rope"), 2);

    sql->ChangeOPState("door", 2, 1, true);
    sql->ChangeOPState("door", 3, 1, true);
    // Clears both items and records of chapter 2; the door record of chapter 3 has to survive.
    sql->DeleAllData(2);
    EXPECT_EQ(sql->GetInventory(), Names{});
    EXPECT_FALSE(sql->GetOPState("door", 2, 1, false));
    EXPECT_TRUE(sql->GetOPState("door", 3, 1, false));
    sql->DeleAll();
    EXPECT_TRUE(store->AllOpInfo().empty());
}

TEST_F(StateTest, StateSurvivesARestartAndAResetReReads) {
    GameManager::cur_level = 2;
    sql->ChangeGuiZiState(3, 2, 10, true);
    sql->AddItem("g2_s10_FullCan", 2, 1);
    (*eng)->Frame(1.f / 30);
    // The old store and sql pointers must not be used after this, so both are fetched anew below.
    eng->Restart();
    GameManager::cur_level = 2;  // a restart resets it
    SaveHandler::Initialize();
    store = ad_SQL::GetInstance();
    sql = SQLManager::GetInstance();
    EXPECT_EQ(sql->GetGuiZiState("3", 2, 10), 1);
    EXPECT_EQ(sql->GetInventory(), Names{"g2_s10_FullCan"});
    // The pointers are not fetched again this time: the existing objects themselves must give up
    // the old state.
    SaveHandler::ResetData({});
    EXPECT_EQ(sql->GetGuiZiState("3", 2, 10), -1);
    EXPECT_EQ(sql->GetInventory(), Names{});
}

// Uses no fixture, because StateTest's SetUp already initializes the save store.
TEST(StateStoreTest, NeedsTheSaveStore) {
    TestEngine eng;
    EXPECT_THROW(ad_SQL::GetInstance(), std::runtime_error);
    EXPECT_THROW(SQLManager::GetInstance()->GetOverGuiZi(1, 1, 1), std::runtime_error);
    SaveHandler::Initialize();
    // The earlier failed calls leave nothing behind that blocks the store once it has been
    // initialized.
    EXPECT_EQ(ad_SQL::GetInstance()->GetValue("x"), "-1");
}

}  // namespace

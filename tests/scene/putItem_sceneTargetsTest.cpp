/*
 * Runs the put targets that belong to particular scenes and pins down where each one departs from
 * the common behaviour. PlaceTarget() writes a target with one hidden place per item, while the
 * racks with numbered places bring their own JSON. Make() builds the target, Put() or TapAt() acts
 * on it, and Shown(), Saved(), Held() and Flag() read the result. Restart() followed by Make()
 * under the same name checks what is restored from saved data, so the steps inside a test depend
 * on the ones before.
 */
#include <gtest/gtest.h>

#include "scene/SceneOpsFixture.h"
#include "scene/putItem_sceneTargets.h"

using engine::Object;
using scenetest::SceneOps;

namespace {

// A put target of type with one hidden place per item.
std::string PlaceTarget(const std::string& type, const std::vector<std::string>& items, const std::string& extra,
                        const std::string& children = "") {
    std::string use, places;
    for (size_t i = 0; i < items.size(); ++i) {
        use += std::string(i ? "," : "") + "\"" + items[i] + "\"";
        places += std::string(i ? "," : "") + R"({"name": ")" + items[i] + R"(", "active": false})";
    }
    // The extra text must be empty or start with a comma, while the children text must be empty or
    // end with one, because it sits between "click" and "itemRoot".
    return R"({"name": "target", "components": [{"type": ")" + type + R"(", "useItems": [)" + use +
           R"(], "CallOverMethodString": "8")" + extra + R"(}], "children": [{"name": "click"},)" + children +
           R"({"name": "itemRoot", "children": [)" + places + "]}]}";
}

}  // namespace

class SceneTargets : public SceneOps {
protected:
    Object* root = nullptr;
    int clicks = 0;
    template <class T>
    T* Make(const std::string& name, const std::string& json) {
        root = Build(name, json);
        T* op = root->GetComponent<T>();
        if constexpr (requires { op->clickEvent; }) op->clickEvent = [this] { ++clicks; };
        Frame();
        return op;
    }
    // Hands out a single item when none is held, which is why a refused item is later expected to
    // be held once and a used one not at all.
    void Put(const std::string& item) {
        Select(item);
        Tap(root->FindChild("click"));
    }
    void TapAt(const std::string& path) {
        Tap(root->FindChild(path));
        // Steps past the 0.3 s lock-out of the put-and-take targets, so calls can follow each
        // other directly.
        Step(0.35f);
    }
    bool Shown(const std::string& path) { return root->FindChild(path)->activeSelf(); }
    std::string Saved(const std::string& k) { return SQLManager::GetInstance()->GetPutItemState_canGet(k, 4, 1, ""); }
};

TEST_F(SceneTargets, MuzhuziShowsAnObjectPerFilledPlace) {
    const std::string json = R"({"name": "pillar", "components": [{"type": "putItem_op_canGet_muzhuzi",
        "useItems": "a,b", "saveCanGetPutOpIndex": "pillar", "showItems": ["s1", "s2"]}],
      "children": [{"name": "s1", "active": false}, {"name": "s2", "active": false},
        {"name": "btn", "children": [{"name": "1"}, {"name": "2"}]},
        {"name": "itemRoot", "children": [
          {"name": "1", "active": false, "children": [{"name": "a", "active": false}, {"name": "b", "active": false}]},
          {"name": "2", "active": false, "children": [{"name": "a", "active": false}, {"name": "b", "active": false}]}]}]})";
    Make<putItem_op_canGet_muzhuzi>("pillar", json);
    Select("b");
    TapAt("btn/2");
    EXPECT_TRUE(Shown("s2"));
    EXPECT_FALSE(Shown("s1"));
    // Tapping the filled place takes b back, and s2 must go dark with it.
    TapAt("btn/2");
    EXPECT_FALSE(Shown("s2"));
    Select("b");
    // b is the wrong item for place 1, since useItems starts with a. s1 lights up all the same: it
    // follows whether the place is filled, not whether the answer is right.
    TapAt("btn/1");
    Restart();
    Make<putItem_op_canGet_muzhuzi>("pillar", json);
    EXPECT_TRUE(Shown("itemRoot/1/b"));
    EXPECT_TRUE(Shown("s1"));
    EXPECT_FALSE(Shown("s2"));
}

TEST_F(SceneTargets, S10CompletesOnlyWhenThePrerequisitesHoldAtTheRightPutAndMasksSwallowTaps) {
    const std::string json = R"({"name": "rack", "components": [{"type": "putItem_op_canGet_s10OP",
        "useItems": "a,b", "saveCanGetPutOpIndex": "rack", "itemRoots": ["p/x", "p/y"], "click_btn": ["t0", "t1"],
        "mask": ["m"], "isCheck": true, "checkStringList": ["3"], "CallOverMethodString": "9"}],
      "children": [{"name": "t0"}, {"name": "t1"}, {"name": "m"},
        {"name": "p", "children": [
          {"name": "x", "active": false, "children": [{"name": "a", "active": false}, {"name": "b", "active": false}]},
          {"name": "y", "active": false, "children": [{"name": "a", "active": false}, {"name": "b", "active": false}]}]}]})";
    auto* op = Make<putItem_op_canGet_s10OP>("rack", json);
    int cants = 0;
    op->cantOPEvent = [&] { ++cants; };
    // The JSON gives no itemCount. The target arrives at 2 by itself, in line with the two places
    // and two buttons.
    EXPECT_EQ(op->itemCount, 2);
    Select("a");
    // The mask takes the tap, hence true, but nothing is put and the item stays in stock.
    EXPECT_TRUE(Tap(root->FindChild("m")));
    Step(0.35f);
    EXPECT_FALSE(Shown("p/x"));
    EXPECT_EQ(Held("a"), 1);

    TapAt("t0");
    Select("b");
    TapAt("t1");
    EXPECT_EQ(Saved("rack"), "a,b");
    // The order is right but entry 3 is not done, so the rack saves and does not complete. It also
    // stays quiet about it: cantOPEvent is not raised.
    EXPECT_EQ(Flag(4, 1, 9), -1);
    EXPECT_EQ(cants, 0);

    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 3, 1);
    // The prerequisites are looked at when a put makes the order right. Meeting them afterwards is
    // not enough, so b is taken out here and put in again.
    TapAt("t1");
    Select("b");
    TapAt("t1");
    EXPECT_EQ(Flag(4, 1, 9), 1);
    EXPECT_TRUE(op->isOver);
}

TEST_F(SceneTargets, AnyOneItemCompletesZz1AndLocksItForGood) {
    const auto json = PlaceTarget("putItem_op_event_s1_zz1", {"a", "b", "c"}, R"(, "putFlyAnim": true)");
    auto* op = Make<putItem_op_event_s1_zz1>("zz1", json);
    Put("b");
    // Set at the tap, while the item is still flying. Waiting for the landing would let a second
    // item be spent in the meantime.
    EXPECT_TRUE(op->isOver);
    EXPECT_FALSE(Shown("itemRoot/b"));
    Put("a");  // before the place shows: ignored
    EXPECT_EQ(Held("a"), 1);
    Step(0.55f);
    EXPECT_TRUE(Shown("itemRoot/b"));
    EXPECT_EQ(Flag(4, 1, 8), 1);

    Restart();
    op = Make<putItem_op_event_s1_zz1>("zz1", json);
    // Unlike the plain target, this one is over again as soon as it is rebuilt, so its other
    // places stay closed to the remaining items.
    EXPECT_TRUE(op->isOver);
    Put("c");
    EXPECT_EQ(Held("c"), 1);
    EXPECT_FALSE(Journaled("sound music/btnCommon"));
}

TEST_F(SceneTargets, CandleMouldCountsFamiliesLightsLampsAndCompletesInAnyOrder) {
    const std::vector<std::string> items = {"g2_s16_layou1", "g2_s16_layou2", "g2_s16_layou3", "g2_s16_layou4",
                                            "g2_s16_gutoufenmo1", "g2_s16_gutoufenmo2", "g1_s4_yumao1",
                                            "g2_s16_guoshifenmo1"};
    const std::string lamps = R"({"name": "light", "children": [{"name": "1", "active": false},
        {"name": "2", "active": false}, {"name": "3", "active": false}, {"name": "4", "active": false}]},)";
    // Eight items are listed but four lamps decide: bone powder lights 1, the feather 2, fruit
    // powder 3 and the third wax oil 4. Two places are still empty when the mould completes.
    const auto json = PlaceTarget("putItem_op_make_lazhu", items, "", lamps);
    auto* op = Make<putItem_op_make_lazhu>("mould", json);
    Put("g2_s16_gutoufenmo1");
    EXPECT_TRUE(Shown("light/1"));
    journal.clear();
    // The number at the end of the name does not matter. One bone powder is in, so the second is
    // turned away without a click event, sound or loss.
    Put("g2_s16_gutoufenmo2");  // same family: refused silently
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Held("g2_s16_gutoufenmo2"), 1);

    Put("g2_s16_layou1");
    Put("g2_s16_layou2");
    // Two wax oils are not enough: lamp 4 stands for three of them.
    EXPECT_FALSE(Shown("light/4"));
    Put("g2_s16_layou3");
    EXPECT_TRUE(Shown("light/4"));
    Put("g2_s16_layou4");  // a fourth wax oil: refused
    EXPECT_FALSE(Shown("itemRoot/g2_s16_layou4"));
    Put("g1_s4_yumao1");
    EXPECT_TRUE(Shown("light/2"));
    EXPECT_EQ(Flag(4, 1, 8), -1);
    Put("g2_s16_guoshifenmo1");
    EXPECT_TRUE(Shown("light/3"));
    // Lamp 3 is the last to light, after 1, 4 and 2, so completion depends on the full set and not
    // on the order.
    EXPECT_EQ(Flag(4, 1, 8), 1);
    EXPECT_TRUE(op->isOver);

    // Restored: the lamps are lit again, and nothing completes a second time.
    SQLManager::GetInstance()->SaveOverGuiZi(4, 1, 8, -1);
    // The flag was put back to -1 just before, so a second completion after the restart would show
    // as 1.
    Restart();
    op = Make<putItem_op_make_lazhu>("mould", json);
    for (const char* lamp : {"light/1", "light/2", "light/3", "light/4"}) EXPECT_TRUE(Shown(lamp)) << lamp;
    EXPECT_FALSE(op->isOver);
    EXPECT_EQ(Flag(4, 1, 8), -1);
}

TEST_F(SceneTargets, AshBowlTakesOnlyWeighedAsh) {
    // The object told of the unweighed ash lives outside the bowl.
    const auto json = PlaceTarget("putItem_op_put_tu_g2_1_7", {"g2_xiangluhui14g", "g2_xiangluhui", "sand"}, "");
    // The bowl hides itself when it is given unweighed ash. The hint is therefore its sibling
    // under a common parent, as a child of the bowl would vanish with it.
    Object* scene = Object::Create("scene");
    Object* hint = Object::Create("scale_hint", scene);
    hint->SetActive(false);
    auto* op = Make<putItem_op_put_tu_g2_1_7>("bowl", json);
    root->SetParent(scene, false);
    op->放没有称过到时候激活物体 = hint;

    // Being in useItems is not enough: sand is answered with a click event, like an unknown item.
    Put("sand");  // listed, but not the weighed ash
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Held("sand"), 1);
    Put("g2_xiangluhui");
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(Held("g2_xiangluhui"), 1);

    // The unweighed ash left the bowl inactive, so it has to be shown again before it can take
    // another tap.
    root->SetActive(true);
    Put("g2_xiangluhui14g");
    EXPECT_TRUE(Shown("itemRoot/g2_xiangluhui14g"));
    EXPECT_EQ(Held("g2_xiangluhui14g"), 0);
}

namespace {
std::string Grinder(bool fly) {
    // "pebble" is listed as usable but has no product, which gives a case that passes the item
    // check and still cannot be ground.
    return PlaceTarget("putItem_op_yanmoItem", {"g1_s11_maogutou", "g1_s11_maogutou1", "g2_s16_guoshi 1", "pebble"},
                       std::string(R"(, "saveOpenInfoKey": "mill", "OPAnim": "anim", "opTime": 2)") +
                           (fly ? R"(, "putFlyAnim": true)" : ""),
                       R"({"name": "anim", "active": false}, {"name": "getItem", "children": [
                           {"name": "g2_s16_gutoufenmo1"}, {"name": "g2_s16_gutoufenmo2"}, {"name": "g2_s16_guoshifenmo1"}]},)");
}
}  // namespace

TEST_F(SceneTargets, GrinderProductTable) {
    struct Case {
        const char* ground;
        const char* product;
    };
    for (const Case& c : {Case{"g2_s16_guoshi 1", "g2_s16_guoshifenmo1"}, Case{"g2_s16_guoshi 2", "g2_s16_guoshifenmo2"},
                          Case{"g1_s11_maogutou", "g2_s16_gutoufenmo1"}, Case{"g1_s11_maogutou1", "g2_s16_gutoufenmo2"},
                          Case{"g2_s16_guoshi1", ""}, Case{"", ""}})
        EXPECT_EQ(putItem_op_yanmoItem::getItemName(c.ground), c.product) << c.ground;
}

TEST_F(SceneTargets, GrinderGrindsAfterTheFlyPausesWhenHiddenAndGivesTheProduct) {
    auto* op = Make<putItem_op_yanmoItem>("mill", Grinder(true));
    Put("g1_s11_maogutou");
    // The ground item is consumed when the grinding ends, together with the handing out of the
    // product, so an interrupted grind costs the player nothing.
    EXPECT_EQ(Held("g1_s11_maogutou"), 1);  // not at the tap
    Step(0.55f);
    EXPECT_TRUE(Shown("anim"));
    EXPECT_FALSE(Shown("click"));
    // A non-zero timeID means the grinding timer is running. Meanwhile the click area is hidden,
    // so nothing more can be put in.
    EXPECT_NE(op->timeID, 0);
    Step(1.f);
    root->SetActive(false);  // left the close-up: the grinding waits
    // Three seconds hidden is longer than the whole 2 s grind. If the timer went on while hidden,
    // the bone would be gone by the next check.
    Step(3.f);
    EXPECT_EQ(Held("g1_s11_maogutou"), 1);
    root->SetActive(true);
    // About 1 s was ground before the hide, so 1.1 s more finishes it. A timer that started over
    // would need 2 s and fail here.
    Step(1.1f);
    EXPECT_EQ(Held("g1_s11_maogutou"), 0);
    EXPECT_TRUE(Journaled("get g2_s16_gutoufenmo1 x1 from g2_s16_gutoufenmo1"));
    EXPECT_FALSE(Shown("anim"));
    EXPECT_TRUE(Shown("click"));
    EXPECT_EQ(SQLManager::GetInstance()->GetOtherInfo("useItem_yanmo_", "", 4, 1), "g1_s11_maogutou");
    EXPECT_FALSE(Journaled("page 91"));

    // The plain bone and a fruit stone do not make the hint; the marrow bone does.
    Put("g2_s16_guoshi 1");
    // Covers the flight of about 0.5 s plus the 2 s of grinding, with a little to spare.
    Step(2.6f);
    EXPECT_FALSE(Journaled("page 91"));
    Put("g1_s11_maogutou1");
    Step(2.6f);
    EXPECT_TRUE(Journaled("page 91"));

    // Nothing to grind it into: left alone.
    journal.clear();
    // There is no product for it, so it is neither put nor refused aloud: even the journal stays
    // empty.
    Put("pebble");
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneTargets, GrindingCutShortGoesOnAtTheNextVisitAndGrindsWithoutTheFlyToo) {
    Make<putItem_op_yanmoItem>("mill", Grinder(false));
    Put("g1_s11_maogutou1");
    // Without a flight the grinding starts at the tap itself.
    EXPECT_TRUE(Shown("anim"));
    Step(1.f);
    Object::Destroy(root);
    Frame();
    Restart();
    Make<putItem_op_yanmoItem>("mill", Grinder(false));
    EXPECT_TRUE(Shown("itemRoot/g1_s11_maogutou1"));
    EXPECT_TRUE(Shown("anim"));
    // The put was saved at the tap, so the bone shows in its place after the restart, but it is
    // still in stock because the grind never ended.
    EXPECT_EQ(Held("g1_s11_maogutou1"), 1);
    // Long enough for a whole grind, so the check holds whether the time already spent counts or
    // not.
    Step(2.1f);
    EXPECT_EQ(Held("g1_s11_maogutou1"), 0);
    EXPECT_EQ(Held("g2_s16_gutoufenmo2"), 1);
    // Once only.
    Restart();
    Make<putItem_op_yanmoItem>("mill", Grinder(false));
    // The saved put is still there on this build. It must not start another grind, which would
    // hand out a second product for one bone.
    EXPECT_FALSE(Shown("anim"));
    Step(2.1f);
    EXPECT_EQ(Held("g2_s16_gutoufenmo2"), 1);
}

TEST_F(SceneTargets, YouhuaKeepsAKeptItemSelected) {
    Make<putItem_op_youhua>("oil", PlaceTarget("putItem_op_youhua", {"oil"}, R"(, "不销毁道具": true)"));
    Put("oil");
    EXPECT_TRUE(Shown("itemRoot/oil"));
    EXPECT_EQ(Flag(4, 1, 8), 1);
    // Differs from the plain target, which clears the selection even when the item is kept: here
    // the oil stays selected and can be used again at once.
    ASSERT_NE(selected.lock(), nullptr);
    EXPECT_EQ(selected.lock()->name(), "oil");
}

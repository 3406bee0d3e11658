/*
 * Runs the object engine through its rules for lifecycle, hierarchy, templates, scenes and time,
 * with a fresh TestEngine in each test. Probe components append their callbacks to one shared
 * list, which a test clears before the action it examines and then compares as a whole, so a
 * callback that is missing, extra or out of order fails. Templates and scenes are added as JSON
 * text before they are instantiated or loaded. Engine time moves only when a test calls Frame or
 * Step.
 */
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// The list is created on first use and outlives each test, so entries from an earlier test remain
// until someone clears them.
std::vector<std::string>& Calls() {
    static std::vector<std::string> c;
    return c;
}

// Logs its callbacks under a tag taken from the template, which tells the objects of one tree
// apart in the list.
class Probe : public Component {
public:
    std::string tag;
    Ref<Object> target;
    int value = 0;
    // A value that cannot be read leaves the member's default in place; the tests on bad content
    // rely on value staying 0 and target staying empty.
    void Read(Fields& f) override {
        f.Get("tag", tag);
        f.Get("value", value);
        f.GetRef("target", target);
    }
    void Awake() override { Calls().push_back(tag + ".Awake"); }
    void OnEnable() override { Calls().push_back(tag + ".OnEnable"); }
    void Start() override { Calls().push_back(tag + ".Start"); }
    void Update() override {
        if (logUpdate) Calls().push_back(tag + ".Update");
    }
    void OnDisable() override { Calls().push_back(tag + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(tag + ".OnDestroy"); }
    // Off by default and not read from the template, so a test sets it on the live components
    // whose updates it wants in the list.
    bool logUpdate = false;
};
// Makes the class available under the name that the "type" entries in the JSON use.
ENGINE_COMPONENT(Probe, "Probe");

// The root refers to "b/c", which is declared after it and is inactive, so resolving the reference
// needs the whole tree and must not skip inactive objects.
const char* kTree = R"({
  "name": "panel",
  "components": [{"type": "Probe", "tag": "root", "target": "b/c"}],
  "children": [
    {"name": "a", "components": [{"type": "Probe", "tag": "a"}]},
    {"name": "b", "components": [{"type": "Probe", "tag": "b"}], "children": [
      {"name": "c", "active": false, "components": [{"type": "Probe", "tag": "c"}]}
    ]}
  ]
})";

}  // namespace

TEST(Lifecycle, InstantiateOrderIsParentFirstThenSiblingsAndStartBeforeUpdate) {
    TestEngine eng;
    eng.AddContent("Prefabs/panel.json", kTree);
    Calls().clear();
    Object* o = Resources::Instantiate("Prefabs/panel");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "panel(Clone)");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable", "b.Awake",
                                                 "b.OnEnable"}));
    // The reference field was resolved relative to the template root, before Awake.
    auto* p = o->GetComponent<Probe>();
    ASSERT_TRUE(p->target);
    EXPECT_EQ(p->target->name(), "c");
    Calls().clear();
    // Only root and a log their updates, so b.Update is absent from the lists expected below.
    for (auto* pr : {p, o->FindChild("a")->GetComponent<Probe>()}) pr->logUpdate = true;
    eng->Frame(1 / 30.f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"root.Start", "a.Start", "b.Start", "root.Update", "a.Update"}));

    // First activation of the inactive child: Awake, OnEnable, then Start next frame.
    Calls().clear();
    // c.Start lands before root.Update although c is deeper in the tree: pending starts run before
    // the frame's updates.
    o->FindChild("b/c")->SetActive(true);
    eng->Frame(1 / 30.f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "root.Update", "a.Update"}));

    // Deactivating a parent disables the subtree parent first.
    Calls().clear();
    // c is disabled too, although only b's flag was changed: a component counts as enabled only
    // while all its ancestors are active.
    o->FindChild("b")->SetActive(false);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"b.OnDisable", "c.OnDisable"}));
}

TEST(Lifecycle, DestroyIsDeferredAndRefsTurnFalse) {
    TestEngine eng;
    eng.AddContent("Prefabs/panel.json", kTree);
    Object* o = Resources::Instantiate("Prefabs/panel");
    Ref<Object> ref(o);
    Ref<Probe> probe(o->FindChild("a")->GetComponent<Probe>());
    Calls().clear();
    Object::Destroy(o);
    EXPECT_TRUE(ref);                                   // usable until the frame ends
    EXPECT_EQ(Object::Find("panel(Clone)"), nullptr);  // but no longer found
    EXPECT_TRUE(Calls().empty());
    // The frame still runs the pending starts before it removes the tree, hence three Start
    // entries ahead of the first OnDisable.
    eng->Frame(1 / 30.f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    // Using a reference to a destroyed object throws instead of reaching into freed memory.
    EXPECT_THROW(ref->name(), ObjectGone);
    // OnDisable parent first, OnDestroy children first; the never-active child gets none.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"root.Start", "a.Start", "b.Start", "root.OnDisable", "a.OnDisable",
                                                 "b.OnDisable", "a.OnDestroy",
                                                 "b.OnDestroy", "root.OnDestroy"}));
}

TEST(Lifecycle, RoutinesEndWithTheirComponent) {
    TestEngine eng;
    Object* o = Object::Create("o");
    auto* p = o->AddComponent<Probe>();
    int fired = 0;
    p->After(0.5f, [&] { ++fired; });
    p->After(2.0f, [&] { ++fired; });
    // One second passes the 0.5 s delay but not the 2 s one, so a single callback has fired.
    eng->Step(1.0f);
    EXPECT_EQ(fired, 1);
    o->SetActive(false);  // routines stop on disable
    o->SetActive(true);
    // This brings the total to 3 s. A 2 s timer that survived the disabling, or was resumed by the
    // enabling, would have fired by now.
    eng->Step(2.0f);
    EXPECT_EQ(fired, 1);
    bool cond = false;
    p->When([&] { return cond; }, [&] { ++fired; });
    eng->Step(0.1f);
    Object::Destroy(o);
    eng->Frame(1 / 30.f);
    // The condition turns true only after the owner is gone, so a callback that was still being
    // polled would raise the count to 2.
    cond = true;
    eng->Step(0.1f);
    EXPECT_EQ(fired, 1);
}

TEST(Hierarchy, FindSetParentAndSiblings) {
    TestEngine eng;
    Object* canvas = Object::Create("Canvas_ui");
    Object* root = Object::Create("Root", canvas);
    Object* a = Object::Create("a", root);
    Object* b = Object::Create("b", root);
    EXPECT_EQ(Object::Find("Canvas_ui/Root/b"), b);
    EXPECT_EQ(canvas->FindChild("Root/a"), a);
    EXPECT_EQ(Object::Find("Canvas_ui/Nope"), nullptr);

    root->SetLocalPosition({100, 50, 0});
    root->SetLocalScale({2, 2, 1});
    a->SetLocalPosition({10, 0, 0});
    // The parent's scale applies to the child's offset: 100 + 2 * 10 = 120.
    EXPECT_FLOAT_EQ(a->position().x, 120);
    a->SetParent(nullptr, true);  // keeps the world placement
    EXPECT_FLOAT_EQ(a->position().x, 120);
    // Without a parent, the local values must carry the whole placement, so the former parent's
    // scale of 2 moves into a's own scale.
    EXPECT_FLOAT_EQ(a->localScale().x, 2);
    a->SetParent(b, false);  // keeps the local placement
    EXPECT_FLOAT_EQ(a->localPosition().x, 120);

    Object* c = Object::Create("c", root);
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);

    // A cycle is refused.
    root->SetParent(b);
    // b is a child of root, so the call leaves root where it was, under the canvas.
    EXPECT_EQ(root->parent(), canvas);
}

TEST(Hierarchy, RectLayoutFollowsAnchorsAndPivot) {
    TestEngine eng;
    Object* parent = Object::Create("p");
    parent->rect().sizeDelta = {400, 200};
    Object* child = Object::Create("c", parent);
    auto& r = child->rect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    r.sizeDelta = {-20, 50};
    r.anchoredPosition = {0, 10};
    // The x anchors span the parent's full 400, and sizeDelta adds to that span: 400 - 20 = 380.
    EXPECT_FLOAT_EQ(child->RectSize().x, 380);
    // Local positions count from the parent's centre, so its bottom edge is at -100, and the
    // offset of 10 gives -90.
    EXPECT_FLOAT_EQ(child->localPosition().y, -90);
    child->SetLocalPosition({0, 0, 0});
    // The reverse conversion: local 0 lies 100 above the anchor at the bottom edge.
    EXPECT_FLOAT_EQ(child->anchoredPosition().y, 100);
    Vec2 corners[4];
    child->WorldCorners(corners);
    // The pivot is at the middle of the bottom edge and now sits at the origin, so the rect spans
    // -190 to 190 in x and 0 to 50 in y.
    EXPECT_FLOAT_EQ(corners[0].x, -190);
    EXPECT_FLOAT_EQ(corners[2].y, 50);
}

TEST(Templates, ContentErrorsAreLoggedAndTheRestLoads) {
    TestEngine eng;
    // One template holds four separate errors: an unknown type, text for a number, a reference to
    // an absent child and text for a position. Each must cost only its own item.
    eng.AddContent("Prefabs/bad.json", R"({"name": "x", "components": [
        {"type": "NoSuchType"},
        {"type": "Probe", "tag": "ok", "value": "not a number", "target": "missing/child"}],
      "children": [{"name": "kid", "position": "oops"}]})");
    eng.AddContent("Prefabs/broken.json", "{ not json");
    Object* o = Resources::Instantiate("Prefabs/bad");
    ASSERT_NE(o, nullptr);
    auto* p = o->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tag, "ok");
    EXPECT_EQ(p->value, 0);
    EXPECT_FALSE(p->target);
    EXPECT_NE(o->FindChild("kid"), nullptr);
    EXPECT_TRUE(Log::Contains("unknown component type 'NoSuchType'"));
    EXPECT_TRUE(Log::Contains("Probe.value"));
    EXPECT_TRUE(Log::Contains("no object at \"missing/child\""));
    EXPECT_TRUE(Log::Contains("kid, position"));
    // The template is compiled once; every copy still reads its fields and logs its
    // errors, with its own path.
    Log::ClearHistory();
    // The second copy has a parent, so its logged paths start with "holder". Field and type errors
    // name the copy x, while the reference error names it x(Clone).
    Object* again = Resources::Instantiate("Prefabs/bad", Object::Create("holder"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetComponent<Probe>()->tag, "ok");
    EXPECT_TRUE(Log::Contains("object holder/x, Probe.value"));
    EXPECT_TRUE(Log::Contains("object holder/x: unknown component type 'NoSuchType'"));
    EXPECT_TRUE(Log::Contains("object holder/x/kid, position"));
    EXPECT_TRUE(Log::Contains("holder/x(Clone), Probe.target: no object at \"missing/child\""));
    EXPECT_EQ(Resources::Instantiate("Prefabs/broken"), nullptr);
    EXPECT_TRUE(Log::Contains("Prefabs/broken: not valid JSON"));
    EXPECT_EQ(Resources::Instantiate("Prefabs/none"), nullptr);
    // A path that climbs out of the content gives null, just like a name that does not exist.
    EXPECT_EQ(Resources::Instantiate("../../etc/passwd"), nullptr);
}

// Numbers too large for the member are content errors, never an overflowing cast.
TEST(Templates, OutOfRangeNumbersAreContentErrors) {
    TestEngine eng;
    // A wanted 0 also means that an error must be logged, so a valid zero cannot be added to this
    // table. Both int limits are accepted, 12.9 is cut to 12 and true reads as 1.
    const std::pair<const char*, int> cases[] = {
        {"6.7e64", 0}, {"-6.7e64", 0}, {"3000000000", 0}, {"18446744073709551615", 0}, {"2147483647", 2147483647},
        {"-2147483648", -2147483648}, {"12.9", 12}, {"true", 1}};
    int n = 0;
    for (auto [text, want] : cases) {
        Log::ClearHistory();
        // Each case needs a path of its own, because a template is compiled once and a reused path
        // could give the earlier text.
        const std::string path = "Prefabs/n" + std::to_string(n++);
        eng.AddContent(path + ".json",
                       std::string(R"({"name": "n", "components": [{"type": "Probe", "value": )") + text + "}]}");
        Object* o = Resources::Instantiate(path);
        ASSERT_NE(o, nullptr) << text;
        EXPECT_EQ(o->GetComponent<Probe>()->value, want) << text;
        EXPECT_EQ(Log::Contains("Probe.value"), want == 0) << text;
        Object::DestroyImmediate(o);
    }
}

TEST(Templates, NestedTemplatesAndCopies) {
    TestEngine eng;
    eng.AddContent("Prefabs/inner.json", R"({"name": "inner", "components": [{"type": "Probe", "tag": "in", "target": "deep"}],
        "children": [{"name": "deep"}]})");
    eng.AddContent("Prefabs/outer.json", R"({"name": "outer", "children": [
        {"template": "Prefabs/inner", "name": "renamed", "active": false}]})");
    // The name and active flag beside "template" replace those of the nested root, while its
    // components and children are kept.
    Object* o = Resources::Instantiate("Prefabs/outer");
    Object* inner = o->FindChild("renamed");
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(inner->activeSelf());
    EXPECT_EQ(inner->GetComponent<Probe>()->target->name(), "deep");

    Object* copy = Object::Clone(inner, o);
    EXPECT_EQ(copy->name(), "renamed(Clone)");
    ASSERT_NE(copy->GetComponent<Probe>(), nullptr);
    // The copied reference must point at the copy's own child, not at the one in the source.
    EXPECT_EQ(copy->GetComponent<Probe>()->target.lock(), copy->FindChild("deep"));
}

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentAndKeepsPersistentObjects) {
    TestEngine eng;
    eng.AddContent("scenes/a.json", R"({"name": "a", "roots": [{"name": "inA"}]})");
    eng.AddContent("scenes/b.json", R"({"name": "b", "roots": [{"name": "inB"}]})");
    eng->Start("a");
    Object* keep = Object::Create("keeper");
    Object::KeepAcrossScenes(keep);
    Ref<Object> inA(Object::Find("inA"));
    ASSERT_TRUE(inA);
    auto op = SceneManager::LoadSceneAsync("b");
    op->allowSceneActivation = false;
    // Ten frames are not enough to finish while activation is withheld: progress waits at 0.9 and
    // scene a stays active.
    for (int i = 0; i < 10; ++i) eng->Frame(1 / 30.f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "a");
    op->allowSceneActivation = true;
    eng->Frame(1 / 30.f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "b");
    // Objects of the old scene die with the switch; the keeper survives because it was marked
    // beforehand.
    EXPECT_FALSE(inA);
    EXPECT_NE(Object::Find("inB"), nullptr);
    EXPECT_EQ(Object::Find("keeper"), keep);

    auto bad = SceneManager::LoadSceneAsync("nowhere");
    // An unknown scene still returns an operation, already marked as failed before any frame has
    // run.
    EXPECT_TRUE(bad->failed);
}

TEST(Time, FixedStepsCatchUpAndFrameTimeIsCapped) {
    TestEngine eng;
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* c = Object::Create("c")->AddComponent<Counter>();
    eng->Frame(0.1f);
    // Five steps in 0.1 s mean a fixed step of 0.02 s.
    EXPECT_EQ(c->steps, 5);
    eng->Frame(5.0f);  // a stall: game time moves by a third of a second at most
    // A third of a second holds 16 whole steps of 0.02 s, with about 0.013 s left over; uncapped,
    // 5 s would have run 250.
    EXPECT_EQ(c->steps, 5 + 16);
    EXPECT_NEAR(Time::time(), 0.1f + 1 / 3.f, 1e-4);
}

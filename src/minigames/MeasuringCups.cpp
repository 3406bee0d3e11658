/*
 * Runs two liquid puzzles from taps and saved values. The cups' amounts live in the saved entries
 * kCup1 and kCup2, which the device, the fill target and the drain target share. A device tap
 * places a cup, pours the other into it or gives it back, and ShowDevice redraws from the saved
 * amounts. The targets write a fixed amount, then hand the cup back through Complete. The tea
 * pours count taps per cup in memory and open on an exact match.
 */
#include "minigames/MeasuringCups.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "core/timerManager.h"
#include "minigames/PieceHelpers.h"
#include "minigames/miniGameFrame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(g2_s1_guizi4_lb, "g2_s1_guizi4_lb");
ENGINE_COMPONENT(putItem_op_g2_s1_guizi4, "putItem_op_g2_s1_guizi4");
ENGINE_COMPONENT(putItem_op_g2_s1_guizi4_1, "putItem_op_g2_s1_guizi4_1");
ENGINE_COMPONENT(DaoshuiChaTuo, "DaoshuiChaTuo");

using engine::Object;

namespace {

GuiziLinks& L() { return GuiziLinks::get(); }

const char* const kCup1 = "g2_s1_lianbei1";
const char* const kCup2 = "g2_s1_lianbei2";
const char* const kOpIndex = "g2_s1_lianbei_opIndex";
constexpr int kCap1 = 5;
constexpr int kCap2 = 9;

// Takes the whole text as one decimal number; empty text, trailing characters as in "5x" and
// values beyond int all give def.
int ToInt(const std::string& s, int def) {
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return def;
    return v;
}

// The children are hidden one by one as well, or an old water level would reappear with its parent
// when ShowDevice activates it.
void HideAll(Object* o) {
    if (!o) return;
    o->SetActive(false);
    for (Object* c : o->Children()) c->SetActive(false);
}

// A one-shot timer that runs fn only while op still exists (hidden or not).
void Later(baseGuizi* op, float seconds, std::function<void(baseGuizi*)> fn) {
    // The timer holds this ref instead of op, because the owner may be destroyed before the time
    // is up. fn gets the base pointer and must cast it to the type that called Later.
    engine::Ref<baseGuizi> ref(op);
    timerManager::GetInstance()->addTimer(seconds, 0.f, [ref, fn = std::move(fn)](int, const std::any&) {
        if (baseGuizi* o = ref.lock(); o && o->object() && !o->object()->destroying()) fn(o);
    });
}

Object* At(const std::vector<engine::Ref<Object>>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i].lock() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ device

void g2_s1_guizi4_lb::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("lianbeis", lianbeis);
    f.GetRefs("shuiWeis", shuiWeis);
    f.GetRef("anim1", anim1);
    f.GetRef("anim2", anim2);
    f.GetRef("putClick", putClick);
    f.GetRef("GetClick", GetClick);
    f.GetRef("pushWaterClick", pushWaterClick);
    f.GetRef("item1", item1);
    f.GetRef("item2", item2);
    f.Get("useList", useList);
}

void g2_s1_guizi4_lb::Start() {
    for (auto* r : {&putClick, &GetClick, &pushWaterClick})
        if (*r) BindTap(r->get(), [this](Object* tr) { Click(tr); });
    opIndex = ToInt(GetOtherInfo(kOpIndex, "-1"), -1);
    if (opIndex < -1 || opIndex > 1) opIndex = -1;
    engine::Log::Info("g2_s1_guizi4_lb: opIndex " + std::to_string(opIndex));
    ShowDevice();
}

int g2_s1_guizi4_lb::Amount(int cup) { return ToInt(GetOtherInfo(cup == 0 ? kCup1 : kCup2, "0"), 0); }

void g2_s1_guizi4_lb::Click(Object* tr) {
    if (!tr) return;
    if (tr == putClick.lock()) {
        if (opIndex == -1) Put(putItemCore::Selected());
        else PourIn();
    } else if (tr == GetClick.lock() && opIndex != -1) {
        TakeOut();
    }
}

void g2_s1_guizi4_lb::Put(Object* slot) {
    std::string item = slot ? slot->name() : std::string();
    if (!putItemCore::FitsSubstring(item, useList)) return;
    minigame::PlayClick();
    minigame::PutFly(putClick.lock(), [this, life = gameObject()] {
        if (!life || life->destroying()) return;
        pieces::SetActive(GetClick.lock(), true);
        ShowDevice();
    });
    // Set without waiting for the flight's callback, so Click already takes the next tap as a pour
    // and not as a second cup. A fitting item other than kCup1 counts as cup 2.
    opIndex = item == kCup1 ? 0 : 1;
    SetOtherInfo(kOpIndex, std::to_string(opIndex));
    L().useItem(item, true);
}

void g2_s1_guizi4_lb::PourIn() {
    if (!putItemCore::FitsSubstring(putItemCore::SelectedName(), useList)) return;
    Object* water = At(shuiWeis, opIndex);
    // The last water picture being on means the standing cup is full, so nothing is poured; this
    // relies on ShowDevice having drawn the current level.
    if (water && water->childCount() > 0 && water->GetChild(water->childCount() - 1)->activeSelf()) return;
    // Hidden so the cup can't be taken out during the pour. ShowDevice brings the button back; the
    // returns below for an empty source cup must do so themselves.
    pieces::SetActive(GetClick.lock(), false);
    int a = Amount(0), b = Amount(1);
    if (opIndex == 1) {
        if (a <= 0) {
            pieces::SetActive(GetClick.lock(), true);
            return;
        }
        // Cup 2 stands and takes what fits: with a = 5 and b = 6 the sum is 11, so b becomes 9 and
        // 2 stays in a.
        int sum = a + b;
        b = std::min(sum, kCap2);
        a = std::max(sum - kCap2, 0);
    } else {
        if (b <= 0) {
            pieces::SetActive(GetClick.lock(), true);
            return;
        }
        int sum = a + b;
        a = std::min(sum, kCap1);
        b = std::max(sum - kCap1, 0);
    }
    pieces::SetActive(anim1.lock(), true);
    // Only the picture waits for the animation. The amounts are stored right away, so ShowDevice
    // reads the new ones a second later.
    Later(this, 1.f, [](baseGuizi* op) { static_cast<g2_s1_guizi4_lb*>(op)->ShowDevice(); });
    SetOtherInfo(kCup1, std::to_string(a));
    SetOtherInfo(kCup2, std::to_string(b));
}

// The amount entry is left alone, so the cup keeps its water while it is out of the device.
void g2_s1_guizi4_lb::TakeOut() {
    if (opIndex == 1) L().getItem(item2.lock(), kCup2, 1);
    else L().getItem(item1.lock(), kCup1, 1);
    opIndex = -1;
    SetOtherInfo(kOpIndex, "-1");
    pieces::SetActive(GetClick.lock(), false);
    ShowDevice();
}

void g2_s1_guizi4_lb::ShowDevice() {
    for (auto& r : lianbeis) HideAll(r.lock());
    for (auto& r : shuiWeis) HideAll(r.lock());
    if (opIndex == -1) return;
    pieces::SetActive(GetClick.lock(), true);
    pieces::SetActive(At(lianbeis, opIndex), true);
    Object* water = At(shuiWeis, opIndex);
    pieces::SetActive(water, true);
    int k = Amount(opIndex);
    // The children stand for levels 1 upwards: amount 3 shows child 2, while 0 or an amount past
    // the last child shows no level.
    if (water && k > 0 && k <= water->childCount()) water->GetChild(k - 1)->SetActive(true);
}

// ------------------------------------------------------------------ fill and drain targets

void putItem_op_g2_s1_guizi4::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("IsButtonClick", IsButtonClick);
    f.Get("useItems", useItems);
    f.Get("不销毁道具", 不销毁道具);
    f.Get("putFlyAnim", putFlyAnim);
    f.GetRef("GetItem1", GetItem1);
    f.GetRef("GetItem2", GetItem2);
    f.GetRef("noNothingToPutOBJ", noNothingToPutOBJ);
    f.Get("putItem_itemKey", putItem_itemKey);
    f.GetRef("showOverOBJ", showOverOBJ);
}

std::string putItem_op_g2_s1_guizi4::PendingKey() const {
    return "cupPending_" + (saveOpenInfoKey.empty() ? object()->Path() : saveOpenInfoKey);
}

void putItem_op_g2_s1_guizi4::Start() {
    click_btn = object()->FindChild("click");
    BindTap(click_btn.lock(), [this](Object* tr) { Click(tr); }, IsButtonClick);
    useList = useItems;
    // A cup changed just before the target went away still gets its completion,
    // or the cup would be gone for good.
    std::string pending = GetOtherInfo(PendingKey(), "");
    if (pending == "1" || pending == "2") Complete(pending == "1");
}

void putItem_op_g2_s1_guizi4::Click(Object*) {
    Object* slot = putItemCore::Selected();
    std::string item = slot ? slot->name() : std::string();
    if (!putItemCore::FitsExact(item, useList)) {
        if (clickEvent) clickEvent();
        pieces::SetActive(noNothingToPutOBJ.lock(), true);
        return;
    }
    if (!GetCanOp()) {
        if (cantOPEvent) cantOPEvent();
        return;
    }
    bool cup1 = item == kCup1;
    const char* key = cup1 ? kCup1 : kCup2;
    std::string want = Target(cup1);
    // A cup already at the target amount isn't consumed. A missing entry reads as "0", so draining
    // a cup that was never filled stops here too.
    if (GetOtherInfo(key, "0") == want) return;
    SetOtherInfo(key, want);
    minigame::PlayClick();
    if (putFlyAnim) {
        // Stored before the flight starts, as the mark from which Start finishes the job if the
        // target goes away within the half second.
        SetOtherInfo(PendingKey(), cup1 ? "1" : "2");
        minigame::PutFly(click_btn.lock(), {});
        Later(this, 0.5f, [cup1](baseGuizi* op) { static_cast<putItem_op_g2_s1_guizi4*>(op)->Complete(cup1); });
    }
    putItemCore::Consume(item, 不销毁道具, false);
    // A consumed cup comes back only through the completion: without the fly
    // there would be none, and the cup would be gone.
    if (!putFlyAnim && !不销毁道具) Complete(cup1);
}

void putItem_op_g2_s1_guizi4::Complete(bool cup1) {
    engine::Ref<Object> give = cup1 ? GetItem1 : GetItem2;
    // Entry 0 is kept for the returned cup and has to be set before onOpen; further entries stay
    // as they are.
    if (完成后要打开的物体列表.empty()) 完成后要打开的物体列表.push_back(give);
    else 完成后要打开的物体列表[0] = give;
    SetOtherInfo(PendingKey(), "");
    onOpen();
}

// ------------------------------------------------------------------ tea pours

void DaoshuiChaTuo::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("bs", bs);
    f.GetRefs("anis", anis);
}

void DaoshuiChaTuo::Awake() {
    baseGuizi::Awake();
    OnMessage("Click", [this](const std::any& a) {
        if (auto i = pieces::IntArg(a)) Click(*i);
        else engine::Log::Warning("DaoshuiChaTuo: Click needs the cup's index");
    });
    OnMessage("IsConTrue", [this] { IsConTrue(); });
}

void DaoshuiChaTuo::OnEnable() {
    baseGuizi::OnEnable();
    // Each showing starts from nothing: the gate opens, whatever the last wait left, and the
    // counts return to 0, which also undoes a pour too many.
    isCon = true;
    for (auto& r : anis) pieces::SetActive(r.lock(), false);
    std::fill(bs.begin(), bs.end(), 0);
}

void DaoshuiChaTuo::Click(int cup) {
    if (!isCon || pieces::SelectedItem() != "s1_chahu") return;
    if (cup < 0 || cup >= static_cast<int>(bs.size())) return;
    // Shuts the gate for a second, so quick taps count as one pour.
    isCon = false;
    After(1.f, [this] { IsConTrue(); });
    ++bs[cup];
    pieces::SetActive(At(anis, cup), true);
    if (!GetCanOp()) return;
    static const int want[4] = {1, 2, 1, 3};
    if (bs.size() < 4) return;
    // The counts must match exactly, in whatever order the cups were poured. Seven pours is the
    // least, and a second one on cup 0 spoils the match until the next OnEnable.
    for (int i = 0; i < 4; ++i)
        if (bs[i] != want[i]) return;
    engine::Log::Info("DaoshuiChaTuo: poured");
    onOpen();
}

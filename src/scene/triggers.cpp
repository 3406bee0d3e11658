/*
 * Implements small scene steps and switches that act as soon as their object is enabled or
 * started. Most find their target through GuiziLinks or a Ref, do one thing such as a tween, a
 * panel change or a payment, and complete through onOpen or OtherCheck, which work on the lists of
 * objects to open and close. Several steps rewrite the first entry of the open list just before
 * completing, and that is how a result selects what comes next. Components outside baseGuizi only
 * switch objects, music or panels. The talk state is shared through the "startTalkOne" pref, set
 * by Qgxq1 and read by StartTalk and IsOneBtnShow.
 */
#include "scene/triggers.h"

#include <algorithm>
#include <random>

#include "core/GameManager.h"
#include "core/timerManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRenderer.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(changeOtherOP, "changeOtherOP");
ENGINE_COMPONENT(overOpByFaraway, "overOpByFaraway");
ENGINE_COMPONENT(checkBoolsOpen, "checkBoolsOpen");
ENGINE_COMPONENT(OverScene, "OverScene");
ENGINE_COMPONENT(OverScene1, "OverScene1");
ENGINE_COMPONENT(chose1to2, "chose1to2");
ENGINE_COMPONENT(colorChange, "colorChange");
ENGINE_COMPONENT(doudongOBJ, "doudongOBJ");
ENGINE_COMPONENT(doudongScene, "doudongScene");
ENGINE_COMPONENT(moveScene, "moveScene");
ENGINE_COMPONENT(moveScene_X, "moveScene_X");
ENGINE_COMPONENT(QGXQ2, "QGXQ2");
ENGINE_COMPONENT(DianjiHuanTu, "DianjiHuanTu");
ENGINE_COMPONENT(loadScene, "loadScene");
ENGINE_COMPONENT(openTX, "openTX");
ENGINE_COMPONENT(enterTX, "enterTX");
ENGINE_COMPONENT(exitTX, "exitTX");
ENGINE_COMPONENT(returnOnly, "returnOnly");
ENGINE_COMPONENT(Event_phone, "Event_phone");
ENGINE_COMPONENT(heidInventory, "heidInventory");
ENGINE_COMPONENT(GoScene, "GoScene");
ENGINE_COMPONENT(deadOP, "deadOP");
ENGINE_COMPONENT(payMoney, "payMoney");
ENGINE_COMPONENT(changeBGAudio, "changeBGAudio");
ENGINE_COMPONENT(Qgxq1, "Qgxq1");
ENGINE_COMPONENT(StartTalk, "StartTalk");
ENGINE_COMPONENT(IsOneBtnShow, "IsOneBtnShow");
ENGINE_COMPONENT(OpenHeidOBJ, "OpenHeidOBJ");
ENGINE_COMPONENT(initEventno, "initEventno");
ENGINE_COMPONENT(s7_guizi5_returnTalk, "s7_guizi5_returnTalk");
ENGINE_COMPONENT(s12_7_chudian, "s12_7_chudian");
ENGINE_COMPONENT(s1_zz1_weachBoCanGet, "s1_zz1_weachBoCanGet");
ENGINE_COMPONENT(destoryOtherOBJ, "destoryOtherOBJ");
ENGINE_COMPONENT(deadOP_1, "deadOP_1");
ENGINE_COMPONENT(getEndEvent, "getEndEvent");
ENGINE_COMPONENT(ItemInfoInfo, "ItemInfoInfo");

namespace tw = engine::tween;
using engine::Object;
using engine::Ref;

namespace {

GuiziLinks& L() { return GuiziLinks::get(); }

// One generator, seeded on first use and kept for the run, so repeated picks continue one
// sequence.
std::mt19937& Rng() {
    static std::mt19937 rng(std::random_device{}());
    return rng;
}

// An empty or expired reference is ignored, so optional objects need no check by the caller.
void Show(const Ref<Object>& r, bool on) {
    if (Object* o = r.lock()) o->SetActive(on);
}

// Shake of a 2D object: the position in x and y, the rotation about z with the
// larger of the two rotation strengths (the only axis a flat picture turns on).
tw::TweenPtr ShakeBoth(Object* go, float time, engine::Vec2 pos, engine::Vec2 rot) {
    Ref<Object> r(go);
    tw::ShakePosition(r, time, {pos.x, pos.y, 0}, 10, 90, true);
    // Only the rotation tween is returned, so a caller's OnComplete hangs on that one; both shakes
    // last equally long. A rot of (5, -20) shakes with strength 20.
    return tw::ShakeRotation(r, time, std::max(std::abs(rot.x), std::abs(rot.y)), 10, 90, true);
}

}  // namespace

// ------------------------------------------------------------------ changeOtherOP

void changeOtherOP::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("opKey", opKey);
    f.Get("level", level);
    f.Get("scene", scene);
    f.Get("isOpen", isOpen);
}

void changeOtherOP::Start() {
    // Zero stands for the level or scene now being played.
    if (level == 0) level = LevelInGame;
    if (scene == 0) scene = sceneInGame;
    // Ops are looked up as "key|level,scene", for example "door|2,5".
    Object* op = L().FindGlobalOP(opKey + "|" + std::to_string(level) + "," + std::to_string(scene));
    if (!op) {
        engine::Log::Info("没有该操作");
        return;
    }
    // The chosen list is replaced as a whole, so entries from the scene data do not take part; the
    // other list is left as it was.
    if (isOpen)
        完成后要打开的物体列表 = {Ref<Object>(op)};
    else
        完成后要关闭的物体列表 = {Ref<Object>(op)};
    OtherCheck();
}

// ------------------------------------------------------------------ overOpByFaraway

void overOpByFaraway::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("path", path);
    f.Get("isScene", isScene);
    f.Get("sceneName", sceneName);
}

void overOpByFaraway::Start() {
    Object* target = nullptr;
    // The path is resolved below the named view, or across all objects when isScene is off.
    if (isScene) {
        if (Object* view = L().FindGlobalOBJ(sceneName)) target = view->FindChild(path);
    } else {
        target = Object::Find(path);
    }
    if (!target) {
        engine::Log::Info("没有该操作路径");
        return;
    }
    // Only the first entry is replaced; further objects in the list are still opened.
    if (完成后要打开的物体列表.empty())
        完成后要打开的物体列表.emplace_back(target);
    else
        完成后要打开的物体列表[0] = Ref<Object>(target);
    onOpen();
}

// ------------------------------------------------------------------ conditions

void checkBoolsOpen::OnEnable() {
    baseGuizi::OnEnable();
    // When the conditions fail the object turns itself off, so they are tested again the next time
    // something enables it.
    if (GetCanOp())
        OtherCheck();
    else
        object()->SetActive(false);
}

void OverScene::OnEnable() {
    baseGuizi::OnEnable();
    if (GetCanOp())
        onOpen();
    else
        object()->SetActive(false);
}

void OverScene1::OnEnable() {
    baseGuizi::OnEnable();
    // Stays hidden if either the put-item state is set or the conditions fail; the item check
    // comes first.
    if (L().GetPutItemState("s1_zz1s1_guizi7_7", 2, 1) || !GetCanOp()) {
        object()->SetActive(false);
        return;
    }
    onOpen();
}

void chose1to2::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("seleRoot", seleRoot);
}

void chose1to2::OnEnable() {
    baseGuizi::OnEnable();
    for (auto& r : seleRoot) Show(r, false);
    // Must come before the distribution: size() - 1 on an empty list would wrap to a huge index.
    if (seleRoot.empty()) return;
    // Both bounds are inclusive, so every entry has the same chance.
    std::uniform_int_distribution<size_t> pick(0, seleRoot.size() - 1);
    Show(seleRoot[pick(Rng())], true);
}

// ------------------------------------------------------------------ pictures and motion

void colorChange::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRef("changeImage", changeImage);
    f.GetRef("spr", spr);
    f.Get("time", time);
    f.Get("startValue", startValue);
    f.Get("EndValue", EndValue);
}

void colorChange::OnEnable() {
    baseGuizi::OnEnable();
    Ref<colorChange> self(this);
    // Shared by both kinds of picture. An object lacking the matching component is skipped, and if
    // neither is usable the step does not complete.
    auto done = [self] {
        if (auto* s = self.lock()) s->onOpen();
    };
    if (Object* o = changeImage.lock(); o && o->GetComponent<ui::Image>()) {
        auto* img = o->GetComponent<ui::Image>();
        o->SetActive(true);
        // The starting alpha is set before the tween begins, so the fade does not depend on what
        // the picture showed earlier.
        img->SetAlpha(startValue);
        tw::Fade(img, EndValue, time)->OnComplete(done);
    }
    if (Object* o = spr.lock(); o && o->GetComponent<ui::SpriteRenderer>()) {
        auto* sr = o->GetComponent<ui::SpriteRenderer>();
        o->SetActive(true);
        sr->color.a = startValue;
        tw::Fade(sr, EndValue, time)->OnComplete(done);
    }
}

void doudongOBJ::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRef("go", go);
    f.Get("time", time);
    f.Get("pos", pos);
    f.Get("rot", rot);
}

void doudongOBJ::Start() {
    Object* target = go.lock();
    if (!target) {
        LogMalformed("go", "(none)");
        return;
    }
    Ref<doudongOBJ> self(this);
    ShakeBoth(target, time, pos, rot)->OnComplete([self] {
        if (auto* s = self.lock()) s->onOpen();
    });
}

void doudongScene::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("sceneName", sceneName);
    f.Get("time", time);
    f.Get("pos", pos);
    f.Get("rot", rot);
}

void doudongScene::Start() {
    // Only shakes the view; nothing is completed when the shake ends.
    if (Object* view = L().FindGlobalOBJ(sceneName)) ShakeBoth(view, time, pos, rot);
}

void moveScene::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("sceneName", sceneName);
    f.Get("time", time);
    f.Get("posy", posy);
}

void moveScene::Start() {
    Object* view = L().FindGlobalOBJ(sceneName);
    if (!view) return;
    Ref<moveScene> self(this);
    // Moves the view object itself, whereas moveScene_X moves the root that sceneViewRoot returns
    // for it.
    tw::MoveLocalY(Ref<Object>(view), posy, time)->OnComplete([self] {
        if (auto* s = self.lock()) s->onOpen();
    });
}

void moveScene_X::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("sceneName", sceneName);
    f.Get("time", time);
    f.Get("posx", posx);
}

void moveScene_X::Start() {
    Object* view = L().FindGlobalOBJ(sceneName);
    Object* root = view ? L().sceneViewRoot(view) : nullptr;
    if (!root) return;
    Ref<moveScene_X> self(this);
    tw::MoveLocalX(Ref<Object>(root), posx, time)->OnComplete([self] {
        if (auto* s = self.lock()) s->onOpen();
    });
}

void QGXQ2::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRef("tra", tra);
    f.Get("isClick", isClick);
    f.Get("start", start);
    f.Get("end", end);
    f.Get("time", time);
}

void QGXQ2::Awake() {
    baseGuizi::Awake();
    // Taps arrive as the "Click" message and share the path that OnEnable uses.
    OnMessage("Click", [this] { Click(); });
}

void QGXQ2::OnEnable() {
    baseGuizi::OnEnable();
    Click();
}

void QGXQ2::Click() {
    // isClick is the gate: it must be true to start, is off while the motion runs, and is turned
    // on again at the end. Taps in between are ignored instead of stacking sequences.
    if (!isClick) return;
    Object* t = tra.lock();
    if (!t) return;
    isClick = false;
    Ref<Object> r(t);
    Ref<QGXQ2> self(this);
    engine::Vec3 e{end.x, end.y, 0}, s{start.x, start.y, 0};
    auto seq = tw::MakeSequence();
    seq->Append(tw::MoveLocal(r, e, time));
    // Moving to the place already reached acts as a pause. With time 0.5 the object moves for 0.5,
    // holds for 0.6 and returns for 0.5 seconds.
    seq->Append(tw::MoveLocal(r, e, 1.2f * time));
    seq->Append(tw::MoveLocal(r, s, time));
    seq->OnComplete([self] {
        if (auto* q = self.lock()) {
            // Opened before onOpen, so a step that it triggers can already start the motion again.
            q->isClick = true;
            q->onOpen();
        }
    });
}

void DianjiHuanTu::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("gos", gos);
    f.Get("index", index);
    f.Get("clickAmout", clickAmout);
}

void DianjiHuanTu::Awake() {
    baseGuizi::Awake();
    OnMessage("Click", [this] { Click(); });
}

// Hides all pictures, then shows one. The last picture is set apart: it appears on clicks 99 to
// 101, and the other clicks cycle through the rest.
void DianjiHuanTu::Click() {
    ++clickAmout;
    for (size_t i = 0; i < gos.size(); ++i) {
        Show(gos[i], false);
        // Reached only when the list has at least four entries; each click then completes the step
        // once.
        if (i == 3) onOpen();
    }
    if (gos.empty()) return;
    if (clickAmout >= 99 && clickAmout <= 101) {
        Show(gos.back(), true);
        return;
    }
    // With 5 pictures the index runs 0, 1, 2, 3 and back to 0, leaving out entry 4. The special
    // clicks above return earlier and do not advance it.
    index = index + 1 > static_cast<int>(gos.size()) - 2 ? 0 : index + 1;
    if (index >= 0 && index < static_cast<int>(gos.size())) Show(gos[index], true);
}

// ------------------------------------------------------------------ panels

void loadScene::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("sceneName", sceneName);
}

void loadScene::OnEnable() {
    baseGuizi::OnEnable();
    // Accepts only names containing "scene"; others are logged and the step stays incomplete.
    if (sceneName.find("scene") == std::string::npos) {
        engine::Log::Info("请不要在这里加载非场景panel，加载特写请到scene里创建btn");
        return;
    }
    Ref<loadScene> self(this);
    timerManager::GetInstance()->addTimer(0.1f, [self](int, const std::any&) {
        auto* s = self.lock();
        if (!s) return;
        // Copied first because onOpen can lead to this component being destroyed, after which its
        // sceneName must not be read.
        std::string name = s->sceneName;
        s->onOpen();
        L().showPanel(name, true, true);
    });
}

void openTX::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("txName", txName);
}

void openTX::Start() {
    L().showPanel(txName, false, false);
    onOpen();
}

void enterTX::Read(engine::Fields& f) { f.Get("str", str); }

void enterTX::OnEnable() {
    L().showPanel(str, true, false);
    // Turns itself off again, so the next activation runs OnEnable and opens the panel once more.
    object()->SetActive(false);
}

void exitTX::Start() { L().lastPanel(false, false); }

void returnOnly::Start() {
    return_btn = object()->FindChild("return");
    if (Object* b = return_btn.lock()) L().bindTap(this, b, [this](Object* tr) { Click(tr); }, "onClick");
}

void returnOnly::Click(Object* tr) {
    if (tr != return_btn.lock()) return;
    L().playSound("music/btnCommon");
    L().panelLastPanel(true, false);
}

std::string Event_phone::TextFor(const std::string& language) {
    if (language == "zh") return "我需要电脑里的一个文件，通过电子邮件发给我，作为回报，我会告诉你开门密码";
    if (language == "ja")
        return "私はパソコンの中の1つのファイル、電子メール送ってくれて、見返りとして、私はあなたに教えてドアのパスワード";
    // English also serves every language other than "zh" and "ja".
    return "I need a file on the computer and send it to me via email. In return, I'll tell you the password";
}

void Event_phone::Start() {
    return_btn = object()->FindChild("return");
    te = object()->FindChild("info");
    // The older binder delivers its taps as the named message "Click".
    OnMessage("Click", [this](const std::any& a) {
        // The any has to hold an Object pointer exactly; a message with other content is ignored.
        if (auto* go = std::any_cast<Object*>(&a)) Click(*go);
    });
    if (Object* b = return_btn.lock())
        L().bindTap(this, b, [this](Object* go) { object()->SendMessage("Click", std::any(go)); }, "onClick");
    L().setText(te.lock(), TextFor(L().systemLanguage()));
}

void Event_phone::Click(Object* go) {
    engine::Log::Info(go ? go->name() : std::string());
    // The null check matters when there is no return button: a null tap would otherwise equal the
    // empty reference and close the panel.
    if (go && go == return_btn.lock()) {
        L().playSound("music/btnCommon");
        L().panelLastPanel(true, false);
    }
}

void heidInventory::Start() {
    L().heidInventory();
    onOpen();
}

void GoScene::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("level", level);
}

void GoScene::OnEnable() {
    baseGuizi::OnEnable();
    L().loadLevel(level);
    onOpen();
}

// ------------------------------------------------------------------ death and gold

void deadOP::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("toscreen", toscreen);
    f.Get("talkId", talkId);
    f.Get("deadToLiveTalkId", deadToLiveTalkId);
    f.Get("pos_name", pos_name);
    f.Get("pos", pos);
}

void deadOP::OnEnable() {
    baseGuizi::OnEnable();
    // Zero leaves a talk id stored by an earlier death in place.
    if (deadToLiveTalkId != 0) engine::Prefs::SetInt("deadToLiveTalkId", deadToLiveTalkId);
    L().showDead(toscreen, talkId, pos_name, pos);
    // The death screen is shown whether or not the step may complete.
    if (GetCanOp()) onOpen();
}

void payMoney::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("payCount", payCount);
    f.GetRef("SuccessTr", SuccessTr);
    f.GetRef("failTr", failTr);
}

void payMoney::OnEnable() {
    baseGuizi::OnEnable();
    // Reset first, so an object chosen by an earlier payment is not opened again.
    完成后要打开的物体列表.assign(1, Ref<Object>());
    // An exact balance is enough: 50 gold pays a price of 50. On failure the step shows failTr and
    // turns itself off without completing, so enabling it again retries the payment.
    if (L().getGoldCount() < payCount) {
        L().showMessage("提示", "金币不足！");
        Show(failTr, true);
        object()->SetActive(false);
        return;
    }
    L().setGoldCount(-payCount);
    完成后要打开的物体列表[0] = SuccessTr;
    L().playSound("music/qelt/支付金币的声音");
    onOpen();
}

// ------------------------------------------------------------------ music and story flags

void changeBGAudio::Read(engine::Fields& f) {
    f.Get("changeMusicPath", changeMusicPath);
    f.Get("isInit", isInit);
}

void changeBGAudio::Play() {
    std::string path = "music/" + changeMusicPath;
    // The path is stored as well as played, so the choice of music remains readable after this
    // component is gone.
    engine::Prefs::SetString("MainMuisc", path);
    L().playMainMusic(path);
}

void changeBGAudio::Start() {
    // Later enables play the track again from here on; until Start has run, OnEnable leaves it
    // alone unless the scene data set isInit.
    isInit = true;
    Play();
}

void changeBGAudio::OnEnable() {
    // The first enable comes before the first frame, which plays it.
    if (isInit) Play();
}

void Qgxq1::OnEnable() {
    baseGuizi::OnEnable();
    engine::Prefs::SetInt("startTalkOne", 1);
}

void StartTalk::Read(engine::Fields& f) { f.GetRef("showGo", showGo); }

void StartTalk::OnEnable() {
    // Only ever shows the object; once the talk flag is set, it is left in whatever state it has.
    if (engine::Prefs::GetInt("startTalkOne", 0) == 0) Show(showGo, true);
}

void IsOneBtnShow::Read(engine::Fields& f) {
    f.GetRef("fristShow", fristShow);
    f.GetRef("talkedShow", talkedShow);
}

void IsOneBtnShow::OnEnable() {
    bool talked = engine::Prefs::GetInt("startTalkOne", 0) != 0;
    // The two objects get opposite states, so one button is visible before the first talk and the
    // other after it.
    Show(fristShow, !talked);
    Show(talkedShow, talked);
}

void OpenHeidOBJ::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("theKey", theKey);
    f.GetRef("openItem", openItem);
}

void OpenHeidOBJ::OnEnable() {
    baseGuizi::OnEnable();
    // A theKey of 12 reads "valueKey12". A missing or zero value hides the item, anything else
    // shows it.
    Show(openItem, engine::Prefs::GetInt("valueKey" + std::to_string(theKey), 0) != 0);
}

void initEventno::OnEnable() {
    // The name of each direct child is the event it stands for, so renaming a child changes what
    // controls it.
    for (Object* c : object()->Children()) c->SetActive(GameManager::GetEventIsOk(c->name()));
}

void s7_guizi5_returnTalk::OnDisable() {
    // OnDisable also runs while a scene is being torn down; a button already being destroyed must
    // not be activated.
    if (Object* view = L().FindGlobalOBJ("scene7"))
        if (Object* b = view->FindChild("btn_10"); b && !b->destroying()) b->SetActive(true);
}

void s12_7_chudian::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("objs", objs);
}

// Opens a different object on successive visits. A stored 0 opens objs[0] and saves 1, 1 opens
// objs[1] and saves 2, and 2 opens objs[2] and stays at 2.
void s12_7_chudian::OnEnable() {
    baseGuizi::OnEnable();
    int k = 0;
    std::string saved = GetOtherInfo("chudian", "0");
    // stoi throws on text that is no number or is too large; k then stays 0 and the count starts
    // over.
    try {
        k = std::stoi(saved);
    } catch (...) {
        LogMalformed("chudian", saved);
    }
    // Keeps a stored number outside the expected range from becoming a bad index.
    k = std::clamp(k, 0, 2);
    if (完成后要打开的物体列表.empty()) 完成后要打开的物体列表.emplace_back();
    // If objs is shorter than the count, the slot is emptied and this entry opens nothing.
    完成后要打开的物体列表[0] = k < static_cast<int>(objs.size()) ? objs[k] : Ref<Object>();
    SetOtherInfo("chudian", std::to_string(std::min(k + 1, 2)));
    onOpen();
}

void s1_zz1_weachBoCanGet::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("show", show);
    f.GetRefs("info", info);
}

void s1_zz1_weachBoCanGet::Start() {
    Object* last = nullptr;
    // With several active entries the last one in the list wins; with none the step ends without
    // completing.
    for (auto& r : info)
        if (Object* o = r.lock(); o && o->activeSelf()) last = o;
    if (!last) return;
    std::string p = last->childCount() > 0 ? last->GetChild(0)->name() : "";
    static const char* const kNames[] = {"s1_fmh1", "s1_fmhei1", "s1_fmhuang1", "s1_fmq1"};
    for (size_t i = 0; i < 4; ++i) {
        // The position in kNames picks the object: "s1_fmhuang1" is entry 2 and selects show[2].
        // An unknown name leaves the open list unchanged, and the step still completes.
        if (p == kNames[i] && i < show.size()) {
            if (完成后要打开的物体列表.empty()) 完成后要打开的物体列表.emplace_back();
            完成后要打开的物体列表[0] = show[i];
        }
    }
    onOpen();
}

void destoryOtherOBJ::Read(engine::Fields& f) { f.GetRef("obj", obj); }

void destoryOtherOBJ::Start() {
    Object* o = obj.lock();
    if (!o) return;
    // Sent before Destroy, so a handler on the object runs while the object still exists.
    o->SendMessage("OverCB");
    Object::Destroy(o);
}

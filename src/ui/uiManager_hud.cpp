// The in-level HUD around the inventory bar: the two top strips that slide away
// shortly after the scene opens, the panel buttons, the hint-point and owned-page
// counters, and the close-ups of the selected item.
#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "core/NewEventInterface.h"
#include "core/PanelManager.h"
#include "core/Util.h"
#include "core/audioManager.h"
#include "core/gameSceneManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "ui/otherInfo.h"
#include "ui/hudShared.h"
#include "ui/uiManager.h"

using engine::Log;
using engine::Object;
using engine::Ref;

namespace {
// End positions hideSetting passes for the top strips: an x for root, a y for root2.
constexpr float kRootHiddenX = -550;
constexpr float kRoot2HiddenY = 388;

// Accepts an empty reference. A panel that is active itself but sits under an inactive parent
// counts as not shown.
bool ShownNow(const Ref<Object>& o) { return o && o->activeInHierarchy(); }
}  // namespace

// Fills both maps that showItemPanel needs, so an item gets its own close-up by having a row here.
// allShowObj is not cleared, which keeps the "Event_zhi" entry made in Awake.
void uiManager::initShowItemOBJ() {
    static const std::pair<const char*, const char*> kTable[] = {
        {"g1_s3_wuXingShuji", "Event_g1_WX_Book"},
        {"g1_s1_xxgs", "Event_g1_xxgs"},
        {"g1_s1_stx", "Event_g1_stx"},
        {"g1_s1_jghz", "Event_g1_jghz"},
        {"g1_s4_ceSuoHeZi", "Event_g1_yushihezi"},
        {"g1_s11_book", "Event_g1_s11_book"},
        {"g1_s11_box1", "Event_g1_s11_box1"},
        {"g1_s11_shouqian", "Event_g1_s11_shouqian"},
        {"g1_s11_qiang_1", "Event_g1_s11_qiang"},
        {"g1_s12_dmg", "Event_g1_btmg"},
        {"g1_s12_xmx", "Event_g1_xmx"},
        {"g1_s6_dz", "Event_g1_DZ"},
        {"s1_xl", "Event_g1_xl"},
        {"g2_s16_mukuai", "Event_s16_FangKuai"},
        {"g2_s10_Shampoo", "Event_s10_shampooOpen"},
        {"g2_s10_EmptyCan", "Event_s10_EmptyCanFill"},
        {"g2_s10_HalfCan", "Event_s10_HalfCanFill"},
        {"g2_s10_EmptyShampooBottle", "Event_s10_EmptyShampooFill"},
        {"g2_s10_HalfShampooBottle", "Event_s10_HalfShampooFill"},
        {"g2_suikey", "Event_g2_suikey"},
        {"g1_s13_ys", "Event_g1_s13_ys"},
        {"s17_xianglian", "Event_s17_xianglian"},
    };
    showObjNameList.clear();
    for (const auto& [item, panel] : kTable) {
        showObjNameList[item] = {panel, "1", std::to_string(GameManager::cur_level)};
        allShowObj[item] = Ref<Object>();
    }
}

void uiManager::ReadHud(engine::Fields& f) {
    f.GetRef("btn_store", btn_store);
    f.GetRef("go_homeBtn", go_homeBtn);
    f.GetComponentRef("showTipsCount", showTipsCount);
    f.GetComponentRef("showBuyPageCountText", showBuyPageCountText);
}

// Runs at the end of Awake and after ReadHud, because the click binding below also takes lookBtn,
// btn_store and go_homeBtn, which are set there.
void uiManager::AwakeHud() {
    initShowItemOBJ();
    isShowSetting = true;
    // Starting at 8.5 against a limit of 10 leaves the strips in view for about 1.5 seconds after
    // the scene opens.
    showTime = 8.5f;
    Object* self = object();
    auto find = [self](const char* path) { return Ref<Object>(self->FindChild(path)); };
    root = find("mask/root");
    root2 = find("mask/root2");
    setting_btn = find("Button_setting");
    btn_help = find("Button_help");
    btn_home = find("mask/root/Button_home");
    btn_dianzan = find("mask/root/Button_dianzan");
    btn_moreGame = find("mask/root2/more_game");
    Gold = addGoldRoot = find("mask/root/Button_Gold");
    chenjiu_btn = find("mask/root2/chenjiu");
    vedio_btn = find("Button_vedio/Button");
    voice_btn = find("mask/root2/Button_voice");
    shouHui_btn = find("mask/root/shouqi");
    btn_task = find("Button_task");
    lookBuyPage = find("Button_buyhelp");

    Ref<uiManager> me(this);
    hudShared::BindClicks({lookBtn.lock(), setting_btn.lock(), btn_help.lock(), btn_home.lock(), btn_dianzan.lock(),
                           btn_moreGame.lock(), Gold.lock(), chenjiu_btn.lock(), vedio_btn.lock(), voice_btn.lock(),
                           shouHui_btn.lock(), btn_task.lock(), lookBuyPage.lock(), btn_store.lock(), go_homeBtn.lock()},
                          [me](Object* go) { if (auto* m = me.lock()) m->Click(go); });

    if (Object* t = self->FindChild("mask/root/Button_Gold/Text")) {
        if (auto* text = t->GetComponent<ui::Text>()) text->SetText("X" + std::to_string(GameManager::getGoldCount()));
    }
    // Level 0 goes without these parts. Update also skips that level, so its timer does not bring
    // the settings button back.
    if (GameManager::cur_level == 0) {
        for (const Ref<Object>* o : {&setting_btn, &root, &root2, &btn_help}) Util::SetActive(o->lock(), false);
        Util::SetActive(self->FindChild("Button_vedio"), false);
    }
    // 300 is also the default, so a preference that was never stored leaves "time" as it is.
    if (GameManager::cur_level == 1 && engine::Prefs::GetInt(PrefKeys::g1_showDJS, 300) != 300)
        Util::SetActive(self->FindChild("time"), true);

    // Registered before the page calls below, so a change they announce already reaches this HUD.
    // The tokens are kept because DestroyHud needs them to unregister.
    tipsToken_ = GameManager::AddEvent_tip([me] { if (auto* m = me.lock()) m->upDataTipsShow(); });
    buyPageToken_ = GameManager::AddEvent_buyPage([me] { if (auto* m = me.lock()) m->upDatabuyPageShow(); });
    GameManager* gm = GameManager::GetInstance();
    gm->setHaveOverPage();
    gm->SetbuyPageCount();
    upDataTipsShow();
    Util::SetActive(self->FindChild("Button_vedio"), false);
}

// GameManager's event lists are static and can outlive this HUD, so the callbacks are taken out
// here. They also check their Ref, which covers a call that arrives after the object is gone.
void uiManager::DestroyHud() {
    GameManager::DeleEvent_tip(tipsToken_);
    GameManager::DeleEvent_buyPage(buyPageToken_);
    tipsToken_ = buyPageToken_ = 0;
}

void uiManager::upDataTipsShow() {
    if (auto* t = showTipsCount.lock()) t->SetText(std::to_string(GameManager::getTipsCount()));
}

void uiManager::upDatabuyPageShow() {
    if (auto* t = showBuyPageCountText.lock())
        t->SetText(std::to_string(GameManager::GetInstance()->buyPageCount.size()));
}

void uiManager::Update() {
    const int level = GameManager::cur_level;
    // Once the strips are hidden isShowSetting is false and the timer stands still, so hideSetting
    // is not started again on each frame.
    if (level == 0 || level == GameManager::Home_level || !isShowSetting) return;
    showTime += engine::Time::deltaTime();
    if (showTime >= kHideAfter) hideSetting();
}

void uiManager::hideSetting() {
    isShowSetting = false;
    showTime = 0;
    // The callback holds its own reference to the settings button instead of this, so it does not
    // depend on the manager still being there.
    Ref<Object> settings = setting_btn;
    hudShared::SlideStrips(root, kRootHiddenX, root2, kRoot2HiddenY, [settings] { Util::SetActive(settings.lock(), true); });
}

bool uiManager::HudClick(Object* btn) {
    // An empty or expired reference matches nothing, so a button this scene lacks is passed over.
    auto is = [btn](const Ref<Object>& b) { return b && b.lock() == btn; };
    Object* self = object();
    if (is(btn_help)) {
        GameManager::reqHelp();
    } else if (is(btn_home) || is(go_homeBtn)) {
        GameManager::GetInstance()->goHome("office");
    } else if (is(btn_dianzan)) {
        // Restarts the countdown: with showTime at 0 the strips stay for a full 10 seconds more.
        // The Gold button does the same.
        showTime = 0;
        GameManager::goToPJ();
    } else if (is(btn_moreGame)) {
        GameManager::moGame();
    } else if (is(Gold)) {
        showTime = 0;
        GameManager::showStore();
    } else if (is(btn_store)) {
        GameManager::showStore();
    } else if (is(voice_btn)) {
        PanelManager::LoadOther("Prefabs/public/voicePanel", self);
    } else if (is(setting_btn)) {
        PanelManager::LoadOther("Prefabs/public/setingPanel", self);
    } else if (is(vedio_btn)) {
        PanelManager::LoadOther("Prefabs/public/ADPanel", self);
    } else if (is(chenjiu_btn)) {
        PanelManager::LoadOther("Prefabs/public/CJPanel", self);
    } else if (is(btn_task)) {
        Util::SetActive(btn_task->FindChild("1"), true);
        Util::SetActive(btn_task->FindChild("2"), false);
        PanelManager::LoadOther("Prefabs/public/taskPanel", self);
    } else if (is(lookBuyPage)) {
        // With no owned pages the player gets a message, and the page panel is not loaded.
        if (GameManager::GetInstance()->buyPageCount.empty())
            GameManager::showMessage(otherInfo::getInfo(26), otherInfo::getInfo(335), nullptr);
        else
            PanelManager::LoadOther("help/helpPanel_buy", self);
    } else if (is(shouHui_btn)) {
        hideSetting();
    } else if (is(lookBtn)) {
        gameSceneManager* scene = gameSceneManager::instance.lock();
        Object* sel = scene ? scene->GetSelectOBJ() : nullptr;
        // An item without a close-up of its own falls back to the general one. With nothing
        // selected no panel opens, but the click still counts as handled.
        if (sel && !showItemPanel(sel->name())) showLookNorItem();
    } else {
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ item close-ups

void uiManager::closeItemPanel(Object* keep) {
    for (auto& [name, obj] : allShowObj) {
        // lastPanel is not told which panel is meant; it is called once for each shown close-up
        // other than keep. A null keep spares none.
        if (ShownNow(obj) && obj.lock() != keep) PanelManager::lastPanel(true, true);
    }
}

// True means the name has a close-up, even if opening it failed; false tells the caller to use the
// general one. "g2_suikey" leads to "Event_g2_suikey", while "g4_s1_Key" has no row in the table
// and gives false.
bool uiManager::showItemPanel(const std::string& name) {
    auto entry = allShowObj.find(name);
    auto panelName = showObjNameList.find(name);
    if (entry == allShowObj.end() || panelName == showObjNameList.end() || panelName->second.empty()) return false;
    closeItemPanel(entry->second.lock());
    // Checked after the other close-ups are closed, so asking again for the one on screen does not
    // load it twice.
    if (ShownNow(entry->second)) return true;
    gameSceneManager* scene = gameSceneManager::instance.lock();
    if (!scene) {
        Log::Error("请初始化gameSceneManager！");
        return true;
    }
    Object* panel = scene->showPanel(panelName->second[0], false, true);
    if (!panel) return true;
    // The label is added only when missing, so a panel that already has one does not get a second.
    // It shows the selected item's name, or the requested name when nothing is selected.
    if (!panel->FindChild("itemName")) {
        if (Object* label = engine::Resources::Instantiate("common/itemName", panel)) {
            label->SetName("itemName");
            Object* sel = scene->GetSelectOBJ();
            label->SendMessage("show", std::any(sel ? sel->name() : name));
        } else {
            Log::Error("没有找到模板 common/itemName");
        }
    }
    // Remembered so that later calls can tell whether this close-up is on screen and close it.
    allShowObj[name] = panel;
    return true;
}

void uiManager::showLookNorItem() {
    auto& zhi = allShowObj["Event_zhi"];
    closeItemPanel(zhi.lock());
    // One panel serves all items without a close-up. If it is already open, "show" is sent again
    // to the same panel and no second one is loaded.
    if (ShownNow(zhi)) {
        zhi->SendMessage("show");
        return;
    }
    Object* panel = PanelManager::Load("", "Event_zhi", false, true);
    if (!panel) {
        Log::Error("没有找到面板 Event_zhi");
        return;
    }
    allShowObj["Event_zhi"] = panel;
    // A second reference to the same panel, for closePanel, which looks at this close-up alone.
    zhiOBJ = panel;
    panel->SendMessage("show");
}

void uiManager::showLookItem(const std::string& name) {
    if (!showItemPanel(name)) showLookNorItem();
}

// A name such as "g2_key_zhi" opens the general close-up, but one containing "g1_bolipian" goes to
// showItemPanel even with "_zhi" in it. Unlike showLookItem, there is no fallback here: a name
// without an entry opens nothing.
void uiManager::hasEvent(const std::string& name) {
    if (name.find("_zhi") != std::string::npos && name.find("g1_bolipian") == std::string::npos)
        showLookNorItem();
    else
        showItemPanel(name);
}

void uiManager::closePanel(Object* keep) {
    if (ShownNow(zhiOBJ) && zhiOBJ.lock() != keep) PanelManager::lastPanel(true, true);
}

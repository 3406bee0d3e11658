/*
 * Drives three hint viewers that share one page renderer and one click binder but differ in which
 * pages they offer and how a page is paid for. Each Start loads the text table before it shows a
 * page, and Click then moves one page at a time. In helpPanel a move goes through showPage, which
 * displays an owned page or hands over to buyPage, and cur_page follows only on success.
 * helpPanel_buy walks GameManager's buyPageCount list by position, while helpPanel_old tests
 * ownership in its own Click. The statics of the first two outlive their panels, so a reset hook
 * restores them.
 */
#include "ui/helpPanel.h"

#include <algorithm>
#include <any>
#include <exception>

#include "core/EventInterface.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/SQLManager.h"
#include "core/Util.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Graphic.h"
#include "services/ADManager.h"
#include "services/VideoReward.h"
#include "ui/DialogCommon.h"
#include "ui/otherInfo.h"
#include "ui/readTipData.h"

ENGINE_COMPONENT(helpPanel, "helpPanel");
ENGINE_COMPONENT(helpPanel_buy, "helpPanel_buy");
ENGINE_COMPONENT(helpPanel_old, "helpPanel_old");

using engine::Log;
using engine::Object;
using engine::Prefs;
using engine::Ref;

namespace {

[[maybe_unused]] const bool kResetRegistered = [] {
    // Puts the statics back to the initial values they have in the header: helpPanel at page 0,
    // which is no page, and helpPanel_buy at position 1. A static added to either class needs its
    // line here as well, or its value carries over a reset.
    engine::Engine::OnReset([] {
        helpPanel::instance = nullptr;
        helpPanel::cur_level = 0;
        helpPanel::cur_page = 0;
        helpPanel::maxPag = 0;
        helpPanel_buy::instance = nullptr;
        helpPanel_buy::cur_level = 0;
        helpPanel_buy::cur_page = 1;
        helpPanel_buy::maxPag = 0;
    });
    return true;
}();

// Preference key that marks a page as owned, page first and chapter second: page 12 of chapter 1
// gives "Tips12_1". The done marks in changeCurPage put the chapter first, so the two orders must
// not be mixed up.
std::string TipsKey(int page, int level) { return "Tips" + std::to_string(page) + "_" + std::to_string(level); }

std::string Lines(std::string text) {
    // Turns each backslash followed by the letter n into a real line break. Two characters shrink
    // to one, so the search resumes at at + 1, directly behind the inserted break.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

void LoadTipTable() {
    dialogCommon::EnsureTables();
    // The table is static and filled once; the temporary object only serves to call newRead. Later
    // openings find it filled and skip the reading.
    if (readTipData::langhuageDire.empty()) readTipData().newRead();
}

// Picture, text and counter of one page; a missing picture leaves picture and
// text as they were.
void ShowCounter(Object* jdRoot, int shownNumber, int count) {
    // The counter is the text on the first child of jdRoot, for example "12/90".
    if (jdRoot && jdRoot->childCount() > 0) {
        if (auto* t = jdRoot->GetChild(0)->GetComponent<ui::Text>())
            t->SetText(std::to_string(shownNumber) + "/" + std::to_string(count));
    }
}

void ShowPageContent(ui::Image* image, ui::Text* info, Object* jdRoot, int chapter, int page, int shownNumber,
                     int count) {
    // The counter is written before the picture is looked up, so it changes even when the picture
    // is not found. Chapter 1, page 12 loads "help/1/12".
    ShowCounter(jdRoot, shownNumber, count);
    const std::string path = "help/" + std::to_string(chapter) + "/" + std::to_string(page);
    auto sprite = engine::Resources::LoadSprite(path);
    if (!sprite) {
        Log::Info("没有找到资源 " + path);
        return;
    }
    if (image) image->SetSprite(std::move(sprite));
    if (info) info->SetText(Lines(readTipData::getInfo(chapter, page)));
}

// Binds the viewer's buttons through the older binder: "onClick" sends "Click".
void BindClicks(engine::Component* panel, std::initializer_list<Object*> buttons,
                std::function<void(Object*)> handler) {
    // The message carries the pressed object as an Object*; the pointer form of any_cast yields
    // null for another payload type, which is then ignored. Callers pass a handler that holds a
    // Ref to the panel and locks it at each press.
    panel->OnMessage("Click", [handler](const std::any& a) {
        if (auto* const* go = std::any_cast<Object*>(&a)) handler(*go);
    });
    for (Object* b : buttons) {
        if (b) EventInterface::AddOnEvent(b, panel->object(), "Click", "onClick");
    }
}

ui::Text* TextAt(Object* root, const std::string& path) {
    Object* o = root ? root->FindChild(path) : nullptr;
    ui::Text* t = o ? o->GetComponent<ui::Text>() : nullptr;
    if (!t) Log::Info("面板上没有找到文本: " + path);
    return t;
}

// The hidden video button's label; outside a chapter there is no state store.
std::string VideoTipCount() {
    try {
        // The lookup may throw, and that must not stop the panel from opening, so the exception is
        // logged and "3" is used, the same value that is passed as the default.
        return SQLManager::GetInstance()->GetOtherInfo("helpPanelTipCount", "3", GameManager::cur_level, 0);
    } catch (const std::exception& e) {
        Log::Info(std::string("helpPanelTipCount: ") + e.what());
        return "3";
    }
}

void ShowInterstitial() {
    // Both the manager and its interstitial part may be absent; then a line is logged and the
    // caller carries on without an advert.
    AD::ADManager* m = AD::ADManager::Instance.lock();
    if (AD::InterstitialScenes* i = m ? m->interstitial.lock() : nullptr) i->showInterstitialAd();
    else Log::Info("插入视频还没准备好");
}

}  // namespace

// ------------------------------------------------------------------ viewer

void helpPanel::Read(engine::Fields& f) {
    f.GetComponentRef("item1", item1);
    f.GetRef("return_btn", return_btn);
    f.GetRef("lastBtn", lastBtn);
    f.GetRef("next_btn", next_btn);
    f.GetRef("jdRoot", jdRoot);
    f.GetComponentRef("myGold", myGold);
    f.GetRef("FreeGoldBtn", FreeGoldBtn);
    f.GetRef("getTipNum", getTipNum);
}

int helpPanel::PageCount(int level) {
    if (level == 1) return 90;
    if (level == 2) return 108;
    return 0;
}

void helpPanel::Start() {
    instance = this;
    // Must come before the first showPage, because the page text is read from this table.
    LoadTipTable();
    if (Object* label = getTipNum.lock()) {
        const std::string n = VideoTipCount();
        if (auto* t = label->GetComponent<ui::Text>()) t->SetText("+" + n);
    }
    pageInfoText = TextAt(object(), "root/infoText");
    text1 = TextAt(object(), "root/myGold/Image/myGold (1)");
    if (ui::Text* t = text1.lock()) t->SetText(otherInfo::getInfo(334));
    Ref<helpPanel> self(this);
    BindClicks(this, {return_btn.lock(), lastBtn.lock(), next_btn.lock(), FreeGoldBtn.lock()}, [self](Object* go) {
        if (auto* me = self.lock()) me->Click(go);
    });
    cur_level = GameManager::cur_level;
    // Counted at every opening: the chapter may have changed since the last one.
    maxPag = PageCount(cur_level);
    GameManager* gm = GameManager::GetInstance();
    // Refreshes the done flags for the search below. The search is limited to the smaller of the
    // flag count and the page count, so flags left from a longer chapter cannot select a page this
    // chapter lacks.
    gm->setHaveOverPage();
    const size_t steps = std::min(gm->hasOverPage.size(), static_cast<size_t>(maxPag));
    bool open = false;
    for (size_t i = 0; i < steps; ++i) {
        if (!gm->hasOverPage[i]) {
            // Flags count from 0 and pages from 1: with steps 1 and 2 done and step 3 open, i is 2
            // and page 3 is chosen.
            cur_page = static_cast<int>(i) + 1;
            open = true;
            break;
        }
    }
    // Every step done: the page shown last in this run, if it is one of this chapter's.
    if (!open && (cur_page < 1 || cur_page > maxPag)) cur_page = maxPag > 0 ? 1 : 0;
    // Set before the early return below, because OnDestroy does its cleanup only when this flag is
    // set.
    started_ = true;
    if (maxPag == 0) {
        // A chapter without pages: nothing to pay for, and no picture to frame.
        ShowCounter(jdRoot.lock(), 0, 0);
        if (ui::Image* picture = item1.lock()) picture->object()->SetActive(false);
    } else if (!showPage(cur_page)) {
        // showPage refuses when the page is not owned and no hint point is left; buyPage has then
        // already opened the store. The panel would have nothing to show, so it closes, and
        // closing_ makes Click ignore further presses.
        closing_ = true;
        Object::Destroy(object());
        return;
    }
    // Subscribed only once the panel is sure to stay open. The first page may already have cost a
    // point, so the balance is also written directly afterwards.
    tipToken_ = GameManager::AddEvent_tip([self] {
        if (auto* me = self.lock()) me->upDataGoldShow();
    });
    upDataGoldShow();
    SetButtons(cur_page);
    // The video reward button and its "+n" label are filled and bound but start hidden.
    Util::SetActive(getTipNum.lock(), false);
    Util::SetActive(FreeGoldBtn.lock(), false);
}

void helpPanel::SetButtons(int page) {
    // With page 0 and maxPag 0, as in a chapter without pages, both arrows are hidden.
    Util::SetActive(lastBtn.lock(), page > 1);
    Util::SetActive(next_btn.lock(), page < maxPag);
}

void helpPanel::OnDestroy() {
    if (!started_) return;
    GameManager::DeleEvent_tip(tipToken_);
    tipToken_ = 0;
    // Cleared only while it still points here, so a panel opened in the meantime keeps its entry.
    if (instance.lock() == this) instance = nullptr;
}

// Static, so scene code can report a step while no viewer is open; that is why the page count and
// the flags are filled here on demand. Step 4 of chapter 1 sets hasOverPage[3] for this run and
// stores "PageOpOver1_4" as 1.
void helpPanel::changeCurPage(int page) {
    const int level = GameManager::cur_level;
    if (maxPag == 0) maxPag = PageCount(level);
    GameManager* gm = GameManager::GetInstance();
    if (gm->hasOverPage.empty()) gm->setHaveOverPage();
    if (page >= 1 && static_cast<size_t>(page) <= gm->hasOverPage.size())
        gm->hasOverPage[static_cast<size_t>(page - 1)] = true;
    else
        Log::Info("提示页 " + std::to_string(page) + " 不在本章的页数之内");
    const std::string key = "PageOpOver" + std::to_string(level) + "_" + std::to_string(page);
    Log::Info(key);
    Prefs::SetInt(key, 1);
}

// Reads the key that helpPanel_old::Show writes, with 1 when nothing is stored. The viewer above
// does not open by it; it uses the done flags.
int helpPanel::GetCurPage() { return Prefs::GetInt("new_showPage" + std::to_string(GameManager::cur_level), 1); }

// Leaves cur_page alone: Click moves it only after true comes back, so a refused page leaves
// position and display as they were.
bool helpPanel::showPage(int page) {
    if (page < 1 || page > maxPag) {
        Log::Info("提示页 " + std::to_string(page) + " 不在本章的页数之内");
        return false;
    }
    if (GameManager::GetLevelTips(cur_level, page)) {
        initPage(cur_level, page);
        return true;
    }
    return buyPage(page);
}

bool helpPanel::buyPage(int page) {
    if (GameManager::getTipsCount() <= 0) {
        // Without a point nothing is stored; the store opens and the false result tells the caller
        // to stay on its page.
        GameManager::showStore();
        return false;
    }
    GameManager::ChangeTipsCount(-1);
    // Ownership is stored before SetbuyPageCount runs, so that call already finds the new page
    // marked. helpPanel_buy browses the buyPageCount list.
    Prefs::SetInt(TipsKey(page, cur_level), 1);
    GameManager::GetInstance()->SetbuyPageCount();
    initPage(cur_level, page);
    return true;
}

void helpPanel::initPage(int chapter, int page) {
    // Here the page number is also the number on the counter; in helpPanel_buy the two differ.
    ShowPageContent(item1.lock(), pageInfoText.lock(), jdRoot.lock(), chapter, page, page, maxPag);
}

void helpPanel::upDataGoldShow() {
    if (ui::Text* t = myGold.lock()) t->SetText(std::to_string(GameManager::getTipsCount()));
}

void helpPanel::Click(Object* btn) {
    if (closing_ || !btn) return;
    dialogCommon::PlayBtnSound();
    if (btn == return_btn.lock()) {
        ShowInterstitial();
        closing_ = true;
        Object::Destroy(object());
    } else if (btn == lastBtn.lock()) {
        // Going back can also cost a point, since an earlier page need not be owned. If it is
        // refused, page 7 stays page 7 and the arrows are set again from the unchanged number.
        if (showPage(cur_page - 1)) cur_page -= 1;
        SetButtons(cur_page);
    } else if (btn == next_btn.lock()) {
        if (showPage(cur_page + 1)) cur_page += 1;
        SetButtons(cur_page);
    } else if (btn == FreeGoldBtn.lock()) {
        AD::ADManager* m = AD::ADManager::Instance.lock();
        // The reward function is handed over as a callback; nothing is credited here.
        if (AD::VidoeScenes* v = m ? m->vidoeScenes.lock() : nullptr) v->showVideo(&VideoReward::helpPanelReward);
        Log::Info("展示广告：showVideo");
    }
}

// ------------------------------------------------------------------ owned-pages browser

void helpPanel_buy::Read(engine::Fields& f) {
    f.GetComponentRef("item1", item1);
    f.GetRef("return_btn", return_btn);
    f.GetRef("lastBtn", lastBtn);
    f.GetRef("next_btn", next_btn);
    f.GetRef("jdRoot", jdRoot);
    f.GetRef("FreeGoldBtn", FreeGoldBtn);
    f.GetRef("getTipNum", getTipNum);
}

int helpPanel_buy::GetCurPage() {
    return Prefs::GetInt("new_showPage_buy" + std::to_string(GameManager::cur_level), 1);
}

// Stores a position in the list of owned pages, not a page number, separately for each chapter.
void helpPanel_buy::changeCurPage(int position) {
    Prefs::SetInt("new_showPage_buy" + std::to_string(cur_level), position);
}

void helpPanel_buy::Start() {
    LoadTipTable();
    if (Object* label = getTipNum.lock()) {
        const std::string n = VideoTipCount();
        if (auto* t = label->GetComponent<ui::Text>()) t->SetText("+" + n);
    }
    instance = this;
    cur_page = GetCurPage();
    cur_level = GameManager::cur_level;
    pageInfoText = TextAt(object(), "root/infoText");
    Ref<helpPanel_buy> self(this);
    BindClicks(this, {return_btn.lock(), lastBtn.lock(), next_btn.lock(), FreeGoldBtn.lock()}, [self](Object* go) {
        if (auto* me = self.lock()) me->Click(go);
    });
    maxPag = static_cast<int>(GameManager::GetInstance()->buyPageCount.size());
    // A saved position past the owned pages (another chapter's count) would show nothing.
    cur_page = std::clamp(cur_page, 1, std::max(1, maxPag));
    initPage(cur_page);
    if (cur_page <= 1) {
        Util::SetActive(lastBtn.lock(), false);
        Util::SetActive(next_btn.lock(), true);
    } else {
        Util::SetActive(lastBtn.lock(), true);
        Util::SetActive(next_btn.lock(), cur_page < maxPag);
    }
    // Overrides the choice above: with one owned page or none there is nowhere to go, so the next
    // arrow must not stay visible.
    if (maxPag <= 1) {
        Util::SetActive(lastBtn.lock(), false);
        Util::SetActive(next_btn.lock(), false);
    }
    Util::SetActive(FreeGoldBtn.lock(), false);
    Util::SetActive(getTipNum.lock(), false);
}

void helpPanel_buy::initPage(int position) {
    const auto& pages = GameManager::GetInstance()->buyPageCount;
    if (position < 1 || static_cast<size_t>(position) > pages.size()) {
        Log::Info("没有已购买的提示页 " + std::to_string(position));
        return;
    }
    // Translates position to page: if the owned pages are 3, 7 and 12, position 2 shows page 7
    // with the counter "2/3".
    ShowPageContent(item1.lock(), pageInfoText.lock(), jdRoot.lock(), cur_level,
                    pages[static_cast<size_t>(position - 1)], position, maxPag);
}

void helpPanel_buy::Click(Object* btn) {
    if (!btn) return;
    dialogCommon::PlayBtnSound();
    if (btn == return_btn.lock()) {
        Object::Destroy(object());
    } else if (btn == lastBtn.lock()) {
        if (cur_page <= 1) return;
        cur_page -= 1;
        // The position is saved at every move, so the next opening resumes there. No charge is
        // needed because the list holds owned pages only.
        changeCurPage(cur_page);
        initPage(cur_page);
        Util::SetActive(next_btn.lock(), true);
        if (cur_page <= 1) Util::SetActive(lastBtn.lock(), false);
    } else if (btn == next_btn.lock()) {
        if (cur_page >= maxPag) return;
        cur_page += 1;
        changeCurPage(cur_page);
        initPage(cur_page);
        Util::SetActive(lastBtn.lock(), true);
        if (cur_page >= maxPag) Util::SetActive(next_btn.lock(), false);
    }
}

// ------------------------------------------------------------------ older viewer (paid with gold)

void helpPanel_old::Read(engine::Fields& f) {
    f.GetComponentRef("item1", item1);
    f.GetRef("return_btn", return_btn);
    f.GetRef("lastBtn", lastBtn);
    f.GetRef("next_btn", next_btn);
    f.GetRef("jdRoot", jdRoot);
    f.GetComponentRef("myGold", myGold);
    f.GetRef("FreeGoldBtn", FreeGoldBtn);
}

void helpPanel_old::Start() {
    LoadTipTable();
    // Held for as long as the panel exists; OnDestroy lowers it again.
    uiShow_.Raise();
    started_ = true;
    cur_level = GameManager::cur_level;
    // Repeats the numbers of helpPanel::PageCount, so a changed chapter length has to be entered
    // in both places.
    maxPag = cur_level == 1 ? 90 : cur_level == 2 ? 108 : 0;
    // The lower bound is min(1, maxPag) so that it never exceeds the upper one: a chapter without
    // pages gives the range 0 to 0. In chapter 1 a stored 95 becomes 90.
    cur_page = std::clamp(Prefs::GetInt("new_showPage" + std::to_string(cur_level), 1), std::min(1, maxPag), maxPag);
    pageInfoText = TextAt(object(), "root/infoText");
    Ref<helpPanel_old> self(this);
    BindClicks(this, {return_btn.lock(), lastBtn.lock(), next_btn.lock(), FreeGoldBtn.lock()}, [self](Object* go) {
        if (auto* me = self.lock()) me->Click(go);
    });
    goldToken_ = GameManager::AddEvent_gold([self] {
        if (auto* me = self.lock()) me->upDataGoldShow();
    });
    upDataGoldShow();
    Show(cur_page);
}

void helpPanel_old::OnDestroy() {
    uiShow_.Lower();
    if (!started_) return;
    GameManager::DeleEvent_gold(goldToken_);
    goldToken_ = 0;
}

void helpPanel_old::upDataGoldShow() {
    if (ui::Text* t = myGold.lock()) t->SetText(std::to_string(GameManager::getGoldCount()));
}

// Displays and stores the page without asking about ownership; Click does that test before moving
// forward.
void helpPanel_old::Show(int page) {
    cur_page = page;
    Prefs::SetInt("new_showPage" + std::to_string(cur_level), page);
    ShowPageContent(item1.lock(), pageInfoText.lock(), jdRoot.lock(), cur_level, page, page, maxPag);
    Util::SetActive(lastBtn.lock(), page > 1);
    Util::SetActive(next_btn.lock(), page < maxPag);
}

void helpPanel_old::Click(Object* btn) {
    if (!btn) return;
    dialogCommon::PlayBtnSound();
    if (btn == return_btn.lock()) {
        Object::Destroy(object());
    } else if (btn == lastBtn.lock()) {
        // Stepping back is free and needs no ownership test.
        if (cur_page > 1) Show(cur_page - 1);
    } else if (btn == next_btn.lock()) {
        if (cur_page >= maxPag) return;
        const int page = cur_page + 1;
        if (!GameManager::GetLevelTips(cur_level, page)) {
            // With 4 gold an unowned page opens the store and the current page stays. An owned
            // page skips this whole block and costs nothing.
            if (GameManager::getGoldCount() < kPageGold) {
                GameManager::showStore();
                return;
            }
            Prefs::SetInt("goldCount", GameManager::getGoldCount() - kPageGold);
            GameManager::addGold(-kPageGold);
            Prefs::SetInt(TipsKey(page, cur_level), 1);
        }
        Show(page);
    } else if (btn == FreeGoldBtn.lock()) {
        GameManager::showSDPanel();
    }
}

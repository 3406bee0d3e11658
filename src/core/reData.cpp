/*
 * Drives two confirmation dialogs that wipe the saved progress. Their shared base finds the
 * buttons, fills in the texts and passes each click to the Click of the concrete dialog. Both use
 * reData::clearAllData, which empties the preferences and then the SQL data, before going home.
 * closing_ makes a dialog deaf to further clicks once it has acted on one.
 */
#include "core/reData.h"

#include "core/GameManager.h"
#include "core/NewEventInterface.h"
#include "core/PrefKeys.h"
#include "core/SQLManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/ui/Graphic.h"
#include "ui/DialogCommon.h"
#include "ui/homePanel.h"
#include "ui/otherInfo.h"

ENGINE_COMPONENT(reData, "reData");
ENGINE_COMPONENT(restartPanel, "restartPanel");

using engine::Log;
using engine::Object;
using engine::Prefs;
using engine::Ref;

namespace {

// Either a missing child or a child without a text component is logged and gives an empty
// reference, so callers must lock and test it.
Ref<ui::Text> TextOf(Object* parent, const char* child) {
    Object* o = parent ? parent->FindChild(child) : nullptr;
    ui::Text* t = o ? o->GetComponent<ui::Text>() : nullptr;
    if (!t) Log::Error(std::string("重置面板: 没有找到文字 ") + child);
    return Ref<ui::Text>(t);
}

void SetText(Object* parent, const char* child, int id) {
    if (ui::Text* t = TextOf(parent, child).lock()) t->SetText(otherInfo::getInfo(id));
}

}  // namespace

// ------------------------------------------------------------------ shared dialog

void resetDialogBase::Start() {
    Object* self = object();
    auto find = [self](const char* path) {
        Object* o = self->FindChild(path);
        if (!o) Log::Error(std::string("重置面板: 没有找到 ") + path);
        return Ref<Object>(o);
    };
    root = find("root");
    close_btn = find("root/close");
    cancel_btn = find("root/quxiao");
    YES_btn = find("root/yes");
    dialogCommon::GrowIn(root.lock());

    // The handlers hold a reference instead of a bare pointer, so a click that arrives after the
    // dialog is gone is dropped.
    Ref<resetDialogBase> me(this);
    for (const Ref<Object>* b : {&cancel_btn, &close_btn, &YES_btn}) {
        if (Object* o = b->lock())
            NewEventInterface::AddOnEvent(o, [me](Object* go) {
                if (auto* m = me.lock()) m->Click(go);
            });
    }

    // The texts below come from otherInfo::getInfo, so keep this call ahead of them.
    dialogCommon::EnsureTables();
    Object* r = root.lock();
    te1 = TextOf(r, "Text");
    te2 = TextOf(r, "Text1");
    if (ui::Text* t = te1.lock()) t->SetText(otherInfo::getInfo(TitleId()));
    if (ui::Text* t = te2.lock()) t->SetText(otherInfo::getInfo(9));
    SetText(YES_btn.lock(), "Text", 10);
    SetText(cancel_btn.lock(), "Text", 11);
}

void resetDialogBase::Close() {
    dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.4f);
}

// ------------------------------------------------------------------ reData

void reData::Click(Object* tr) {
    if (closing_ || !tr) return;
    // Every button closes this dialog; yes also wipes the data first, so goHome starts from the
    // cleared state.
    if (tr == YES_btn.lock()) {
        clearAllData();
        GameManager::GetInstance()->goHome("");
    }
    closing_ = true;
    dialogCommon::PlayBtnSound();
    Close();
}

void reData::clearAllData() {
    clearPrefsData();
    SQLManager::GetInstance()->DeleAll();
}

// The value stored under data is itself a comma-joined list of keys. With "a,,b" the keys "a" and
// "b" are deleted, the empty piece is skipped, and last the list's own entry goes.
void reData::deleKeysData(const std::string& data) {
    const std::string list = Prefs::GetString(data, "");
    if (!list.empty()) {
        size_t from = 0;
        while (true) {
            const size_t at = list.find(',', from);
            const std::string key = list.substr(from, at == std::string::npos ? std::string::npos : at - from);
            if (!key.empty()) Prefs::DeleteKey(key);
            if (at == std::string::npos) break;
            from = at + 1;
        }
    }
    Prefs::DeleteKey(data);
}

// Nothing here enumerates the stored preferences: each key is rebuilt from its name pattern. A new
// saved key survives a reset unless it is added here or to one of the lists, and the loop limits
// must cover the chapters, pages and views in use.
void reData::clearPrefsData() {
    using namespace PrefKeys;
    deleKeysData(allTownKey);
    deleKeysData(taskManagerText);
    for (const char* key : kResetFixed) Prefs::DeleteKey(key);
    for (int c = 1; c <= kResetChapters; ++c) {
        Prefs::DeleteKey(new_showPage(c));
        // Pages count from 0 while chapters count from 1, so the last page cleared is kResetPages
        // - 1.
        for (int j = 0; j < kResetPages; ++j) Prefs::DeleteKey(PageOpOver(c, j));
    }
    for (int c = 1; c <= kResetChapters; ++c) {
        Prefs::DeleteKey(curScene(c));
        Prefs::DeleteKey(curSceneTX(c));
        Prefs::DeleteKey(levelUnlock(c));
    }
    Prefs::DeleteKey(curLevel);
    Prefs::DeleteKey(curPassLevel);
    for (int i = 1; i <= 7; ++i) Prefs::DeleteKey(g1_blq(i));
    GameManager::deleAllEvent();
    // Covers every pairing of chapter and view, from "scene1" in chapter 1 up to both limits.
    for (int m = 1; m <= kResetChapters; ++m)
        for (int k = 1; k <= kResetScrollViews; ++k) Prefs::DeleteKey(pos("scene" + std::to_string(k), m));
}

// ------------------------------------------------------------------ restartPanel

void restartPanel::Click(Object* tr) {
    if (closing_ || !tr) return;
    // Yes returns without Close or the button sound and leaves the rest to goHome.
    if (tr == YES_btn.lock()) {
        closing_ = true;
        reData::clearAllData();
        GameManager::GetInstance()->goHome("");
        return;
    }
    // Unlike reData, a click on anything else is ignored and leaves closing_ unset, so the dialog
    // stays usable.
    if (tr == cancel_btn.lock() || tr == close_btn.lock()) {
        closing_ = true;
        dialogCommon::PlayBtnSound();
        Close();
        // Backing out shows the home panel again, if one is alive.
        if (auto* home = homePanel::instance.lock()) home->show();
    }
}

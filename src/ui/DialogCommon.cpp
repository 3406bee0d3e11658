/*
 * Gives small dialogs their open and close motion, click binding, text tables and typing time.
 * GrowIn and ShrinkAndDestroy only start tweens and return, so a closing panel lives on until its
 * shrink completes. TypingSeconds builds on PauseMarks, and EnsureTables fills static maps shared
 * with the table holders.
 */
#include "ui/DialogCommon.h"

#include "core/NewEventInterface.h"
#include "core/audioManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TextTyping.h"
#include "ui/GameTIshi.h"
#include "ui/otherInfo.h"
#include "ui/seleInfos.h"
#include "ui/talkInfos.h"

namespace dialogCommon {

namespace tw = engine::tween;

void PlayBtnSound() { audioManager::GetInstance()->PlaySoundEffect("music/btnCommon"); }

void GrowIn(engine::Object* root) {
    if (!root) return;
    tw::ScaleTo(engine::Ref<engine::Object>(root), engine::Vec3{1, 1, 1}, 0.4f)->SetEase(tw::Ease::OutBack);
}

void ShrinkAndDestroy(engine::Object* root, engine::Object* panel, float seconds) {
    if (!panel) return;
    if (!root) {
        engine::Object::Destroy(panel);
        return;
    }
    // A Ref, not the raw pointer, goes into the callback: something else may destroy the panel
    // while the shrink runs, and lock() then gives null.
    engine::Ref<engine::Object> p(panel);
    tw::ScaleTo(engine::Ref<engine::Object>(root), engine::Vec3{0, 0, 0}, seconds)
        ->SetEase(tw::Ease::InBack)
        ->OnComplete([p] {
            if (engine::Object* o = p.lock()) engine::Object::Destroy(o);
        });
}

engine::Object* BindClick(engine::Object* panel, const std::string& path, std::function<void(engine::Object*)> fn) {
    engine::Object* go = panel ? panel->FindChild(path) : nullptr;
    if (!go) {
        engine::Log::Info("面板上没有找到按钮: " + path);
        return nullptr;
    }
    NewEventInterface::AddOnEvent(go, std::move(fn));
    return go;
}

void EnsureTables() {
    // The holders read their tables into shared maps; a stand-alone holder does
    // the same for panels opened before any holder has started.
    if (talkInfos::langhuageDire.empty()) talkInfos().newRead();
    if (seleInfos::langhuageDire.empty()) seleInfos().newRead();
    if (otherInfo::langhuageDire.empty()) otherInfo().newRead();
    if (GameTIshi::langhuageDire.empty()) GameTIshi().newRead();
}

int PauseMarks(const std::string& text) {
    static const char* const kMarks[] = {",", "，", "。", "！", "？"};
    int n = 0;
    for (const char* m : kMarks) {
        const std::string mark(m);
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + mark.size())) ++n;
    }
    return n;
}

float TypingSeconds(const std::string& text, float speed) {
    // Every "<color=#" stands for one colour pair of 23 untyped units; other
    // tags count as they stand.
    int colours = 0;
    for (size_t at = text.find("<color=#"); at != std::string::npos; at = text.find("<color=#", at + 1)) ++colours;
    // A six-digit colour pair is 15 units to open and 8 to close, so one coloured character counts
    // 24 - 23 = 1; at speed 0.1 it takes 0.1 s.
    int units = tw::Utf16Length(text) - 23 * colours - PauseMarks(text);
    // A cut-off tag can push the count below zero: the bare 8-unit opening gives 8 - 23 = -15.
    if (units < 0) units = 0;
    return speed * static_cast<float>(units);
}

}  // namespace dialogCommon

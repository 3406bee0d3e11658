/*
 * Runs four panels whose texts and buttons are found by child path in Awake. The update prompt and
 * the more-games list take their data from VersionCheckManager and MoreGameManager, and links from
 * there go through OpenServerLink, while the region prompt opens its own setting directly. The
 * game list is built once, in Awake, so an icon that arrives later is not added to an open panel.
 */
#include "services/ServicePanels.h"

#include "core/GameManager.h"
#include "core/NewEventInterface.h"
#include "platform/engine/App.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "services/LinkCheck.h"
#include "services/MoreGameManager.h"
#include "services/VersionCheckManager.h"
#include "ui/DialogCommon.h"
#include "ui/otherInfo.h"

ENGINE_COMPONENT(upDataPanel, "upDataPanel");
ENGINE_COMPONENT(moreGamePanel, "moreGamePanel");
ENGINE_COMPONENT(gotoChina, "gotoChina");
ENGINE_COMPONENT(noNetPanel, "noNetPanel");

using dialogCommon::BindClick;
using dialogCommon::PlayBtnSound;
using engine::Log;
using engine::Object;

namespace {
// Gives null, after a log line, for a null panel, a missing child or a child without a Text.
// Callers test the result, so a panel lacking a label still opens.
ui::Text* TextAt(Object* panel, const std::string& path) {
    Object* o = panel ? panel->FindChild(path) : nullptr;
    ui::Text* t = o ? o->GetComponent<ui::Text>() : nullptr;
    if (!t) Log::Info("面板上没有找到文本: " + path);
    return t;
}
}  // namespace

// ------------------------------------------------------------------ update prompt

void upDataPanel::Awake() {
    root = object()->FindChild("root");
    dialogCommon::GrowIn(root.lock());
    BindClick(object(), "root/no", [this](Object*) { Close(false); });
    BindClick(object(), "root/ok", [this](Object*) { Close(true); });
    VersionCheckManager* v = VersionCheckManager::GetInstance();
    if (ui::Text* t = TextAt(object(), "root/message"))
        t->SetText("当前版本：" + std::to_string(v->Version) + "-->最新版本：" + std::to_string(v->NewVersion));
}

// The title goes to message1 and the message to message, where it replaces the version text set in
// Awake.
void upDataPanel::showMessage(const std::string& title, const std::string& message) {
    if (ui::Text* t = TextAt(object(), "root/message1")) t->SetText(title);
    if (ui::Text* t = TextAt(object(), "root/message")) t->SetText(message);
}

void upDataPanel::Close(bool openLink) {
    // The buttons may still be pressed while the panel shrinks; a second press would play the
    // sound and open the link again.
    if (closing_) return;
    closing_ = true;
    PlayBtnSound();
    dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.3f);
    if (!openLink) return;
    const std::string link = VersionCheckManager::GetInstance()->updataURL;
    Log::Info(link);
    services::OpenServerLink(link);
}

// ------------------------------------------------------------------ more games

void moreGamePanel::Awake() {
    root = object()->FindChild("root");
    item = object()->FindChild("root/item");
    content = object()->FindChild("root/Scroll View/Viewport/Content");
    dialogCommon::GrowIn(root.lock());
    BindClick(object(), "root/close", [this](Object*) { close(); });
    dialogCommon::EnsureTables();
    if (ui::Text* t = TextAt(object(), "root/biaoti")) t->SetText(otherInfo::getInfo(12));
    Build();
}

void moreGamePanel::Build() {
    Object* templ = item.lock();
    Object* list = content.lock();
    MoreGameManager* m = MoreGameManager::GetInstance();
    if (!templ || !list) {
        Log::Error("更多游戏面板缺少 root/item 或列表内容");
        return;
    }
    // A table of (icons + 2) slots holds each icon's index at its own slot; an
    // index past the table, or 0, is not shown.
    std::vector<int> slots(m->iconInfo.size() + 2, 0);
    // With icons 1, 2 and 5 the table has 5 slots, 0 to 4: 1 and 2 are shown, 5 is not. The test
    // for k >= 0 keeps a negative index from turning into a huge size_t.
    for (const auto& [k, sprite] : m->iconInfo)
        if (k >= 0 && k < static_cast<int>(slots.size())) slots[static_cast<size_t>(k)] = k;
    for (int k : slots) {
        if (k == 0) continue;
        Object* copy = Object::Clone(templ, templ->parent(), false);
        if (ui::Text* t = TextAt(copy, "Image/goto/Text")) t->SetText(otherInfo::getInfo(13));
        Object* image = copy->FindChild("Image");
        if (!image) {
            Log::Error("更多游戏条目缺少 Image");
            // The clone was made under the template's parent, so an unusable one has to be
            // removed.
            Object::Destroy(copy);
            continue;
        }
        // k came from iconInfo's own keys, so [] finds the entry and adds none.
        if (auto* img = image->GetComponent<ui::Image>()) img->SetSprite(m->iconInfo[k]);
        NewEventInterface::AddOnEvent(image, [this](Object* go) { Click(go); }, "ButtononClick");
        if (Object* go = image->FindChild("goto"))
            NewEventInterface::AddOnEvent(go, [this](Object* g) { Click1(g); }, "ButtononClick");
        // The name is the key that Click looks up in urlList, so icon 3 is named "3". Renaming
        // comes after FindChild("Image"), which goes by the old name.
        image->SetName(std::to_string(k));
        copy->SetActive(true);
        copy->SetParent(list, false);
    }
    // One item width per link of the list, shown or not.
    const engine::Vec2 size = list->sizeDelta();
    // 5 links give 5 x 620 = 3100 wide; the height stays as it was.
    list->SetSizeDelta({kItemWidth * static_cast<float>(m->urlList.size()), size.y});
}

void moreGamePanel::Click(Object* go) {
    if (!go) return;
    MoreGameManager* m = MoreGameManager::GetInstance();
    auto it = m->urlList.find(go->name());
    if (it == m->urlList.end()) {
        Log::Error("更多游戏没有这个条目: " + go->name());
        return;
    }
    services::OpenServerLink(it->second);
}

void moreGamePanel::Click1(Object* go) {
    // goto lies directly under the image object, so its parent carries the index as its name.
    if (go) Click(go->parent());
}

void moreGamePanel::close() {
    if (closing_) return;
    closing_ = true;
    PlayBtnSound();
    dialogCommon::ShrinkAndDestroy(root.lock(), object(), 0.4f);
}

// ------------------------------------------------------------------ region prompt and no-network notice

void gotoChina::Awake() {
    root = object()->FindChild("root");
    dialogCommon::GrowIn(root.lock());
    // This button opens the link and leaves the prompt up; the other one quits the game.
    BindClick(object(), "root/ok", [](Object*) {
        PlayBtnSound();
        // The link is the game's own setting, not a server's.
        if (!GameManager::updata_apkURL.empty()) engine::App::OpenURL(GameManager::updata_apkURL);
    });
    BindClick(object(), "root/no", [](Object*) {
        PlayBtnSound();
        engine::App::Quit();
    });
}

void noNetPanel::Awake() {
    root = object()->FindChild("root");
    dialogCommon::GrowIn(root.lock());
    dialogCommon::EnsureTables();
    const std::pair<const char*, int> texts[] = {
        {"root/taitl", 14}, {"root/miaoshu", 15}, {"root/121", 16}, {"root/leaveGame/Text", 17}};
    // Each label is looked up on its own, so a missing one is logged and the rest are still
    // filled.
    for (const auto& [path, id] : texts)
        if (ui::Text* t = TextAt(object(), path)) t->SetText(otherInfo::getInfo(id));
    BindClick(object(), "root/leaveGame", [](Object*) { engine::App::Quit(); });
}

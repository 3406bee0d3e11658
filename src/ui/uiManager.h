#pragma once
// The in-level HUD of the play scene. This file holds the inventory bar: a strip
// of slots that shows the items held in the current chapter, the fly-in of a
// picked-up item, selection, use and the rebuild. The bar keeps no saved state:
// the inventory records of the state store are the truth and refill it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace ui {
class Text;
}

class uiManager : public engine::Component {
public:
    static inline engine::Ref<uiManager> instance;

    static constexpr float kSlotWidth = 76;
    static constexpr int kReadySlots = 6;
    static constexpr float kFlyTime = 0.5f;
    static constexpr float kShownY = -256;
    static constexpr float kHiddenY = -400;

    // --- inventory bar
    engine::Ref<engine::Object> itemRoot;      // "itemRoot/root/Viewport/root": the strip
    engine::Ref<engine::Object> itemRootShow;  // "itemRoot": the bar's panel
    engine::Ref<engine::Object> itemClone;     // "item": slot template
    engine::Ref<engine::Object> huiquBtn;      // "itemRoot/huiqu"
    engine::Ref<engine::Object> beibao, openBeibao;
    engine::Ref<engine::Object> lookBtn;       // "look"
    std::vector<std::string> itemListName;
    int itemCount = 0;
    std::vector<std::string> DontDestoryInventoryItems;

    // Close-ups shown for items, by name (the reopened close-up is entered here too).
    std::map<std::string, engine::Ref<engine::Object>> allShowObj;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    // --- HUD: top strips, buttons, counters, item close-ups (uiManager_hud.cpp)
    engine::Ref<engine::Object> root, root2, setting_btn, btn_help, btn_home, btn_dianzan, btn_moreGame;
    engine::Ref<engine::Object> Gold, addGoldRoot, chenjiu_btn, vedio_btn, voice_btn, shouHui_btn, btn_task;
    engine::Ref<engine::Object> lookBuyPage, btn_store, go_homeBtn;
    engine::Ref<ui::Text> showTipsCount, showBuyPageCountText;
    bool isShowSetting = true;
    float showTime = 8.5f;
    static constexpr float kHideAfter = 10;
    // Item name -> {close-up panel name, "1", chapter}; only the panel name is read.
    std::map<std::string, std::vector<std::string>> showObjNameList;

    void Update() override;
    void upDataTipsShow();
    void upDatabuyPageShow();
    void hideSetting();
    bool showItemPanel(const std::string& name);
    void showLookNorItem();
    void closeItemPanel(engine::Object* keep);
    void showLookItem(const std::string& name);
    void hasEvent(const std::string& name);
    void closePanel(engine::Object* keep);
    engine::Ref<engine::Object> zhiOBJ;

    void initAddItem(const std::string& name);
    void addItem(const std::string& name);
    void GetItem(engine::Object* item, const std::string& name, int useTimes);
    void selectItem(engine::Object* slot);
    void clearSeleObj(engine::Object* ignored = nullptr);
    void deleItem(const std::string& name);
    void updataItemList();
    void showInventory();
    void heidInventory();
    void heidLookItem();
    // The HUD's button handler (the bar's buttons toggle the bar).
    void Click(engine::Object* btn);

    // Item icon: "wpl/" + name, else "item" + chapter + "/" + name, else chapter 1;
    // null when none exists (the caller picks the fallback).
    static std::shared_ptr<engine::Sprite> FindIcon(const std::string& name);
    // The same ending at the sprite "default" (logged).
    static std::shared_ptr<engine::Sprite> FindIconOrDefault(const std::string& name);

    // Strip slot at a 0-based position, or null when the strip has no such child.
    engine::Object* SlotAt(int index) const;
    bool barShown() const;

private:
    void initShowItemOBJ();
    void ReadHud(engine::Fields& f);
    void AwakeHud();
    void DestroyHud();
    // True when btn is one of the HUD's own buttons (handled).
    bool HudClick(engine::Object* btn);
    int tipsToken_ = 0, buyPageToken_ = 0;
    engine::Object* NewSlot();
    void FillSlot(engine::Object* slot, const std::string& name);
    void EmptySlot(engine::Object* slot);
    void SetStripWidth(int slots);
    void FlyIn(engine::Object* copy, const std::string& name);
    void TweenBarY(float y, bool outBack, std::function<void()> done);
    int barTween_ = 0;
};

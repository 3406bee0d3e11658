#pragma once
// The older in-level HUD: a vertical inventory list kept in the older
// preference-backed store, top strips that the player slides in and out, and
// close-ups opened as soon as an item is selected. No scene of the game places
// it; a scene template that does gets it whole.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

class HomeuiManager : public engine::Component {
public:
    static inline engine::Ref<HomeuiManager> instance;

    static constexpr float kSlotHeight = 94;
    static constexpr float kListPadding = 10;
    static constexpr int kScrollAbove = 4;  // the list scrolls with more slots than this
    static constexpr float kBarShownX = 524;
    static constexpr float kBarHiddenX = 655;
    static constexpr float kRootShownX = -35, kRootHiddenX = -550;
    static constexpr float kRoot2ShownY = 71, kRoot2HiddenY = 338;

    engine::Ref<engine::Object> root, root2, setting_btn, btn_help, btn_home, btn_dianzan, btn_moreGame;
    engine::Ref<engine::Object> Gold, addGoldRoot, vedio_btn, voice_btn, shouHui_btn;
    engine::Ref<engine::Object> itemRoot;      // "itemRoot/root/Viewport/root": the list
    engine::Ref<engine::Object> itemRootShow;  // "itemRoot": the bar's panel
    engine::Ref<engine::Object> huiquBtn;      // "itemRoot/huiqu"
    engine::Ref<engine::Object> itemClone;     // "item": slot template
    engine::Ref<engine::Object> beibao, openBeibao;
    // Close-ups: the plain look and the chapters' own panels.
    engine::Ref<engine::Object> zhiOBJ;
    engine::Ref<engine::Object> showOBJ1, showOBJ2, showOBJ3, showOBJ4, showOBJ5, showOBJ6, showOBJ7, showOBJ8,
        showOBJ9, showOBJ10;
    bool isShowSetting = true;
    float showTime = 0;
    int itemCount = 0;

    void Read(engine::Fields& f) override;
    void Awake() override;

    void Click(engine::Object* btn);
    void showInventory();
    void initAddItem(const std::string& name);
    void GetItem(engine::Object* item, const std::string& name, bool dontDestory);
    void deleItem(const std::string& name);
    void selectItem(engine::Object* slot);
    void hasEvent(const std::string& name);
    // Closes the top panel once for each shown close-up other than keep.
    void closePanel(engine::Object* keep);
    void updataItemList();

    // "item" + chapter + "/" + name; null when missing.
    static std::shared_ptr<engine::Sprite> FindIcon(const std::string& name);
    bool barShown() const;

private:
    void SizeList(int slots);
    void SetScroll(bool on);
    void FillSlot(engine::Object* slot, const std::string& name, std::shared_ptr<engine::Sprite> icon);
    engine::Object* NewSlot();
    // Opens a chapter's close-up into holder unless it is shown already.
    void OpenInto(engine::Ref<engine::Object>& holder, const std::string& panel);
};

#pragma once
// The hint viewer: one picture and one text per page of the chapter's hints. A
// page is seen only once owned; opening an unowned page spends one hint point
// and owns it for good. It opens at the first hint step not yet done. Scene
// operations report finished steps through helpPanel::changeCurPage.
//
// helpPanel_buy browses the owned pages only, for free; helpPanel_old is an
// older viewer paid with gold that nothing opens.
#include <string>

#include "core/PanelManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
class Image;
}

class helpPanel : public engine::Component {
public:
    // These live for the whole run.
    static inline engine::Ref<helpPanel> instance;
    static inline int cur_level = 0;
    static inline int cur_page = 0;
    static inline int maxPag = 0;

    engine::Ref<ui::Image> item1;
    engine::Ref<engine::Object> return_btn, lastBtn, next_btn, jdRoot, FreeGoldBtn, getTipNum;
    engine::Ref<ui::Text> myGold, pageInfoText, text1;

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    // Marks hint step page of the current chapter done.
    static void changeCurPage(int page);
    static int GetCurPage();
    // The page count: 90 in chapter 1, 108 in chapter 2; no other chapter has pages,
    // whatever the game manager still counts from an earlier chapter.
    static int PageCount(int level);

    // False for a page outside 1..maxPag: nothing is charged, shown or stored.
    bool showPage(int page);
    bool buyPage(int page);
    void initPage(int chapter, int page);
    void upDataGoldShow();
    void Click(engine::Object* btn);

private:
    void SetButtons(int page);
    bool started_ = false;
    bool closing_ = false;
    int tipToken_ = 0;
};

class helpPanel_buy : public engine::Component {
public:
    static inline engine::Ref<helpPanel_buy> instance;
    static inline int cur_level = 0;
    static inline int cur_page = 1;
    static inline int maxPag = 0;

    engine::Ref<ui::Image> item1;
    engine::Ref<engine::Object> return_btn, lastBtn, next_btn, jdRoot, FreeGoldBtn, getTipNum;
    engine::Ref<ui::Text> pageInfoText;

    void Read(engine::Fields& f) override;
    void Start() override;

    static int GetCurPage();
    static void changeCurPage(int position);
    // Shows the position-th owned page (from 1).
    void initPage(int position);
    void Click(engine::Object* btn);
};

class helpPanel_old : public engine::Component {
public:
    static constexpr int kPageGold = 5;

    int cur_level = 0;
    int cur_page = 1;
    int maxPag = 0;
    engine::Ref<ui::Image> item1;
    engine::Ref<engine::Object> return_btn, lastBtn, next_btn, jdRoot, FreeGoldBtn;
    engine::Ref<ui::Text> myGold, pageInfoText;

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void changeCurPage(int) {}
    void Click(engine::Object* btn);
    void upDataGoldShow();

private:
    void Show(int page);
    bool started_ = false;
    int goldToken_ = 0;
    PanelManager::UiShowHold uiShow_;
};

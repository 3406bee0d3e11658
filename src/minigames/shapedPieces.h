#pragma once
// Putting loose pieces onto fixed places.
//   pingtuOP_g1_kaimen  a door panel: small and big pieces go from trays into
//                       slots (or move between slots) until six shapes are formed
//   bookPT              pieces dragged onto their places in a book; a place
//                       (collider_book) knows whether the pointer is over it
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/EventData.h"
#include "scene/baseGuizi.h"

namespace ui {
class Canvas;
}

class pingtuOP_g1_kaimen : public baseGuizi {
public:
    engine::Ref<engine::Object> btn[21];     // "put/1".."put/21"
    engine::Ref<engine::Object> daBtn[13];   // "put_da/1".."put_da/13"
    engine::Ref<engine::Object> newgzi_xiao[6];    // "gzi/1_1".."gzi/1_6"
    engine::Ref<engine::Object> newguanzi_da[4];   // "gzi/2_1".."gzi/2_4"
    engine::Ref<engine::Object> okRoot;
    engine::Ref<engine::Object> seleNewDA;
    engine::Ref<engine::Object> seleNewXiao;
    engine::Ref<engine::Object> seleXiao;
    engine::Ref<engine::Object> seleDA;

    void Click(engine::Object* tr);
    void Click_da(engine::Object* tr);
    void Clicknewgzi_xiao(engine::Object* tr);
    void Clicknewguanzi_da(engine::Object* tr);
    void checkOver();
    void OpenBox();

    void Awake() override;
    void Start() override;

private:
    void SlotTap(engine::Object* t, engine::Ref<engine::Object>& traySel, engine::Ref<engine::Object>& slotSel);
    engine::Object* Small(int n) const;
    engine::Object* Big(int n) const;
};

class bookPT : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> items;
    std::vector<engine::Ref<engine::Object>> colliders;
    std::vector<engine::Ref<engine::Object>> ans;
    std::vector<engine::Vec2> oldPos;
    engine::Ref<ui::Canvas> canvas;
    engine::Ref<engine::Object> colider;
    std::vector<bool> isIn;

    void onDrag(engine::Object* tr);
    void onEndDrag(engine::Object* tr, int j);

    void Read(engine::Fields& f) override;
    void Start() override;

private:
    void Check();
};

// A place of bookPT: the pointer entering or leaving its area tells the book.
// It follows the primary pointer over its own rect while it is shown, whatever
// UI lies on top (a dragged piece does); the pointer handlers also take events
// sent to it directly.
class collider_book : public engine::Component, public ui::IPointerEnterHandler, public ui::IPointerExitHandler {
public:
    engine::Ref<bookPT> bt;
    int i = -1;

    void OnPointerEnter(ui::PointerEventData& e) override;
    void OnPointerExit(ui::PointerEventData& e) override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Set(bool in);
    bool over_ = false;
};

/*
 * Passes a tap on one of five buttons to the place with the same number, then shows checkObj.
 */
#include "scene/putItem_op.h"

#include "platform/engine/Fields.h"

ENGINE_COMPONENT(putItem_op, "putItem_op");
ENGINE_COMPONENT(putItem_op_canGet, "putItem_op_canGet");

void putItem_op_canGet::Read(engine::Fields& f) {
    putTakeTarget::Read(f);
    f.GetRef("checkObj", checkObj);
}

void putItem_op_canGet::Click(engine::Object* tr) {
    if (isOver || !tr) return;
    engine::Ref<engine::Object>* btns[] = {&click_btn1, &click_btn2, &click_btn3, &click_btn4, &click_btn5};
    for (int n = 1; n <= 5; ++n) {
        // btns counts from 0 and places from 1: a tap on click_btn3 matches at n = 3 and calls
        // useItem(3).
        if (tr != btns[n - 1]->lock()) continue;
        useItem(n);
        // Shown also when the lock-out stopped the tap.
        if (checkObj) checkObj->SetActive(true);
        return;
    }
}

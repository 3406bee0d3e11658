/*
 * Fills a text component from the shared table once, at Start, using the id read from the object's
 * fields.
 */
#include "ui/otherInfoText.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "ui/otherInfo.h"

ENGINE_COMPONENT(otherInfoText, "otherInfoText");

void otherInfoText::Read(engine::Fields& f) { f.Get("id", id); }

void otherInfoText::Start() {
    auto* text = GetComponent<ui::Text>();
    if (!text) {
        engine::Log::Error("otherInfoText: 没有文字组件 " + object()->Path());
        return;
    }
    const std::string s = otherInfo::getInfo(id);
    // On a miss the label keeps the text it was authored with.
    if (!s.empty()) text->SetText(s);
}

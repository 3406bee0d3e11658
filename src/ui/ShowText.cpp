/*
 * Shows one caption at a time by cloning the "item" template under "root" and filling it from
 * readItemData.
 */
#include "ui/ShowText.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "ui/readItemData.h"

ENGINE_COMPONENT(ShowText, "ShowText");

using engine::Object;

void ShowText::Start() {
    instance = this;
    itemNameShow = object()->FindChild("item");
    root = object()->FindChild("root");
}

void ShowText::showText(const std::string& name) {
    if (!root || !itemNameShow) return;
    for (Object* old : root->Children()) Object::DestroyImmediate(old);
    Object* caption = Object::Clone(itemNameShow.get(), root.get(), false);
    // The clone is switched on explicitly, so the template itself can stay hidden in the scene.
    caption->SetActive(true);
    if (auto* text = caption->GetComponentInChildren<ui::Text>(true)) text->SetText(readItemData::getInfo(name));
}

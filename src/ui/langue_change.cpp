/*
 * Switches an object's children so that the one for the current language is left showing. Start
 * hides every child, maps the language to a child name and activates that child; on a miss all
 * stay hidden.
 */
#include "ui/langue_change.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "ui/TextTable.h"

ENGINE_COMPONENT(langue_change, "langue_change");

void langue_change::Start() {
    for (auto* child : object()->Children()) child->SetActive(false);
    const char* wanted = "en";
    switch (textTable::CurrentLang()) {
        case textTable::Lang::Chinese: wanted = "cn"; break;
        case textTable::Lang::Japanese: wanted = "jp"; break;
        default: break;
    }
    if (auto* child = object()->FindChild(wanted))
        child->SetActive(true);
    else
        engine::Log::Info(std::string("没有找到语言子物体 ") + wanted + ": " + object()->Path());
}

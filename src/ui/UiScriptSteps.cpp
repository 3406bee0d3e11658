// Script steps of the UI for headless play:
//   expect-text PATH TEXT...          the text shown on the object (its own label, else
//                                     the first active label below it) contains TEXT
//   expect-text-in LANG PATH TEXT...  the same, checked only when the game shows
//                                     LANG (zh, ja or en), so that a script run in
//                                     every language checks each one's own words
#include <string>
#include <vector>

#include "platform/engine/App.h"
#include "platform/engine/Object.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Graphic.h"
#include "ui/TextTable.h"

namespace {
bool ExpectText(const std::vector<std::string>& a, size_t at, std::string& error) {
    const std::string& path = a[at];
    std::string want = a[at + 1];
    for (size_t i = at + 2; i < a.size(); ++i) want += " " + a[i];
    engine::Object* o = engine::Object::Find(path);
    if (!o) {
        error = "expect-text: no object " + path;
        return false;
    }
    ui::Text* t = o->GetComponent<ui::Text>();
    if (!t) t = o->GetComponentInChildren<ui::Text>();
    if (!t) {
        error = "expect-text: no text on " + path;
        return false;
    }
    if (t->text().find(want) == std::string::npos) {
        error = "expect-text: " + path + " shows \"" + t->text() + "\", not \"" + want + "\"";
        return false;
    }
    return true;
}

[[maybe_unused]] const bool registered = [] {
    engine::ScriptRunner::AddStep("expect-text", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() < 3) {
            error = "expect-text needs a path and a text";
            return false;
        }
        return ExpectText(a, 1, error);
    });
    engine::ScriptRunner::AddStep("expect-text-in", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() < 4) {
            error = "expect-text-in needs a language, a path and a text";
            return false;
        }
        if (a[1] != "zh" && a[1] != "ja" && a[1] != "en") {
            error = "expect-text-in: the language is zh, ja or en, not " + a[1];
            return false;
        }
        textTable::Lang lang = textTable::LangOf(engine::App::ParseLanguage(a[1]));
        return lang != textTable::CurrentLang() || ExpectText(a, 2, error);
    });
    return true;
}();
}  // namespace

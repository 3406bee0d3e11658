// Script steps of the keyboard for headless play: text typed into the focused
// input field, backspace and the Enter key, as the desktop backend sends them.
#include <stdexcept>
#include <string>

#include "platform/headless/ScriptRunner.h"
#include "platform/ui/InputField.h"

namespace {
bool NeedFocus(const char* step, std::string& error) {
    if (ui::InputField::focusedField()) return true;
    error = std::string(step) + ": no input field has the focus (tap one first)";
    return false;
}

[[maybe_unused]] const bool registered = [] {
    // type TEXT: the words after the step, joined by single blanks.
    engine::ScriptRunner::AddStep("type", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() < 2) {
            error = "type needs the text to type";
            return false;
        }
        if (!NeedFocus("type", error)) return false;
        std::string s = a[1];
        for (size_t i = 2; i < a.size(); ++i) s += " " + a[i];
        ui::InputField::TypeText(s);
        return true;
    });
    // backspace [N]: N characters off the end (1 when not given).
    engine::ScriptRunner::AddStep("backspace", [](const std::vector<std::string>& a, std::string& error) {
        if (!NeedFocus("backspace", error)) return false;
        int n = 1;
        if (a.size() > 1) {
            try {
                n = std::stoi(a[1]);
            } catch (const std::exception&) {
                error = "backspace: not a number: " + a[1];
                return false;
            }
        }
        for (int i = 0; i < n; ++i) ui::InputField::Backspace();
        return true;
    });
    engine::ScriptRunner::AddStep("submit", [](const std::vector<std::string>&, std::string& error) {
        if (!NeedFocus("submit", error)) return false;
        ui::InputField::Submit();
        return true;
    });
    return true;
}();
}  // namespace

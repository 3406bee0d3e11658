/*
 * Edits a line of text in whichever field holds the focus, which one shared reference records. A
 * click activates a field and first ends the edit of the previous one. Typing and deleting build a
 * new string and pass it to SetText, which updates the label and placeholder and then notifies.
 * Submit, deselection or loss of interactability ends the edit through DeactivateInputField.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/Fields.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace ui {

ENGINE_COMPONENT(InputField, "InputField");

namespace {
engine::Ref<InputField>& Focused() {
    static engine::Ref<InputField> f;
    return f;
}

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once towards the limit.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

void InputField::Read(engine::Fields& f) {
    Selectable::Read(f);
    f.Get("text", text_);
    f.Get("characterLimit", characterLimit);
    f.GetComponentRef("textComponent", textComponent);
    f.GetRef("placeholder", placeholder);
    onValueChanged_.SetPersistent(ReadPersistentCalls(f, "onValueChanged"));
    onEndEdit_.SetPersistent(ReadPersistentCalls(f, "onEndEdit"));
}

void InputField::Start() { Refresh(); }

void InputField::OnDestroy() {
    if (Focused().lock() == this) Focused().reset();
}

void InputField::Refresh() {
    if (auto* t = textComponent.lock()) t->SetText(text_);
    if (auto* p = placeholder.lock(); p && p->activeSelf() != text_.empty()) p->SetActive(text_.empty());
}

void InputField::SetText(const std::string& t) {
    // Unchanged text returns early and raises no change event.
    if (t == text_) return;
    text_ = t;
    Refresh();
    onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& t) {
    text_ = t;
    Refresh();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    if (auto* other = Focused().lock(); other && other != this) other->DeactivateInputField();
    focused_ = true;
    Focused() = engine::Ref<InputField>(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    // Focus is released before the handlers run, so one of them can activate a field again.
    if (Focused().lock() == this) Focused().reset();
    // Handlers get a copy, so one that sets the text doesn't alter the string being passed.
    std::string copy = text_;
    onEndEdit_.Invoke(copy);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == 0) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (focused_ && !IsInteractable()) DeactivateInputField();
}

InputField* InputField::focusedField() { return Focused().lock(); }

void InputField::TypeText(const std::string& utf8) {
    InputField* f = focusedField();
    if (!f || utf8.empty()) return;
    std::string t = f->text_;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        if (c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        // Text past the limit is dropped: with limit 3 and "ab" present, typing "cd" adds only
        // "c". The change event fires once for the whole input.
        if (f->characterLimit > 0 && static_cast<int>(CodePoints(t)) >= f->characterLimit) break;
        t += utf8.substr(i, len);
        i += len;
    }
    f->SetText(t);
}

void InputField::Backspace() {
    InputField* f = focusedField();
    if (!f || f->text_.empty()) return;
    std::string t = f->text_;
    // Steps back to the last character's lead byte, so a multi-byte character is removed whole.
    size_t i = t.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
    t.erase(i);
    f->SetText(t);
}

void InputField::Submit() {
    if (InputField* f = focusedField()) f->DeactivateInputField();
}

}  // namespace ui

#pragma once
// Editable single-line text. Selecting it (a tap) starts editing; typed text
// arrives through InputField::TypeText from the backend (or tests); submitting or
// selecting something else ends the edit and fires onEndEdit.
#include <string>

#include "platform/ui/Selectable.h"

namespace ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    void Read(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);        // fires onValueChanged when it differs
    void SetTextWithoutNotify(const std::string& t);
    int characterLimit = 0;                     // 0 = none (counted in code points)

    // Shows the text and the placeholder while empty.
    engine::Ref<Text> textComponent;
    engine::Ref<engine::Object> placeholder;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();  // ends the edit (fires onEndEdit when editing)

    UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;

    // Input from the backend to the focused field: UTF-8 text, backspace, submit (Enter).
    static void TypeText(const std::string& utf8);
    static void Backspace();
    static void Submit();
    static InputField* focusedField();

private:
    void Refresh();
    std::string text_;
    bool focused_ = false;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
};

}  // namespace ui

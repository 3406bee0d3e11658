#pragma once
// The progress reset: a confirmation dialog that wipes the story progress kept in
// the preferences and the state store, then goes home. Hint points, paid pages,
// the achievement, clue-card and ending registries, counters and tutorial flags
// are kept.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

// Parts shared by both reset dialogs, all found under the dialog's object.
class resetDialogBase : public engine::Component {
public:
    engine::Ref<engine::Object> root, close_btn, cancel_btn, YES_btn;
    engine::Ref<ui::Text> te1, te2;

    void Start() override;
    virtual void Click(engine::Object* tr) = 0;

protected:
    // UI text id of the title.
    virtual int TitleId() const = 0;
    // Shrinks the root and destroys the dialog when that ends.
    void Close();
    bool closing_ = false;
};

class reData : public resetDialogBase {
public:
    // The whole reset: preferences, then every record of the state store.
    static void clearAllData();
    // Deletes the reset's preference keys, in a fixed order.
    static void clearPrefsData();
    // Deletes every key named in the NameList kept under data, then data itself.
    static void deleKeysData(const std::string& data);

    void Click(engine::Object* tr) override;

protected:
    int TitleId() const override { return 36; }
};

// The same reset under another title; cancelling shows the home screen again.
class restartPanel : public resetDialogBase {
public:
    void Click(engine::Object* tr) override;

protected:
    int TitleId() const override { return 8; }
};

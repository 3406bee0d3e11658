#pragma once
// Base of every scene operation ("op"): the settings each op carries in its
// template, the prerequisite test, the completion chain, tap-to-close of its own
// panel, per-object frame timers, free saved values and its registry entry.
//
// Deriving: override Read, Awake, OnEnable, Update and OnDisable only by calling
// the base's first (Update advances the frame timers, OnDisable closes the
// on-hide list); decide when the op is done and call onOpen. op1 and onTimer are
// the virtual hooks of the chain and the timers.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class baseGuizi;

// Settings every op carries, in template field order. List entries are decimal
// numbers joined by ",".
struct GuiziSettings {
    int OverChangeHelpPage = 0;
    bool isItemPanelShow = false;
    std::string CallOverMethodString;
    bool 完成后是否隐藏自己 = false;
    std::vector<engine::Ref<engine::Object>> 完成后要打开的物体列表;
    std::vector<engine::Ref<engine::Object>> 完成后要关闭的物体列表;
    std::vector<engine::Ref<engine::Object>> 关闭后页会关闭的物体列表;
    bool playAudio = false;
    std::string openVoice;
    bool isCheck = false;
    std::vector<std::string> checkStringList;
    std::vector<std::string> overGetItemNameList;
    std::vector<std::string> overDesotryItemNameList;
    std::string guiziPath;
    std::string Over_close_guiziPath;
    std::string saveOpenInfoKey;
    bool DefaultValue = false;
    std::vector<std::string> Overed_Dont_Open_guizi_stringList;
    std::vector<std::string> Overed_Open_guizi_stringList;
    bool over_Aoto_close = false;
    float over_Aoto_time = 0;
    bool isCanClose = false;
    bool closeBtnClose = false;
    int sceneInGame = 0;
    int LevelInGame = 0;
    std::string overChangeValue_inOtherScene;
    std::vector<std::string> OverOpenOtherGUiziChildList;
    std::vector<std::string> OverCloseOtherGUiziChildList;
    bool OPOverAudio = false;
    std::string OPOverVoiceName;
};

// One per-object frame timer, owned by its op's table.
class _Timer {
public:
    _Timer(int id, baseGuizi* _entity, float initialOffset, float repeatOffset, int userArg);
    // 0 = keep, else the id to remove.
    int upData();

    int timerID;
    int userArg;
    float initialOffset;
    float repeatOffset;
    float cur_initialOffset = 0;
    float cur_repeatOffset = 0;
    bool call_init = false;
    baseGuizi* entity;
};

class baseGuizi : public engine::Component, public GuiziSettings {
public:
    using EventHandler = std::function<void()>;

    // Runtime fields.
    engine::Ref<engine::Object> closeBtn;
    std::map<int, std::unique_ptr<_Timer>> timer;
    int curTimeID = 0;
    std::vector<int> deleTimerID;

    // The op's registry key: saveOpenInfoKey "|" LevelInGame "," sceneInGame.
    std::string GlobalOPKey() const;

    // --- lifecycle
    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override {}
    void Update() override { timeWork(); }
    void OnDisable() override;

    // --- operations
    void setLevelInGame();
    bool GetCanOp();
    bool GetSaveData();
    void onOpen();
    void open_(int id, engine::Object* obj);
    void OtherCheck();
    virtual void op1();
    void chengeSceneOBJState(const std::string& path, bool state);
    static void aotoClose(int id, engine::Object* obj);
    void heidRetuenBtn();
    void showRetuenBtn();
    std::string GetOtherInfo(const std::string& key, const std::string& defValue, int scene = -1, int level = -1);
    void SetOtherInfo(const std::string& key, const std::string& Value, int scene = -1, int level = -1);
    int addTimer(float initialOffset, float repeatOffset, int userArg);
    void delTimer(int id);
    virtual void onTimer(int timerHandle, int userData);
    void timeWork();
    void returnBtnClose(engine::Object* tr);
    void Click_base(engine::Object* tr);

    // OverEvent: listeners by token.
    int AddOverEvent(EventHandler h);
    void RemoveOverEvent(int token);

    // --- for derived ops
    // Parses a content list entry of decimal numbers joined by ","; logs the
    // entry with this op's path and the field name and returns nothing when a
    // part is not a decimal number or the part count is outside [minParts, maxParts].
    std::optional<std::vector<int>> ParseNumbers(const std::string& field, const std::string& entry, int minParts,
                                                 int maxParts) const;
    void LogMalformed(const std::string& field, const std::string& entry) const;
    // A done-flag entry of one to three parts: {i} or {s, i}.
    std::optional<std::vector<int>> DoneFlagEntry(const std::string& field, const std::string& entry) const;
    // The op on an object (any baseGuizi subclass), or null.
    static baseGuizi* OpOn(engine::Object* o);
    // OPState of another op saved as open / closed for this op's chapter; scene 0
    // for ops of item close-ups, else this op's scene.
    void SaveOtherOPState(baseGuizi* other, bool open);
    // Binds a tap on go: "ButtononClick" when asButton, else "onClick".
    void BindTap(engine::Object* go, std::function<void(engine::Object*)> handler, bool asButton = false);
    // The pop-in that the open list gives a closable op (scale from 0 with its
    // return button hidden meanwhile).
    void PopIn();
    static void PlayVoice(const std::string& name);

private:
    // Step 10 and the tap close: shrink out, then hide (and save when asked).
    void ShrinkAndHide(bool saveWhenDone);
    engine::Object* EnclosingController(bool* isEvent) const;

    std::map<int, EventHandler> overEvent_;
    int nextOverToken_ = 0;
    bool closing_ = false;
    bool shrinking_ = false;  // a shrink-out is on its way to hiding the op
};

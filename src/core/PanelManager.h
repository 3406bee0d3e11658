#pragma once
// The play scene's stack of scene views and close-ups, and free-standing panels.
//
// Covered panels are parked (inactive, under the manager's object); those marked
// for it are destroyed once 200 s of wall-clock time have passed since they were
// covered (checked every 2 s of game time), and are loaded again when the player
// steps back to them.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

class PanelManager : public engine::Component {
public:
    // What the manager needs from the game around it: GameManager and the play-scene
    // root (gameSceneManager). Unset hooks do nothing (no play-scene root); tests may
    // replace them.
    struct Hooks {
        std::function<void(const std::string&)> setCurSceneTX;      // GameManager::SetCurSceneTX
        std::function<void()> closeWaitingGM;                       // GameManager::closeWaiting_
        std::function<bool()> hasPlaySceneRoot;                     // gameSceneManager exists
        std::function<engine::Object*(const std::string&)> findGlobalOBJ;  // its registry
        std::function<engine::Object*()> sceneRoot;                 // its sceneRoot
        std::function<engine::Object*()> txRoot;                    // its txRoot
        // -1: no cabinet close-up controller (guiziContl) on panel; else its DontAotoDestory flag.
        std::function<int(engine::Object* panel)> dontAutoDestroy;
    };
    static Hooks& hooks();
    static Hooks DefaultHooks();

    static constexpr int kAutoDestroySeconds = 200;
    static constexpr float kCheckInterval = 2;

    static inline engine::Ref<PanelManager> instance;
    static inline engine::Ref<engine::Object> obj;
    // Set while a user-interface panel is up; scene controls ignore input then.
    // Read it here; panels change it through a UiShowHold or SetCloseUpShown.
    static inline bool isUiShow = false;

    // A panel's share of isUiShow: the flag stays set while any raised hold
    // lives, so closing one panel over another does not clear it.
    class UiShowHold {
    public:
        UiShowHold() = default;
        UiShowHold(const UiShowHold&) = delete;
        UiShowHold& operator=(const UiShowHold&) = delete;
        ~UiShowHold() { Lower(); }
        void Raise();
        void Lower();

    private:
        bool raised_ = false;
    };
    // Item and event close-ups share one plain flag: each one shown sets it and
    // each one hidden clears it, whatever else is up.
    static void SetCloseUpShown(bool shown);

    std::vector<engine::Ref<engine::Object>> panelList;
    std::vector<std::vector<std::string>> panelListInfo;  // [path, name, "true"/"false"]
    std::map<std::string, engine::Ref<engine::Object>> allPanelDic;
    // Parked panels waiting for the sweep, with the wall-clock second they were parked.
    std::vector<std::pair<engine::Ref<engine::Object>, int64_t>> AutoDestoryPanelList;
    engine::Ref<engine::Object> pageRoot;
    engine::Ref<engine::Object> panelShowRoot;
    engine::Ref<engine::Object> waitingPanel;
    float checkTime = 0;

    static PanelManager* GetInstance();

    // These act on the current scene's manager (created on first use).
    static engine::Object* Load(const std::string& path, const std::string& name, bool HeidLastPanel,
                                bool isAotoDestory);
    static void lastPanel(bool showInit, bool dele);
    static void heidPanel(bool dele);
    static engine::Object* GetPanel(const std::string& name);
    static engine::Object* LoadOther(const std::string& path, engine::Object* parent);
    static void showWaiting(int second, engine::Object* parent);
    static void closeWaiting();

    void closePanelMethod(int count, bool dele);
    engine::Object* findChild(const std::string& name);
    engine::Object* GetShowRoot(const std::string& name);

    static int64_t getTimeC();
    static int64_t ConvertDateTimeInt(std::chrono::system_clock::time_point date);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Stamp of a parked panel (-1 when none).
    int64_t StampOf(const engine::Object* panel) const;

private:
    static void UpdateUiShow();
    static inline int uiShowHolds_ = 0;
    static inline bool closeUpShown_ = false;
    static const bool uiShowResetRegistered_;

    engine::Object* LoadImpl(const std::string& path, const std::string& name, bool hide, bool autoDestroy);
    void lastPanelImpl(bool dele);
    void Park(engine::Object* panel);
    void SetStamp(engine::Object* panel, int64_t t);
    void RemoveStamp(const engine::Object* panel);
    void Sweep();
    int waitingRoutine_ = 0;
};

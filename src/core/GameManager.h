#pragma once
// The one long-lived game-state object of the run: chapter and scene pointers,
// progress flags in the preferences, and every scene change (always through the
// scene "loading").
//
// The class is split over several files so that each area can grow on its own:
//   GameManager.cpp          lifecycle, pointers, progress flags, scene changes
//   GameManager_links.cpp    outside links (rating page)
//   GameManager_economy.cpp  gold, hint points and hint pages
//   GameManager_launchers.cpp shared panel launchers, registries, more outside links
// Statics of each file are put back to their first values by an Engine reset
// registered in that file, so every new Engine is a fresh start of the app.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

// Record of the maker's config server; nothing reads one today.
struct cofigInfo {
    int state = 0;
    int comment = 0;
    // Missing or malformed text gives the zero record (logged).
    static cofigInfo CreateFromJSON(const std::string& json);
};

class GameManager : public engine::Component {
public:
    // ---------------------------------------------------------------- statics
    static inline engine::Ref<GameManager> instance;

    static inline std::string GameID = "627";
    static inline std::string updataURL = "https://config.studio.example/apk/";
    static inline std::string MoreGameURL = "https://config.studio.example/moregame/";
    static inline std::string updata_apkURL = "";
    static inline bool isChinaAPP = true;
    // Review build: keeps the region prompt off.
    static inline bool 是否是审核包 = false;

    // Chapter being played; Home_level outside any chapter.
    static inline int cur_level = 4;
    static inline int Max_level = 4;
    static constexpr int Home_level = 122;
    static inline float sceneAnimTime = 0.6f;
    // Scene view on screen.
    static inline int cur_scene = 1;
    // Scene the loading scene opens instead of its own choice when not "".
    static inline std::string wantGoToSceneName = "";
    static inline bool showGoToGameBtn = true;

    // Open shared panels; a destroyed panel reads as empty.
    static inline engine::Ref<engine::Object> helpPanelOBJ;
    static inline engine::Ref<engine::Object> waitingPanel;
    static inline engine::Ref<engine::Object> talkPanelOBJ;
    static inline engine::Ref<engine::Object> SelePanelOBJ;
    static inline engine::Ref<engine::Object> tipPanelOBJ;
    static inline engine::Ref<engine::Object> NoNetPanelOBJ;
    static inline engine::Ref<engine::Object> messageShowObj;

    // ---------------------------------------------------------------- instance fields
    // Timer cancelled by levelGameScene when non-zero.
    int TimerID = 0;
    // Timer id the no-network notice expects.
    int NetTimeId = 0;
    // The task panel.
    engine::Ref<engine::Object> UpdataSJ;

    // ---------------------------------------------------------------- instance
    // Creates the object "GameManager" on first use.
    static GameManager* GetInstance();

    // ---------------------------------------------------------------- scene changes
    // A chapter 1..Max_level whose first scene view the content lacks is not
    // entered (logged, false); anything else loads as before.
    bool loadLevel(int level);
    // The scene view a chapter starts in: 11 in chapter 3, else 1.
    static int FirstScene(int level);
    static bool SceneViewExists(int level, int scene);
    // Unlocks the chapter after the current one, then loads level.
    static void passLevel(int level);
    // "" leads to "home"; any other name is opened by the loading scene.
    void goHome(const std::string& sceneName);
    void returnToHome();
    static void passLevel_sly3(int level);

    // ---------------------------------------------------------------- pointers (preferences)
    int GetCurLevel();
    void SetCurLevel(int level);
    // Keyed by the stored chapter, not cur_level.
    int GetCurScene();
    void SetCurScene(int numb);
    std::string GetCurSceneTX();
    void SetCurSceneTX(const std::string& numb);

    // ---------------------------------------------------------------- gold, hints, hint pages (GameManager_economy.cpp)
    // Listener lists without arguments, called in the order added. Add returns a
    // token for the removal; a panel that adds a listener removes it when destroyed.
    class Listeners {
    public:
        int Add(std::function<void()> fn);
        void Remove(int token);
        // Calls a copy of the list, so a listener may add or remove; a listener
        // that throws is logged and the others still run.
        void Invoke() const;
        size_t size() const { return list_.size(); }
    private:
        std::vector<std::pair<int, std::function<void()>>> list_;
        int next_ = 1;
    };
    using GoldChangeCall = Listeners;
    using TipsCountChange = Listeners;
    using BuyPageCountChange = Listeners;
    GoldChangeCall goldChangeCall;
    TipsCountChange tipsCountChange;
    BuyPageCountChange buyPageCountChange;
    // Hint pages of the chapter counted last; entry i - 1 is page i.
    int HelpMaxPage = 0;
    std::vector<bool> hasOverPage;
    std::vector<int> buyPageCount;

    static int getGoldCount();
    // "goldCount" += addCount (no lower bound: callers check the balance), then addGold.
    static void setGoldCount(int addCount);
    static void AddGold(int addCount);
    // Announces a stored gold change: listeners, the HUD text in a chapter, waiting overlays.
    static void addGold(int gold);
    static int AddEvent_gold(std::function<void()> cb);
    static void DeleEvent_gold(int token);
    static int getTipsCount();
    static void ChangeTipsCount(int addCount);
    static int AddEvent_tip(std::function<void()> cb);
    static void DeleEvent_tip(int token);
    static int getTipCount();
    static void setTipCount(int addCount);
    static void AddTip(int addCount);
    void setHaveOverPage();
    void SetbuyPageCount();
    static int AddEvent_buyPage(std::function<void()> cb);
    static void DeleEvent_buyPage(int token);
    static bool GetLevelTips(int level, int page);
    int setHelpMaxPage(int level);
    static bool GetFristTips(int level);
    void reqHelp12();
    void reqHelp11();

    // ---------------------------------------------------------------- progress flags
    static void UnlockLevel(int level);
    static int GetLevelState(int level);
    int GetIsPassOver();
    void SetIsPassOver();
    int GetIsPassOver_7();
    void SetIsPassOver_7();
    static void SetPassLevel(int level);
    static bool GetPassLevel(int level);
    void clear();
    static int GetStep(int avatarType);
    static void SetStep(int count, int avatarType);
    static bool GetPJState();
    static void SetPJState();
    static bool CanShowFirstTip();

    // ---------------------------------------------------------------- region prompt
    bool checkInChina();
    // Timer callback.
    void showChinaPanel(int id, const std::any& obj);
    void showInChina();

    // ---------------------------------------------------------------- others
    void loadOver();
    void levelGameScene();
    std::shared_ptr<engine::Sprite> loadUISprite(const std::string& path);
    std::shared_ptr<engine::Sprite> loadUISpriteByCruLevel(const std::string& name);
    void heidAD();
    void showHeidAD();

    // ---------------------------------------------------------------- outside links
    static void goToPJ();

    // ---------------------------------------------------------------- shared panels (GameManager_launchers.cpp)
    // The callback types are readMessagePanel::talkOverCallback,
    // readSeleInfoPanel::seleOverCallback and showTipPanel_new::OverCallback.
    // An open talk is closed first (its callback runs); the panel opens 0.1 s
    // later under the object named root. A second request inside that 0.1 s
    // replaces the first, whose callback then runs.
    static void showTalk(int id, std::function<void()> CB, const std::string& root);
    static void showSele(int id, std::function<void(int)> CB, int seleNumb);
    static void showTip(int id);
    static void showTip(int id, float showTime, std::function<void()> cb);
    // Timer callback: the toast id is boxed in obj.
    static void showTipOBJ(int id, const std::any& obj);
    static void showSelep(int id, float time);
    // Message box with an OK callback; ignored while a box is open.
    static void showMessage(const std::string& tatil, const std::string& message, std::function<void()> cb);
    static void showStore();
    static void showSDPanel();
    static void showVoicePanel();
    void showUpdataSJ();
    static void showDead(int toscreen, int talkId, const std::string& st1, float flo);
    static void showCJ(const std::string& cjName);
    static void showCLP(const std::string& cjName);
    static void reqHelp();
    // Timer callback of the no-network notice.
    void showNoNetPanel(int id, const std::any& obj);
    static bool IsConentNet();
    // Set by the level select while it exists (the waiting overlay's canvas depends on it).
    static inline std::function<bool()> hasLevelSelect;
    static void showWaiting(int second);
    static void closeWaiting();
    static void closeWaiting_();

    // ---------------------------------------------------------------- registries (preferences)
    static void setEventIsOk(const std::string& name);
    static bool GetEventIsOk(const std::string& name);
    static void deleAllEvent();
    // True when the id was new (and is now stored).
    static bool regestKey(const std::string& id_string);
    static bool regestCLPKey(const std::string& id_string);
    static void regestEndEventKey(const std::string& id_string);
    // Whether name is one of the ","-joined entries of list.
    static bool ListHas(const std::string& list, const std::string& name);
    static void lookVedioAD();

    // ---------------------------------------------------------------- more outside links
    static void moGame();
    static void goPJPanel();
    static void goToWB();

    // ---------------------------------------------------------------- engine callbacks
    void Start() override;

    // Puts every static of this file back to its first value.
    static void ResetStatics();
};

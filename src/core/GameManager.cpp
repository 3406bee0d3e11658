/*
 * Two chapter pointers run through this code: cur_level in memory and the stored one behind
 * GetCurLevel. loadLevel moves both together, while going home changes only cur_level, so the
 * preferences still name the last chapter entered. Scene pointers are keyed by the stored chapter;
 * unlocking, clear and sprite paths go by cur_level. Start also counts app starts and may set the
 * timer that leads through showChinaPanel to the region prompt.
 */
#include "core/GameManager.h"

#include <nlohmann/json.hpp>

#include "core/PrefKeys.h"
#include "core/timerManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

ENGINE_COMPONENT(GameManager, "GameManager");

using engine::Prefs;

namespace {

// The initializer runs during static initialization, which gets ResetStatics registered without an
// explicit call. Nothing reads the variable, hence maybe_unused.
[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset(&GameManager::ResetStatics);
    return true;
}();

}  // namespace

// These values repeat the initializers in the class, so a changed default has to be changed in
// both places.
void GameManager::ResetStatics() {
    instance.reset();
    GameID = "627";
    updataURL = "https://config.studio.example/apk/";
    MoreGameURL = "https://config.studio.example/moregame/";
    updata_apkURL = "";
    isChinaAPP = true;
    是否是审核包 = false;
    cur_level = 4;
    Max_level = 4;
    sceneAnimTime = 0.6f;
    cur_scene = 1;
    wantGoToSceneName = "";
    showGoToGameBtn = true;
    helpPanelOBJ.reset();
    waitingPanel.reset();
    talkPanelOBJ.reset();
    SelePanelOBJ.reset();
    tipPanelOBJ.reset();
    NoNetPanelOBJ.reset();
    messageShowObj.reset();
}

// When the referenced object is gone, lock() gives null and a new object is created, so callers
// should ask again rather than keep the pointer.
GameManager* GameManager::GetInstance() {
    if (auto* gm = instance.lock()) return gm;
    engine::Object* obj = engine::Object::Create("GameManager");
    instance = obj->AddComponent<GameManager>();
    return instance.get();
}

// The count is stored before it is tested, and the test is for equality: a stored 2 becomes 3 and
// asks for the rating, while the fourth and later starts stay silent.
void GameManager::Start() {
    const int starts = Prefs::GetInt(PrefKeys::startTimes, 0) + 1;
    Prefs::SetInt(PrefKeys::startTimes, starts);
    if (starts == 3) showMessage("提示", "给个评价吧！", [] { goToPJ(); });

    engine::Time::SetTargetFrameRate(30);
    // Only from the first frame on: a scene change in the frame of creation drops it.
    engine::Object::KeepAcrossScenes(object());

    // With the default isChinaAPP = true no timer is set. Otherwise the result stored by an
    // earlier showChinaPanel picks the delay: 10 after a match, 300 after none or on a first run.
    if (!是否是审核包 && !isChinaAPP) {
        const float wait = Prefs::GetInt(PrefKeys::isInChina, 0) != 0 ? 10.f : 300.f;
        engine::Ref<GameManager> self(this);
        timerManager::GetInstance()->addTimer(
            wait, [self](int id, const std::any& obj) { self->showChinaPanel(id, obj); });
    }
}

// ------------------------------------------------------------------ scene changes

int GameManager::FirstScene(int level) { return level == 3 ? 11 : 1; }

// Chapter 3 with scene 11 looks for "game3/scene/scene11".
bool GameManager::SceneViewExists(int level, int scene) {
    return engine::Resources::TemplateExists("game" + std::to_string(level) + "/scene/scene" + std::to_string(scene));
}

// The check comes before any write, so a refused chapter leaves both pointers and the running
// scene as they were.
bool GameManager::loadLevel(int level) {
    // Entering a chapter the content lacks would leave a black screen and point
    // every later start at it.
    if (level >= 1 && level <= Max_level && !SceneViewExists(level, FirstScene(level))) {
        engine::Log::Error("章节没有场景视图，不进入：" + std::to_string(level));
        return false;
    }
    // With Max_level 4, chapter 5 skips the view check above, marks the game as passed and still
    // becomes the current chapter.
    if (level > Max_level) SetIsPassOver();
    cur_level = level;
    SetCurLevel(level);
    engine::SceneManager::LoadSceneAsync("loading");
    return true;
}

// The unlock must come first, because loadLevel overwrites cur_level: passLevel(3) called in
// chapter 2 unlocks 3. It also stays when loadLevel refuses the target.
void GameManager::passLevel(int level) {
    UnlockLevel(cur_level + 1);
    GetInstance()->loadLevel(level);
}

void GameManager::goHome(const std::string& sceneName) {
    cur_level = Home_level;
    wantGoToSceneName = sceneName;
    engine::SceneManager::LoadSceneAsync("loading");
}

// Unlike goHome, this leaves wantGoToSceneName as it stands.
void GameManager::returnToHome() {
    cur_level = Home_level;
    engine::SceneManager::LoadSceneAsync("loading");
}

void GameManager::passLevel_sly3(int level) {
    (void)level;  // the plain loader picks its target from cur_level
    // Only the next chapter's unlock flag is written; cur_level and the stored chapter keep their
    // values.
    UnlockLevel(cur_level + 1);
    engine::SceneManager::LoadScene("Passloading");
}

// ------------------------------------------------------------------ pointers

int GameManager::GetCurLevel() { return Prefs::GetInt(PrefKeys::curLevel, 4); }

void GameManager::SetCurLevel(int level) { Prefs::SetInt(PrefKeys::curLevel, level); }

// A chapter with no stored scene starts at its first view, so chapter 3 gives 11 and chapter 2
// gives 1.
int GameManager::GetCurScene() {
    const int c = GetCurLevel();
    return Prefs::GetInt(PrefKeys::curScene(c), FirstScene(c));
}

void GameManager::SetCurScene(int numb) { Prefs::SetInt(PrefKeys::curScene(GetCurLevel()), numb); }

std::string GameManager::GetCurSceneTX() { return Prefs::GetString(PrefKeys::curSceneTX(GetCurLevel()), ""); }

void GameManager::SetCurSceneTX(const std::string& numb) {
    Prefs::SetString(PrefKeys::curSceneTX(GetCurLevel()), numb);
}

// ------------------------------------------------------------------ progress flags

void GameManager::UnlockLevel(int level) { Prefs::SetInt(PrefKeys::levelUnlock(level), 1); }

int GameManager::GetLevelState(int level) { return Prefs::GetInt(PrefKeys::levelUnlock(level), 0); }

int GameManager::GetIsPassOver() { return Prefs::GetInt(PrefKeys::IsPassOver, 0); }

void GameManager::SetIsPassOver() { Prefs::SetInt(PrefKeys::IsPassOver, 1); }

int GameManager::GetIsPassOver_7() { return Prefs::GetInt(PrefKeys::IsPassOver_7, 0); }

void GameManager::SetIsPassOver_7() { Prefs::SetInt(PrefKeys::IsPassOver_7, 1); }

void GameManager::SetPassLevel(int level) { Prefs::SetInt(PrefKeys::isPassLevel(level), 1); }

bool GameManager::GetPassLevel(int level) { return Prefs::GetInt(PrefKeys::isPassLevel(level), 0) == 1; }

// Moves the stored mark forward one chapter at a time: with 2 stored, clearing chapter 3 stores 3,
// while replaying 2 or clearing 4 changes nothing.
void GameManager::clear() {
    if (Prefs::GetInt(PrefKeys::curPassLevel, 0) + 1 == cur_level) Prefs::SetInt(PrefKeys::curPassLevel, cur_level);
}

int GameManager::GetStep(int avatarType) { return Prefs::GetInt(PrefKeys::step(avatarType), 1); }

void GameManager::SetStep(int count, int avatarType) { Prefs::SetInt(PrefKeys::step(avatarType), count); }

bool GameManager::GetPJState() { return Prefs::GetInt(PrefKeys::hasPJ, 0) == 1; }

void GameManager::SetPJState() { Prefs::SetInt(PrefKeys::hasPJ, 1); }

bool GameManager::CanShowFirstTip() { return Prefs::GetInt(PrefKeys::hasPJ, 0) == 1 && Prefs::GetInt(PrefKeys::lookVedio, 0) == 1; }

// ------------------------------------------------------------------ region prompt

bool GameManager::checkInChina() {
    // Decided by the system language alone, not by location.
    const auto lang = engine::App::systemLanguage();
    return lang == engine::SystemLanguage::Chinese || lang == engine::SystemLanguage::ChineseSimplified;
}

// The result is stored on both branches because Start reads it to choose the delay on the next
// run.
void GameManager::showChinaPanel(int, const std::any&) {
    if (checkInChina()) {
        Prefs::SetInt(PrefKeys::isInChina, 1);
        showInChina();
    } else {
        Prefs::SetInt(PrefKeys::isInChina, 0);
    }
}

void GameManager::showInChina() {
    engine::Object* parent = engine::Object::Find("Canvas_ui/Root");
    if (!parent) {
        engine::Log::Error("找不到对象：Canvas_ui/Root");
        return;
    }
    // A free-standing panel, never looked up again by path.
    if (engine::Object* panel = engine::Resources::Instantiate("Prefabs/public/gotoChina", parent))
        panel->SetName("PanelManager");
}

// ------------------------------------------------------------------ others

void GameManager::loadOver() {}

// Zero means no timer is pending; resetting the id makes a second call do nothing.
void GameManager::levelGameScene() {
    if (TimerID != 0) {
        timerManager::GetInstance()->cancelTimer(TimerID);
        TimerID = 0;
    }
}

std::shared_ptr<engine::Sprite> GameManager::loadUISprite(const std::string& path) {
    return engine::Resources::LoadSprite(path);
}

// In chapter 3 the name "a" loads "3/a". The prefix is cur_level, so after goHome it is 122.
std::shared_ptr<engine::Sprite> GameManager::loadUISpriteByCruLevel(const std::string& name) {
    return engine::Resources::LoadSprite(std::to_string(cur_level) + "/" + name);
}

void GameManager::heidAD() {}

void GameManager::showHeidAD() {}

cofigInfo cofigInfo::CreateFromJSON(const std::string& json) {
    cofigInfo info;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("cofigInfo 数据格式错误");
        return info;
    }
    // Each field is taken only when it is an integer: {"state":"1","comment":2} gives state 0 and
    // comment 2.
    if (auto it = doc.find("state"); it != doc.end() && it->is_number_integer()) info.state = it->get<int>();
    if (auto it = doc.find("comment"); it != doc.end() && it->is_number_integer()) info.comment = it->get<int>();
    return info;
}

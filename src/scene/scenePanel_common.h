#pragma once
// Root of one scene view ("scene" + n): declares itself the current scene, fades
// in, binds its hotspots to the close-ups "s" + n + "_guizi" + i, its scene-change
// buttons and the door, and restores open cabinets, taken items and shown or
// hidden hotspots from the saved state each time the view is built.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class scenePanel_common : public engine::Component {
public:
    using EventHandler = std::function<void(int index, bool value)>;

    int Cur_scene = 1;
    engine::Ref<engine::Object> root;
    std::vector<engine::Ref<engine::Object>> btns;
    std::vector<engine::Ref<engine::Object>> changeSceneBtns;
    std::vector<std::string> changeSceneName;
    engine::Ref<engine::Object> maskObj;
    std::vector<bool> isOvers;
    std::string noEventList;
    engine::Ref<engine::Object> TheDoor;
    int nextLevel = 0;
    bool isInit = false;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void showTXPanel(engine::Object* tr, const std::vector<std::any>& args);
    void showOtherPanel(engine::Object* tr, const std::vector<std::any>& args);
    void initData();
    void ChangeValueToTrue(int index);
    void ChangeValueToFlase(int index);
    void changeValueEvent(int index, bool value);
    void openMask();

    int AddValueChange(EventHandler h);
    void RemoveValueChange(int id);

    // Registry key: the object name without "(Clone)".
    static std::string RegistryKey(const std::string& objectName);

private:
    void Bind(engine::Object* target, std::function<void(engine::Object*, const std::vector<std::any>&)> fn,
              const std::string& arg);
    void FadeMask();
    std::vector<std::string> btnPaths_, changePaths_;
    std::map<int, EventHandler> valueChange_;
    int nextListener_ = 0;
    int fadeRoutine_ = 0;
};

#pragma once
// Pool of inactive template copies kept across scenes, by name.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class resoursesPool : public engine::Component {
public:
    static inline engine::Ref<resoursesPool> instance;
    std::vector<std::string> resourcesName;

    static resoursesPool* GetInstance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Takes go when its name is pooled: deactivates it and keeps it.
    bool addToPool(engine::Object* go);
    // The pooled copy of that name, activated, or nullptr.
    engine::Object* loadPool(const std::string& name);
    // Loads a copy of the template at path into the pool over the next frame.
    void LoadTexture(const std::string& path);
};

/*
 * Keeps named objects inactive under one parent object and hands them out again. Copies of
 * templates enter through LoadTexture and used objects through addToPool; loadPool finds either
 * kind by name. Both addToPool and loadPool accept just the names in resourcesName, so that list
 * has to be filled before they are called.
 */
#include "core/resoursesPool.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

ENGINE_COMPONENT(resoursesPool, "resoursesPool");

resoursesPool* resoursesPool::GetInstance() {
    if (!instance) {
        engine::Object* o = engine::Object::Create("resoursesPool");
        auto* pool = o->AddComponent<resoursesPool>();
        instance = engine::Ref<resoursesPool>(pool);
    }
    return instance.lock();
}

void resoursesPool::Awake() {
    if (!instance) instance = engine::Ref<resoursesPool>(this);
}

void resoursesPool::Start() {
    if (!object()->parent()) engine::Object::KeepAcrossScenes(object());
}

void resoursesPool::OnDestroy() {
    // A duplicate being destroyed must not clear the ref to the pool in use.
    if (instance.lock() == this) instance.reset();
}

bool resoursesPool::addToPool(engine::Object* go) {
    if (!go) return false;
    if (std::find(resourcesName.begin(), resourcesName.end(), go->name()) == resourcesName.end()) return false;
    go->SetActive(false);
    go->SetParent(object(), false);
    return true;
}

engine::Object* resoursesPool::loadPool(const std::string& name) {
    if (std::find(resourcesName.begin(), resourcesName.end(), name) == resourcesName.end()) return nullptr;
    for (engine::Object* c : object()->Children()) {
        if (c->name() == name && !c->destroying()) {
            // The object stays a child of the pool, so a second call returns the same one until
            // the caller moves it away.
            c->SetActive(true);
            return c;
        }
    }
    return nullptr;
}

void resoursesPool::LoadTexture(const std::string& path) {
    NextFrame([this, path] {
        engine::Object* copy = engine::Resources::Instantiate(path, object());
        if (!copy) {
            engine::Log::Error("资源不存在: " + path);
            return;
        }
        copy->SetActive(false);
        std::string n = copy->name();
        const std::string suffix = "(Clone)";
        // Without the suffix loadPool can match the name: "Tile(Clone)" becomes "Tile".
        if (auto at = n.find(suffix); at != std::string::npos) n.erase(at, suffix.size());
        copy->SetName(n);
    });
}

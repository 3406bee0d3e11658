/*
 * Holds the sprite and draw settings of scene objects and produces the list of renderers in
 * drawing order. Layer names live in one shared list whose positions serve as sort values, and
 * SortedForDrawing looks them up afresh, so a changed list takes effect at the next call.
 */
#include "platform/ui/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiCommon.h"

namespace ui {

ENGINE_COMPONENT(SpriteRenderer, "SpriteRenderer");

namespace {
std::vector<std::string>& Layers() {
    // Starts with "Default", and Set keeps that name present, so ValueOf has an entry to fall back
    // on.
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // A missing "Default" goes to the bottom: {"Back", "Front"} gives Default 0, Back 1, Front 2.
    // If it is already listed, its place is kept.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}
const std::vector<std::string>& SortingLayers::Names() { return Layers(); }
int SortingLayers::ValueOf(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return static_cast<int>(it - l.begin());
}

void SpriteRenderer::Read(engine::Fields& f) {
    std::string path;
    if (f.Get("sprite", path) && !path.empty()) {
        sprite_ = engine::Resources::LoadSprite(path);
        // A missing sprite is reported, but the remaining fields are still read.
        if (!sprite_) f.Error("sprite", "missing sprite " + path);
    }
    f.Get("color", color);
    f.Get("flipX", flipX);
    f.Get("flipY", flipY);
    f.Get("sortingLayer", sortingLayerName);
    f.Get("sortingOrder", sortingOrder);
    f.Get("material", material);
}

bool SpriteRenderer::SetSprite(const std::string& path) {
    // A failed load replaces the old sprite with null, and size() then returns zero.
    sprite_ = engine::Resources::LoadSprite(path);
    if (!sprite_) engine::Log::Warning("sprite not found: " + path);
    return sprite_ != nullptr;
}

engine::Vec2 SpriteRenderer::size() const {
    if (!sprite_) return {0, 0};
    return {static_cast<float>(sprite_->width), static_cast<float>(sprite_->height)};
}

std::vector<SpriteRenderer*> SpriteRenderer::SortedForDrawing() {
    std::vector<SpriteRenderer*> out;
    detail::WalkScenes([&](engine::Object* o) {
        // Returning false skips the children too, so an inactive parent hides its whole subtree.
        if (!o->activeSelf()) return false;
        for (auto* r : o->GetComponents<SpriteRenderer>())
            if (r->enabled()) out.push_back(r);
        return true;
    });
    // Stable, so renderers equal in layer and order keep the order of the scene walk.
    std::stable_sort(out.begin(), out.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        int la = a->sortingLayerValue(), lb = b->sortingLayerValue();
        if (la != lb) return la < lb;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

}  // namespace ui

#pragma once
// Sprites of scene objects outside the UI canvases, drawn by sorting layer, then order.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"

namespace ui {

// Sorting layer names, bottom first. Unknown names sort as "Default".
struct SortingLayers {
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    static int ValueOf(const std::string& name);
};

class SpriteRenderer : public engine::Component {
public:
    void Read(engine::Fields& f) override;
    std::unique_ptr<engine::Component> CloneComponent() const override {
        return std::make_unique<SpriteRenderer>(*this);
    }

    const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<engine::Sprite> s) { sprite_ = std::move(s); }
    bool SetSprite(const std::string& path);

    engine::Color color = engine::Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::string material;  // "" = default

    int sortingLayerValue() const { return SortingLayers::ValueOf(sortingLayerName); }
    // Sprite size in world units (reference pixels), before the object's scale.
    engine::Vec2 size() const;

    // Enabled renderers on active objects, bottom first (layer, order, then scene order).
    static std::vector<SpriteRenderer*> SortedForDrawing();

private:
    std::shared_ptr<engine::Sprite> sprite_;
};

}  // namespace ui

/*
 * Helpers shared by the tile games. Random numbers come from one generator, so reseeding it
 * affects every caller. The object helpers accept null and then do nothing or return a neutral
 * value.
 */
#include "minigames/tileKit.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace minigame {

namespace {
std::mt19937& Gen() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
}  // namespace

std::mt19937& Rng() { return Gen(); }
void SeedRng(unsigned seed) { Gen().seed(seed); }

// An empty or reversed range gives lo without using the generator, as the distribution requires lo
// <= hi.
int RandomInt(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(Gen());
}

void DelayedCall(engine::Object* owner, float seconds, std::function<void()> fn) {
    engine::Ref<engine::Object> ref(owner);
    // The tween animates nothing; it serves as a clock whose completion runs fn.
    auto t = engine::tween::To<engine::Object, float>(
        ref, [] { return 0.f; }, [](float) {}, 1.f, seconds);
    t->OnComplete([ref, fn = std::move(fn)] {
        if (ref.lock() && fn) fn();
    });
}

void SetOutline(engine::Object* pic, bool on) {
    if (!pic) return;
    auto* o = pic->GetComponent<ui::Outline>();
    if (on) {
        if (!o) o = pic->AddComponent<ui::Outline>();
        o->SetEnabled(true);
        return;
    }
    // Turning off doesn't add an Outline, but still resets the image's material.
    if (o) o->SetEnabled(false);
    if (auto* img = pic->GetComponent<ui::Image>()) img->ResetMaterial();
}

void ShowOnlyChild(engine::Object* parent, const std::string& name) {
    if (!parent) return;
    for (auto* c : parent->Children()) c->SetActive(false);
    if (auto* c = parent->FindChild(name)) c->SetActive(true);
}

int FirstShownChild(engine::Object* parent) {
    if (!parent) return -1;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->activeSelf()) return i;
    return -1;
}

engine::Vec3 LocalPos(engine::Object* o) { return o ? o->localPosition() : engine::Vec3{}; }

}  // namespace minigame

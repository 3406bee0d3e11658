#pragma once
// Mechanics shared by every put target: the selected item and the fit tests, the
// put fly, the pop-in, consuming the item, and a completion that may come after
// a delay. A target owns one core and configures it per put.
//
// Between the tap and the completion nothing may be lost: the item is consumed
// and its put saved at the tap, and a completion that is still pending when the
// target goes away (scene change, panel swept) is remembered in the save and run
// when the target is built again (RestorePending).
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "scene/baseGuizi.h"

class putItemCore {
public:
    explicit putItemCore(baseGuizi* op) : op_(op) {}

    // The selected bar slot (named as the item), or null.
    static engine::Object* Selected();
    static std::string SelectedName();
    static bool FitsExact(const std::string& name, const std::vector<std::string>& list);
    static bool FitsSubstring(const std::string& name, const std::string& joined);

    // Put fly: a copy of the slot's icon "daoju" flies to flyTo under the HUD
    // over 0.5 s; landed(place) runs from a one-shot timer 0.5 s after the tap,
    // also when the copy was cut short, but not when the target is gone.
    void Fly(engine::Object* slot, engine::Object* flyTo, engine::Object* place,
             std::function<void(engine::Object* place)> landed);
    // Pop-in of a shown object that has a picture: scale and alpha from 0 to 1 in 0.3 s.
    void PopIn(engine::Object* shown);
    // One use of the item with sound; with keepItem the item stays and the
    // selection is cleared when clearWhenKept.
    static void Consume(const std::string& name, bool keepItem, bool clearWhenKept);

    // A completion that will run later: saved first, then run after delay
    // seconds (one-shot timer), then forgotten.
    void CompleteLater(float delay, std::function<void()> complete);
    void MarkPending();
    void ClearPending();
    bool Pending() const;

    // The target stops being active: the flying copy goes.
    void Cancel();

private:
    std::string PendingKey() const;
    baseGuizi* op_;
    engine::Ref<engine::Object> flyCopy_;
};

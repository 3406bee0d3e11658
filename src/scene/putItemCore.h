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
    // The entries of a list joined with sep (one empty entry for an empty list).
    static std::vector<std::string> Split(const std::string& list, char sep = ',');

    // Where the flying icon copy lives: under the HUD moving in world space, or
    // under the target moving in its local space.
    enum class FlyParent { Hud, Target };
    struct FlyOptions {
        FlyParent parent = FlyParent::Hud;
        float seconds = 0.5f;
    };
    // Put fly: a copy of the slot's icon "daoju" flies to flyTo; landed(place)
    // runs from a one-shot timer when the flight time is up, also when the copy
    // was cut short, but not when the target is gone.
    void Fly(engine::Object* slot, engine::Object* flyTo, engine::Object* place,
             std::function<void(engine::Object* place)> landed, FlyOptions options);
    // Under the HUD, 0.5 s.
    void Fly(engine::Object* slot, engine::Object* flyTo, engine::Object* place,
             std::function<void(engine::Object* place)> landed);

    // Numbered places (children of itemRoot, each holding one hidden child per item).
    // The place's first shown child, or null.
    static engine::Object* ShownItem(engine::Object* place);
    // One entry per place in child order: its shown item's name, or "null" when the place is hidden.
    static std::string PlaceList(engine::Object* itemRoot);
    static std::string PlaceList(const std::vector<engine::Object*>& places);
    // Shows the places and items a saved list names; a list whose entry count
    // differs from the places is ignored (false).
    static bool RestorePlaces(engine::Object* itemRoot, const std::string& list);
    static bool RestorePlaces(const std::vector<engine::Object*>& places, const std::string& list);
    // Every child of itemRoot is shown (false without itemRoot).
    static bool AllShown(engine::Object* itemRoot);
    // Gives the place's item back (flying from flyFrom, or from the item when
    // null) and empties the place.
    static void TakeBack(engine::Object* place, engine::Object* item, engine::Object* flyFrom = nullptr);
    // True while a tap is locked out; otherwise locks taps out for seconds and returns false.
    bool LockedOut(bool& flag, float seconds = 0.3f);
    // Pop-in of a shown object that has a picture: scale and alpha from 0 to 1 in 0.3 s.
    void PopIn(engine::Object* shown);
    // One use of the item with sound; with keepItem the item stays and the
    // selection is cleared when clearWhenKept.
    static void Consume(const std::string& name, bool keepItem, bool clearWhenKept);

    // fn after delay seconds (one-shot timer), unless the target is gone by then.
    void Later(float delay, std::function<void()> fn);

    // A completion that will run later: saved first, then run after delay
    // seconds (one-shot timer), then forgotten.
    void CompleteLater(float delay, std::function<void()> complete);
    // End of a put fly onto one of several places: the place shows (popping in
    // with animPut); then, unless over by then, a full set completes (0.3 s later
    // with animPut) and anything else leaves nothing pending.
    void Landed(engine::Object* place, bool animPut, const bool& over, const std::function<bool()>& full,
                const std::function<void()>& complete);
    void MarkPending();
    void ClearPending();
    bool Pending() const;

    // The target stops being active: the flying copy goes.
    void Cancel();

private:
    std::string PendingKey() const;
    baseGuizi* op_;
    engine::Ref<engine::Object> flyCopy_;
    int flying_ = 0;  // put flights not landed yet
};

/*
 * Carries a put from the tap to the completion for a target that owns the core. Fly shows a moving
 * copy of the item's icon and starts a timer; when it fires, the target's callback can hand over
 * to Landed, which shows the place, tests whether the set is full and completes now or through
 * CompleteLater. A pending mark in the save covers the gap, so whoever completes must also clear
 * it. The picture and the timer are independent: removing the copy does not stop the landing. The
 * static helpers turn rows of places into saved lists and back.
 */
#include "scene/putItemCore.h"

#include <algorithm>
#include <any>

#include "core/TextList.h"
#include "core/timerManager.h"
#include "scene/GuiziLinks.h"
#include "scene/guiziAnim.h"

namespace {
GuiziLinks& L() { return GuiziLinks::get(); }

// Timer callbacks outlive panels: run fn only while the op still exists.
Timer::TimerCallback Guarded(baseGuizi* op, std::function<void(baseGuizi*)> fn) {
    // Callbacks capture raw pointers into the op or its core, such as this or the address of a
    // flag. Holding a Ref and testing it before fn runs is what keeps those pointers from being
    // used after the op is gone.
    engine::Ref<baseGuizi> ref(op);
    return [ref, fn = std::move(fn)](int, const std::any&) {
        if (baseGuizi* o = ref.lock(); o && o->object() && !o->object()->destroying()) fn(o);
    };
}
}  // namespace

engine::Object* putItemCore::Selected() { return L().seleOBJ(); }

std::string putItemCore::SelectedName() {
    engine::Object* s = Selected();
    return s ? s->name() : std::string();
}

bool putItemCore::FitsExact(const std::string& name, const std::vector<std::string>& list) {
    // An empty name means nothing is selected, and it must not match an empty entry in the list.
    return !name.empty() && std::find(list.begin(), list.end(), name) != list.end();
}

bool putItemCore::FitsSubstring(const std::string& name, const std::string& joined) {
    // The match is on text and not on whole entries, so "key" fits "key1,key2". Without the empty
    // test, no selection would fit every list, because find of an empty string succeeds.
    return !name.empty() && joined.find(name) != std::string::npos;
}

std::vector<std::string> putItemCore::Split(const std::string& list, char sep) { return textList::Split(list, sep); }

void putItemCore::Fly(engine::Object* slot, engine::Object* flyTo, engine::Object* place,
                      std::function<void(engine::Object*)> landed, FlyOptions options) {
    // A missing slot or icon only skips the picture. The timer below still runs, so the put lands
    // either way.
    engine::Object* icon = slot ? slot->FindChild("daoju") : nullptr;
    if (icon) {
        // One copy flies at a time. Starting a second put removes the first copy, but the first
        // put still lands through its own timer.
        Cancel();
        engine::Object* copy = engine::Object::Clone(icon, icon->parent(), true);
        engine::Object* parent = options.parent == FlyParent::Hud ? L().hudObject() : op_->object();
        if (parent) copy->SetParent(parent, true);
        flyCopy_ = copy;
        engine::Ref<engine::Object> copyRef(copy);
        // Both end at the target's world position; the local form only differs in
        // what the copy moves with while it flies.
        guiziAnim::MoveTo(op_, copy, flyTo ? flyTo->position() : copy->position(), options.seconds,
                          guiziAnim::Ease::OutQuad, [copyRef] {
                              if (auto* c = copyRef.lock()) engine::Object::Destroy(c);
                          });
    }
    engine::Ref<engine::Object> placeRef(place);
    // Counted here and taken off just before landed runs, so during a landing flying_ holds only
    // the other puts still in the air.
    ++flying_;
    timerManager::GetInstance()->addTimer(options.seconds, 0.f, Guarded(op_, [this, placeRef, landed](baseGuizi*) {
                                              --flying_;
                                              landed(placeRef.lock());
                                          }),
                                          placeRef);
}

void putItemCore::Fly(engine::Object* slot, engine::Object* flyTo, engine::Object* place,
                      std::function<void(engine::Object*)> landed) {
    Fly(slot, flyTo, place, std::move(landed), FlyOptions{});
}

engine::Object* putItemCore::ShownItem(engine::Object* place) {
    if (!place) return nullptr;
    for (engine::Object* c : place->Children())
        if (c->activeSelf()) return c;
    return nullptr;
}

std::string putItemCore::PlaceList(engine::Object* itemRoot) {
    return itemRoot ? PlaceList(itemRoot->Children()) : std::string();
}

std::string putItemCore::PlaceList(const std::vector<engine::Object*>& places) {
    std::string list;
    bool first = true;
    for (engine::Object* place : places) {
        // A null or hidden place and a shown place without a shown item all read as "null". Three
        // places showing "a", nothing and "b" give "a,null,b".
        engine::Object* item = place && place->activeSelf() ? ShownItem(place) : nullptr;
        if (!first) list += ",";
        first = false;
        list += item ? item->name() : "null";
    }
    return list;
}

bool putItemCore::AllShown(engine::Object* itemRoot) {
    if (!itemRoot) return false;
    // A root without children passes, since nothing in it is hidden.
    for (engine::Object* c : itemRoot->Children())
        if (!c->activeSelf()) return false;
    return true;
}

bool putItemCore::RestorePlaces(engine::Object* itemRoot, const std::string& list) {
    return itemRoot && RestorePlaces(itemRoot->Children(), list);
}

bool putItemCore::RestorePlaces(const std::vector<engine::Object*>& places, const std::string& list) {
    // Split gives one empty entry for an empty list, which would pass the size test below when
    // there is exactly one place.
    if (list.empty()) return false;
    std::vector<std::string> parts = Split(list);
    if (parts.size() != places.size()) return false;
    for (size_t i = 0; i < places.size(); ++i) {
        // Restoring only switches things on. A place listed as "null" keeps its present state and
        // is not hidden.
        if (parts[i] == "null" || !places[i]) continue;
        places[i]->SetActive(true);
        if (engine::Object* item = places[i]->FindChild(parts[i])) item->SetActive(true);
    }
    return true;
}

void putItemCore::TakeBack(engine::Object* place, engine::Object* item, engine::Object* flyFrom) {
    // The item is handed back while it is still shown, because it is itself the default start of
    // the flight. Then both item and place are hidden: an item left active would appear beside the
    // next one put there, and ShownItem returns just the first.
    L().getItem(flyFrom ? flyFrom : item, item->name(), 1);
    item->SetActive(false);
    place->SetActive(false);
}

// The flag must be a member of the target, because the timer clears it through its address and is
// guarded only by the target's life. Taps during the lock do not extend it.
bool putItemCore::LockedOut(bool& flag, float seconds) {
    if (flag) return true;
    flag = true;
    bool* target = &flag;
    timerManager::GetInstance()->addTimer(seconds, 0.f, Guarded(op_, [target](baseGuizi*) { *target = false; }));
    return false;
}

void putItemCore::PopIn(engine::Object* shown) {
    if (!shown || !L().hasPicture(shown)) return;
    // A hidden target runs no animations: it shows the item as it ends.
    if (!op_->isActiveAndEnabled()) {
        shown->SetLocalScale({1, 1, 1});
        L().setPictureAlpha(shown, 1);
        return;
    }
    // The start state is set before the tweens begin, so the object is not seen at full size
    // first.
    L().setPictureAlpha(shown, 0);
    shown->SetLocalScale({0, 0, 1});
    guiziAnim::ScaleTo(op_, shown, 1, 0.3f, guiziAnim::Ease::OutBack);
    guiziAnim::FadeTo(op_, shown, 1, 0.3f);
}

void putItemCore::Consume(const std::string& name, bool keepItem, bool clearWhenKept) {
    if (!keepItem)
        L().useItem(name, true);
    else if (clearWhenKept)
        L().ClearselectItem();
}

std::string putItemCore::PendingKey() const {
    // Falls back to the object's path, so without a saveOpenInfoKey, moving or renaming the object
    // loses its mark. Targets with the same saveOpenInfoKey share one mark.
    std::string id = op_->saveOpenInfoKey.empty() ? op_->object()->Path() : op_->saveOpenInfoKey;
    return "putOverPending_" + id;
}

void putItemCore::MarkPending() { op_->SetOtherInfo(PendingKey(), "1"); }

void putItemCore::ClearPending() {
    // Writes only when a mark is set, which spares the save a needless change.
    if (Pending()) op_->SetOtherInfo(PendingKey(), "0");
}

bool putItemCore::Pending() const { return op_->GetOtherInfo(PendingKey(), "0") == "1"; }

void putItemCore::Landed(engine::Object* place, bool animPut, const bool& over,
                         const std::function<bool()>& full, const std::function<void()>& complete) {
    if (place) {
        place->SetActive(true);
        if (animPut) PopIn(place);
    }
    // over is a reference, so this reads its value at landing and not at the tap. The place has
    // been shown by now in either case.
    if (over) return;
    // Tested after the place was activated, so the item that just landed counts towards the full
    // set.
    if (!full()) {
        // Another put still in the air may fill the set; its pending mark must stay
        // in the save in case the target goes before that one lands.
        if (flying_ == 0) ClearPending();
        return;
    }
    if (animPut)
        CompleteLater(0.3f, complete);
    else
        complete();
}

void putItemCore::CompleteLater(float delay, std::function<void()> complete) {
    // Marked before the timer starts, so a target that goes away during the delay can finish when
    // it is built again. Nothing here removes the mark: complete has to call ClearPending itself.
    MarkPending();
    timerManager::GetInstance()->addTimer(delay, 0.f, Guarded(op_, [complete](baseGuizi*) { complete(); }));
}

void putItemCore::Later(float delay, std::function<void()> fn) {
    // Unlike CompleteLater this leaves no mark, so fn is lost if the target goes away first.
    timerManager::GetInstance()->addTimer(delay, 0.f, Guarded(op_, [fn](baseGuizi*) { fn(); }));
}

void putItemCore::Cancel() {
    // Removes only the picture. The landing timer keeps running and still lowers flying_.
    if (auto* c = flyCopy_.lock()) engine::Object::Destroy(c);
    flyCopy_.reset();
}

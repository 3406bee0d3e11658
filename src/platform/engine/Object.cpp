/*
 * Implements the scene tree: creation, path look-up, reparenting, activation, messages and 2D
 * transforms. Each object is owned by one list, its parent's children_ or a scene's roots_, and a
 * move between lists must update parent_ and scene_ together. Transforms are stored locally, and
 * world values are worked out by walking parent_ on each call. Destroy flags a subtree and queues
 * its top object, and name look-ups skip flagged objects from then on. Activation and messages
 * work on a snapshot with life tokens or Refs, because callbacks may change the tree.
 */
#include "platform/engine/Object.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/EngineImpl.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
// Empty segments are dropped: "/a//b/" gives "a" and "b", while "/" gives nothing. The parts are
// views into path, so its text must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}
}  // namespace

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // Children and components go with their owner; mark everything dead first so
    // no Ref sees a half-destroyed object.
    MarkDead();
    // Members are destroyed in reverse order of declaration after this body, so components_ is
    // freed before children_.
    for (auto& c : components_) c->MarkDead();
}

Object* Object::Create(const std::string& name, Object* parent) {
    std::unique_ptr<Object> obj(new Object(name));
    Object* raw = obj.get();
    if (parent) {
        // scene_ stays null on a child; its scene is found through its root.
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        auto& impl = EngineImpl();
        raw->scene_ = impl.active.get();
        impl.active->roots_.push_back(std::move(obj));
    }
    return raw;
}

Object* Object::Find(std::string_view path) {
    auto* impl = EngineImplOrNull();
    if (!impl) return nullptr;
    auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    for (Scene* scene : {impl->active.get(), impl->persistent.get()}) {
        for (auto& root : scene->roots_) {
            // Roots may share a name: if the first "A" has no "B", the search for "A/B" goes on to
            // the next root called "A".
            if (root->destroying_ || root->name_ != parts[0]) continue;
            Object* cur = root.get();
            for (size_t i = 1; cur && i < parts.size(); ++i) cur = cur->FindChild(parts[i]);
            if (cur) return cur;
        }
    }
    return nullptr;
}

void Object::Destroy(Object* obj) {
    // The flag covers the whole subtree, so a second call, or a call on a descendant of a queued
    // object, does nothing.
    if (!obj || !obj->IsAlive() || obj->destroying_) return;
    std::vector<Object*> subtree;
    obj->CollectSubtree(subtree);
    for (auto* o : subtree) o->destroying_ = true;
    EngineImpl().destroyQueue.push_back(Ref<Object>(obj));
}

void Object::DestroyImmediate(Object* obj) {
    // destroying_ is not checked, so an object already queued by Destroy can still be removed at
    // once.
    if (!obj || !obj->IsAlive()) return;
    EngineImpl().DestroyObjectNow(obj);
}

std::string Object::Path() const {
    std::string p = name_;
    for (const Object* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

// Flagged children count here, as in childCount() and GetSiblingIndex(), so an index may not match
// a position in Children().
Object* Object::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[index].get();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        if (!c->destroying_) out.push_back(c.get());
    return out;
}

// With a slash, the text is walked segment by segment from this object: "../B" climbs to the
// parent, then takes its child B. Climbing above a root gives null. Segments hold no slash, so the
// inner call goes straight to the single-name branch.
Object* Object::FindChild(std::string_view pathOrName) const {
    if (pathOrName.find('/') != std::string_view::npos) {
        const Object* cur = this;
        for (auto part : SplitPath(pathOrName)) {
            if (part == ".") continue;
            if (part == "..") {
                cur = cur->parent_;
            } else {
                cur = cur->FindChild(part);
            }
            if (!cur) return nullptr;
        }
        return const_cast<Object*>(cur);
    }
    if (pathOrName == ".") return const_cast<Object*>(this);
    if (pathOrName == "..") return parent_;
    for (auto& c : children_)
        if (!c->destroying_ && c->name_ == pathOrName) return c.get();
    return nullptr;
}

// A branch is searched to its end before the next sibling, so a deep match under the first child
// wins over a direct second child.
Object* Object::FindDescendant(std::string_view name) const {
    for (auto& c : children_) {
        if (c->destroying_) continue;
        if (c->name_ == name) return c.get();
        if (auto* d = c->FindDescendant(name)) return d;
    }
    return nullptr;
}

// The list that owns this object. Without a parent, scene_ must be set, as it is dereferenced.
pool::Vector<std::unique_ptr<Object>>& Object::SiblingList() {
    if (parent_) return parent_->children_;
    return scene_->roots_;
}
const pool::Vector<std::unique_ptr<Object>>& Object::SiblingList() const {
    if (parent_) return parent_->children_;
    return scene_->roots_;
}

// Hands ownership to out and removes the emptied slot; out is untouched when this object is not in
// holder. parent_ and scene_ keep their old values, so the caller must update them.
void Object::DetachFromParent(pool::Vector<std::unique_ptr<Object>>& holder, std::unique_ptr<Object>& out) {
    auto it = std::find_if(holder.begin(), holder.end(), [this](auto& p) { return p.get() == this; });
    if (it == holder.end()) return;
    out = std::move(*it);
    holder.erase(it);
}

// An object counts as its own child, which lets SetParent refuse to put an object under itself.
bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Object* Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void Object::SetParent(Object* newParent, bool keepWorld) {
    // A null parent on an object that is already a root changes nothing, so a kept root stays in
    // the persistent scene.
    if (newParent == parent_ && (newParent || scene_)) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: " + Path() + " cannot become a child of its own descendant " + newParent->Path());
        return;
    }
    // Read before detaching, because these values depend on the old chain of parents.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = activeInHierarchy();

    // Owns the object while it is in neither list; otherwise erasing the slot would delete it.
    std::unique_ptr<Object> self;
    DetachFromParent(SiblingList(), self);
    if (!self) return;
    if (newParent) {
        parent_ = newParent;
        scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        auto& impl = EngineImpl();
        Scene* target = impl.active.get();
        parent_ = nullptr;
        scene_ = target;
        target->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Dividing by the parent's scale undoes it: world 6 under a parent of 2 stores 3. A zero
        // parent axis cannot be divided out, so the world value is stored as it is.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        scale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                  ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
}

int Object::GetSiblingIndex() const {
    auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    // The index is the final place, after removal: in A B C D, moving A to 2 gives B C A D. The
    // list is one shorter when the object goes back in, so size - 1 then means the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[cur]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    // Under an inactive parent both values are false, so only the flag changes; callbacks wait
    // until the parent's activation reaches this subtree.
    if (was != now) PropagateActive(now);
}

// Parents come before their children, and the callback order of PropagateActive and
// BroadcastMessage rests on that.
void Object::CollectSubtree(std::vector<Object*>& out) {
    out.push_back(this);
    for (auto& c : children_) c->CollectSubtree(out);
}

void Object::PropagateActive(bool nowActive) {
    // Snapshot first: callbacks may add, move or destroy objects.
    std::vector<Object*> subtree;
    CollectSubtree(subtree);
    // The shared token outlives its component, so alive can be read even after a callback has
    // freed the component.
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> comps;
    for (auto* o : subtree)
        for (auto& c : o->components_) comps.emplace_back(c.get(), c->lifeToken());
    for (auto& [c, life] : comps) {
        if (!life->alive) continue;
        if (nowActive) {
            // Checked again for each component: a child whose own flag is off stays inactive, and
            // an earlier callback may have switched things back.
            if (c->object_->activeInHierarchy()) CallAwakeEnable(c);
        } else {
            if (!c->object_->activeInHierarchy()) CallDisable(c);
        }
    }
}

bool Object::ComponentDead(const Component* c) { return c->destroyQueued_ || !c->IsAlive(); }

// The component is linked and listed before its callbacks run, so they can already find it through
// the object.
Component* Object::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    if (activeInHierarchy()) CallAwakeEnable(raw);
    return raw;
}

void Object::DestroyComponent(Component* c) {
    if (!c || !c->IsAlive() || c->destroyQueued_) return;
    c->destroyQueued_ = true;
    EngineImpl().componentDestroyQueue.emplace_back(c, c->lifeToken());
}

// Activity and queued destruction are not checked here. The result tells whether a handler was
// registered at the start, even if its component died before its turn.
bool Object::SendMessage(const std::string& name, const std::any& arg) {
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> targets;
    for (auto& c : components_)
        if (c->HasMessage(name)) targets.emplace_back(c.get(), c->lifeToken());
    for (auto& [c, life] : targets) {
        if (!life->alive) continue;
        // Looked up again, since an earlier handler may have removed this one.
        auto it = c->messages_.find(name);
        if (it == c->messages_.end()) continue;
        auto handler = it->second;  // the handler may replace itself
        handler(arg);
    }
    return !targets.empty();
}

void Object::BroadcastMessage(const std::string& name, const std::any& arg) {
    std::vector<Object*> subtree;
    CollectSubtree(subtree);
    // A Ref turns false when its object dies, so objects destroyed by an earlier handler are
    // skipped. Objects added meanwhile are not reached.
    std::vector<Ref<Object>> refs(subtree.begin(), subtree.end());
    for (auto& r : refs)
        if (r) r->SendMessage(name, arg);
}

void Object::KeepAcrossScenes(Object* obj) {
    if (!obj) return;
    // The whole tree moves, since only roots belong to a scene; passing a child keeps its root and
    // siblings too.
    Object* root = obj->Root();
    auto& impl = EngineImpl();
    if (root->scene_ == impl.persistent.get()) return;
    std::unique_ptr<Object> self;
    root->DetachFromParent(root->scene_->roots_, self);
    if (!self) return;
    root->scene_ = impl.persistent.get();
    impl.persistent->roots_.push_back(std::move(self));
}

bool Object::keptAcrossScenes() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    auto* impl = EngineImplOrNull();
    return impl && o->scene_ == impl->persistent.get();
}

// --- transform

Vec2 Object::AnchorReference() const {
    if (!rect_ || !parent_ || !parent_->rect_) return {0, 0};
    Rect pr = parent_->LocalRect();
    const RectData& r = *rect_;
    // The pivot picks a point between the anchors: anchors 0 and 1 with pivot 0.5 give 0.5, which
    // in a parent rect from -100, 200 wide, lands at 0.
    Vec2 a{r.anchorMin.x + (r.anchorMax.x - r.anchorMin.x) * r.pivot.x,
           r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y};
    return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

// With a rect, x and y come from the anchors and only z is read from position_.
Vec3 Object::localPosition() const {
    if (!rect_) return position_;
    Vec2 p = AnchorReference() + rect_->anchoredPosition;
    return {p.x, p.y, position_.z};
}

void Object::SetLocalPosition(Vec3 p) {
    if (!rect_) {
        position_ = p;
        return;
    }
    // Inverse of localPosition(): with the reference at 50, a wanted x of 80 stores 30.
    rect_->anchoredPosition = p.xy() - AnchorReference();
    position_.z = p.z;
}

Mat2D Object::LocalMatrix() const {
    Vec3 p = localPosition();
    return Mat2D::TRS(p.xy(), rotation_, {scale_.x, scale_.y});
}

Mat2D Object::WorldMatrix() const {
    Mat2D m = LocalMatrix();
    // Parents multiply from the left, so a point passes through the innermost matrix first.
    for (const Object* o = parent_; o; o = o->parent_) m = o->LocalMatrix() * m;
    return m;
}

Vec3 Object::position() const {
    Vec3 lp = localPosition();
    if (!parent_) return lp;
    Vec2 w = parent_->WorldMatrix().Apply(lp.xy());
    float z = lp.z;
    for (const Object* o = parent_; o; o = o->parent_) z += o->localPosition().z;
    return {w.x, w.y, z};
}

void Object::SetPosition(Vec3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    Vec2 l = parent_->WorldMatrix().Inverse().Apply(world.xy());
    float z = world.z;
    // Depth adds up along the parents without scaling, as in position(): world 10 under parents at
    // 5 and 2 stores 3.
    for (const Object* o = parent_; o; o = o->parent_) z -= o->localPosition().z;
    SetLocalPosition({l.x, l.y, z});
}

// A plain sum, not wrapped: 200 under 200 gives 400.
float Object::rotation() const {
    float r = rotation_;
    for (const Object* o = parent_; o; o = o->parent_) r += o->rotation_;
    return r;
}

void Object::SetRotation(float worldDeg) { rotation_ = worldDeg - (parent_ ? parent_->rotation() : 0.f); }

// Multiplies axis by axis and ignores rotation, so it is inexact under rotated parents with uneven
// scale.
Vec3 Object::lossyScale() const {
    Vec3 s = scale_;
    for (const Object* o = parent_; o; o = o->parent_) s = {s.x * o->scale_.x, s.y * o->scale_.y, s.z * o->scale_.z};
    return s;
}

Vec2 Object::WorldToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
Vec2 Object::LocalToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }

RectData& Object::rect() {
    // From here on position_.x and position_.y are no longer read, and they are not carried over
    // into anchoredPosition.
    if (!rect_) rect_.emplace();
    return *rect_;
}

Vec2 Object::RectSize() const {
    if (!rect_) return {0, 0};
    Vec2 ps = parent_ && parent_->rect_ ? parent_->RectSize() : Vec2{0, 0};
    // Equal anchors leave sizeDelta as the size. Anchors 0 and 1 stretch with the parent: -20 in a
    // parent of 200 gives 180.
    return {rect_->sizeDelta.x + (rect_->anchorMax.x - rect_->anchorMin.x) * ps.x,
            rect_->sizeDelta.y + (rect_->anchorMax.y - rect_->anchorMin.y) * ps.y};
}

Rect Object::LocalRect() const {
    if (!rect_) return {};
    Vec2 s = RectSize();
    // The pivot sits at the local origin: size 100 with pivot 0.5 starts at -50.
    return {-rect_->pivot.x * s.x, -rect_->pivot.y * s.y, s.x, s.y};
}

void Object::WorldCorners(Vec2 out[4]) const {
    Rect r = LocalRect();
    Mat2D m = WorldMatrix();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

}  // namespace engine

#pragma once
// Checked handles to engine-owned things (objects, components).
//
// Everything the engine owns carries a life token. A Ref shares the token, so it
// reads false once its target is gone, and using a dead Ref throws ObjectGone
// instead of touching freed memory. Game code keeps Refs, never raw pointers, to
// anything it does not own.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/engine/Pool.h"

namespace engine {

class ObjectGone : public std::runtime_error {
public:
    explicit ObjectGone(const std::string& what) : std::runtime_error(what) {}
};

struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point at.
class Lifetime {
public:
    Lifetime() : life_(NewToken()) {}
    Lifetime(const Lifetime&) : life_(NewToken()) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() { life_->alive = false; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool IsAlive() const { return life_->alive; }
    // Engine use: turns every Ref to this false.
    void MarkDead() { life_->alive = false; }

private:
    static std::shared_ptr<LifeToken> NewToken() { return std::allocate_shared<LifeToken>(pool::Allocator<LifeToken>()); }
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Lifetime*>(p)->lifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.ptr_), life_(o.life_) {}

    explicit operator bool() const { return ptr_ && life_ && life_->alive; }
    bool alive() const { return static_cast<bool>(*this); }

    T* get() const {
        if (!*this) throw ObjectGone(ptr_ ? "the object was destroyed" : "the reference is empty");
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // The pointer when alive, else nullptr; never throws.
    T* lock() const { return *this ? ptr_ : nullptr; }

    // Identity: two Refs to the same target compare equal even after it died.
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_ && (ptr_ == nullptr || life_ == o.life_); }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* p) const { return lock() == p; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        if (auto* p = dynamic_cast<U*>(lock())) {
            r.ptr_ = p;
            r.life_ = life_;
        }
        return r;
    }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine

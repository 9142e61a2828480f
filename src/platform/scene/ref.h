#pragma once
// Weak handles to objects and components. A Ref turns empty when its target is destroyed, so no
// pointer to a scene thing needs to outlive the call that got it.

#include <memory>
#include <type_traits>

namespace tov {

/// Shared between a thing and every Ref to it; `alive` drops when the thing is destroyed.
struct Life {
    bool alive = true;
};

/// Anything a Ref can point at gives out its life block.
class Living {
public:
    Living() : life_(std::make_shared<Life>()) {}
    Living(const Living&) = delete;
    Living& operator=(const Living&) = delete;
    virtual ~Living() { life_->alive = false; }
    const std::shared_ptr<Life>& life() const { return life_; }
    bool alive() const { return life_->alive; }

protected:
    void markDead() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? static_cast<const Living*>(p)->life() : nullptr) {}
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
};

}  // namespace tov

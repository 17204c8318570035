#pragma once
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown when game code uses a handle whose object has been destroyed (or never was set).
class MissingObjectError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Shared by an object or component and every handle to it; cleared when it is destroyed.
struct Life {
    bool alive = true;
};

class GameObject;

namespace detail {

// Handles copied while a template is being copied register here, so that handles into the
// copied tree can be pointed at the copy afterwards.
class CloneContext;
CloneContext* activeCloneContext();

class RefBase {
  public:
    RefBase() = default;
    RefBase(std::shared_ptr<Life> life, void* target) : life_(std::move(life)), target_(target) {}
    RefBase(const RefBase& other);
    RefBase& operator=(const RefBase& other);
    ~RefBase();

    bool alive() const { return life_ && life_->alive; }
    const std::shared_ptr<Life>& lifeToken() const { return life_; }
    void reset() {
        life_.reset();
        target_ = nullptr;
    }

  protected:
    void* checked(const char* what) const {
        if (!alive()) throw MissingObjectError(std::string("missing ") + what);
        return target_;
    }
    bool same(const RefBase& other) const {
        return target_ == other.target_ && alive() == other.alive();
    }

  private:
    friend class CloneContext;
    std::shared_ptr<Life> life_;
    void* target_ = nullptr;
};

}  // namespace detail

// A handle to a component. It knows when its object is gone: using it then throws.
template <class T>
class Ref : public detail::RefBase {
  public:
    Ref() = default;
    Ref(std::shared_ptr<Life> life, T* target) : RefBase(std::move(life), target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT: upcast like a pointer
        : RefBase(other.lifeToken(), other.alive() ? static_cast<T*>(other.get()) : nullptr) {}

    T* get() const { return static_cast<T*>(checked("component")); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return alive(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.same(b); }
};

// A handle to a game object.
class ObjectRef : public detail::RefBase {
  public:
    ObjectRef() = default;
    ObjectRef(std::shared_ptr<Life> life, GameObject* target) : RefBase(std::move(life), target) {}

    GameObject* get() const { return static_cast<GameObject*>(checked("object")); }
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    explicit operator bool() const { return alive(); }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.same(b); }
};

}  // namespace engine

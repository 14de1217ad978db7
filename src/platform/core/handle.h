// Handles: references to nodes and components that know when their target is gone.
#pragma once

#include <memory>
#include <type_traits>

namespace platform {

class Object;

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    Object* target = nullptr;
};

// Base of Node and Component: identity plus the token handles watch.
class Object {
public:
    Object() : _token(std::make_shared<LifeToken>(LifeToken{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _token->target = nullptr; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return _token; }

private:
    std::shared_ptr<LifeToken> _token;
};

// A weak reference: get() is null once the target is destroyed. Costs one shared_ptr.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) { Reset(other.get()); }

    void Reset(T* target = nullptr) {
        _ptr = target;
        _token = target ? static_cast<const Object*>(target)->lifeToken() : nullptr;
    }
    T* get() const { return (_token && _token->target) ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    // True when it was set to something that has since been destroyed.
    bool IsStale() const { return _token && !_token->target; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<LifeToken> _token;
};

}  // namespace platform

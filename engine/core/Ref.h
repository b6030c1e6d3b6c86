#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T>
class Weak;

/// The base of everything that is shared by reference count. Objects are created with `make`, owned
/// through `Ref` and observed through `Weak`; nothing else touches the count.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    int useCount() const { return references; }

protected:
    RefCounted() = default;
    virtual ~RefCounted();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    /// Outlives the object for as long as a weak handle watches it.
    struct Lifeline {
        int holders = 1;
        bool alive = true;
    };

    void retain() const { ++references; }
    void release() const;
    Lifeline* watch() const;
    static void unwatch(Lifeline* watched);

    // Starts at one, which `make` adopts, so that a constructor may hand out references to `this`.
    mutable int references = 1;
    mutable Lifeline* lifeline = nullptr;
};

/// An owning pointer. It converts to and from a raw pointer, except that a temporary never decays to
/// one, since that would dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object) {
        if (pointer)
            pointer->RefCounted::retain();
    }
    Ref(const Ref& other) : Ref(other.pointer) {}
    Ref(Ref&& other) noexcept : pointer(std::exchange(other.pointer, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (pointer)
            pointer->RefCounted::release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer, other.pointer);
        return *this;
    }

    T* get() const { return pointer; }
    T* operator->() const { return pointer; }
    T& operator*() const { return *pointer; }
    explicit operator bool() const { return pointer != nullptr; }
    operator T*() const& { return pointer; }
    operator T*() && = delete;

private:
    template <class U, class... Args>
    friend Ref<U> make(Args&&... args);

    T* pointer = nullptr;
};

/// Creates a reference-counted object.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> made;
    made.pointer = new T(std::forward<Args>(args)...);
    return made;
}

/// A link that does not own: it reads null once its object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : pointer(object), lifeline(object ? object->RefCounted::watch() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& owner) : Weak(owner.get()) {}
    Weak(const Weak& other) : pointer(other.pointer), lifeline(other.lifeline) {
        if (lifeline)
            ++lifeline->holders;
    }
    ~Weak() {
        if (lifeline)
            RefCounted::unwatch(lifeline);
    }

    Weak& operator=(Weak other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(lifeline, other.lifeline);
        return *this;
    }

    T* get() const { return lifeline && lifeline->alive ? pointer : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* pointer = nullptr;
    RefCounted::Lifeline* lifeline = nullptr;
};

} // namespace engine

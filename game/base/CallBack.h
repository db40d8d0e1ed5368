#pragma once
// Listeners of the event bus.
//
// CallBack<Args...> is a handler taking the payload values Args (none, or one to four),
// and CallBackWithReturn<T> a parameterless handler returning a T (used only as a
// single handler). Each carries an identity, which is what removal from the bus matches:
//   - bound to a receiver and a member function, the identity is that pair, so
//     `CallBack(this, &Target::OnRemove)` built again later removes the earlier one;
//   - built from any other callable, the identity is unique to that construction and
//     shared by its copies, so keep the CallBack to remove it later.
// A default-constructed CallBack is null; the bus ignores null listeners.
//
// Payload types are plain value types: a member function taking `const GridIndex&`
// makes a CallBack<GridIndex>.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace game {

// Who a listener is: the receiving object and the handler's bytes, or a unique number.
class CallBackId {
public:
    CallBackId() = default;

    static CallBackId Unique() {
        static std::atomic<uint64_t> next{1};
        CallBackId id;
        const uint64_t n = next.fetch_add(1);
        std::memcpy(id.method_.data(), &n, sizeof n);
        return id;
    }

    template <class C, class M>
    static CallBackId Member(const C* receiver, M method) {
        static_assert(sizeof(M) <= kMethodBytes, "member function pointer too large");
        CallBackId id;
        id.receiver_ = receiver;
        std::memcpy(id.method_.data(), &method, sizeof(M));
        return id;
    }

    friend bool operator==(const CallBackId&, const CallBackId&) = default;

private:
    static constexpr size_t kMethodBytes = 4 * sizeof(void*);
    const void* receiver_ = nullptr;
    std::array<unsigned char, kMethodBytes> method_{};
};

template <class... Args>
class CallBack {
    static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...),
                  "payload types are plain value types");

public:
    CallBack() = default;

    template <class F>
        requires(std::is_invocable_r_v<void, F&, const Args&...> &&
                 !std::is_same_v<std::decay_t<F>, CallBack>)
    CallBack(F&& fn) : fn_(std::forward<F>(fn)), id_(CallBackId::Unique()) {}

    template <class C, class... P>
        requires(sizeof...(P) == sizeof...(Args) && (std::is_same_v<std::decay_t<P>, Args> && ...))
    CallBack(C* receiver, void (C::*method)(P...))
        : fn_([receiver, method](const Args&... a) { (receiver->*method)(a...); }),
          id_(CallBackId::Member(receiver, method)) {}

    template <class C, class... P>
        requires(sizeof...(P) == sizeof...(Args) && (std::is_same_v<std::decay_t<P>, Args> && ...))
    CallBack(const C* receiver, void (C::*method)(P...) const)
        : fn_([receiver, method](const Args&... a) { (receiver->*method)(a...); }),
          id_(CallBackId::Member(receiver, method)) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(const Args&... args) const { fn_(args...); }
    const CallBackId& id() const { return id_; }
    friend bool operator==(const CallBack& a, const CallBack& b) { return a.id_ == b.id_; }

private:
    std::function<void(const Args&...)> fn_;
    CallBackId id_;
};

template <class C, class... P>
CallBack(C*, void (C::*)(P...)) -> CallBack<std::decay_t<P>...>;
template <class C, class... P>
CallBack(const C*, void (C::*)(P...) const) -> CallBack<std::decay_t<P>...>;

template <class T>
class CallBackWithReturn {
public:
    CallBackWithReturn() = default;

    template <class F>
        requires(std::is_invocable_r_v<T, F&> && !std::is_same_v<std::decay_t<F>, CallBackWithReturn>)
    CallBackWithReturn(F&& fn) : fn_(std::forward<F>(fn)), id_(CallBackId::Unique()) {}

    template <class C>
    CallBackWithReturn(C* receiver, T (C::*method)())
        : fn_([receiver, method] { return (receiver->*method)(); }),
          id_(CallBackId::Member(receiver, method)) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    T operator()() const { return fn_(); }
    const CallBackId& id() const { return id_; }
    friend bool operator==(const CallBackWithReturn& a, const CallBackWithReturn& b) { return a.id_ == b.id_; }

private:
    std::function<T()> fn_;
    CallBackId id_;
};

}  // namespace game

#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

// What a routine waits for after a yield.
struct NextFrame {};     // co_yield NextFrame{} (or co_yield nullptr)
struct WaitForSeconds {  // scaled time; frozen at time scale 0
    float seconds = 0;
};
struct WaitForSecondsRealtime {  // real time; goes on at time scale 0
    float seconds = 0;
};
struct WaitForEndOfFrame {};   // the end of the current frame
struct WaitForFixedUpdate {};  // after the next physics step

class Routine;

// A resumable routine written as a C++20 coroutine:
//
//   engine::Routine Blink() {
//       co_yield engine::WaitForSeconds{0.5f};
//       co_yield OtherRoutine();    // runs to its end first
//   }
//
// Started on a component (Component::StartRoutine) it is resumed by the frame loop; held in a field it can
// be stepped by hand with MoveNext, which ignores what the routine waits for.
class Routine {
public:
    using Instruction = std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
                                     WaitForFixedUpdate>;

    struct promise_type {
        Instruction current = NextFrame{};
        std::unique_ptr<Routine> child;  // a yielded routine, until the scheduler takes it
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) {
            current = NextFrame{};
            return {};
        }
        template <class I>
        requires std::is_constructible_v<Instruction, I> std::suspend_always yield_value(I instruction) {
            current = instruction;
            return {};
        }
        std::suspend_always yield_value(Routine&& routine);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    explicit operator bool() const { return Valid(); }

    // Runs to the next yield. Gives false once the routine has ended (then, or before). An exception
    // thrown by the routine is passed to the caller.
    bool MoveNext();

    // What the last yield asked for.
    const Instruction& Current() const { return handle_.promise().current; }
    // A routine that the last yield handed over to (run it to its end before this one goes on).
    bool HasChild() const { return handle_ && handle_.promise().child != nullptr; }
    std::unique_ptr<Routine> TakeChild() { return std::move(handle_.promise().child); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

inline std::suspend_always Routine::promise_type::yield_value(Routine&& routine) {
    current = NextFrame{};
    child = std::make_unique<Routine>(std::move(routine));
    return {};
}

inline bool Routine::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.promise().child.reset();
    handle_.resume();
    if (auto e = handle_.promise().error) {
        handle_.promise().error = nullptr;
        std::rethrow_exception(e);
    }
    return !handle_.done();
}

// A routine's identity on its component, for stopping it.
using RoutineHandle = unsigned long long;

}  // namespace engine

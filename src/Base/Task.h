#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Base/Errors.h"

namespace Quorvel {

template <class T = void>
class Task;
template <class T = void>
class TaskSource;

namespace TaskDetail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct State {
    std::optional<Stored<T>> value;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
};

/// Keeps the outcome until the coroutine's locals are gone, so whoever waits sees its clean-up done.
template <class T>
struct PromiseBase {
    TaskSource<T> source;
    std::optional<Stored<T>> value;
    std::exception_ptr error;

    Task<T> get_return_object() { return source.GetTask(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_never final_suspend() noexcept {
        if (error) {
            source.SetException(error);
        } else {
            source.SetResult(std::move(*value));
        }
        return {};
    }
};

template <class T>
struct Promise : PromiseBase<T> {
    void return_value(T result) { this->value.emplace(std::move(result)); }
};

template <>
struct Promise<void>;

}  // namespace TaskDetail

/// Asynchronous work on the main thread. A coroutine that returns a task runs at once, up to the first thing it
/// has to wait for, and goes on whether or not anyone keeps the task. Take its arguments by value.
template <class T>
class Task {
public:
    using promise_type = TaskDetail::Promise<T>;

    bool IsCompleted() const { return state_->value || state_->error; }
    bool IsFaulted() const { return state_->error != nullptr; }

    /// What the work gave; throws what it threw.
    T Result() const {
        if (state_->error) std::rethrow_exception(state_->error);
        if (!state_->value) throw InvalidOperationException("The task has not completed.");
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter) const { state_->waiters.push_back(waiter); }
    T await_resume() const { return Result(); }

private:
    friend class TaskSource<T>;
    explicit Task(std::shared_ptr<TaskDetail::State<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<TaskDetail::State<T>> state_;
};

/// Completes a task by hand; its waiters resume inside that call. If the source dies first, the task never
/// completes and its waiters are destroyed where they stand.
template <class T>
class TaskSource {
public:
    TaskSource() = default;
    TaskSource(const TaskSource&) = delete;
    TaskSource& operator=(const TaskSource&) = delete;

    ~TaskSource() {
        for (const auto waiter : std::exchange(state_->waiters, {})) waiter.destroy();
    }

    Task<T> GetTask() const { return Task<T>(state_); }

    void SetResult(TaskDetail::Stored<T> value = {}) {
        state_->value.emplace(std::move(value));
        ResumeWaiters();
    }

    void SetException(const std::exception_ptr& error) {
        state_->error = error;
        ResumeWaiters();
    }

private:
    void ResumeWaiters() {
        for (const auto waiter : std::exchange(state_->waiters, {})) waiter.resume();
    }

    std::shared_ptr<TaskDetail::State<T>> state_ = std::make_shared<TaskDetail::State<T>>();
};

template <>
struct TaskDetail::Promise<void> : PromiseBase<void> {
    void return_void() { value.emplace(); }
};

}  // namespace Quorvel

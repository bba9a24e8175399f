/*
 * Runs tasks one at a time on a background thread and carries their completions to the main
 * thread. A task moves from `waiting` through the worker into `posted`, which `deliver` empties.
 * One mutex guards the shared state, and one condition variable wakes both the worker and the
 * threads that wait for results.
 */
#include "Engine/Base/Tasks.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::tasks {
namespace {

using Function = std::function<void()>;

struct Task {
    Function work;
    Function completion;
};

struct Pool {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Task> waiting;
    std::deque<Function> posted;
    Function wakeUp;
    bool running = false;
    std::jthread worker; // Last, so that it is joined before the rest goes.

    bool busy() const { return running || !waiting.empty(); }
};

Pool& pool() {
    static Pool instance;
    return instance;
}

thread_local std::stop_token workerToken;

void serve(const std::stop_token& token) {
    workerToken = token;
    Pool& p = pool();
    std::unique_lock lock(p.mutex);
    // A stop ends the wait even while tasks are queued, and the predicate's result is then still
    // true, so the token is asked again before a task is taken.
    while (p.changed.wait(lock, token, [&p] { return !p.waiting.empty(); }) && !token.stop_requested()) {
        Task task = std::move(p.waiting.front());
        p.waiting.pop_front();
        p.running = true;
        lock.unlock();
        task.work();
        lock.lock();
        // Cleared under the same lock that posts the completion, so `finishAll` never finds the
        // worker idle with the completion still missing.
        p.running = false;
        // The whole task goes back, so that whatever it captured is destroyed on the main thread.
        p.posted.emplace_back([done = std::move(task)] {
            if (done.completion)
                done.completion();
        });
        p.changed.notify_all();
        // Called with the mutex held, so a wake-up function must not call back into this queue.
        if (p.wakeUp)
            p.wakeUp();
    }
}

} // namespace

void run(Function work, Function completion) {
    Pool& p = pool();
    const std::lock_guard lock(p.mutex);
    p.waiting.push_back({std::move(work), std::move(completion)});
    if (!p.worker.joinable())
        p.worker = std::jthread(serve);
    p.changed.notify_all();
}

void postToMain(Function function) {
    Pool& p = pool();
    const std::lock_guard lock(p.mutex);
    p.posted.push_back(std::move(function));
    p.changed.notify_all();
    if (p.wakeUp)
        p.wakeUp();
}

bool hasDeliveries() {
    Pool& p = pool();
    const std::lock_guard lock(p.mutex);
    return !p.posted.empty();
}

void setWakeUp(Function wakeUp) {
    Pool& p = pool();
    const std::lock_guard lock(p.mutex);
    p.wakeUp = std::move(wakeUp);
}

void deliver() {
    Pool& p = pool();
    std::unique_lock lock(p.mutex);
    const auto due = std::exchange(p.posted, {});
    // The functions run without the lock, so they may post or queue more; what they post waits for
    // the next `deliver`.
    lock.unlock();
    for (const Function& function : due)
        function();
}

void finishAll() {
    Pool& p = pool();
    for (;;) {
        std::unique_lock lock(p.mutex);
        p.changed.wait(lock, [&p] { return !p.posted.empty() || !p.busy(); });
        if (p.posted.empty())
            return;
        lock.unlock();
        deliver();
    }
}

bool waitForDelivery(std::chrono::milliseconds timeout) {
    Pool& p = pool();
    std::unique_lock lock(p.mutex);
    return p.changed.wait_for(lock, timeout, [&p] { return !p.posted.empty(); });
}

bool busy() {
    Pool& p = pool();
    const std::lock_guard lock(p.mutex);
    return p.busy();
}

// On a thread other than the worker this token is empty and never signals a stop.
std::stop_token stopToken() {
    return workerToken;
}

void shutDown() {
    Pool& p = pool();
    // Assigning an empty thread requests the stop and joins. The mutex must be free here, since
    // the worker needs it to finish its task and leave.
    p.worker = {};
    std::unique_lock lock(p.mutex);
    const auto waiting = std::exchange(p.waiting, {});
    const auto posted = std::exchange(p.posted, {});
    lock.unlock(); // Destroying a task may queue another.
}

} // namespace engine::tasks

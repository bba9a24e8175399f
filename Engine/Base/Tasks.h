#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

/// The background worker and the queue of work for the main thread. Needs no window.
namespace engine::tasks {

/// Queues `work` for the one worker, which runs tasks first in, first out. `completion` then runs on the main
/// thread, never inside this call.
void run(std::function<void()> work, std::function<void()> completion = {});

/// Has the main thread call `function` at its next `deliver`. Safe from any thread.
void postToMain(std::function<void()> function);

/// Runs what had been posted to the main thread before this call. The frame loop does this once a frame.
void deliver();

/// Whether something waits for `deliver`.
bool hasDeliveries();

/// Has `wakeUp` called, on whatever thread, each time something is posted for `deliver`, so that a main thread that
/// sleeps can wake. Null stops it.
void setWakeUp(std::function<void()> wakeUp);

/// Waits for the worker and delivers until no task and no completion is left. For tools and tests.
void finishAll();

/// Waits until something is ready for `deliver`; false when `timeout` passes first.
bool waitForDelivery(std::chrono::milliseconds timeout);

/// Whether a task is queued or running.
bool busy();

/// Signalled by `shutDown`. A long task takes this token on the worker and polls it.
std::stop_token stopToken();

/// Drops the queued tasks and completions, stops the running task and joins the worker. A later `run` starts anew.
void shutDown();

} // namespace engine::tasks

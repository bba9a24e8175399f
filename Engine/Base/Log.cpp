/*
 * Writes each line to the sink if one is set, else to standard error.
 */
#include "Engine/Base/Log.h"

#include <iostream>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogSink logSink;

} // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void logLine(std::string_view line) {
    // Held while the sink runs, so a sink must not log.
    const std::lock_guard lock(logMutex);
    if (logSink)
        logSink(line);
    else
        std::cerr << line << '\n';
}

} // namespace engine

#pragma once

#include <functional>
#include <sstream>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Sends log lines to `sink` in place of standard error; an empty sink restores that.
void setLogSink(LogSink sink);

/// Logs one line. Safe from any thread.
void logLine(std::string_view line);

/// Logs the pieces, written one after the other, as one line.
template <class... Pieces>
void logError(const Pieces&... pieces) {
    std::ostringstream line;
    (line << ... << pieces);
    logLine(line.str());
}

} // namespace engine

#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "Base/Subscription.h"

namespace Quorvel {

enum class LogKind { Info, Warning, Error, Exception };

struct LogEntry {
    LogKind kind = LogKind::Info;
    std::string message;
    std::string stack;  // Where an error or exception was logged from; empty for the other kinds.

    bool IsError() const { return kind == LogKind::Error || kind == LogKind::Exception; }
};

// Information goes to the standard output, everything else to the standard error.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& error);

/// Runs a callback; an exception that leaves it is logged and goes no further.
template <class Callback>
void RunLogged(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogException(error);
    }
}

/// Hears every entry until the subscription ends.
[[nodiscard]] Subscription ListenToLog(std::function<void(const LogEntry&)> listener);

}  // namespace Quorvel

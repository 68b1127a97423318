/*
 * Prints each entry to its stream and then hands it to the listeners, one thread at a time. Every
 * log call comes down to Write, which prints before it takes the lock, so a line appears even
 * while another thread's listeners are busy. The same lock guards the adding of a listener.
 */
#include "Base/Log.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "Base/HandlerList.h"
#include "Base/ScopeExit.h"

namespace Quorvel {
namespace {

using Listener = std::function<void(const LogEntry&)>;

/// The log is written from any thread; a listener may subscribe another as it hears.
std::recursive_mutex& ListenersLock() {
    static std::recursive_mutex lock;
    return lock;
}

HandlerList<Listener>& Listeners() {
    static HandlerList<Listener> listeners;
    return listeners;
}

std::string CurrentStack() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // One allocation holds all the names, so only the array is freed; if it fails, `names` is null
    // and the stack stays empty.
    char** names = backtrace_symbols(frames.data(), count);
    const ScopeExit release([names] { std::free(names); });
    std::string stack;
    for (int i = 0; names && i < count; ++i) stack.append(names[i]).append("\n");
    return stack;
}

void Write(LogKind kind, const char* prefix, std::string_view message) {
    LogEntry entry{kind, std::string(message), {}};
    if (entry.IsError()) entry.stack = CurrentStack();
    std::FILE* stream = kind == LogKind::Info ? stdout : stderr;
    std::fprintf(stream, "%s%s\n", prefix, entry.message.c_str());
    std::fflush(stream);

    // A listener that logs, or throws, must not be told about its own entry.
    thread_local bool notifying = false;
    // An exception from a listener comes back to Write through RunLogged: it is printed, then
    // stops here instead of calling the listeners again. The flag is per thread, so entries from
    // other threads still reach them.
    if (notifying) return;
    notifying = true;
    const ScopeExit done([] { notifying = false; });
    const std::scoped_lock heard(ListenersLock());
    Listeners().ForEach([&](const Listener& listener) { RunLogged([&] { listener(entry); }); });
}

}  // namespace

void LogInfo(std::string_view message) {
    Write(LogKind::Info, "", message);
}

void LogWarning(std::string_view message) {
    Write(LogKind::Warning, "Warning: ", message);
}

void LogError(std::string_view message) {
    Write(LogKind::Error, "Error: ", message);
}

void LogException(const std::exception& error) {
    Write(LogKind::Exception, "Error: ", error.what());
}

Subscription ListenToLog(std::function<void(const LogEntry&)> listener) {
    const std::scoped_lock adding(ListenersLock());
    return Listeners().Add(std::move(listener));
}

}  // namespace Quorvel

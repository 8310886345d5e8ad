/*
 * Passes log messages, one at a time under a lock, to the installed sink or, without one, to
 * `Print`, which strips colour tags and writes to standard error. The verbose setting is checked
 * only in `Print`, so a sink also receives info lines while verbose is off. `MessageOf` stands
 * apart and turns a stored exception into text by throwing it again.
 */
#include "engine/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace tarnwick {
namespace {

// Recursive because `Write` holds it while the sink runs: a sink that logs would otherwise
// deadlock on its own thread.
std::recursive_mutex sinkMutex;
Log::Sink currentSink;
std::atomic<bool> isVerbose = false;

std::string WithoutMarkup(std::string_view text) {
    constexpr std::string_view kTagStarts[] = {"<color=", "</color>", "<b>", "</b>", "<i>", "</i>"};
    std::string plain;
    while (!text.empty()) {
        const bool isTag = std::ranges::any_of(kTagStarts, [&](auto start) { return text.starts_with(start); });
        // A tag start with no '>' after it is kept as text, so "<b>5 < 6</b>" gives "5 < 6" and
        // "<color=red" stays whole.
        if (const auto end = isTag ? text.find('>') : text.npos; end != text.npos) {
            text.remove_prefix(end + 1);
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, message);
    } else {
        Print(level, message);
    }
}

Log::Sink Log::Redirect(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Log::Print(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info && !isVerbose) {
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, WithoutMarkup(message).c_str());
}

void Log::SetVerbose(bool verbose) {
    isVerbose = verbose;
}

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) {
        return "no reason given";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace tarnwick

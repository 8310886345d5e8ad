#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "debugger/cli.h"
#include "debugger/debugger_logging.h"
#include "support/engine_test.h"

namespace tarnwick::debugger {

/// An engine whose debugger messages are kept as "kind|text" lines: "in", "out", "info", "warn" or "error".
class DebuggerTest : public EngineTest {
protected:
    DebuggerTest() {
        DebuggerLogging::SetSink([this](DebuggerLogKind kind, std::string_view, std::string_view message) {
            constexpr const char* kKinds[] = {"info", "warn", "error", "in", "out"};
            messages.push_back(fmt::format("{}|{}", kKinds[static_cast<int>(kind)], message));
        });
    }

    /// The messages that running the line produced.
    std::vector<std::string> Run(std::string_view line) {
        messages.clear();
        CLI::Execute(line);
        return messages;
    }

    /// Only the output lines of running the line.
    std::vector<std::string> Output(std::string_view line) {
        std::vector<std::string> lines;
        for (const std::string& message : Run(line)) {
            if (message.starts_with("out|")) {
                lines.push_back(message.substr(4));
            }
        }
        return lines;
    }

    std::vector<std::string> messages;
};

}  // namespace tarnwick::debugger

#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>

namespace tarnwick {

/// A shell command running beside the test, with both its output streams collected. It does not outlive this object.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    ~Process();

    std::string ReadLine();
    /// Everything else that it prints before it ends.
    std::string ReadAll();
    /// Waits for its end; -1 if a signal killed it.
    int ExitCode();
    void Terminate() const;
    /// The command's own, as the shell becomes it.
    pid_t Id() const { return _id; }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> _output;
    pid_t _id;
};

/// An X server of the test's own, which the process and its children use while it lives.
class VirtualDisplay {
public:
    /// `screen` is WxH.
    explicit VirtualDisplay(const std::string& screen = "640x480");
    ~VirtualDisplay();

private:
    Process _server;
};

}  // namespace tarnwick

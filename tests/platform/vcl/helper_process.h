// Starts the test helper as a second process (argument list, no shell) and waits for it
// while this process keeps handling its events.
#pragma once

#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "platform/vcl/testing.h"

extern char** environ;

namespace helper {

inline pid_t Start(const std::vector<std::string>& args) {
    std::vector<std::string> all{VCL_TEST_HELPER};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, VCL_TEST_HELPER, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Exit code, or -1 when it did not end within the time (it is killed then).
inline int Wait(pid_t pid, int timeoutMs = 15000) {
    int status = 0;
    for (int waited = 0; waited < timeoutMs; waited += 10) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        vcl::testing::Pump(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

inline int Run(const std::vector<std::string>& args) { return Wait(Start(args)); }

} // namespace helper

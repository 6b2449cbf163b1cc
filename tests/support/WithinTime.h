#pragma once
// Test helper: runs work in a child process and gives it a time limit, so a
// test of something that used to hang (a blocking open, a slow read) fails
// on its own instead of stopping the whole run.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <functional>
#include <iostream>
#include <thread>

namespace tarvex::test {

enum class ChildResult { crPassed, crFailed, crTimedOut };

// work runs in a forked child; it passes when it returns true. A child that
// runs out of time is killed.
inline ChildResult RunWithin(std::chrono::seconds limit, const std::function<bool()>& work) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    bool passed = false;
    try {
      passed = work();
    } catch (const std::exception& error) {
      std::cerr << "unexpected error: " << error.what() << '\n';
    }
    ::_exit(passed ? 0 : 1);
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return ChildResult::crTimedOut;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildResult::crPassed : ChildResult::crFailed;
}

}  // namespace tarvex::test

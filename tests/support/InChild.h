#pragma once
// A part of a test run in a child process that is ended should it not come
// back, so that a fault that would make the program wait for ever (reading a
// pipe no one writes, say) fails the test instead of hanging it. The alarm
// only guards against a hang: it is far above what the part needs even on a
// loaded machine under the sanitizers, and nothing is measured by it.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace kep::test {

struct ChildOutcome {
  bool finished = false;  // the part came back and the child ended normally
  bool failed = false;    // a check of the part's failed (the child printed it)
  std::string report;     // what the part answered
};

// The failed checks of the running test so far.
inline int FailedParts() {
  const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int failed = 0;
  for (int i = 0; i < result->total_part_count(); ++i)
    if (result->GetTestPartResult(i).failed()) ++failed;
  return failed;
}

// Runs `part` in a forked child, which is ended by SIGALRM after
// `guardSeconds`. The part's own checks (EXPECT_..., a scripted desktop's)
// are printed by the child, and `failed` says whether any of them failed.
inline ChildOutcome RunInChild(const std::function<std::string()>& part, unsigned guardSeconds = 120) {
  ChildOutcome outcome;
  int fds[2];
  if (::pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return outcome;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "no child";
    ::close(fds[0]);
    ::close(fds[1]);
    return outcome;
  }
  if (pid == 0) {
    ::close(fds[0]);
    ::alarm(guardSeconds);
    const int failedBefore = FailedParts();
    std::string report;
    bool thrown = false;
    // Nothing may leave the child but through _exit: an exception would go
    // on to run the rest of the tests in it.
    try {
      report = part();
    } catch (const std::exception& e) {
      thrown = true;
      report = std::string("exception: ") + e.what();
    } catch (...) {
      thrown = true;
      report = "exception";
    }
    const std::string message = std::string(thrown || FailedParts() > failedBefore ? "F" : "P") + report;
    for (std::size_t at = 0; at < message.size();) {
      const ssize_t k = ::write(fds[1], message.data() + at, message.size() - at);
      if (k <= 0) break;
      at += static_cast<std::size_t>(k);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);  // no destructors, handlers or leak checks of the parent's state
  }
  ::close(fds[1]);
  std::string received;
  char buffer[4096];
  for (;;) {
    const ssize_t k = ::read(fds[0], buffer, sizeof buffer);
    if (k > 0) {
      received.append(buffer, static_cast<std::size_t>(k));
    } else if (k == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !received.empty();
  if (!received.empty()) {
    outcome.failed = received[0] == 'F';
    outcome.report = received.substr(1);
  }
  return outcome;
}

}  // namespace kep::test

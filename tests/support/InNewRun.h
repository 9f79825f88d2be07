#pragma once
// One test of this test program run in a new run of the program, started
// afresh with an environment of its own: what only a program that starts with
// it takes (a preloaded library, a library's configuration read when it first
// starts) a process forked from this one would never see. The alarm only
// guards against a hang; nothing is measured by it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ReadFile.h"

extern char** environ;

namespace kep::test {

// This process's environment, each entry for which `keep` answers false left
// out; GTEST_OUTPUT is always left out, so that the run's report of its tests
// stays this run's.
inline std::vector<std::string> EnvironmentFor(const std::function<bool(std::string_view entry)>& keep) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    if (!entry.starts_with("GTEST_OUTPUT=") && keep(entry)) environment.emplace_back(entry);
  }
  return environment;
}

// Runs the test `test` ("Suite.Name") of this program in a new run of it with
// `environment` as its whole environment, its output written to `output`,
// and ended by SIGALRM after `guardSeconds`. True when the test ran and
// passed; else the running test fails with `what` and the run's output.
inline bool PassedInNewRun(const std::string& test, std::vector<std::string> environment,
                           const std::filesystem::path& output, unsigned guardSeconds, const std::string& what) {
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string filter = "--gtest_filter=" + test;
  char program[] = "kep_core_tests";
  char* argv[] = {program, filter.data(), nullptr};
  const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  EXPECT_GE(out, 0);
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::alarm(guardSeconds);  // kept across the exec: a hang fails the test
    ::execve("/proc/self/exe", argv, envp.data());
    ::_exit(127);
  }
  ::close(out);
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  const std::string said = ReadFile(output);
  const bool passed =
      WIFEXITED(status) && WEXITSTATUS(status) == 0 && said.find("[       OK ] " + test) != std::string::npos;
  EXPECT_TRUE(passed) << what << ":\n" << said;
  return passed;
}

}  // namespace kep::test

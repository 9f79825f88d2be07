#pragma once
// Memory figures of the benchmark process, read from /proc/self/status.

#include <malloc.h>

#include <fstream>
#include <string>

namespace bench {

// A field of /proc/self/status ("VmRSS:", "VmHWM:") in MB; 0 when absent.
inline double ProcMB(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size() + 1)) / 1024.0;
  return 0;
}

// Starts a new peak from what is resident now (memory freed earlier is given
// back first, so that it does not count), and returns what is resident then,
// in MB. A figure "over" some state must be read after the trim, as this one
// is: read before it, it counts memory the trim gives back, and the peak
// after can fall below it.
inline double ResetPeak() {
  ::malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  return ProcMB("VmRSS:");
}

}  // namespace bench

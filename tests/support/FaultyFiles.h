#pragma once
// The machine's files with faults on demand: before each call that changes
// the disk (create, set permissions, sync, move, remove), numbered from 1,
// the test's `fault` may answer an error number that the call then fails
// with, or end the process there (a crash at that step). A file created while
// `fullDisk` answers true for its path gets a stream that fails as on a full
// disk.

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/Files.h"

namespace kep::test {

class FaultyFiles : public forms::FileSystem {
 public:
  enum class Op { Create, SetMode, SyncFile, SyncFolder, Move, Remove };
  struct Call {
    Op op;
    std::string path;  // a move's source
    std::string to;    // a move's target
  };

  std::function<int(int number, const Call& call)> fault;
  std::function<bool(const std::string& path)> fullDisk;

  const std::vector<Call>& Calls() const { return calls_; }

  std::unique_ptr<std::ostream> CreateNewFile(const std::string& path, unsigned mode,
                                              forms::FileFailure* error) override {
    if (Fails({Op::Create, path, ""}, error)) return nullptr;
    auto out = forms::FileSystem::CreateNewFile(path, mode, error);
    if (out && fullDisk && fullDisk(path)) return std::make_unique<forms::OutFile>(::open("/dev/full", O_WRONLY));
    return out;
  }
  bool SetMode(std::ostream& file, const std::string& path, unsigned mode, forms::FileFailure* error) override {
    return !Fails({Op::SetMode, path, ""}, error) && forms::FileSystem::SetMode(file, path, mode, error);
  }
  bool SyncFile(std::ostream& file, const std::string& path, forms::FileFailure* error) override {
    return !Fails({Op::SyncFile, path, ""}, error) && forms::FileSystem::SyncFile(file, path, error);
  }
  bool SyncFolder(const std::string& folder, forms::FileFailure* error) override {
    return !Fails({Op::SyncFolder, folder, ""}, error) && forms::FileSystem::SyncFolder(folder, error);
  }
  bool MoveOver(const std::string& from, const std::string& to, forms::FileFailure* error) override {
    return !Fails({Op::Move, from, to}, error) && forms::FileSystem::MoveOver(from, to, error);
  }
  // A move that replaces nothing counts as a move too.
  bool MoveToNew(const std::string& from, const std::string& to, forms::FileFailure* error) override {
    return !Fails({Op::Move, from, to}, error) && forms::FileSystem::MoveToNew(from, to, error);
  }
  bool Remove(const std::string& path) override {
    return !Fails({Op::Remove, path, ""}, nullptr) && forms::FileSystem::Remove(path);
  }

 private:
  bool Fails(const Call& call, forms::FileFailure* error) {
    calls_.push_back(call);
    const int code = fault ? fault(static_cast<int>(calls_.size()), call) : 0;
    if (code == 0) return false;
    errno = code;
    if (error) *error = forms::FileFailure{code, "injected failure: " + std::string(std::strerror(code))};
    return true;
  }

  std::vector<Call> calls_;
};

}  // namespace kep::test

/*
 * Computes a position-weighted byte sum of a line, appends it as 20 zero-padded digits, checks a
 * line against such a suffix, and rewrites a whole text file so that each line carries its sum.
 * The rewrite reads the file into memory first, then passes forms::ReplaceFile a writer callback
 * that produces the replacement. Failures surface as forms::RuntimeError, which the
 * basGlobalFunctions wrappers catch and show through ShowTrap before returning false.
 */
#include "workfile/LineChecksum.h"

#include <cerrno>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>

#include <fmt/format.h>

#include "forms/Desktop.h"
#include "forms/FileReplace.h"
#include "forms/RuntimeError.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::workfile {

std::uint64_t LineChecksum(std::string_view line) {
  std::uint64_t sum = 0;
  std::uint64_t position = 0;
  // Pre-increment gives the first byte weight 1, and the unsigned char cast keeps bytes above 127
  // positive. For example, "AB" sums to 1*65 + 2*66 = 197.
  for (const char c : line) sum += ++position * static_cast<unsigned char>(c);
  return sum;
}

std::string WithLineChecksum(std::string_view line) {
  // The largest uint64 value has 20 digits, so {:020} always yields exactly 20. A sum of 197 is
  // written as seventeen zeros followed by 197.
  return fmt::format("{}{:020}", line, LineChecksum(line));
}

}  // namespace kep::workfile

namespace kep::workfile {

namespace {

constexpr long kFileError = 75;  // "Path/File access error"
constexpr long kDiskFull = 61;   // "Disk full"

[[noreturn]] void Fail(const std::string& description) { throw forms::RuntimeError(kFileError, description); }

}  // namespace

bool HasLineChecksum(std::string_view line) {
  // A line of 21 bytes or fewer is refused, so the text before the digits always has at least two
  // bytes.
  if (line.size() <= kChecksumDigits + 1) return false;
  const std::string_view text = line.substr(0, line.size() - kChecksumDigits);
  const std::string_view digits = line.substr(text.size());
  // A non-digit in the suffix fails here, before any sum is computed.
  for (const char c : digits)
    if (c < '0' || c > '9') return false;
  // Both are 20 digits, so equal texts are equal numbers.
  return digits == fmt::format("{:020}", LineChecksum(text));
}

bool AddLineChecksums(forms::FileSystem& files, const std::string& path, const std::string& shownAs) {
  if (!files.Exists(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open \"" + path + "\" for reading");
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) Fail("cannot read \"" + path + "\"");
  // An empty file gives false without throwing, the same answer as a missing file.
  if (content.empty()) return false;

  forms::FileFailure failure;
  const bool replaced = forms::ReplaceFile(
      files, path,
      [&](std::ostream& out) {
        // Splits on LF. A final LF leaves rest empty, so no extra blank line is written:
        // "a\r\nb\n" becomes the lines "a" and "b".
        std::string_view rest(content);
        while (!rest.empty()) {
          const std::size_t end = rest.find('\n');
          std::string_view line = rest.substr(0, end);
          rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
          // The CR is dropped so that the sum covers only the text. Every line is written back
          // ending in CR LF, whatever ending it had before.
          if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
          out << workfile::WithLineChecksum(line) << "\r\n";
        }
        // The stream state tells ReplaceFile whether every write succeeded.
        return static_cast<bool>(out);
      },
      &failure);
  if (!replaced) {
    const std::string name = shownAs.empty() ? path : shownAs;
    // Only ENOSPC and EDQUOT map to the disk-full error. Every other failure becomes the
    // file-access error, with the reason in words when a code is known.
    if (failure.code == ENOSPC || failure.code == EDQUOT)
      throw forms::RuntimeError(kDiskFull,
                                "Disk full\n\n" + name + " could not be given its line checksums: the disk is full.");
    Fail("Path/File access error\n\n" + name + " could not be given its line checksums" +
         (failure.code != 0 ? ": " + forms::FailureInWords(failure.code) : std::string()) + ".");
  }
  return true;
}

}  // namespace kep::workfile

namespace kep::basGlobalFunctions {

bool funAddLineChecksums(frmKep& form, const std::string& path, const std::string& shownAs) {
  try {
    return workfile::AddLineChecksums(form.desktop().Files(), path, shownAs);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

bool funVerifyLineChecksum(frmKep& form, std::string_view line) {
  try {
    return workfile::HasLineChecksum(line);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basGlobalFunctions

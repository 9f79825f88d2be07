#pragma once
// The line checksum of a saved working file's header line: each character's byte value
// weighted by its position (1, 2, ...), summed and written as 20 decimal
// digits behind the line. It finds accidental damage (a changed, lost or
// swapped character); it is no protection against a deliberate change, since
// anyone can compute it again.

#include <cstdint>
#include <string>
#include <string_view>

namespace forms {
class FileSystem;
}
namespace kep {
class frmKep;
}

namespace kep::workfile {

inline constexpr std::size_t kChecksumDigits = 20;

// The sum over the bytes of `line`; exact for any line shorter than about
// 370 million bytes (the header line is a few kilobytes at most).
std::uint64_t LineChecksum(std::string_view line);
// `line` followed by its checksum in 20 digits.
std::string WithLineChecksum(std::string_view line);
// True when `line` ends in the checksum of the text before those 20 digits,
// and that text is at least two characters long.
bool HasLineChecksum(std::string_view line);

// basGlobalFunctions::funAddLineChecksums without its message: false when the
// file is missing or empty; a step that fails throws the error that the
// message tells.
bool AddLineChecksums(forms::FileSystem& files, const std::string& path, const std::string& shownAs);

}  // namespace kep::workfile

namespace kep::basGlobalFunctions {

// Rewrites the text file at `path` with each line followed by its checksum
// (lines end in CR LF). The copy with its checksums goes to a new, uniquely named file in
// the same folder, which then takes the file's place. False with no message
// when the file is missing or empty; false after the "MSG00000 : " message
// when a step fails (the file is then left as it was).
// `shownAs`, when given, is the name its message gives the file (the
// statement's own, when `path` is the temporary it is being written under).
bool funAddLineChecksums(frmKep& form, const std::string& path, const std::string& shownAs = "");

// True when `line` ends in the checksum of the text before those 20 digits,
// and that text is at least two characters long.
bool funVerifyLineChecksum(frmKep& form, std::string_view line);

}  // namespace kep::basGlobalFunctions

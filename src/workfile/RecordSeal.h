#pragma once
// The seal of a save record: a keyed checksum (HMAC-SHA-256) of its bytes
// under a key kept for the user, readable by the user alone. A fingerprint
// shows what a file holds, and anyone who can read the file can compute it;
// only the program run by this user, on this machine, can seal a record, so
// a sealed record is one this user's program wrote.
//
// The key is 32 random bytes in "kep/save-record.key" under the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config), made on first
// use with permission for the user alone. A key file of another owner, or
// one others may read or write, is not used.

#include <optional>
#include <string>
#include <string_view>

namespace kep::workfile {

// The user's key, made when there is none; nothing, with the reason for the
// user in `why`, when it can be neither read nor made.
std::optional<std::string> RecordKey(std::string* why);

// The seal of `bytes` under `key`: 64 lower-case hexadecimal digits;
// nothing, with the reason for the user in `why`, when libcrypto cannot
// compute it.
std::optional<std::string> RecordSeal(std::string_view key, std::string_view bytes, std::string* why = nullptr);

// Whether `seal` is the seal of `bytes` under `key`, compared in constant
// time. A seal that cannot be computed matches nothing.
bool SealMatches(std::string_view key, std::string_view bytes, std::string_view seal);

}  // namespace kep::workfile

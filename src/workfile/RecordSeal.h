#pragma once
// The seal of a save record: a keyed checksum (HMAC-SHA-256) of its bytes
// under a key kept for the user, readable by the user alone. A fingerprint
// shows what a file holds, and anyone who can read the file can compute it;
// only the program run by this user, on this machine, can seal a record, so
// a sealed record is one this user's program wrote.
//
// The key is 32 random bytes in "kep/save-record.key" under the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config), made on first
// use with permission for the user alone, in a folder made with mode 700. A
// key that is a link, is not 32 bytes long, belongs to another user or that
// others may read or write is not used; nor is a key folder that is a link,
// belongs to another user or that others may write to.

#include <optional>
#include <string>
#include <string_view>

namespace kep::workfile {

// The user's key, made when there is none; nothing, with the reason for the
// user in `why` and what the user can do about it in `mend` (the words that
// follow "To mend it, ", such as "make the key readable and writable by you
// alone (chmod 600 <key>)"), when it can be neither read nor made.
std::optional<std::string> RecordKey(std::string* why, std::string* mend = nullptr);

// The seal of `bytes` under `key`: 64 lower-case hexadecimal digits;
// nothing, with the reason for the user in `why` and what to do about it in
// `mend`, when libcrypto cannot compute it.
std::optional<std::string> RecordSeal(std::string_view key, std::string_view bytes, std::string* why = nullptr,
                                      std::string* mend = nullptr);

// Whether `seal` is the seal of `bytes` under `key`, compared in constant
// time. A seal that cannot be computed matches nothing: `cannot`, when
// given, then receives why.
bool SealMatches(std::string_view key, std::string_view bytes, std::string_view seal, std::string* cannot = nullptr);

}  // namespace kep::workfile

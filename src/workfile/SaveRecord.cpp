/*
 * Reads and writes the save record that a save leaves beside a statement, and matches its fields
 * to the statement's own files. A record is a run of NUL-ended fields. RecordStart writes the
 * magic, the save's id and the four prints that StatementPrints takes of the files as the save
 * found them. RecordMembers adds the count, five fields per member and the end mark, and whatever
 * follows the end mark is kept as the seal. ParseRecord reads any prefix of such a record, or of
 * the four earlier layouts, into a SaveRecord, telling a record cut short from one that is not a
 * record. ResolveMembers then checks each parsed member against OwnFiles and turns its names into
 * paths.
 */
#include "workfile/SaveRecord.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string_view>

#include "forms/FileReplace.h"
#include "workfile/OpenStatement.h"

namespace kep::workfile {

namespace {

// One magic per layout; ParseRecord takes the layout from whichever one the first field equals.
constexpr std::string_view kMagic = "kep save record 5";
constexpr std::string_view kFourthMagic = "kep save record 4";
constexpr std::string_view kThirdMagic = "kep save record 3";
constexpr std::string_view kSecondMagic = "kep save record 2";
constexpr std::string_view kFirstMagic = "kep save record 1";
constexpr std::string_view kEnd = "end";
// The statement's own files: its header and three grid files.
constexpr std::size_t kOwnFiles = 4;

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }
std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Empty text passes, so the id and count checks below test for emptiness themselves.
bool AllDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

// The members of a record of layout 1 to 4, which has no number of files:
// from field `i` on, five fields each (three of the first two layouts) up to
// the end mark, the record's last field but its seal (of layout 4), or its
// last field (of the earlier ones).
bool ParseEarlierLayout(const std::string& bytes, const std::vector<std::string>& fields,
                        const std::vector<std::size_t>& after, std::size_t i, std::size_t at, SaveRecord& record) {
  // Layouts 1 and 2 hold a member's name, temporary and aside; layouts 3 and 4 add the two
  // fingerprints.
  const std::size_t per = record.layout >= 3 ? 5 : 3;
  // An "end" field counts as the end mark only in its final place, or last but one in layout 4
  // where the seal follows; elsewhere it is read as a member's field.
  const auto ends = [&](std::size_t k) { return fields[k] == kEnd && k + (record.layout == 4 ? 2 : 1) == fields.size(); };
  for (; i + per <= fields.size() && !ends(i); i += per) {
    SetMember m{fields[i], "", fields[i + 1], fields[i + 2], "", "", false};
    if (per == 5) {
      m.temporaryPrint = fields[i + 3];
      m.asidePrint = fields[i + 4];
    }
    record.members.push_back(std::move(m));
  }
  if (record.layout == 4) {
    // Layout 4 is whole once its end mark is read, whether or not its seal is complete.
    record.whole = i < fields.size() && fields[i] == kEnd;
    if (record.whole) {
      record.sealed = bytes.substr(0, after[i]);
      record.seal = bytes.substr(after[i]);
      if (record.seal.ends_with('\0')) record.seal.pop_back();
    }
    return true;
  }
  // An earlier layout is whole only where the end mark is the last field and no bytes follow its
  // NUL.
  record.whole = i < fields.size() && ends(i) && at == bytes.size();
  return true;
}

}  // namespace

// Example: id "17" and prints a, b, c, d give the fields magic, 17, a, b, c, d, which are fields 0
// to 5 in ParseRecord; the count follows as field 6.
std::string RecordStart(const std::string& id, const std::vector<std::string>& before) {
  std::string bytes(kMagic);
  bytes += '\0';
  bytes += id;
  bytes += '\0';
  for (const std::string& print : before) {
    bytes += print;
    bytes += '\0';
  }
  return bytes;
}

// Members are written by name only, so ResolveMembers puts them back in their folders; ParseRecord
// takes the count as a single digit and refuses more than four.
std::string RecordMembers(const std::vector<SetMember>& members) {
  std::string bytes = std::to_string(members.size());
  bytes += '\0';
  for (const SetMember& m : members)
    for (const std::string& field :
         {NameOf(m.name), NameOf(m.temporary), NameOf(m.aside), m.temporaryPrint, m.asidePrint}) {
      bytes += field;
      bytes += '\0';
    }
  bytes += kEnd;
  bytes += '\0';
  return bytes;
}

bool ParseRecord(const std::string& bytes, SaveRecord& record) {
  std::vector<std::string> fields;
  std::vector<std::size_t> after;  // where the bytes after each field begin
  std::size_t at = 0;
  // after[k] is the offset just past field k's NUL, where the seal begins when field k is the end
  // mark.
  for (std::size_t end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1) {
    fields.emplace_back(bytes, at, end - at);
    after.push_back(end + 1);
  }
  const std::string_view rest = std::string_view(bytes).substr(at);  // a field cut short
  record = SaveRecord{};
  // With no complete field, bytes that begin one of the magics are a record cut short in its first
  // field; anything else is not a record.
  if (fields.empty()) {
    for (const std::string_view magic : {kMagic, kFourthMagic, kThirdMagic, kSecondMagic, kFirstMagic})
      if (magic.starts_with(bytes)) return true;
    return false;
  }
  if (fields.front() == kFirstMagic) record.layout = 1;
  else if (fields.front() == kSecondMagic) record.layout = 2;
  else if (fields.front() == kThirdMagic) record.layout = 3;
  else if (fields.front() == kFourthMagic) record.layout = 4;
  else if (fields.front() != kMagic) return false;
  // Layouts 1 to 3 carry no id, so their members start at field 1.
  if (record.layout < 4) return ParseEarlierLayout(bytes, fields, after, 1, at, record);

  // The id: digits, cut short or whole.
  if (fields.size() < 2) {
    // The id is cut short: it is kept in idBegins only if it is digits and no longer than a whole
    // id.
    if (!AllDigits(rest) || rest.size() > kSaveIdDigits) return false;
    record.idBegins = rest;
    return true;
  }
  record.saver = fields[1];
  if (record.saver.empty() || !AllDigits(record.saver)) return false;
  if (record.layout == 4) return ParseEarlierLayout(bytes, fields, after, 2, at, record);

  // The fingerprints of the statement's files as the save found them.
  constexpr std::size_t kFirstMember = 2 + kOwnFiles + 1;
  // Fields 2 to 5 are the four prints; until all four are read the record is not started, yet it
  // still parses.
  if (fields.size() < 2 + kOwnFiles) return true;
  record.started = true;
  record.before.assign(fields.begin() + 2, fields.begin() + 2 + kOwnFiles);
  if (fields.size() < kFirstMember) return true;
  // The number of files, then each file's five fields: the end mark stands
  // right after the last, whatever its name.
  const std::string& count = fields[kFirstMember - 1];
  // The count at field 6 must be one digit from 1 to 4. For example, "2" puts members at fields
  // 7–11 and 12–16 and the end mark at field 17.
  if (count.empty() || count.size() > 1 || !AllDigits(count)) return false;
  const std::size_t members = std::size_t(count[0] - '0');
  if (members == 0 || members > kOwnFiles) return false;
  std::size_t i = kFirstMember;
  for (std::size_t k = 0; k < members; ++k, i += 5) {
    // A member cut short ends parsing, and the record stays not whole.
    if (i + 5 > fields.size()) return true;
    record.members.push_back(SetMember{fields[i], "", fields[i + 1], fields[i + 2], fields[i + 3], fields[i + 4]});
  }
  if (i == fields.size()) return true;
  // Any field other than the end mark after the counted members means the bytes are not a record.
  if (fields[i] != kEnd) return false;
  record.whole = true;
  // The sealed bytes run through the end mark's NUL; the seal is what follows, with its trailing
  // NUL dropped.
  record.sealed = bytes.substr(0, after[i]);
  record.seal = bytes.substr(after[i]);
  if (record.seal.ends_with('\0')) record.seal.pop_back();
  return true;
}

// The order is header, then grids 1 to 3, the order of the prints in a record; only the header's
// link is followed, and the grids are taken in the folder of `path`.
std::vector<OwnFile> OwnFiles(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string header = NameOf(path);
  std::vector<OwnFile> own;
  std::string target;
  // A failed or empty link lookup leaves the header's target as `path` itself.
  if (!forms::LinkTarget(path, target, nullptr) || target.empty()) target = path;
  own.push_back(OwnFile{header, target});
  for (int number = 1; number <= 3; ++number) {
    const std::string name = NameOf(GridFile(header, number));
    own.push_back(OwnFile{name, forms::InFolder(folder, name)});
  }
  return own;
}

std::vector<std::string> StatementPrints(const std::string& path) {
  std::vector<std::string> prints;
  // A file with no fingerprint gives "" in its place, so the result always has four entries, in
  // OwnFiles' order.
  for (const OwnFile& own : OwnFiles(path)) prints.push_back(forms::Fingerprint(own.target).value_or(""));
  return prints;
}

// Returns false where a member is not one of the statement's files, appears twice, or names hidden
// files that are not temporaries of its target, that lack the save's id (layout 4 on), or that are
// one of the statement's own files; otherwise each member holds full paths and its target.
bool ResolveMembers(const std::string& path, int layout, const std::string& saver, std::vector<SetMember>& members) {
  const bool first = layout == 1;
  const std::string folder = FolderOf(path);
  const std::vector<OwnFile> own = OwnFiles(path);
  std::set<std::string> seen;
  // A field of the first layout is a path: its name alone counts; a field of
  // the later layouts must be a name.
  auto nameIn = [first](const std::string& field, std::string& name) {
    name = first ? NameOf(field) : field;
    // An empty field stays empty, meaning no hidden file; a non-empty one must yield a name
    // without '/'.
    return (field.empty() || !name.empty()) && name.find('/') == std::string::npos;
  };
  for (SetMember& m : members) {
    std::string name, temporary, aside;
    if (!nameIn(m.name, name) || !nameIn(m.temporary, temporary) || !nameIn(m.aside, aside)) return false;
    std::string target;
    for (const OwnFile& o : own) {
      // The first layout named each file by its target, any link followed.
      if (name == o.name || (first && name == NameOf(o.target))) {
        name = o.name;
        target = o.target;
      }
    }
    if (target.empty() || !seen.insert(name).second) return false;
    // Hidden files sit beside the target, which for a linked header may be in another folder than
    // the statement.
    const std::string where = FolderOf(target);
    for (std::string* hidden : {&temporary, &aside}) {
      if (hidden->empty()) continue;
      if (!forms::IsTemporaryOf(*hidden, NameOf(target))) return false;
      if (layout >= 4 && forms::IdOfTemporary(*hidden) != saver) return false;
      for (const OwnFile& o : own)
        if (forms::InFolder(where, *hidden) == forms::InFolder(folder, o.name)) return false;
    }
    // A member's temporary and aside must be different files.
    if (!temporary.empty() && temporary == aside) return false;
    m = SetMember{forms::InFolder(folder, name),
                  target,
                  temporary.empty() ? "" : forms::InFolder(where, temporary),
                  aside.empty() ? "" : forms::InFolder(where, aside),
                  m.temporaryPrint,
                  m.asidePrint,
                  false};
  }
  return true;
}

}  // namespace kep::workfile

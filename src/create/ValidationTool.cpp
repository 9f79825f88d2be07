/*
 * Chooses which validation jar a financial year takes, builds the tool's positional argument list
 * and the one-line batch text that records the launch, writes that record, and starts Java on the
 * jar. The caller goes from ToolForYear to ToolArguments, then passes the arguments to BatchLine
 * and StartValidationTool. WriteBatchFile and StartValidationTool return "" on success and
 * otherwise a sentence for the user naming the statement file already written. The record is tried
 * in the program folder first, then in the user's data folder.
 */
#include "create/ValidationTool.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

#include "forms/Desktop.h"
#include "forms/FileReplace.h"
#include "forms/RuntimeError.h"

namespace kep::create {

namespace {

// The runtime error number that ToolForYear raises for a year code that is not a whole number.
constexpr long kTypeMismatch = 13;
constexpr long kPathFileAccessError = 75;
// Year codes up to and including this one take the older tool; 201011 and above take the newer.
constexpr long kLastOlderYearCode = 200910;

std::string InProgramFolder(const forms::Desktop& desktop, const std::string& name) {
  return (std::filesystem::path(desktop.ProgramFolder()) / name).string();
}

}  // namespace

ValidationTool ToolForYear(const std::string& finYearCode) {
  long code = 0;
  const char* end = finYearCode.data() + finYearCode.size();
  // from_chars reads digits from the start and reports where it stopped. It does not skip leading
  // blanks or accept a leading '+'.
  const auto [ptr, ec] = std::from_chars(finYearCode.data(), end, code);
  // The whole string must be digits. "2010-11" stops at '-', so ptr differs from end and the call
  // throws, as does " 201011".
  if (finYearCode.empty() || ec != std::errc() || ptr != end) throw forms::RuntimeError(kTypeMismatch, "Type mismatch");
  return code <= kLastOlderYearCode ? kOlderTool : kNewerTool;
}

std::vector<std::string> ToolArguments(const ValidationTool& tool, const std::string& outputBase,
                                       const std::string& wexPath, const std::string* consPath) {
  // The tool reads its arguments by position, so the three file names, "0", the version and "1"
  // must stay in this order before the challan-status path.
  std::vector<std::string> arguments = {outputBase + ".txt", outputBase + ".err", outputBase + ".zol", "0",
                                        tool.version,        "1",                 wexPath};
  // Seven arguments without a consolidated file, eight with one.
  if (consPath) arguments.push_back(*consPath);
  return arguments;
}

std::string BatchLine(const ValidationTool& tool, const std::vector<std::string>& arguments) {
  // For the newer tool and arguments {"a.txt", "a.err"} this gives: start javaw -jar
  // TDS_ZOL_STANDALONE_4.1.jar "a.txt" "a.err". The jar name is not quoted.
  std::string line = std::string("start javaw -jar ") + tool.jar + " ";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) line += ' ';
    line += '"' + arguments[i] + '"';
  }
  return line;
}

std::string UserDataFolder() {
  namespace fs = std::filesystem;
  // A relative XDG_DATA_HOME is ignored and the HOME fallback is used instead.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
    return (fs::path(data) / "kep").string();
  // An empty HOME counts as unset.
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "kep").string();
  return "";
}

std::string WriteBatchFile(forms::Desktop& desktop, const std::string& line, const std::string& statementFile) {
  // The stream's state after writing the line and CR LF is what tells ReplaceFile the write
  // succeeded.
  auto write = [&](const std::string& folder, forms::FileFailure* failure) {
    return forms::ReplaceFile(
        desktop.Files(), (std::filesystem::path(folder) / kBatchFileName).string(),
        [&](std::ostream& out) { return static_cast<bool>(out << line << "\r\n"); }, failure);
  };
  forms::FileFailure inProgram, inData;
  if (write(desktop.ProgramFolder(), &inProgram)) return "";
  const std::string data = UserDataFolder();
  if (!data.empty()) {
    std::error_code ec;
    // The error_code overload reports failure instead of throwing, so a folder that cannot be made
    // only changes the message.
    std::filesystem::create_directories(data, ec);
    if (!ec && write(data, &inData)) return "";
    // Keeps the folder-creation error so that the message explains the data folder's failure even
    // though no write was tried there.
    if (ec) inData.code = ec.value();
  }
  std::string text = "The statement file " + statementFile + " has been written, but the record of the launch (" +
                     kBatchFileName + ") could not be written in the program folder " + desktop.ProgramFolder() +
                     " (" + forms::FailureInWords(inProgram.code) + ")";
  text += data.empty() ? ", and no data folder of yours is known."
                       : " nor in " + data + " (" + forms::FailureInWords(inData.code) + ").";
  return text;
}

std::string StartValidationTool(forms::Desktop& desktop, const ValidationTool& tool,
                                const std::vector<std::string>& arguments) {
  // An empty result means the runtime was not found on the search path.
  const std::string java = desktop.FindProgram("java");
  const std::string jar = InProgramFolder(desktop, tool.jar);
  std::string missing;
  if (java.empty()) missing = "the Java runtime (java) is not on this computer's program search path (PATH)";
  // Both problems are gathered before returning, joined by ", and ", so the user sees every reason
  // at once.
  if (!desktop.Files().Exists(jar)) {
    if (!missing.empty()) missing += ", and ";
    missing += "the tool's file " + std::string(tool.jar) + " is not in the program folder " + desktop.ProgramFolder();
  }
  // The first argument is the statement's ".txt" path; an empty list leaves the name blank in the
  // message.
  const std::string statementFile = arguments.empty() ? std::string() : arguments.front();
  if (!missing.empty())
    return "The statement file " + statementFile + " has been written, but the validation tool cannot be started: " +
           missing + ".";
  std::vector<std::string> command = {"-jar", jar};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::string error;
  // The tool is run with the program folder as its working directory, and the launcher's own error
  // text is passed on unchanged.
  if (!desktop.StartProgram(java, command, desktop.ProgramFolder(), &error))
    return "The statement file " + statementFile + " has been written, but the validation tool could not be started: " +
           error;
  return "";
}

}  // namespace kep::create

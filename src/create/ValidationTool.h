#pragma once
// The validation tool that Create File starts on a newly written statement
// file: a Java program whose jar lies in the program folder. It is started
// directly, with an argument list (no shell, no script), so that no path can
// change what is run. The one-line "Kep.bat" that names the same launch is
// still written, as the record of the last launch: into the program folder
// when it can be, else into the user's data folder.

#include <string>
#include <vector>

namespace forms {
class Desktop;
}

namespace kep::create {

// The tool a financial year takes: the older one up to 2009-10, the newer one
// from 2010-11.
struct ValidationTool {
  const char* jar;
  const char* version;
};
inline constexpr ValidationTool kOlderTool{"TDS_ZOL_STANDALONE.jar", "2.137"};
inline constexpr ValidationTool kNewerTool{"TDS_ZOL_STANDALONE_4.1.jar", "4.1"};
inline constexpr const char* kBatchFileName = "Kep.bat";

// By the six-digit year code the batch header was written with (201011 for
// 2010-11). A code that is not a whole number (an empty one included) throws
// the runtime's type-mismatch error.
ValidationTool ToolForYear(const std::string& finYearCode);

// The tool's arguments: the statement file, its error file and its validated
// file (the output base with ".txt", ".err", ".zol"), "0", the tool's
// version, "1", the challan-status file ("" for none) and, for a correction
// prepared from a consolidated file, the consolidated file.
std::vector<std::string> ToolArguments(const ValidationTool& tool, const std::string& outputBase,
                                       const std::string& wexPath, const std::string* consPath);

// The batch file's line, without its line end: "start javaw -jar <jar> "
// and each argument between double quotes, one blank between them.
std::string BatchLine(const ValidationTool& tool, const std::vector<std::string>& arguments);

// Where the record of a launch goes when the program folder cannot be
// written: the user's data folder for this program, "$XDG_DATA_HOME/kep" or,
// when that is not set (or not an absolute path), "$HOME/.local/share/kep";
// "" when neither is known.
std::string UserDataFolder();

// Replaces "Kep.bat" in the program folder with the line and CR LF, or, when
// that folder cannot be written (the usual case for an installed program),
// in the user's data folder, which is made when missing. "" when it was
// written; otherwise what stood in the way, for the user, naming the
// statement file `statementFile` that was written before. Never throws: the
// record never stops the launch.
std::string WriteBatchFile(forms::Desktop& desktop, const std::string& line, const std::string& statementFile);

// Starts the tool: the Java runtime found on the search path, "-jar", the
// jar in the program folder, then the arguments, in the program folder. ""
// when it was started; otherwise what stood in the way, for the user, naming
// the statement file (the first argument).
std::string StartValidationTool(forms::Desktop& desktop, const ValidationTool& tool,
                                const std::vector<std::string>& arguments);

}  // namespace kep::create

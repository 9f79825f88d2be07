// Create File from the button to the validation tool: the "Select Path"
// dialog and its refusals, the statement file, the record "Kep.bat" and the
// launch request the desktop receives.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "FaultyFiles.h"
#include "InChild.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "create/ValidationTool.h"
#include "create/frmSelectFile.h"
#include "create_window.h"
#include "window/FileDialogs.h"
#include "forms/RuntimeError.h"
#include "ReadFile.h"

using namespace kep;
using kep::test::CreateWindow;
namespace fs = std::filesystem;

namespace {

using kep::test::ReadFile;

// A folder of its own for each test: the program folder (with or without the
// tool's jars) and the folder the statement goes to.
struct Folders {
  // The tree is removed first so that each test starts from empty folders even when the path
  // already exists.
  Folders() {
    fs::remove_all(root);
    fs::create_directories(program);
    fs::create_directories(output);
  }
  // The whole tree goes with the fixture, including any pipe, link or folder a test made there.
  ~Folders() { fs::remove_all(root); }
  void PutJars() {
    // Placeholder files named like the two tools. Only their presence matters to the launch, as
    // the test that removes one shows.
    for (const char* jar : {"TDS_ZOL_STANDALONE.jar", "TDS_ZOL_STANDALONE_4.1.jar"}) std::ofstream(program / jar) << "jar";
  }
  // The folder is named from the running suite and test, under the system temporary folder, so no
  // two tests share it.
  static fs::path TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return fs::temp_directory_path() / (std::string("kep_create_") + info->test_suite_name() + "_" + info->name());
  }
  // `root` is declared before `program` and `output`, which are built from it, so member order
  // matters here.
  fs::path root = TestFolder();
  fs::path program = root / "Kep program";
  fs::path output = root / "My Statements";
};

// A statement that passes every check, on a desktop whose program folder and
// search path the test controls.
struct CreateFixture : CreateWindow {
  CreateFixture(const std::string& formNo, const std::string& year, const std::string& quarter)
      : CreateWindow(formNo, year, quarter) {
    // The program folder, a java found on the search path and both jars are set up together, so a
    // Create File that passes its checks can start the tool.
    desktop.SetProgramFolder(folders.program.string());
    desktop.SetProgramOnPath("java", "/usr/lib/jvm/bin/java");
    folders.PutJars();
  }

  // The user's part in the dialog: choose the output file (answering its
  // save dialog with `output`), optionally a challan-status file, Validate.
  void ExpectPathsChosen(const std::string& output, const std::string& wex = "") {
    // The dialog answers in this order: browse for the output, browse for the challan-status file
    // only when one is given, then Validate.
    desktop.ExpectDialog("frmSelectFile", [wex](forms::Form& f) {
      auto& d = dynamic_cast<frmSelectFile&>(f);
      d.btnCreateFilePath.Press();
      if (!wex.empty()) d.cmdSelectWex.Press();
      d.cmdValidate.Press();
    });
    // File dialogs are answered in the order they open: the output's save dialog first, then the
    // challan-status open dialog.
    desktop.ExpectFileDialog(output);
    if (!wex.empty()) desktop.ExpectFileDialog(wex);
  }

  // The record of the launch is expected in the program folder unless a test makes that folder
  // unwritable.
  fs::path BatchFile() const { return folders.program / "Kep.bat"; }

  Folders folders;
};

// ------------------------------------------------------------ the launch

TEST(CreateFile, WritesTheStatementRecordsTheLaunchAndStartsTheOlderToolFor2009_10) {
  CreateFixture w("24Q", "2009-2010", "Q1");
  // `base` has no extension. The statement, error and zol files add ".txt", ".err" and ".zol" to
  // it.
  const std::string base = (w.folders.output / "24QRQ1").string();
  w.ExpectPathsChosen(base, "/data/challans 1.wex");
  w.form.cmdCreate.Press();

  EXPECT_TRUE(fs::exists(base + ".txt"));
  const std::string jar = (w.folders.program / "TDS_ZOL_STANDALONE.jar").string();
  ASSERT_EQ(w.desktop.StartedPrograms().size(), 1u);
  const auto& started = w.desktop.StartedPrograms()[0];
  EXPECT_EQ(started.program, "/usr/lib/jvm/bin/java");
  // Worked for 2009-10: java is started with "-jar" and the full jar path, then the three files,
  // "0", the tool version "2.137", "1" and the challan-status path.
  EXPECT_EQ(started.arguments, (std::vector<std::string>{"-jar", jar, base + ".txt", base + ".err", base + ".zol", "0",
                                                          "2.137", "1", "/data/challans 1.wex"}));
  EXPECT_EQ(started.workingFolder, w.folders.program.string());
  // Kep.bat holds one line that uses javaw and the jar name alone, quotes every argument after it
  // and ends in CR LF.
  EXPECT_EQ(ReadFile(w.BatchFile()), "start javaw -jar TDS_ZOL_STANDALONE.jar \"" + base + ".txt\" \"" + base +
                                         ".err\" \"" + base + ".zol\" \"0\" \"2.137\" \"1\" \"/data/challans 1.wex\"\r\n");
  EXPECT_FALSE(fs::exists(w.BatchFile().string() + ".out"));
  // Create File was disabled with the hourglass while the tool was started.
  EXPECT_TRUE(w.form.cmdCreate.Enabled());
  EXPECT_EQ(w.desktop.PointerHistory().back(), forms::MousePointer::Default);
}

TEST(CreateFile, From2010_11TheNewerToolAndWithoutAChallanStatusFileAnEmptyArgument) {
  for (const char* year : {"2010-2011", "2013-2014"}) {
    CreateFixture w("24Q", year, "Q1");
    const std::string base = (w.folders.output / "24QRQ1").string();
    // An earlier two-line Kep.bat is left in place. The single line expected afterwards shows it
    // is replaced, not added to.
    std::ofstream(w.BatchFile()) << "an earlier launch\r\nand a second line\r\n";
    w.ExpectPathsChosen(base);
    w.form.cmdCreate.Press();
    ASSERT_EQ(w.desktop.StartedPrograms().size(), 1u) << year;
    const auto& args = w.desktop.StartedPrograms()[0].arguments;
    EXPECT_EQ(args, (std::vector<std::string>{"-jar", (w.folders.program / "TDS_ZOL_STANDALONE_4.1.jar").string(),
                                               base + ".txt", base + ".err", base + ".zol", "0", "4.1", "1", ""}));
    EXPECT_EQ(ReadFile(w.BatchFile()), "start javaw -jar TDS_ZOL_STANDALONE_4.1.jar \"" + base + ".txt\" \"" + base +
                                           ".err\" \"" + base + ".zol\" \"0\" \"4.1\" \"1\" \"\"\r\n");
  }
}

TEST(CreateFile, ACorrectionFromAConsolidatedFileAddsTheConsolidatedFileAsLastArgument) {
  Folders folders;
  folders.PutJars();
  test::ScriptedDesktop desktop;
  desktop.SetProgramFolder(folders.program.string());
  desktop.SetProgramOnPath("java", "/opt/java/bin/java");
  // Year code "201314" selects the 4.1 tool. No window is used: the functions are called directly
  // with a scripted desktop.
  const create::ValidationTool tool = create::ToolForYear("201314");
  const std::string cons = "/data/26Q Q1.tds";
  // The consolidated file comes after the empty challan-status argument and ends both the batch
  // line and the started arguments.
  const auto arguments = create::ToolArguments(tool, "/out/26QCQ1", "", &cons);
  EXPECT_EQ(create::BatchLine(tool, arguments),
            "start javaw -jar TDS_ZOL_STANDALONE_4.1.jar \"/out/26QCQ1.txt\" \"/out/26QCQ1.err\" \"/out/26QCQ1.zol\" "
            "\"0\" \"4.1\" \"1\" \"\" \"/data/26Q Q1.tds\"");
  // An empty result from StartValidationTool means the program was started.
  EXPECT_EQ(create::StartValidationTool(desktop, tool, arguments), "");
  ASSERT_EQ(desktop.StartedPrograms().size(), 1u);
  EXPECT_EQ(desktop.StartedPrograms()[0].arguments,
            (std::vector<std::string>{"-jar", (folders.program / "TDS_ZOL_STANDALONE_4.1.jar").string(),
                                      "/out/26QCQ1.txt", "/out/26QCQ1.err", "/out/26QCQ1.zol", "0", "4.1", "1", "",
                                      "/data/26Q Q1.tds"}));
}

TEST(CreateFile, ToolChoiceByYearCode) {
  EXPECT_STREQ(create::ToolForYear("200708").jar, "TDS_ZOL_STANDALONE.jar");
  EXPECT_STREQ(create::ToolForYear("200910").version, "2.137");
  EXPECT_STREQ(create::ToolForYear("201011").version, "4.1");
  // Only a plain six-digit code is accepted. An empty code, a hyphenated year and one with a
  // leading space each raise error 13.
  for (const char* notANumber : {"", "2010-11", " 201011"}) {
    try {
      create::ToolForYear(notANumber);
      ADD_FAILURE() << "no error for \"" << notANumber << "\"";
    } catch (const forms::RuntimeError& e) {
      EXPECT_EQ(e.Number(), 13);
    }
  }
}

TEST(CreateFile, AMissingRuntimeOrJarIsNamedAndTheStatementStaysWritten) {
  struct Case {
    bool java;
    bool jar;
    std::string missing;
  };
  // "{folder}" in the expected text stands for this test's program folder and is replaced before
  // the message is queued. When both are missing, the two reasons are joined with ", and".
  const std::vector<Case> cases = {
      {false, true, "the Java runtime (java) is not on this computer's program search path (PATH)"},
      {true, false, "the tool's file TDS_ZOL_STANDALONE_4.1.jar is not in the program folder {folder}"},
      {false, false,
       "the Java runtime (java) is not on this computer's program search path (PATH), and the tool's file "
       "TDS_ZOL_STANDALONE_4.1.jar is not in the program folder {folder}"},
  };
  for (const Case& c : cases) {
    CreateFixture w("24Q", "2013-2014", "Q1");
    // An empty path for "java" means the runtime is not found on the search path.
    if (!c.java) w.desktop.SetProgramOnPath("java", "");
    if (!c.jar) fs::remove(w.folders.program / "TDS_ZOL_STANDALONE_4.1.jar");
    const std::string base = (w.folders.output / "24QRQ1").string();
    w.ExpectPathsChosen(base);
    std::string missing = c.missing;
    // Eight is the length of "{folder}".
    if (const auto at = missing.find("{folder}"); at != std::string::npos)
      missing.replace(at, 8, w.folders.program.string());
    w.desktop.ExpectMessage("The statement file " + base +
                            ".txt has been written, but the validation tool cannot be started: " + missing + ".");
    w.form.cmdCreate.Press();
    // The statement file and Kep.bat are still written when the tool cannot be started, and Create
    // File stays enabled.
    EXPECT_TRUE(w.desktop.StartedPrograms().empty());
    EXPECT_TRUE(fs::exists(base + ".txt"));
    EXPECT_TRUE(fs::exists(w.BatchFile()));
    EXPECT_TRUE(w.form.cmdCreate.Enabled());
  }
}

// A name at the statement file's path that is no file: a pipe (which a write
// would wait on for a reader), a device, a folder. Create File says what it
// is, naming the path, writes nothing there or beside it and starts no tool.
// Each runs in a child process, so that a write that waits fails the test
// rather than hanging it.
TEST(CreateFile, AStatementPathThatIsNoFileIsRefusedNamingIt) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& txt)> make;
    fs::file_type type;  // of the name, which stays as it was
    const char* what;
  };
  const std::vector<Case> cases = {
      {"a pipe", [](const fs::path& txt) { ASSERT_EQ(::mkfifo(txt.c_str(), 0600), 0); }, fs::file_type::fifo,
       "it is not a file"},
      {"a link to /dev/null", [](const fs::path& txt) { fs::create_symlink("/dev/null", txt); },
       fs::file_type::symlink, "it is not a file"},
      {"a link to /dev/zero", [](const fs::path& txt) { fs::create_symlink("/dev/zero", txt); },
       fs::file_type::symlink, "it is not a file"},
      {"a folder", [](const fs::path& txt) { fs::create_directory(txt); }, fs::file_type::directory,
       "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CreateFixture w("24Q", "2013-2014", "Q1");
    const std::string base = (w.folders.output / "24QRQ1").string();
    // The odd name is made at the statement's path before Create File is pressed.
    c.make(base + ".txt");
    // The lambda runs in a child process. Its gtest failures come back in `outcome`, and
    // `finished` is false when it did not return.
    const test::ChildOutcome outcome = test::RunInChild([&] {
      w.ExpectPathsChosen(base);
      w.desktop.ExpectMessage("MSG00000 : 75 : Path/File access error\n\nThe statement file " + base +
                              ".txt could not be written: " + c.what + ".");
      w.form.cmdCreate.Press();
      EXPECT_TRUE(w.desktop.AllExpectationsMet());
      EXPECT_TRUE(w.desktop.StartedPrograms().empty());
      EXPECT_FALSE(fs::exists(w.BatchFile()));
      std::string shown;
      for (const auto& m : w.desktop.Messages()) shown += m.text + "\n";
      return shown;
    });
    // A run that did not come back is reported once, and the next case still runs.
    if (!outcome.finished) {
      ADD_FAILURE() << "Create File did not come back";
      continue;
    }
    EXPECT_FALSE(outcome.failed) << outcome.report;
    // The output folder must hold only the name the case made: nothing written beside it under
    // another name.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(w.folders.output))
      names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"24QRQ1.txt"});
    // symlink_status does not follow links, so a link must still be a link and a pipe still a
    // pipe.
    EXPECT_EQ(fs::symlink_status(base + ".txt").type(), c.type);
  }
}

TEST(CreateFile, AFailedStartIsReported) {
  CreateFixture w("24Q", "2013-2014", "Q1");
  // Starting programs fails with this text, which the message adds after "could not be started:".
  w.desktop.FailStartingPrograms("The program could not be started.");
  const std::string base = (w.folders.output / "24QRQ1").string();
  w.ExpectPathsChosen(base);
  w.desktop.ExpectMessage("The statement file " + base +
                          ".txt has been written, but the validation tool could not be started: The program could "
                          "not be started.");
  w.form.cmdCreate.Press();
}

// The record of the launch never stops it: where the program folder cannot
// be written it goes to the user's data folder, and where neither can be
// written the tool is started all the same and the user told after.
// An unexpected error while the tool is started shows the trap with the
// default pointer, naming the statement file, and Create File can be pressed
// again.
TEST(CreateFile, AnErrorDuringTheLaunchPutsThePointerAndTheButtonBack) {
  CreateFixture w("24Q", "2013-2014", "Q1");
  test::FaultyFiles files;
  const std::string program = w.folders.program.string();
  bool disabledAtFault = false;
  std::size_t pointersAtFault = 0;
  // The fault throws error 5 on the first file call whose path starts with the program folder.
  // Before throwing, it records whether Create File was disabled and how many pointer changes had
  // happened. Once that count is above zero, later calls pass.
  files.fault = [&](int, const test::FaultyFiles::Call& call) -> int {
    if (call.path.rfind(program, 0) != 0 || pointersAtFault > 0) return 0;
    disabledAtFault = !w.form.cmdCreate.Enabled();
    pointersAtFault = w.desktop.PointerHistory().size();
    throw forms::RuntimeError(5, "Invalid procedure call or argument");
  };
  w.desktop.SetFiles(&files);
  const std::string base = (w.folders.output / "24QRQ1").string();
  w.ExpectPathsChosen(base);
  w.desktop.ExpectAnyMessage();
  w.form.cmdCreate.Press();
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
  EXPECT_NE(w.desktop.Messages().back().text.find("The statement file " + base + ".txt has been written."),
            std::string::npos);
  EXPECT_TRUE(disabledAtFault);
  ASSERT_GT(pointersAtFault, 0u);
  // The pointer change just before the fault was the hourglass, and the last one afterwards is the
  // default.
  EXPECT_EQ(w.desktop.PointerHistory()[pointersAtFault - 1], forms::MousePointer::Hourglass);
  EXPECT_EQ(w.desktop.PointerHistory().back(), forms::MousePointer::Default);
  EXPECT_TRUE(w.form.cmdCreate.Enabled());
  // The fault comes before the tool is started, so no program runs.
  EXPECT_TRUE(w.desktop.StartedPrograms().empty());
}

// A statement file's temporary that another program removes before it takes
// its place is told as that; the folder is said not to exist only when it
// does not.
TEST(CreateFile, AMissingNameIsToldApartFromAMissingFolder) {
  CreateFixture w("24Q", "2013-2014", "Q1");
  const std::string base = (w.folders.output / "24QRQ1").string();
  test::FaultyFiles files;
  bool struck = false;
  // On the first move of a temporary onto the statement's path, the temporary is deleted first, as
  // another program might. The move then finds no source.
  files.fault = [&](int, const test::FaultyFiles::Call& call) {
    if (!struck && call.op == test::FaultyFiles::Op::Move && call.to == base + ".txt") struck = fs::remove(call.path);
    return 0;
  };
  w.desktop.SetFiles(&files);
  w.ExpectPathsChosen(base);
  w.desktop.ExpectMessage("MSG00000 : 75 : Path/File access error\n\nThe statement file " + base +
                          ".txt could not be written: a file being written there was removed or moved away by "
                          "another program.");
  w.form.cmdCreate.Press();
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
  EXPECT_TRUE(struck);
  // Nothing is left at the statement's path and no tool starts.
  EXPECT_FALSE(fs::exists(base + ".txt"));
  EXPECT_TRUE(w.desktop.StartedPrograms().empty());

  // A second window chooses an output inside a folder that does not exist, which gets the other
  // message.
  CreateFixture gone("24Q", "2013-2014", "Q1");
  const std::string nowhere = (gone.folders.output / "missing" / "24QRQ1").string();
  gone.ExpectPathsChosen(nowhere);
  gone.desktop.ExpectMessage("MSG00000 : 75 : Path/File access error\n\nThe statement file " + nowhere +
                             ".txt could not be written: the folder does not exist.");
  gone.form.cmdCreate.Press();
  EXPECT_TRUE(gone.desktop.AllExpectationsMet());
}

TEST(CreateFile, TheRecordOfTheLaunchNeverStopsTheTool) {
  for (const bool dataWritable : {true, false}) {
    SCOPED_TRACE(dataWritable);
    CreateFixture w("24Q", "2013-2014", "Q1");
    const fs::path data = w.folders.root / "data";
    // The user data folder is pointed inside this test's root, so the fallback record lands where
    // the test can check it.
    ASSERT_EQ(::setenv("XDG_DATA_HOME", data.c_str(), 1), 0);
    test::FaultyFiles files;
    const std::string program = w.folders.program.string();
    // Creating any file under the program folder always fails with EACCES. Under the data folder
    // it fails only in the unwritable case.
    files.fault = [&](int, const test::FaultyFiles::Call& call) {
      const bool inData = call.path.rfind(data.string(), 0) == 0;
      return call.op == test::FaultyFiles::Op::Create && (call.path.rfind(program, 0) == 0 || (inData && !dataWritable))
                 ? EACCES
                 : 0;
    };
    w.desktop.SetFiles(&files);
    const std::string base = (w.folders.output / "24QRQ1").string();
    w.ExpectPathsChosen(base);
    // When both places refuse, the message names each folder with its reason. The tool is still
    // started.
    if (!dataWritable)
      w.desktop.ExpectMessage("The statement file " + base +
                              ".txt has been written, but the record of the launch (Kep.bat) could not be written in "
                              "the program folder " +
                              program + " (permission to write there is denied) nor in " + (data / "kep").string() +
                              " (permission to write there is denied).");
    w.form.cmdCreate.Press();
    ::unsetenv("XDG_DATA_HOME");
    // In both cases exactly one program is started, and Kep.bat is never in the program folder.
    EXPECT_EQ(w.desktop.StartedPrograms().size(), 1u);
    EXPECT_TRUE(fs::exists(base + ".txt"));
    EXPECT_FALSE(fs::exists(w.BatchFile()));
    // The fallback Kep.bat sits in the "kep" folder of the data folder and names the statement
    // file.
    EXPECT_EQ(fs::exists(data / "kep" / "Kep.bat"), dataWritable);
    if (dataWritable) {
      EXPECT_NE(ReadFile(data / "kep" / "Kep.bat").find(base + ".txt"), std::string::npos);
    }
    EXPECT_TRUE(w.form.cmdCreate.Enabled());
  }
  // The data folder by the usual rules.
  const char* saved = std::getenv("HOME");
  const std::string home = saved ? saved : "";
  ::setenv("HOME", "/home/someone", 1);
  ::setenv("XDG_DATA_HOME", "relative/not/used", 1);
  EXPECT_EQ(create::UserDataFolder(), "/home/someone/.local/share/kep");
  ::setenv("XDG_DATA_HOME", "/data/here", 1);
  EXPECT_EQ(create::UserDataFolder(), "/data/here/kep");
  ::unsetenv("XDG_DATA_HOME");
  if (saved) ::setenv("HOME", home.c_str(), 1);
}

TEST(CreateFile, ARefusedCheckHidesColumn27AndWritesNothing) {
  CreateFixture w("26Q", "2013-2014", "Q1");
  // The line number is set to 7 to show that a refused check puts it back to 0.
  w.form.state.upload.gdblLineNo = 7;
  w.form.txtName.SetText("");
  w.desktop.ExpectMessage("Enter Deductor/Employer Name");
  w.form.cmdCreate.Press();
  EXPECT_TRUE(w.form.sprAnnexure26Q.ColHidden(col::ann26q::AdjustmentRemark));
  // Row 2 of the 26Q annexure grid holds the column labels, and column 28 reads "27" while the
  // remark column is hidden.
  EXPECT_EQ(w.form.sprAnnexure26Q.Text(2, 28), "27");
  EXPECT_EQ(w.form.state.upload.gdblLineNo, 0);
  EXPECT_FALSE(fs::exists(w.BatchFile()));
  EXPECT_TRUE(w.desktop.ShownForms().empty());
}

// A PAN that an open or an import left in small letters or with a sign
// never reaches a DD or SD record: Create File stops at its row.
TEST(CreateFile, APanOfOtherThanCapitalLettersAndDigitsIsNeverWritten) {
  struct Case {
    forms::Sheet frmKep::*grid;
    int col;
    const char* message;
  };
  const Case cases[] = {
      {&frmKep::sprAnnexure24Q, col::deductee::DeducteePan,
       "PAN of the Employee should hold capital letters and digits only for deductee 1 in Annexure I details"},
      {&frmKep::sprSalary, col::salary::EmployeePan,
       "PAN of the Employee should hold capital letters and digits only for record number 1 in Annexure II details"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    CreateFixture w("24Q", "2013-2014", "Q4");
    (w.form.*c.grid).SetText(3, c.col, "abcpe1234f");
    w.desktop.ExpectMessage(c.message);
    w.form.cmdCreate.Press();
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
    EXPECT_TRUE(w.desktop.ShownForms().empty());
    EXPECT_FALSE(fs::exists(w.BatchFile()));
    // Create File stops before the dialog, so nothing reaches the output folder.
    EXPECT_TRUE(fs::is_empty(w.folders.output));
  }
}

TEST(CreateFile, ExitOrTheCloseButtonEndsTheRequestWithoutWriting) {
  // Exit and unloading the dialog are both tried. An output was chosen each time, yet nothing is
  // written there.
  for (bool exitButton : {true, false}) {
    CreateFixture w("24Q", "2013-2014", "Q1");
    w.desktop.ExpectDialog("frmSelectFile", [exitButton](forms::Form& f) {
      auto& d = dynamic_cast<frmSelectFile&>(f);
      d.btnCreateFilePath.Press();
      if (exitButton) d.cmdExit.Press();
      else d.Unload();
    });
    w.desktop.ExpectFileDialog((w.folders.output / "24QRQ1").string());
    w.form.cmdCreate.Press();
    EXPECT_TRUE(fs::is_empty(w.folders.output));
    EXPECT_FALSE(fs::exists(w.BatchFile()));
  }
}

// ------------------------------------------------------------ the box with the focus

// Create File and Save take the focus first, as a click on their buttons
// does, by whatever path they are pressed: the box that had it is checked as
// it is left, and a refusal stops the command before anything is checked,
// asked or written. Closing the window with "save first" stays open then.
TEST(CreateFile, TheBoxWithTheFocusIsCheckedFirstAndARefusalStopsCreateAndSave) {
  struct Case {
    forms::TextBox frmKep::*box;
    const char* text;
    const char* message;
    // Whether the refusal clears the box: the non-numeric PIN, the caret and PANAPPLIED are
    // cleared, but the five-digit PIN is kept.
    bool emptied;
  };
  const Case cases[] = {
      {&frmKep::txtPin, "MUMA12", "Enter Numeric Values ", true},
      {&frmKep::txtPin, "12345", "PIN Code must be of 6 digits.", false},
      {&frmKep::txtName, "AC^ME", "The character ^ is not allowed", true},
      {&frmKep::txtPAN, "PANAPPLIED", "PAN Cannot be PANAPPLIED", true},
  };
  enum class Command { Create, Save, CloseAndSave };
  for (const Case& c : cases) {
    for (Command command : {Command::Create, Command::Save, Command::CloseAndSave}) {
      SCOPED_TRACE(std::string(c.text) + ", command " + std::to_string(static_cast<int>(command)));
      CreateFixture w("26Q", "2013-2014", "Q1");
      forms::TextBox& box = w.form.*c.box;
      // Focus comes first, then the text is pasted as a user would enter it. The box's own check
      // therefore runs only when the focus leaves it.
      box.SetFocus();
      box.SetText("");
      box.UserPaste(c.text);
      switch (command) {
        case Command::Create:
          w.desktop.ExpectMessage(c.message);
          w.form.cmdCreate.Press();
          break;
        case Command::Save:
          w.desktop.ExpectMessage(c.message);
          EXPECT_EQ(basGlobalFunctions::prcPressSave(w.form), SaveResult::Cancelled);
          break;
        case Command::CloseAndSave:
          // Closing asks whether to save. Yes leads to the same check, and Unload returns false
          // because the window stays open.
          w.desktop.ExpectMessage("Do you wish to save data before exiting the application", forms::MsgAnswer::Yes);
          w.desktop.ExpectMessage(c.message);
          EXPECT_FALSE(w.form.Unload());
          break;
      }
      EXPECT_TRUE(w.desktop.AllExpectationsMet());
      // After the refusal the focus is still on the box, and no dialog, file dialog or output file
      // has appeared.
      EXPECT_EQ(w.form.ActiveControl(), &box);
      EXPECT_EQ(box.Text(), c.emptied ? "" : c.text);
      EXPECT_TRUE(w.desktop.ShownForms().empty());
      EXPECT_TRUE(w.desktop.FileDialogs().empty());
      EXPECT_TRUE(fs::is_empty(w.folders.output));
    }
  }
}

// Put right, the box lets Create File run, and the file holds what was checked.
TEST(CreateFile, WritesWhatTheBoxWithTheFocusHoldsOnceItPasses) {
  CreateFixture w("26Q", "2013-2014", "Q1");
  w.form.txtPin.SetFocus();
  w.form.txtPin.SetText("");
  // The first press is refused and empties the PIN. The second press, after a valid PIN, passes
  // and moves the focus to Create File.
  w.form.txtPin.UserPaste("MUMA12");
  w.desktop.ExpectMessage("Enter Numeric Values ");
  w.form.cmdCreate.Press();
  ASSERT_EQ(w.form.txtPin.Text(), "");
  w.form.txtPin.UserPaste("400021");
  const std::string base = (w.folders.output / "26QRQ1").string();
  w.ExpectPathsChosen(base);
  w.form.cmdCreate.Press();
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
  EXPECT_EQ(w.form.ActiveControl(), &w.form.cmdCreate);
  // The written statement holds the PIN between carets, so the checked text is the one written.
  EXPECT_NE(ReadFile(base + ".txt").find("^400021^"), std::string::npos);
}

// ------------------------------------------------------------ the dialog

struct DialogWindow : CreateWindow {
  DialogWindow() : CreateWindow("26Q", "2013-2014", "Q1") {}
  // The dialog is shown directly through ShowSelectFileDialog. `consEnabled` says whether the
  // consolidated-file browse may be used.
  std::optional<SelectedPaths> Show(std::function<void(frmSelectFile&)> user, bool consEnabled = false) {
    desktop.ExpectDialog("frmSelectFile", [user](forms::Form& f) { user(dynamic_cast<frmSelectFile&>(f)); });
    return ShowSelectFileDialog(form, consEnabled);
  }
  Folders folders;
};

TEST(SelectPath, ProposesFormKindAndQuarterAndAddsTxtToWhatIsChosen) {
  DialogWindow w;
  w.desktop.ExpectFileDialog("/out/name");
  const auto paths = w.Show([](frmSelectFile& d) {
    // Until an output is chosen Validate is disabled, and the path box is locked, so only the
    // browse can fill it.
    EXPECT_FALSE(d.cmdValidate.Enabled());
    EXPECT_TRUE(d.txtUploadPath.Locked());
    d.btnCreateFilePath.Press();
    EXPECT_EQ(d.txtUploadPath.Text(), "/out/name.txt");
    EXPECT_TRUE(d.cmdValidate.Enabled());
    d.cmdValidate.Press();
  });
  ASSERT_TRUE(paths);
  EXPECT_EQ(paths->outputBase, "/out/name");
  EXPECT_EQ(paths->wexPath, "");
  const forms::FileDialogRequest& save = w.desktop.FileDialogs().at(0);
  EXPECT_EQ(save.kind, forms::FileDialogRequest::Kind::Save);
  // The proposed name is form, kind and quarter: "26QRQ1" for this regular statement, and "26QCQ1"
  // once it is made a correction.
  EXPECT_EQ(save.fileName, "26QRQ1");
  EXPECT_EQ(save.filter, "Text Files |*.txt|All Files (*.*)|*.*|");
  EXPECT_EQ(save.filterIndex, 1);
  EXPECT_EQ(save.flags, forms::dialogflags::HideReadOnly);

  w.MakeCorrection(false);
  // std::nullopt answers the save dialog as cancelled.
  w.desktop.ExpectFileDialog(std::nullopt);
  w.Show([](frmSelectFile& d) {
    d.btnCreateFilePath.Press();
    d.cmdExit.Press();
  });
  EXPECT_EQ(w.desktop.FileDialogs().at(1).fileName, "26QCQ1");
}

// A folder of the statement file's name is no file to overwrite: the dialog
// asks nothing, and the write refuses the folder later.
TEST(SelectPath, AFolderOfTheFilesNameAsksNoOverwriteQuestion) {
  DialogWindow w;
  const std::string base = (w.folders.output / "26QRQ1").string();
  // A folder is made at the name the output would take with ".txt" added.
  fs::create_directories(base + ".txt");
  w.desktop.ExpectFileDialog(base);
  const auto paths = w.Show([](frmSelectFile& d) {
    d.btnCreateFilePath.Press();
    d.cmdValidate.Press();
  });
  ASSERT_TRUE(paths);
  EXPECT_EQ(paths->outputBase, base);
  for (const auto& m : w.desktop.Messages()) EXPECT_NE(m.text, "Do you wish to overwrite the existing File?");
}

TEST(SelectPath, AnExistingFileIsReplacedOnlyAfterYes) {
  DialogWindow w;
  const std::string base = (w.folders.output / "26QRQ1").string();
  std::ofstream(base + ".txt") << "earlier";
  w.desktop.ExpectFileDialog(base);
  // No empties the path box, gives it the focus and disables Validate. A second browse answered
  // Yes keeps the path.
  w.desktop.ExpectMessage("Do you wish to overwrite the existing File?", forms::MsgAnswer::No);
  w.desktop.ExpectFileDialog(base);
  w.desktop.ExpectMessage("Do you wish to overwrite the existing File?", forms::MsgAnswer::Yes);
  const auto paths = w.Show([](frmSelectFile& d) {
    d.btnCreateFilePath.Press();
    EXPECT_EQ(d.txtUploadPath.Text(), "");
    EXPECT_EQ(d.ActiveControl(), &d.txtUploadPath);
    EXPECT_FALSE(d.cmdValidate.Enabled());
    d.btnCreateFilePath.Press();
    d.cmdValidate.Press();
  });
  ASSERT_TRUE(paths);
  EXPECT_EQ(paths->outputBase, base);
  const forms::MessageRequest& question = w.desktop.Messages().back();
  // The overwrite question has Yes and No buttons, no icon and the title "3.8".
  EXPECT_EQ(question.title, "3.8");
  EXPECT_EQ(question.buttons, forms::MsgButtons::YesNo);
  EXPECT_EQ(question.icon, forms::MsgIcon::None);
}

TEST(SelectPath, ACancelledBrowseKeepsTheEarlierOutputAndConsolidatedFile) {
  DialogWindow w;
  w.desktop.ExpectFileDialog("/out/first");
  w.desktop.ExpectFileDialog(std::nullopt);
  w.desktop.ExpectFileDialog("/in/cons.tds");
  w.desktop.ExpectFileDialog(std::nullopt);
  const auto paths = w.Show(
      [](frmSelectFile& d) {
        d.btnCreateFilePath.Press();
        // A cancelled browse leaves the box with the earlier choice, for the output and for the
        // consolidated file alike.
        d.btnCreateFilePath.Press();  // cancelled
        EXPECT_EQ(d.txtUploadPath.Text(), "/out/first.txt");
        d.cmdConsoFile.Press();
        EXPECT_EQ(d.txtConsoFile.Text(), "/in/cons.tds");
        d.cmdConsoFile.Press();  // cancelled
        EXPECT_EQ(d.txtConsoFile.Text(), "/in/cons.tds");
        d.cmdValidate.Press();
      },
      true);
  ASSERT_TRUE(paths);
  EXPECT_EQ(paths->outputBase, "/out/first");
  EXPECT_EQ(paths->consPath, "/in/cons.tds");
  // The third file dialog is the first consolidated-file browse: .tds files, the file must exist
  // and no starting name because the box was empty.
  const forms::FileDialogRequest& open = w.desktop.FileDialogs().at(2);
  EXPECT_EQ(open.filter, "TDS Files |*.tds|All Files (*.*)|*.*|");
  EXPECT_EQ(open.filterIndex, 1);
  EXPECT_EQ(open.flags, forms::dialogflags::FileMustExist);
  EXPECT_EQ(open.fileName, "");
  // The second browse starts from the file the box shows.
  EXPECT_EQ(w.desktop.FileDialogs().at(3).fileName, "/in/cons.tds");
}

TEST(SelectPath, TheChallanStatusFileStartsFromTheBoxAndACancelKeepsIt) {
  DialogWindow w;
  w.desktop.ExpectFileDialog("/in/a.wex");
  w.desktop.ExpectFileDialog(std::nullopt);
  w.desktop.ExpectFileDialog("/out/x");
  const auto paths = w.Show([](frmSelectFile& d) {
    d.cmdSelectWex.Press();
    // The second browse is cancelled and opens from "/in/a.wex", the box's text, so the earlier
    // choice is kept.
    d.cmdSelectWex.Press();
    d.btnCreateFilePath.Press();
    d.cmdValidate.Press();
  });
  ASSERT_TRUE(paths);
  EXPECT_EQ(paths->wexPath, "/in/a.wex");
  EXPECT_EQ(w.desktop.FileDialogs().at(1).fileName, "/in/a.wex");
  EXPECT_EQ(w.desktop.FileDialogs().at(1).filter, "Wex Files |*.wex|All Files (*.*)|*.*|");
}

// For the statement in hand the dialog shows the three paths Validate
// accepted last, and Validate takes them again; an existing output file is
// written over only after Yes. A regular statement shows no consolidated file.
TEST(SelectPath, RemembersItsThreePathsForTheStatementInHand) {
  DialogWindow w;
  w.MakeCorrection(true);
  const std::string base = (w.folders.output / "first").string();
  w.desktop.ExpectFileDialog(base);
  w.desktop.ExpectFileDialog("/in/a.wex");
  w.desktop.ExpectFileDialog("/in/cons.tds");
  const auto first = w.Show(
      [](frmSelectFile& d) {
        d.btnCreateFilePath.Press();
        d.cmdSelectWex.Press();
        d.cmdConsoFile.Press();
        d.cmdValidate.Press();
      },
      true);
  ASSERT_TRUE(first);

  // Shown again for the same statement, the dialog is already filled from the last accepted
  // Validate, and Validate is enabled without any browse.
  const auto again = w.Show(
      [&](frmSelectFile& d) {
        EXPECT_EQ(d.txtUploadPath.Text(), base + ".txt");
        EXPECT_EQ(d.txtSelectWex.Text(), "/in/a.wex");
        EXPECT_EQ(d.txtConsoFile.Text(), "/in/cons.tds");
        EXPECT_TRUE(d.cmdValidate.Enabled());
        d.cmdValidate.Press();
      },
      true);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->outputBase, base);
  EXPECT_EQ(again->wexPath, "/in/a.wex");
  EXPECT_EQ(again->consPath, "/in/cons.tds");

  // The file is there now: No keeps the dialog open, Yes writes over it.
  std::ofstream(base + ".txt") << "earlier";
  w.desktop.ExpectMessage("Do you wish to overwrite the existing File?", forms::MsgAnswer::No);
  w.desktop.ExpectMessage("Do you wish to overwrite the existing File?", forms::MsgAnswer::Yes);
  const auto confirmed = w.Show(
      [](frmSelectFile& d) {
        // With the output file now present, Validate asks first. No leaves the dialog open with no
        // result, and the second Validate, answered Yes, closes it.
        d.cmdValidate.Press();
        EXPECT_FALSE(d.Result());
        d.cmdValidate.Press();
      },
      true);
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(confirmed->outputBase, base);
  EXPECT_TRUE(w.desktop.AllExpectationsMet());

  // The output browse starts where the file was written.
  w.desktop.ExpectFileDialog(std::nullopt);
  // Shown without `consEnabled`, the dialog leaves the consolidated box empty. The output browse,
  // cancelled here, opens in the output folder.
  w.Show([](frmSelectFile& d) {
    EXPECT_EQ(d.txtConsoFile.Text(), "");
    d.btnCreateFilePath.Press();
    d.cmdExit.Press();
  });
  EXPECT_EQ(w.desktop.FileDialogs().back().folder, w.folders.output.string());
}

TEST(SelectPath, AConsolidatedCorrectionNeedsItsFileAndARefusalHandsNothingBack) {
  DialogWindow w;
  w.MakeCorrection(true);
  w.desktop.ExpectFileDialog("/out/26QCQ1");
  // For a consolidated correction, Validate without a consolidated file shows this message and
  // gives no result. Exit then hands back nothing.
  w.desktop.ExpectMessage("Please select consolidated file");
  const auto paths = w.Show(
      [](frmSelectFile& d) {
        EXPECT_TRUE(d.cmdConsoFile.Enabled());
        d.btnCreateFilePath.Press();
        d.cmdValidate.Press();
        EXPECT_FALSE(d.Result());
        d.cmdExit.Press();
      },
      true);
  EXPECT_FALSE(paths);
  EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Information);
  EXPECT_EQ(w.desktop.Messages().back().title, "Kep 3.8");
}

TEST(SelectPath, ValidateWithoutAnOutputChosenHereAsksForIt) {
  DialogWindow w;
  w.MakeCorrection(true);
  w.desktop.ExpectFileDialog("/in/cons.tds");
  w.desktop.ExpectMessage("Please select the path of the file to be created");
  const auto paths = w.Show(
      [](frmSelectFile& d) {
        d.cmdConsoFile.Press();
        // Choosing the consolidated file enables Validate, but Validate still refuses without an
        // output chosen in this dialog.
        EXPECT_TRUE(d.cmdValidate.Enabled());
        d.cmdValidate.Press();
        EXPECT_FALSE(d.Result());
        d.Unload();
      },
      true);
  EXPECT_FALSE(paths);
}

TEST(SelectPath, ARegularStatementCannotBrowseForAConsolidatedFile) {
  CreateFixture w("24Q", "2013-2014", "Q1");
  w.desktop.ExpectDialog("frmSelectFile", [](forms::Form& f) {
    auto& d = dynamic_cast<frmSelectFile&>(f);
    // For a regular statement the consolidated browse is disabled and the caption is "Select
    // Path".
    EXPECT_FALSE(d.cmdConsoFile.Enabled());
    EXPECT_EQ(d.Caption(), "Select Path");
    d.cmdExit.Press();
  });
  w.form.cmdCreate.Press();
}

}  // namespace

#pragma once
// What the program asks of the desktop, behind one interface: message boxes,
// modal dialogs, the file and print dialogs, the mouse pointer, help pages,
// printing, starting the validation tool and today's date. The Qt front end
// implements it for real; tests use ScriptedDesktop.

#include <chrono>
#include <string>
#include <vector>

#include "forms/Files.h"

namespace forms {

class Form;

// Buttons, icons and answers carry the runtime's own numbers.
enum class MsgButtons { OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
  std::string text;
  MsgButtons buttons = MsgButtons::OkOnly;
  MsgIcon icon = MsgIcon::None;
  std::string title;
  int defaultButton = 1;  // the button, counted from 1, that Enter presses
};

// The common file dialog's settings, as a routine sets them before showing it.
struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  int flags = 0;            // 2 ask before overwriting, 4 hide read-only, 4096 file must exist
  std::string filter;       // "Name|pattern|Name|pattern|"
  int filterIndex = 1;      // 1-based; an index past the last filter means the first
  std::string fileName;     // in: the proposed name; out: the chosen one
  std::string title;
  std::string folder;       // the folder to start in, unless the proposed name has one ("": the desktop's choice)
};
namespace dialogflags {
inline constexpr int OverwritePrompt = 2;
inline constexpr int HideReadOnly = 4;
inline constexpr int FileMustExist = 4096;
}  // namespace dialogflags

enum class Orientation { Portrait = 1, Landscape = 2 };

struct PrintRequest {
  Orientation orientation = Orientation::Landscape;  // in: preset; out: chosen
  int copies = 1;                                    // out: chosen
};

enum class MousePointer { Default = 0, Hourglass = 11 };

// How a table goes on paper: shrunk (within a limit) so that its columns fit
// the page's width, or at its natural size with the columns that do not fit
// running on to further pages.
enum class PrintLayout { FitToWidth, NaturalSize };

// A page of text lines to print (a grid or a block of it), or an image of the
// window. Filled by the print command; the desktop lays it out on paper.
struct PrintJob {
  std::string title;
  Orientation orientation = Orientation::Landscape;
  int copies = 1;
  bool windowImage = false;                       // print what the window shows
  std::vector<std::vector<std::string>> cells;    // rows of cell texts, headings first
  int headingRows = 0;
  PrintLayout layout = PrintLayout::FitToWidth;
  bool rowHeaders = false;            // the first column holds row numbers (repeated on every page)
  std::vector<double> columnWidths;   // per column of `cells`, in characters; empty: from the texts
  std::string source;                 // the grid printed ("" for the window image)
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual MsgAnswer MsgBox(const MessageRequest& request) = 0;
  MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    return MsgBox(MessageRequest{text, buttons, icon, title});
  }

  // Shows a dialog window modally and returns when it is hidden or unloaded.
  virtual void ShowModal(Form& form) = 0;

  // Returns false when the user cancelled; request.fileName then keeps what it held.
  virtual bool ShowFileDialog(FileDialogRequest& request) = 0;
  // Returns false when the user cancelled.
  virtual bool ShowPrintDialog(PrintRequest& request) = 0;
  // Returns false with a reason when printing failed.
  virtual bool Print(const PrintJob& job, std::string* error) = 0;

  virtual void SetMousePointer(MousePointer pointer) = 0;
  virtual MousePointer CurrentMousePointer() const = 0;

  // Shows a local help page (a path in the program folder).
  virtual void ShowHelp(const std::string& page) = 0;

  // The full path of the program `name` as the system's program search path
  // (PATH) finds it; "" when it is not found.
  virtual std::string FindProgram(const std::string& name) const = 0;
  // Starts a program with an argument list (never through a shell); false with
  // a reason when it could not be started.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& workingFolder, std::string* error) = 0;

  virtual std::chrono::year_month_day Today() const = 0;

  // The folder the program runs from (help pages, the launch file).
  virtual std::string ProgramFolder() const = 0;

  // Creating, replacing and removing files.
  virtual FileSystem& Files() { return RealFileSystem(); }
};

}  // namespace forms

#pragma once
// The heading rows of the six grids and the form-dependent captions of the
// window, as data: the layout the window starts with, and what each form's
// heading routine writes over it.
//
// Every grid has three heading rows: row 0 the column heading, row 1 the
// statutory note number in parentheses, row 2 the printed column number.
// Amount headings end in a back-quote, which the heading font shows as the
// rupee sign. Blanks inside headings are part of them and count exactly.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace forms {
class Sheet;
}

namespace kep {

class frmKep;

namespace model {

// The four statutory forms that share the window.
enum class FormKind { F24Q, F26Q, F27Q, F27EQ };

// The form named by a form number ("24Q", "26Q", "27Q", "27EQ"); none for any
// other text, "Select" included.
std::optional<FormKind> FormKindOf(std::string_view formNo);

// The heading cells of one column. A cell left as nullopt is not written.
struct HeadingCells {
  int col = 0;
  std::optional<std::string> heading;  // row 0
  std::optional<std::string> note;     // row 1
  std::optional<std::string> number;   // row 2
};

// What a form's heading routine writes into one grid: first its own column
// number into row 2 of columns 1..numberThrough, then the listed cells in
// order.
struct GridHeadings {
  static constexpr int kEveryColumn = -1;  // numberThrough: up to the grid's last column
  int numberThrough = 0;
  std::span<const HeadingCells> cells;
};

// Writes the cells into rows 0-2 of `grid` (columns beyond the grid skipped).
void WriteHeadings(forms::Sheet& grid, std::span<const HeadingCells> cells);
void WriteHeadings(forms::Sheet& grid, const GridHeadings& headings);

// ---- the layout the grids start with (every cell of rows 0-2 given; columns
// not listed start empty)
std::span<const HeadingCells> ChallanDesignHeadings();
std::span<const HeadingCells> Annexure24QDesignHeadings();
std::span<const HeadingCells> SalaryDesignHeadings();
std::span<const HeadingCells> Annexure26QDesignHeadings();
std::span<const HeadingCells> Annexure27QDesignHeadings();
std::span<const HeadingCells> Annexure27EQDesignHeadings();

// ---- what each form's heading routine writes
GridHeadings ChallanFormHeadings(FormKind form);
GridHeadings AnnexureFormHeadings(FormKind form);
// The salary grid's printed numbers (Form 24Q only).
GridHeadings SalaryFormHeadings();

// ---- captions of the Form tab that word the deductor or the collector
struct PartyCaptions {
  std::string frame3;          // Frame3: the deductor's particulars
  std::string frame4;          // Frame4: the person responsible
  std::string label25;         // Label25: label of cboDedType
  std::string lblRevised;      // label of cboUpdateDet
  std::string lblIndicate;     // hint under it
  std::string lbllastdedtype;  // label of txtLastDedType
  // Tool tip of cboDedType; none: left as it is.
  std::optional<std::string> dedTypeToolTip;
};
const PartyCaptions& PartyCaptionsFor(FormKind form);

// ---- the form titles: Label19 above the tabs, lblTitle on the Form tab
struct FormTitles {
  std::string label19;
  std::string lblTitle;
};
const FormTitles& FormTitlesFor(FormKind form);

// Puts the grids' heading rows and hidden columns into the state the window
// starts with. The form-selection subsystem runs it once, when it is attached
// to a new window (the captions' starting texts belong to the window design).
void ApplyLayoutDesign(frmKep& form);

}  // namespace model
}  // namespace kep

// Every heading cell (rows 0, 1 and 2) of the six grids, checked against an
// expected layout typed here from the form layouts, independently of the
// program's own tables. The window starts with a design layout; each choice of
// a form writes its own cells over it; the expectation below models that with
// plain per-cell writes.
//
// Notation of the expected texts: "{n}" stands for n blanks, so that blank
// counts are written as numbers; every other character stands for itself (the
// back-quote ` ends the amount headings).

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "model/ColumnLayout.h"

namespace kep {
namespace {

// Expands "{n}" into n blanks.
std::string X(const std::string& s) {
  // Builds the result one character at a time. At a '{' it reads the digits up to the next '}' as
  // a blank count and appends that many blanks. For example, "TDS{12}`" becomes "TDS", then 12
  // blanks, then "`", 16 characters in all. Every other character, the back-quote included, is
  // copied as it stands.
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '{') {
      // close is the position of the matching '}', which the digits end before.
      const std::size_t close = s.find('}', i);
      // The count is the text between the braces. In "TDS{12}`" the '{' is at 3 and close is 6, so
      // substr(4, 2) gives "12" and twelve blanks are appended.
      out.append(std::stoul(s.substr(i + 1, close - i - 1)), ' ');
      // Jumping i to the '}' lets the loop's ++i resume on the character just after the brace, so
      // the digits and braces are never copied.
      i = close;
    } else {
      // Characters outside a "{n}" group pass through unchanged.
      out += s[i];
    }
  }
  return out;
}

// One grid's column in the design layout: heading, note, printed number.
struct Col3 {
  // Grid column that the three texts go to; the design tables start at 1, and some skip numbers
  // (24Q jumps from 38 to 41).
  int col;
  // Row-0 text, in the "{n}" notation that X expands.
  const char* heading;
  // Row-1 text; an empty string still writes an empty cell over that position.
  const char* note;
  // Row-2 text; only the 24Q design gives printed numbers here, and the other grids start with an
  // empty row 2.
  const char* number;
};

// One cell written by a form's heading routine.
struct Write {
  // Heading row, 0 to 2, that the form's routine writes.
  int row;
  int col;
  // Cell text in the "{n}" notation, expanded by X before it is stored.
  const char* text;
};

// The enum value indexes kGridNames, the array in GridOf and ExpectedHeadings::cells_, so the
// order here must match all three; GridCount is their size.
enum GridId { Challan, Ann24Q, Salary, Ann26Q, Ann27Q, Ann27EQ, GridCount };
// Names used only to label lines in the Differences report, in the same order as GridId.
const char* const kGridNames[GridCount] = {"sprChallan",     "sprAnnexure24Q", "sprSalary",
                                           "sprAnnexure26Q", "sprAnnexure27Q", "sprAnnexure27EQ"};

// Maps a GridId to the matching sheet member of the form through a local array laid out in GridId
// order.
forms::Sheet& GridOf(frmKep& form, GridId id) {
  forms::Sheet* grids[GridCount] = {&form.sprChallan,     &form.sprAnnexure24Q, &form.sprSalary,
                                    &form.sprAnnexure26Q, &form.sprAnnexure27Q, &form.sprAnnexure27EQ};
  // id must be below GridCount; every caller passes a GridId made from a loop index or a table
  // entry.
  return *grids[id];
}

// ---------------------------------------------------------------- design layout

const std::vector<Col3> kChallanDesign = {
    {1, "Sr. No.", "", ""},
    {2, "Updation Mode For Challan", "", ""},
    {3, "Section Code", "", ""},
    {4, "TDS{12}`", "", ""},
    {5, "Surcharge{3}`", "", ""},
    {6, "Education{2}Cess{10}`", "", ""},
    {7, "Interest{6}`", "", ""},
    {8, "Fee{10}`", "", ""},
    {9, "Others{9}`", "", ""},
    {10, "Last Total Tax Deposited{5}`", "", ""},
    {11, "Total Tax Deposited{2}(302+303+304+305+306){10}`", "", ""},
    {12, "Cheque / DD No.{6}(if any)", "", ""},
    {13, "Last BSR Code", "", ""},
    {14, "BSR Code", "", ""},
    {15, "Last Date on which Tax Deposited", "", ""},
    {16, "Date on which Tax Deposited", "", ""},
    {17, "Last Transfer Voucher/Challan Serial No", "", ""},
    {18, "Transfer Voucher/{2}Challan Serial No", "", ""},
    {19, "Whether TDS Deposited{2}by Book Entry?{3}(Yes/No)", "", ""},
    {20, "Interest to be allocated/{2}apportioned{4}`", "", ""},
    {21, "Others{11}`", "", ""},
    {22, "Minor Head of Challan{6}200-TDS payable by taxpayer{6}400-TDS regular assessment (Raised by IT Dept)", "",
     ""},
    {23, "Total Tax Deposit Amount as per{2}Deductee{2}Annexure{2}(Total Sum of 323)", "", ""},
    {24, "TDS Income Tax Returns{7}`", "", ""},
    {25, "TDS Surcharge Returns{8}`", "", ""},
    {26, "TDS - Cess Charge Returns", "", ""},
    {27, "Hidden Total Tax Deducted{1}", "", ""},
    {28, "Hidden BSR Code{1}", "", ""},
    {29, "Hidden Date on which Tax Deposited{1}", "", ""},
    {30, "Hidden Transfer Voucher Details", "", ""},
    {31, "Hidden Expected DD Serial No.", "", ""},
    {32, "Hidden Dedcount", "", ""},
    {33, "Umatch", "", ""},
    {34, "Hidden Pending Amount", "", ""},
};

// This is the only design table with row-2 numbers. Columns 39 and 40 are absent, so
// ExpectedHeadings never sets them and their cells are expected to read empty.
const std::vector<Col3> k24QDesign = {
    {1, "Challan Serial No.", "", "1"},
    {2, "Updation Mode For Deductee (Add/{2}Update/{2}PAN Update)", "", "2"},
    {3, "BSR Code of Branch Where Tax{2}Deposited{1}", "", "3"},
    {4, "Date on which Tax{2}Deposited{6}(DD/MM/YYYY)", "(325)", "4"},
    {5, "Transfer Voucher/Challan Serial No", "", "5"},
    {6, "Section Under Which Payment{2}Made", "(317)", "6"},
    {7, "Total TDS to be Allocated among Deductees as in the Vertical Total of col 21{2}`", "", "7"},
    {8, "Interest{9}`{2}", "", "8"},
    {9, "Others{7}`", "", "9"},
    {10, "Total (7+8+9){6}`", "", "10"},
    {11, "Sr.No.", "(313)", "11"},
    {12, "Employee Reference No.{2}Provided by Employer", "(314)", "12"},
    {13, "Last PAN of Employee", "", "13"},
    {14, "PAN of Employee", "(315)", "14"},
    {15, "Name of Employee", "(316)", "15"},
    {16, "Date of Payment/Credit", "(318)", "16"},
    {17, "Taxable Amount on which Tax Deducted{13}`{1}", "(320)", "17"},
    {18, "TDS{14}`", "(321)", "18"},
    {19, "Surcharge{3}`", "", "19"},
    {20, "Education{5}Cess{8}`", "(322)", "20"},
    {21, "Total Tax Deducted (18+19+20){11}`{2}", "(323)", "21"},
    {22, "Last Total Tax Deducted{6}`", "", "22"},
    {23, "Total Tax Deposited{9}`", "(324)", "23"},
    {24, "Last Total Tax Deposited{4}`{1}", "", "24"},
    {25, "Date of Deduction", "(319)", "25"},
    {26, "Reason for non-deduction/ lower deduction/ higher deduction *", "(326)", "26"},
    {27, "Hidden Pan of Employee", "", ""},
    {28, "Hidden Total Tax Deducted{1}", "", ""},
    {29, "Hidden Total Tax Deposited{1}", "", ""},
    {30, "Party Code", "", "27"},
    {31, "Total Value of Purchase", "", "28"},
    {32, "Amount Paid", "", "29"},
    {33, "Rate at which Tax Collected", "", ""},
    {34, "Hidden TDS", "", ""},
    {35, "Hidden Surcharge", "", ""},
    {36, "Hidden Cess", "", ""},
    {37, "BookEntry/Cash Indicator", "", ""},
    {38, "Grossing up Indicator", "", ""},
    {41, "PAN Flag", "", "41"},
    {42, "PAN Counter", "", "42"},
    {43, "Certificate number issued by Assessing Officer u/s 197 for non-deduction/ lower deduction", "", ""},
};

// The salary grid belongs to no form in kOwnGrid, so after load only the 24Q choice changes it, by
// numbering its row 2.
const std::vector<Col3> kSalaryDesign = {
    {1, "Serial Number", "(328)", ""},
    {2, "Updation Mode{1}", "", ""},
    {3, "PAN of the Employee", "(329)", ""},
    {4, "Name of the Employee", "(330)", ""},
    {5, "Deductee Type", "(331)", ""},
    {6, "Date From which Employed{2}with Current Employer", "(332)", ""},
    {7, "Date To which Employed{2}with Current Employer", "(332)", ""},
    {8, "Taxable Amount on which tax is deducted by the current employer{12}`", "(333)", ""},
    {9, "Reported Taxable Amount on which tax is deducted by previous employer(s){7}`", "(334)", ""},
    {10, "Total Amount of Salary{9}(333 + 334){7}`", "(335)", ""},
    {11, "Deduction Under Section 16 (ii){5}`", "", ""},
    {12, "Deduction Under Section 16 (iii){16}`", "", ""},
    {13, "Total Deduction Under Section 16 (ii) and 16 (iii){14}`", "(336) and (337)", ""},
    {14, "Income Chargeable Under the Head{2}\"Salaries\"{12}(10 - 13){12}`", "(338)", ""},
    {15,
     "Income (including loss from house property) Under any Head Other than the Head{1}\"Salaries\"{1}offered for "
     "TDS [section 192(2B)]{2}`",
     "(339)", ""},
    {16, "Gross Total Income{14}(14 + 15){16}`", "(340)", ""},
    {17,
     "Aggregate Amount of Deductions Under Sections 80C, 80CCC and 80CCD (Total to be limited to amount specified in "
     "section 80CCE){1}`",
     "", ""},
    {18, "Amount Deductible under Section 80CCF. Applicable for F Y 2010-11 and 2011-12 only{6}`", "", ""},
    {19, "Amount Deductible under Section 80CCG. Applicable from F Y 2012-13 onwards{15}`", "", ""},
    {20, "Amount Deductible Under any other Provision(s) of Chapter VI-A{8}`", "", ""},
    {21, "Total Amount Deductible Under Chapter VI-A (17+18+19+20){5}`", "(343)", ""},
    {22, "Total Taxable Income{15}(16-21){14}`", "(344)", ""},
    {23, "Total Tax - (i){2}Income Tax on Total income{2}`", "(345)", ""},
    {24, "(ii){2}Surcharge{3}`", "", ""},
    {25, "(iii) Education Cess{10}`", "(346)", ""},
    {26, "Income Tax Relief under Section 89, when salary etc. is paid in{2}arrear or in advance{8}`", "(347)", ""},
    {27, "Net Tax Payable ((23+24+25)-26){6}`", "(348)", ""},
    {28,
     "Total Amt of TDS by current employer for whole year (aggregate Amt in col 21-Anx I for all qtrs in respect of "
     "each employee){1}`",
     "(349)", ""},
    {29,
     "Reported Amt. of TDS by previous employer (income in respect of included in computing total taxable income in "
     "col 22){4}`",
     "(350)", ""},
    {30, "Total Amount of Tax Deducted at Source for the Whole Year{2}(349+350){12}`", "(351)", ""},
    {31, "Shortfall in Tax Deductions (+) / Excess Tax Deductions (-){5}(27-30){13}`", "", ""},
    {32, "Whether tax deducted at Higher rate due to non furnishing of PAN by deductee", "(353)", ""},
    {33, "Hidden Last Gross", "", ""},
    {34, "Hidden Expected Salary Records", "", ""},
    {35, "PAN Flag", "", ""},
    {36, "PAN Counter", "", ""},
};

// The row-2 numbers start empty here; the 26Q choice numbers columns 1 to 29 over them.
const std::vector<Col3> k26QDesign = {
    {1, "Challan Serial No.", "", ""},
    {2, "Updation Mode For Deductee (Add/{2}Update/{2}PAN Update)", "", ""},
    {3, "BSR Code of Branch Where Tax{2}Deposited{1}", "", ""},
    {4, "Date on which Tax{2}Deposited{4}(DD/MM/YYYY)", "", ""},
    {5, "Transfer Voucher/Challan Serial No", "", ""},
    {6, "Section Under Which Payment{2}Made", "(417)", ""},
    {7, "Total TDS to be allocated among{2}deductees as in the vertical total of col. 21{11}`", "", ""},
    {8, "Interest{7}`{1}", "", ""},
    {9, "Others{8}`", "", ""},
    {10, "Total (7+8+9){4}`", "", ""},
    {11, "Sr No.", "(412)", ""},
    {12, "Deductee Reference Number Provided by the deductor if available", "", ""},
    {13, "Last PAN of deductee", "", ""},
    {14, "PAN of the deductee", "(415)", ""},
    {15, "Name of deductee", "(416)", ""},
    {16, "Date of Payment/Credit", "(418)", ""},
    {17, "Amount Paid/Credited{3}`", "(419)", ""},
    {18, "TDS{12}`", "", ""},
    {19, "Surcharge{1}`", "", ""},
    {20, "Education Cess{11}`", "", ""},
    {21, "Total Tax Deducted{10}`{1}", "", ""},
    {22, "Last Total Tax Deducted{12}`{1}", "", ""},
    {23, "Total Tax Deposited{5}`{1}", "(421)", ""},
    {24, "Last Total Tax Deposited{4}`{1}", "", ""},
    {25, "Date of Deduction", "(422)", ""},
    {26, "Reason for non-deduction / lower deduction*", "", ""},
    {27, "Remarks (Adjustment/ Threshold)", "(424)", ""},
    {28, "Deductee Code (01-Company, 02-other than Company)", "(414)", ""},
    {29, "Rate at which Tax deducted", "(423)", ""},
    {30, "Paid by book entry or otherwise", "", ""},
    {31, "Certificate number issued by the Assessing Officer u/s 197 for non-deduction/lower deduction", "", ""},
    {32, "HIdden Pan of employee", "", ""},
    {33, "Hidden Total tax deducted", "", ""},
    {34, "Hidden Total tax deposited", "", ""},
    {35, "Hidden TDS", "", ""},
    {36, "Hidden Surcharge", "", ""},
    {37, "Hidden Cess", "", ""},
    {43, "PAN Flag", "", ""},
    {44, "PAN Counter", "", ""},
};

// The 27Q choice numbers row 2 from column 1 to 49, which covers every column listed here.
const std::vector<Col3> k27QDesign = {
    {1, "Challan Serial No.", "(701)", ""},
    {2, "Updation Mode For Deductee (Add/{2}Update/{2}PAN Update)", "", ""},
    {3, "BSR Code of Branch Where Tax{2}Deposited{1}", "", ""},
    {4, "Date on which Tax{2}Deposited{6}(DD/MM/YYYY)", "", ""},
    {5, "Transfer Voucher/Challan Serial No", "", ""},
    {6, "Section Under Which Payment{2}Made", "(717)", ""},
    {7, "Total TDS to be allocated among{2}deductees as in the vertical total of col. 21{1}`", "", ""},
    {8, "Interest{7}`{2}", "", ""},
    {9, "Others{7}`", "", ""},
    {10, "Total (7+8+9){3}`", "", ""},
    {11, "Sr. No.", "(714)", ""},
    {12, "Deductee Reference Number Provided by the deductor if available", "", ""},
    {13, "Last PAN of deductee", "", ""},
    {14, "PAN of the deductee", "(716)", ""},
    {15, "Name of the deductee", "(717)", ""},
    {16, "Date of Payment/Credit", "(718)", ""},
    {17, "Amount Paid/Credited{3}`", "(719)", ""},
    {18, "TDS{13}`", "(721)", ""},
    {19, "Surcharge{3}`", "(722)", ""},
    {20, "Education Cess{10}`", "(723)", ""},
    {21, "Total Tax Deducted{6}(18 + 19 + 20){5}`{1}", "", ""},
    {22, "Last Total Tax Deducted{9}`", "", ""},
    {23, "Total Tax Deposited{4}`", "(725)", ""},
    {24, "Last Total Tax Deposited{4}`", "", ""},
    {25, "Date of Deduction", "(726)", ""},
    {26, "Reason for non-deduction/ lower deduction/ higher deduction", "(728)", ""},
    {27, "Remarks (Adjustment/ Threshold)", "", ""},
    {28, "Deductee Code (01-Company, 02-Other than Company)", "(715)", ""},
    {29, "Rate at which deducted", "(727)", ""},
    {30, "Paid by book entry or otherwise", "(720)", ""},
    {31, "Certificate number issued by the Assessing Officer u/s 197 for non-deduction/lower deduction", "", ""},
    {32, "Whether TDS rate of TDS is IT act (a) and DTAA (b)", "(731)", ""},
    {33, "Nature of remittance", "(732)", ""},
    {34, "Unique acknowledgement of the corrosponding form no 15CA (if available)", "(733)", ""},
    {35, "Country of Residence of the deductee", "(734)", ""},
    {36, "Grossing up Indicator", "", ""},
    {37, "HIdden Pan of employee", "", ""},
    {38, "Hidden total tax deducted", "", ""},
    {39, "Hidden total tax deposited", "", ""},
    {40, "Hidden TDS", "", ""},
    {41, "Hidden Surcharge", "", ""},
    {42, "Hidden Cess", "", ""},
    {47, "PAN Flag", "", ""},
    {48, "PAN Counter", "", ""},
};

// The 27EQ choice numbers row 2 from column 1 to 45, past its last listed column, 44.
const std::vector<Col3> k27EQDesign = {
    {1, "Challan Serial No.", "", ""},
    {2, "Updation Mode For Deductee (Add/Update/ PAN Update)", "", ""},
    {3, "BSR Code of Branch Where Tax{2}Deposited{1}", "", ""},
    {4, "Date on which Tax{2}Deposited (DD/MM/YYYY)", "", ""},
    {5, "Transfer Voucher/Challan Serial No", "", ""},
    {6, "Collection Code Under Which Payment{2}Made", "(667)", ""},
    {7, "Total TCS to be allocated among{2}parties as in the vertical total of col.21{13}`", "", ""},
    {8, "Interest{7}`", "", ""},
    {9, "Others{7}`", "", ""},
    {10, "Total (7+8+9){3}`", "", ""},
    {11, "Sr. No.", "(664)", ""},
    {12, "Party reference number provided by the collector, if available", "", ""},
    {13, "Last PAN of Party", "", ""},
    {14, "PAN of the Party", "(666)", ""},
    {15, "Name of the Party", "(667)", ""},
    {16, "Date on which amount paid/Debited{1}", "(670)", ""},
    {17, "Amount Paid/Debited{5}`", "(669)", ""},
    {18, "TCS{12}`", "(672)", ""},
    {19, "{1}Surcharge{3}`", "(673)", ""},
    {20, "Education Cess{14}`", "(674)", ""},
    {21, "Total Tax Collected{6}(18 + 19 +20){5}`", "", ""},
    {22, "Last Total Tax Collected{5}`", "", ""},
    {23, "Total Tax Deposited{5}`", "(676)", ""},
    {24, "Last Total Tax Deposited{5}`", "", ""},
    {25, "{1}Date of Collection", "(677)", ""},
    {26, "Reason for non-collection/lower collection", "(679)", ""},
    {27, "Remarks (Adjustment/Threshold)", "(665)", ""},
    {28, "Party Code (01-Company,02-Other than Company)", "", ""},
    {29, "Total Value of Purchase(s)`", "(668)", ""},
    {30, "Rate at which Tax Collected", "(678)", ""},
    {31, "Paid by book entry or otherwise", "(671)", ""},
    {32, "Certificate number issued by the Assessing Officer u/s 197 for non-deduction/lower deduction.", "", ""},
    {33, "Hidden Pan of Party", "", ""},
    {34, "Hidden Total tax deducted", "", ""},
    {35, "Hidden Total Tax deposited", "", ""},
    {36, "Hidden TDS", "", ""},
    {37, "Hidden Surcharge", "", ""},
    {38, "Hidden Cess", "", ""},
    {43, "PAN Flag", "", ""},
    {44, "PAN Counter", "", ""},
};

// ---------------------------------------------------------------- per form writes

enum Form { F24Q, F26Q, F27Q, F27EQ, FormCount };
// Texts in Form order, compared with the chosen entry in Choose. "Select" is not among them, so
// choosing it runs none of the per-form writes.
const char* const kFormNos[FormCount] = {"24Q", "26Q", "27Q", "27EQ"};

// Challan grid, rows 0 and 1, per form.
const std::array<std::vector<Write>, FormCount> kChallanWrites = {{
    {{0, 3, "Section Code"},
     {0, 4, "TDS{12}`"},
     {0, 11, "Total Tax Deposited (4+5+6+7+8+9){3}`"},
     {1, 1, "(301)"},
     {1, 4, "(302)"},
     {1, 5, "{1}"},
     {1, 6, "(303)"},
     {1, 7, "(304)"},
     {1, 8, "(305)"},
     {1, 9, "(306)"},
     {1, 11, "(307)"},
     {1, 12, ""},
     {1, 14, "(309)"},
     {1, 16, "(311)"},
     {1, 18, "(310)"},
     {1, 19, "(308)"},
     {1, 22, "(312)"}},
    {{0, 3, "Section Code"},
     {0, 4, "TDS{12}`"},
     {0, 11, "Total Tax Deposited{8}(4+5+6+7+8+9){3}`"},
     {1, 1, "(401)"},
     {1, 4, "(402)"},
     {1, 5, ""},
     {1, 6, ""},
     {1, 7, "(403)"},
     {1, 8, "(404)"},
     {1, 9, "(405)"},
     {1, 11, "(406)"},
     {1, 12, ""},
     {1, 14, "(408)"},
     {1, 16, "(410)"},
     {1, 18, "(409)"},
     {1, 19, "(407)"},
     {1, 22, "(411)"}},
    {{0, 3, "Section Code"},
     {0, 4, "TDS{12}`"},
     {0, 11, "Total Tax Deposited{8}(4+5+6+7+8+9){3}`"},
     {1, 1, "(701)"},
     {1, 4, "(702)"},
     {1, 5, "(703)"},
     {1, 6, "(704)"},
     {1, 7, "(705)"},
     {1, 8, "(706)"},
     {1, 9, "(707)"},
     {1, 11, "(708)"},
     {1, 12, ""},
     {1, 14, "(710)"},
     {1, 16, "(712)"},
     {1, 18, "(711)"},
     {1, 19, "(709)"},
     {1, 22, "{3}(713)"}},
    {{0, 3, "Collection Code"},
     {0, 4, "TCS{12}`"},
     {0, 11, "Total Tax Deposited{8}(4+5+6+7+8+9){3}`"},
     {1, 1, "(651)"},
     {1, 4, "(652)"},
     {1, 5, "(653)"},
     {1, 6, "(654)"},
     {1, 7, "(655)"},
     {1, 8, "(656)"},
     {1, 9, "(657)"},
     {1, 11, "(658)"},
     {1, 12, ""},
     {1, 14, "(660)"},
     {1, 16, "(662)"},
     {1, 18, "(661)"},
     {1, 19, "(659)"},
     {1, 22, "{3}(663)"}},
}};

// The form's own deductee grid: rows 0-2 cells (row-2 runs are added below).
const std::array<std::vector<Write>, FormCount> kAnnexureWrites = {{
    {{0, 6, "Section Under Which Payment Made"},
     {0, 7, "Total TDS to be allocated among deductees as in vertical total of col 21{14}`"},
     {2, 10, "10"},
     {0, 11, "Sr.No."},
     {1, 11, "(313)"},
     {2, 11, "11"},
     {0, 12, "Employee Refrence No. Provided by Employer"},
     {1, 12, "(314)"},
     {2, 12, "12"},
     {2, 13, "13"},
     {0, 14, "PAN of the Employee"},
     {1, 14, "(315)"},
     {2, 14, "14"},
     {0, 15, "Name of the Employee"},
     {1, 15, "(316)"},
     {2, 15, "15"},
     {0, 16, "Date of Payment/Credit"},
     {1, 16, "(318)"},
     {2, 16, "16"},
     {0, 17, "Amount Paid/Credited{10}`"},
     {1, 17, "(320)"},
     {2, 17, "17"},
     {0, 18, "TDS{15}`"},
     {1, 18, "(321)"},
     {2, 18, "18"},
     {0, 19, "Surcharge{3}`"},
     {1, 19, ""},
     {2, 19, "19"},
     {0, 20, "Education Cess{8}`"},
     {1, 20, "(322)"},
     {2, 20, "20"},
     {0, 21, "Total Tax Deducted (18+19+20){17}`"},
     {1, 21, "(323)"},
     {2, 21, "21"},
     {0, 22, "Last Total Tax Deducted{2}`"},
     {2, 22, "22"},
     {0, 23, "Total Tax Deposited{8}`"},
     {1, 23, "(324)"},
     {2, 23, "23"},
     {2, 24, "24"},
     {0, 25, "Date of Deduction"},
     {1, 25, "(319)"},
     {2, 25, "25"},
     {1, 26, "(326)"},
     {2, 26, "26"},
     {2, 27, "27"},
     {1, 43, "(327)"},
     {2, 43, "28"}},
    {{1, 12, "(413)"}, {1, 21, "(420)"}, {1, 26, "(424)"}, {1, 31, "(425)"}},
    {{1, 6, "(719)"},
     {1, 12, "(715)"},
     {1, 14, "(717)"},
     {1, 15, "(718)"},
     {1, 16, "(720)"},
     {1, 17, "(721)"},
     {1, 18, "(722)"},
     {1, 19, "(723)"},
     {1, 20, "(724)"},
     {1, 21, "(725)"},
     {1, 23, "(726)"},
     {1, 25, "(727)"},
     {1, 26, "(729)"},
     {1, 28, "(716)"},
     {1, 29, "(728)"},
     {1, 30, ""},
     {1, 31, "(730)"}},
    {{1, 28, "(666)"},
     {1, 12, "(665)"},
     {1, 14, "(667)"},
     {1, 15, "(668)"},
     {1, 18, "(673)"},
     {1, 19, "(674)"},
     {1, 20, "(675)"},
     {1, 21, "(676)"},
     {1, 23, "(677)"},
     {1, 29, "(669)"},
     {1, 16, "(671)"},
     {1, 17, "(670)"},
     {1, 25, "(678)"},
     {1, 30, "(679)"},
     {1, 26, "(680)"},
     {1, 6, "(672)"},
     {1, 32, "(681)"},
     {1, 31, ""}},
}};

// Row 2 of columns 1..n gets its own number: 26Q to 29, 27Q and 27EQ every column.
const std::array<int, FormCount> kNumberedThrough = {0, 29, 49, 45};
// Deductee grid that each form writes its annexure headings and row-2 run into, indexed by Form.
const std::array<GridId, FormCount> kOwnGrid = {Ann24Q, Ann26Q, Ann27Q, Ann27EQ};

// ---------------------------------------------------------------- the expected window

class ExpectedHeadings {
 public:
  // Starts from the design layout of all six grids, which is the state a new window is expected to
  // show before any form is chosen.
  ExpectedHeadings() {
    Load(Challan, kChallanDesign);
    Load(Ann24Q, k24QDesign);
    Load(Salary, kSalaryDesign);
    Load(Ann26Q, k26QDesign);
    Load(Ann27Q, k27QDesign);
    Load(Ann27EQ, k27EQDesign);
  }

  // What the form-number handler writes for "Select" or a form.
  void Choose(const std::string& formNo) {
    // Every choice, "Select" included, first numbers row 2 of challan columns 1 to 23. The challan
    // write lists touch only rows 0 and 1, so these numbers stay after a form's writes.
    for (int c = 1; c <= 23; ++c) Set(Challan, 2, c, std::to_string(c));
    // Form names are distinct, so at most one pass of this loop runs past the continue.
    for (int f = 0; f < FormCount; ++f) {
      if (formNo != kFormNos[f]) continue;
      // Each of the four challan lists writes the same 17 cells (3 in row 0, 14 in row 1). After
      // any form, those cells therefore hold only that form's wording, whatever was chosen before.
      for (const Write& w : kChallanWrites[f]) Set(Challan, w.row, w.col, X(w.text));
      const GridId own = kOwnGrid[f];
      // The number run comes before the annexure writes so that a row-2 text in a write list
      // replaces the number. For 24Q the bound is 0, so this loop does nothing and that grid's
      // row-2 numbers come from its write list, including "28" at column 43.
      for (int c = 1; c <= kNumberedThrough[f]; ++c) Set(own, 2, c, std::to_string(c));
      // Within each list the cells are distinct, so the order of the writes inside a list does not
      // change the result; only their order relative to the run above matters.
      for (const Write& w : kAnnexureWrites[f]) Set(own, w.row, w.col, X(w.text));
      // Only 24Q touches the salary grid: row 2 of columns 1 to 32 gets its numbers, and columns
      // 33 to 36 keep the design's empty number.
      if (f == F24Q)
        for (int c = 1; c <= 32; ++c) Set(Salary, 2, c, std::to_string(c));
    }
  }

  // A cell that no table set reads as an empty string, so Differences expects such a cell in the
  // real grid to be empty.
  std::string At(GridId grid, int row, int col) const {
    // Looks up only this grid's map, keyed by (row, col).
    auto it = cells_[grid].find({row, col});
    return it == cells_[grid].end() ? std::string() : it->second;
  }

 private:
  // Writes all three rows for each listed column, even when the text is empty, so that a later
  // load or write has a definite cell to replace.
  void Load(GridId grid, const std::vector<Col3>& design) {
    for (const Col3& c : design) {
      Set(grid, 0, c.col, X(c.heading));
      Set(grid, 1, c.col, X(c.note));
      Set(grid, 2, c.col, X(c.number));
    }
  }
  // Plain overwrite, so the last write to a cell wins. This models the form handler writing its
  // cells over whatever the design or an earlier choice left there.
  void Set(GridId grid, int row, int col, std::string text) { cells_[grid][{row, col}] = std::move(text); }

  // One sparse map per grid, indexed by GridId; only cells written by Load or Choose are present.
  std::array<std::map<std::pair<int, int>, std::string>, GridCount> cells_;
};

// Every cell of rows 0-2 of every grid, columns 1 to the last; a list of the
// cells that differ, empty when all match.
std::string Differences(frmKep& form, const ExpectedHeadings& expected) {
  // Collects one report line per mismatching cell, so a single failure shows every wrong heading
  // at once.
  std::string diffs;
  for (int g = 0; g < GridCount; ++g) {
    // The real sheet decides how many columns are compared. Expected cells beyond its MaxCols are
    // never checked, while any column within range that has no expectation must read empty.
    forms::Sheet& grid = GridOf(form, GridId(g));
    for (int row = 0; row <= 2; ++row)
      for (int col = 1; col <= grid.MaxCols(); ++col) {
        // Column 0 is never read, because the loop below starts at 1.
        const std::string want = expected.At(GridId(g), row, col);
        const std::string got = grid.Text(row, col);
        // A mismatch produces a line such as "sprSalary row 2 col 5: got [] want [5]"; the
        // brackets show leading and trailing blanks.
        if (got != want)
          diffs += std::string(kGridNames[g]) + " row " + std::to_string(row) + " col " + std::to_string(col) +
                   ": got [" + got + "] want [" + want + "]\n";
      }
  }
  // Empty when every compared cell matched, so EXPECT_EQ against "" prints the whole list on
  // failure.
  return diffs;
}

// Chooses an entry of the form-number list as the user would; fills the list
// first when start-up has not.
void ChooseForm(frmKep& form, const std::string& formNo) {
  // Fills the list with the five entries only when it is empty, so an already filled list is not
  // given duplicate entries.
  if (form.cboform.ListCount() == 0)
    for (const char* f : {"Select", "24Q", "26Q", "27Q", "27EQ"}) form.cboform.AddItem(f);
  // FindExact looks for the entry by its exact text.
  const int index = form.cboform.FindExact(formNo);
  // A negative index fails here and, as a gtest ASSERT in a void helper, returns from ChooseForm
  // only. The calling test keeps running with the choice not made.
  ASSERT_GE(index, 0) << formNo;
  // Setting the entry already chosen raises nothing; the user picking it
  // again runs the handler once more.
  if (form.cboform.ListIndex() == index)
    form.cboform.Click.Raise();
  else
    form.cboform.SetListIndex(index);
}

// With no form chosen, the expectation is the design layout alone.
TEST(LayoutHeadings, NewWindowStartsWithTheDesignHeadings) {
  // Each check builds its own desktop and window, so no cell written by another test can leak in.
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  // Compares rows 0 to 2 of all six grids against the freshly constructed expectation.
  EXPECT_EQ(Differences(form, ExpectedHeadings()), "");
}

// Covers each of the five list entries from a fresh window; for "Select" the only expected change
// is the numbered challan row 2.
TEST(LayoutHeadings, EachFormWritesItsHeadingsOverTheDesignLayout) {
  for (const char* formNo : {"Select", "24Q", "26Q", "27Q", "27EQ"}) {
    // Labels any failure with the entry being checked, since all five share one test body.
    SCOPED_TRACE(formNo);
    test::ScriptedDesktop desktop;
    KepWindow form{desktop};
    ExpectedHeadings want;
    // The same choice is applied to the real window and to the model, so the two are compared
    // after identical steps.
    ChooseForm(form, formNo);
    want.Choose(formNo);
    EXPECT_EQ(Differences(form, want), "");
    // A choice is expected to run without producing any message on the scripted desktop.
    EXPECT_TRUE(desktop.Messages().empty());
  }
}

// Any form after any other (the same one included), with and without a return
// to "Select" in between: the challan grid shows only the last form's wording,
// and each deductee grid keeps what its own form last wrote.
TEST(LayoutHeadings, ChoosingFormsInTurnLeavesEachGridAsItsLastFormWroteIt) {
  // 4 × 4 × 2 = 32 sequences, each run in a new window, including the same form twice and each
  // pair with and without "Select" between.
  for (const char* first : kFormNos)
    for (const char* second : kFormNos)
      for (bool viaSelect : {false, true}) {
        // The trace names the whole sequence, for example "24Q then Select then 27Q".
        SCOPED_TRACE(std::string(first) + (viaSelect ? " then Select then " : " then ") + second);
        test::ScriptedDesktop desktop;
        KepWindow form{desktop};
        ExpectedHeadings want;
        // Two or three entries, depending on whether "Select" is put between the two forms.
        std::vector<std::string> order = {first};
        if (viaSelect) order.push_back("Select");
        order.push_back(second);
        // Each step goes to both sides in the same order, so the model builds up the same
        // overwrites, such as 24Q's salary numbering that a later form leaves in place.
        for (const std::string& f : order) {
          ChooseForm(form, f);
          want.Choose(f);
        }
        // Checked once, after the last choice of the sequence.
        EXPECT_EQ(Differences(form, want), "");
      }
}

// The notes and printed numbers that the user sees over the shown columns once
// the Annexure I tab has been set up (which hides column 27 and renumbers),
// read from the forms' own summaries of the result.
TEST(LayoutHeadings, ShownNotesAndNumbersRunWithoutGaps) {
  // Expected result for one form: the notes and printed numbers over its grid's columns that are
  // not hidden.
  struct Case {
    const char* formNo;
    GridId grid;
    std::map<int, std::string> notes;  // shown column -> note; every other shown column none
    std::map<int, int> numbers;        // shown column -> printed number
  };
  // Maps columns from to to consecutive numbers starting at firstNumber. For example, run(28, 31,
  // 27) gives {28:27, 29:28, 30:29, 31:30}, so the numbering after column 26 carries on without a
  // gap.
  auto run = [](int from, int to, int firstNumber) {
    std::map<int, int> m;
    for (int c = from; c <= to; ++c) m[c] = firstNumber + (c - from);
    return m;
  };
  // Merges b into a copy of a; insert keeps a's value on a duplicate key, and the cases join only
  // ranges that do not overlap.
  auto join = [](std::map<int, int> a, const std::map<int, int>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  // Every shown column gets a shownNumbers entry in the loop below, so a column absent from a
  // case's numbers must be hidden for the maps to match. For 24Q only columns 1 to 26 and 43 may
  // be shown.
  const std::vector<Case> cases = {
      {"24Q",
       Ann24Q,
       {{4, "(325)"},
        {6, "(317)"},
        {11, "(313)"},
        {12, "(314)"},
        {14, "(315)"},
        {15, "(316)"},
        {16, "(318)"},
        {17, "(320)"},
        {18, "(321)"},
        {20, "(322)"},
        {21, "(323)"},
        {23, "(324)"},
        {25, "(319)"},
        {26, "(326)"},
        {43, "(327)"}},
       join(run(1, 26, 1), {{43, 28}})},
      {"26Q",
       Ann26Q,
       {{11, "(412)"},
        {12, "(413)"},
        {28, "(414)"},
        {14, "(415)"},
        {15, "(416)"},
        {6, "(417)"},
        {16, "(418)"},
        {17, "(419)"},
        {21, "(420)"},
        {23, "(421)"},
        {25, "(422)"},
        {29, "(423)"},
        {26, "(424)"},
        {31, "(425)"}},
       join(run(1, 26, 1), run(28, 31, 27))},
      {"27Q",
       Ann27Q,
       {{1, "(701)"},  {11, "(714)"}, {12, "(715)"}, {28, "(716)"}, {14, "(717)"}, {15, "(718)"},
        {6, "(719)"},  {16, "(720)"}, {17, "(721)"}, {18, "(722)"}, {19, "(723)"}, {20, "(724)"},
        {21, "(725)"}, {23, "(726)"}, {25, "(727)"}, {29, "(728)"}, {26, "(729)"}, {31, "(730)"},
        {32, "(731)"}, {33, "(732)"}, {34, "(733)"}, {35, "(734)"}},
       join(run(1, 26, 1), run(28, 36, 27))},
      {"27EQ",
       Ann27EQ,
       {{11, "(664)"}, {12, "(665)"}, {28, "(666)"}, {14, "(667)"}, {15, "(668)"}, {29, "(669)"},
        {17, "(670)"}, {16, "(671)"}, {6, "(672)"},  {18, "(673)"}, {19, "(674)"}, {20, "(675)"},
        {21, "(676)"}, {23, "(677)"}, {25, "(678)"}, {30, "(679)"}, {26, "(680)"}, {32, "(681)"}},
       join(run(1, 26, 1), run(28, 32, 27))},
  };
  // Each case starts from a new window, so hiding and numbering from one form cannot affect the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formNo);
    test::ScriptedDesktop desktop;
    KepWindow form{desktop};
    // The form is chosen before the column is hidden, in the same order as the tab set-up.
    ChooseForm(form, c.formNo);
    prcHideColumn(form, 27, 2, 40);  // as the tab set-up does
    // Reads the form's own deductee grid, the same one kOwnGrid names for that form.
    forms::Sheet& grid = GridOf(form, c.grid);
    std::map<int, std::string> shownNotes;
    std::map<int, int> shownNumbers;
    // Hidden columns are skipped entirely, and a note is recorded only when its text is not empty.
    for (int col = 1; col <= grid.MaxCols(); ++col) {
      if (grid.ColHidden(col)) continue;
      if (!grid.Text(1, col).empty()) shownNotes[col] = grid.Text(1, col);
      // std::stoi throws on a row-2 text that does not start with a number, for example an empty
      // cell. A shown column without a printed number therefore ends the case with an exception
      // instead of a map mismatch.
      shownNumbers[col] = std::stoi(grid.Text(2, col));
    }
    // Map equality needs the same keys and texts, so a note on an extra shown column or a missing
    // note both fail.
    EXPECT_EQ(shownNotes, c.notes);
    // Checks that the shown columns and their numbers match the case exactly, with no column added
    // or left out.
    EXPECT_EQ(shownNumbers, c.numbers);
  }
}

}  // namespace
}  // namespace kep

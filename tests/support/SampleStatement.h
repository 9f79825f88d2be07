#pragma once
// The sample statement: the particulars that the tests, the benchmarks and
// the fuzz seed makers type into a statement, of whatever form, year, quarter
// and kind, so that they all describe one deductor.
//
// The expected upload files of tests/data/golden/ and the expected header
// lines of the working-file tests were written by hand from these texts:
// change a text only with the files that show it (see the README there).

#include <string>

namespace forms {
class Sheet;
}

namespace kep {

class frmKep;

namespace sample {

// Whether the statement is a regular one or a correction.
enum class Kind { Regular, Correction };

// Types the particulars into a begun statement: the deductor (a company, its
// name with two blanks inside it), its address and telephones, the person
// responsible, the government fields and registration numbers, the alternate
// contacts and the AIN; a regular statement also answers that an earlier
// regular statement was filed and gives its receipt number, which a
// correction never carries. The year box gets what Open puts there, from the
// financial year and quarter chosen. Every text is one a save keeps as it
// is. Returns the name of the first list that refused its text ("" when
// every list took it).
[[nodiscard]] std::string FillParticulars(frmKep& form, Kind kind = Kind::Regular);

// Types a challan row deposited in cash as the benchmarks' statements hold
// it: serial `serial`, `tax` as its tax and as the total deposited, the other
// amounts 0.00, bank branch 0510032, deposited 07/06/2013, transfer voucher
// 00012, minor head 200.
void FillDepositedChallan(forms::Sheet& challans, int row, int serial, const std::string& tax);

}  // namespace sample
}  // namespace kep

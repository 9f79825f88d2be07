// Writing the regular Form 24Q statement file of 2013-14, Q4: 20,000 challans,
// 100,000 deductee rows and 10,000 salary rows with their section lines.
// Measures the whole write (records, checks, temporary file and rename) and,
// in the same run, writing the same bytes with one buffered write; reports the
// peak memory of the write over the statement's.
//
// Run: kep_bench --benchmark_filter=Writer   (Release build)

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Memory.h"
#include "QuietDesktop.h"
#include "Statement.h"
#include "model/Columns.h"
#include "window/frmKep.h"
#include "writer/CreateFile.h"

namespace {

constexpr int kChallans = 20'000;
constexpr int kDeductees = 100'000;
constexpr int kSalaries = 10'000;

struct Statement {
  bench::QuietDesktop desktop;
  kep::frmKep form{desktop};
};

std::unique_ptr<Statement> MakeStatement() {
  namespace cc = kep::col::challan;
  namespace a = kep::col::ann24q;
  namespace s = kep::col::salary;
  auto st = std::make_unique<Statement>();
  kep::frmKep& form = st->form;
  bench::OpenStatement(form, "24Q", "2013-2014", "Q4");
  form.cboDedType.SetText("Company");
  form.txtTaxDedAccNo.SetText("DELA12345B");
  form.txtName.SetText("ACME TRADERS");

  forms::Sheet& c = form.sprChallan;
  c.SetRedraw(false);
  c.SetMaxRows(2 + kChallans);
  for (int i = 0; i < kChallans; ++i) {
    const int r = 3 + i;
    c.SetText(r, cc::ChallanSerialNo, std::to_string(i + 1));
    for (int col : {cc::TdsAmount, cc::SurchargeAmount, cc::CessAmount, cc::InterestAmount, cc::FeeAmount,
                    cc::OtherAmount, cc::InterestToAllocate, cc::OthersToAllocate})
      c.SetText(r, col, col == cc::TdsAmount ? "2500.00" : "0.00");
    c.SetText(r, cc::TotalTaxDeposited, "2500.00");
    c.SetText(r, cc::BsrCode, "0510032");
    c.SetText(r, cc::DateOfDeposit, "07/06/2013");
    c.SetText(r, cc::TransferVoucherNo, "00012");
    c.SetText(r, cc::BookEntry, "No");
    c.SetText(r, cc::MinorHead, "200");
  }
  forms::Sheet& d = form.sprAnnexure24Q;
  d.SetRedraw(false);
  d.SetMaxRows(2 + kDeductees);
  for (int i = 0; i < kDeductees; ++i) {
    const int r = 3 + i;
    d.SetText(r, a::ChallanSerialNo, std::to_string(i % kChallans + 1));
    d.SetText(r, a::SectionCode, "192");
    d.SetText(r, a::DeducteeSerialNo, std::to_string(i / kChallans + 1));
    d.SetText(r, a::DeducteeRefNo, std::to_string(100000 + i));
    d.SetText(r, a::DeducteePan, "ABCPK1234L");
    d.SetText(r, a::DeducteeName, "EMPLOYEE NUMBER " + std::to_string(i));
    d.SetText(r, a::DateOfPayment, "30/04/2013");
    d.SetText(r, a::AmountPaid, "20000.00");
    d.SetText(r, a::TdsAmount, "500.00");
    d.SetText(r, a::SurchargeAmount, "0.00");
    d.SetText(r, a::CessAmount, "0.00");
    d.SetText(r, a::TotalTaxDeducted, "500.00");
    d.SetText(r, a::TotalTaxDeposited, "500.00");
    d.SetText(r, a::DateOfDeduction, "30/04/2013");
  }
  forms::Sheet& sg = form.sprSalary;
  sg.SetRedraw(false);
  sg.SetMaxRows(2 + kSalaries);
  for (int i = 0; i < kSalaries; ++i) {
    const int r = 3 + i;
    sg.SetText(r, s::SalarySerialNo, std::to_string(i + 1));
    sg.SetText(r, s::EmployeePan, "ABCPK1234L");
    sg.SetText(r, s::EmployeeName, "EMPLOYEE NUMBER " + std::to_string(i));
    sg.SetText(r, s::EmployeeCategory, "Others");
    sg.SetText(r, s::EmployedFrom, "01/04/2013");
    sg.SetText(r, s::EmployedTo, "31/03/2014");
    for (int col = s::SalaryCurrentEmployer; col <= s::TaxShortfall; ++col) sg.SetText(r, col, "1000.00");
    sg.SetText(r, s::Deduction16ii, "0.00");
    sg.SetText(r, s::Deduction80CCF, "0.00");
    sg.SetText(r, s::HigherRateNoPan, "N");
  }
  return st;
}

std::string Base() { return (std::filesystem::temp_directory_path() / "kep_bench_24q").string(); }

void BM_WriterRegular24Q(benchmark::State& state) {
  auto st = MakeStatement();
  const double before = bench::ProcMB("VmRSS:");
  bench::ResetPeak();
  for (auto _ : state) {
    st->form.state.gdblLineNo = st->form.state.gdblBatchNo = 0;
    st->form.state.gdblChallanBlankRows = st->form.state.gdblSalaryBlankRows = 0;
    if (!kep::basCreateFile::funCreateStatementFile(st->form, Base())) state.SkipWithError("not written");
  }
  state.counters["peak_MB_over_statement"] = bench::ProcMB("VmHWM:") - before;
  state.counters["file_MB"] = double(std::filesystem::file_size(Base() + ".txt")) / (1 << 20);
}
BENCHMARK(BM_WriterRegular24Q)->Unit(benchmark::kMillisecond);

// A correction of the same statement with a tenth of the rows marked in each
// mode: challans added (each with its rows added) and updated; deductee rows
// updated, deleted, PAN-updated and added; salary rows added and deleted.
void BM_WriterCorrection24Q(benchmark::State& state) {
  namespace cc = kep::col::challan;
  namespace a = kep::col::ann24q;
  namespace s = kep::col::salary;
  auto st = MakeStatement();
  kep::frmKep& form = st->form;
  form.txtRevisedRet.SetText("Yes");
  for (int i = 0; i < kChallans; ++i) {
    if (i % 10 == 0) form.sprChallan.SetText(3 + i, cc::ChallanUpdateMode, "Add");
    if (i % 10 == 1) form.sprChallan.SetText(3 + i, cc::ChallanUpdateMode, "Update");
  }
  const char* modes[] = {"Update", "Delete", "PAN Update", "Add"};
  for (int i = 0; i < kDeductees; ++i) {
    forms::Sheet& d = form.sprAnnexure24Q;
    d.SetText(3 + i, a::LastDeducteePan, "ABCPK1234L");
    if ((i % kChallans) % 10 == 0)
      d.SetText(3 + i, a::DeducteeUpdateMode, "Add");  // under an added challan
    else if (i % 10 < 4)
      d.SetText(3 + i, a::DeducteeUpdateMode, modes[i % 10]);
  }
  for (int i = 0; i < kSalaries; ++i)
    if (i % 10 < 2) form.sprSalary.SetText(3 + i, s::SalaryUpdateMode, i % 10 == 0 ? "Add" : "Delete");
  const double before = bench::ProcMB("VmRSS:");
  bench::ResetPeak();
  for (auto _ : state) {
    form.state.gdblLineNo = form.state.gdblBatchNo = 0;
    if (!kep::basCreateFile::funCreateStatementFile(form, Base() + "_c")) state.SkipWithError("not written");
  }
  state.counters["peak_MB_over_statement"] = bench::ProcMB("VmHWM:") - before;
  state.counters["file_MB"] = double(std::filesystem::file_size(Base() + "_c.txt")) / (1 << 20);
  std::filesystem::remove(Base() + "_c.txt");
}
BENCHMARK(BM_WriterCorrection24Q)->Unit(benchmark::kMillisecond);

// The same bytes, written with one buffered write to a temporary file that is
// then renamed, as the writer does.
void BM_WriterOneBufferedWrite(benchmark::State& state) {
  if (!std::filesystem::exists(Base() + ".txt")) {
    auto st = MakeStatement();
    kep::basCreateFile::funCreateStatementFile(st->form, Base());
  }
  std::ifstream in(Base() + ".txt", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  const std::string copy = Base() + "_copy.txt";
  for (auto _ : state) {
    {
      std::ofstream out(copy + ".out", std::ios::binary);
      out.write(text.data(), std::streamsize(text.size()));
    }
    std::filesystem::rename(copy + ".out", copy);
  }
  std::filesystem::remove(copy);
}
BENCHMARK(BM_WriterOneBufferedWrite)->Unit(benchmark::kMillisecond);

}  // namespace

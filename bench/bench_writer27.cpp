// Writing the Form 27Q and Form 27EQ statement files of 2013-14: 20,000
// challans and 100,000 deductee (collectee) rows, regular and correction.
// The correction marks every batch kind: one challan in four added (C9), one
// in ten updated (C2 unless a deductee of it changed), one row in five
// updated with a changed PAN (C5 and C3), one in seven added, one in eleven
// deleted. Each is measured beside its anchors: the same bytes in one
// buffered write, without and with the writer's sync (OneBufferedWrite.h).
//
// Run: kep_bench --benchmark_filter=Writer27   (Release build)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Memory.h"
#include "OneBufferedWrite.h"
#include "QuietDesktop.h"
#include "SampleStatement.h"
#include "Statement.h"
#include "TempFolder.h"
#include "model/Columns.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "writer/CreateFile.h"

namespace {

// Each challan gets five deductee rows: row i goes under challan i % kChallans + 1 with deductee
// serial i / kChallans + 1, so i = 20,001 is serial 2 under challan 2.
constexpr int kChallans = 20'000;
constexpr int kDeductees = 100'000;

// The desktop is declared before the window, so it is built first and outlives the window that is
// built on it.
struct Statement {
  bench::QuietDesktop desktop;
  kep::KepWindow form{desktop};
};

// Column numbers of the form's own columns that the statement fills.
struct FormColumns {
  // Opens the statement, names the written file and, compared as text, picks the 27Q or the 27EQ
  // sheet.
  const char* formNo;
  // Written into every challan row and every deductee row.
  const char* section;
  // The form's hidden columns that hold the values as filed before, set only on the correction's
  // rows that existed then.
  int hiddenPan, hiddenDeducted, hiddenDeposited, hiddenTds, hiddenSurcharge, hiddenCess, hiddenRefNo;
};
constexpr FormColumns k27Q{"27Q", "195", kep::col::ann27q::HiddenDeducteePan, kep::col::ann27q::HiddenTotalTaxDeducted,
                           kep::col::ann27q::HiddenTotalTaxDeposited, kep::col::ann27q::HiddenTds,
                           kep::col::ann27q::HiddenSurcharge, kep::col::ann27q::HiddenEducationCess,
                           kep::col::ann27q::HiddenDeducteeRefNo};
constexpr FormColumns k27EQ{"27EQ", "206C", kep::col::ann27eq::HiddenDeducteePan,
                            kep::col::ann27eq::HiddenTotalTaxDeducted, kep::col::ann27eq::HiddenTotalTaxDeposited,
                            kep::col::ann27eq::HiddenTds, kep::col::ann27eq::HiddenSurcharge,
                            kep::col::ann27eq::HiddenEducationCess, kep::col::ann27eq::HiddenDeducteeRefNo};

std::unique_ptr<Statement> MakeStatement(const FormColumns& fc, bool correction) {
  namespace cc = kep::col::challan;
  namespace d = kep::col::deductee;
  auto st = std::make_unique<Statement>();
  kep::frmKep& form = st->form;
  bench::OpenStatement(form, fc.formNo, "2013-2014", "Q2");
  bench::FillParticulars(form);
  if (correction) form.txtRevisedRet.SetText("Yes");
  // formNo is a pointer, so it is compared through std::string; comparing the pointers would test
  // addresses, not text.
  const bool q = fc.formNo == std::string("27Q");

  forms::Sheet& c = form.sprChallan;
  c.SetRedraw(false);
  // Data starts at row 3, so the last challan, i = 19,999, lands on row 20,002, which is 2 +
  // kChallans.
  c.SetMaxRows(2 + kChallans);
  for (int i = 0; i < kChallans; ++i) {
    const int r = 3 + i;
    kep::sample::FillDepositedChallan(c, r, i + 1, "2500.00");
    c.SetText(r, cc::ChallanSectionCode, fc.section);
    if (!correction) continue;
    // One challan in four (i % 4 == 3, 5,000 in all) is new: it gets no filed values, so the loop
    // skips the rest for it.
    if (i % 4 == 3) {
      c.SetText(r, cc::ChallanUpdateMode, "Add");
      continue;
    }
    // i % 10 == 0 is always even and so never meets i % 4 == 3: 2,000 challans are updated, and
    // the other 13,000 keep filed values equal to the current ones.
    if (i % 10 == 0) c.SetText(r, cc::ChallanUpdateMode, "Update");
    c.SetText(r, cc::HiddenTotalTaxDeposited, "2500.00");
    c.SetText(r, cc::HiddenBsrCode, "0510032");
    c.SetText(r, cc::HiddenDateOfDeposit, "07062013");
    c.SetText(r, cc::HiddenTransferVoucherNo, "00012");
    // Every challan kept from the earlier filing also gets a booking status and a pending amount.
    c.SetText(r, cc::BookingStatus, "M");
    c.SetText(r, cc::PendingAmount, "100000.00");
  }
  forms::Sheet& g = q ? form.sprAnnexure27Q : form.sprAnnexure27EQ;
  g.SetRedraw(false);
  g.SetMaxRows(2 + kDeductees);
  for (int i = 0; i < kDeductees; ++i) {
    const int r = 3 + i;
    g.SetText(r, d::ChallanSerialNo, std::to_string(i % kChallans + 1));
    g.SetText(r, d::SectionCode, fc.section);
    g.SetText(r, d::DeducteeSerialNo, std::to_string(i / kChallans + 1));
    g.SetText(r, d::DeducteeRefNo, std::to_string(100000 + i));
    g.SetText(r, d::DeducteePan, "ABCPK1234L");
    g.SetText(r, d::DeducteeName, "PAYEE NUMBER " + std::to_string(i));
    g.SetText(r, d::DateOfPayment, "30/04/2013");
    g.SetText(r, d::AmountPaid, "20000.00");
    g.SetText(r, d::TdsAmount, "500.00");
    g.SetText(r, d::SurchargeAmount, "0.00");
    g.SetText(r, d::CessAmount, "0.00");
    g.SetText(r, d::TotalTaxDeducted, "500.00");
    g.SetText(r, d::TotalTaxDeposited, "500.00");
    g.SetText(r, d::DateOfDeduction, "30/04/2013");
    // Only these form-specific columns differ between 27Q and 27EQ; the common ones above are the
    // same for both.
    if (q) {
      namespace a = kep::col::ann27q;
      g.SetText(r, a::DeducteeCode, "02");
      g.SetText(r, a::RateOfDeduction, "20.0000");
      g.SetText(r, a::TdsRateBasis, "B");
      g.SetText(r, a::RemittanceNature, "ADVERTISEMENT FEE");
      g.SetText(r, a::DeducteeCountry, "UNITED STATES OF AMERICA");
    } else {
      namespace a = kep::col::ann27eq;
      g.SetText(r, a::DeducteeCode, "02");
      g.SetText(r, a::PurchaseValue, "50000.00");
      g.SetText(r, a::RateOfDeduction, "1.0000");
    }
    // kChallans is a multiple of 4, so i % 4 gives the challan's kind: rows under added challans
    // get no filed values and no mode.
    if (!correction || (i % kChallans) % 4 == 3) continue;
    // The filed values match the current ones, so a row left without a mode reads as unchanged.
    g.SetText(r, d::LastDeducteePan, "ABCPK1234L");
    g.SetText(r, fc.hiddenPan, "ABCPK1234L");
    g.SetText(r, fc.hiddenDeducted, "500.00");
    g.SetText(r, fc.hiddenDeposited, "500.00");
    g.SetText(r, fc.hiddenTds, "500.00");
    g.SetText(r, fc.hiddenSurcharge, "0.00");
    g.SetText(r, fc.hiddenCess, "0.00");
    g.SetText(r, fc.hiddenRefNo, std::to_string(100000 + i));
    // The order sets precedence: i = 70 divides by both 5 and 7 and is updated, not added, while i
    // = 22 is deleted. An updated row also gets a PAN that differs from its LastDeducteePan.
    if (i % 5 == 0) {
      g.SetText(r, d::DeducteeUpdateMode, "Update");
      g.SetText(r, d::DeducteePan, "ABCPK1234M");
    } else if (i % 7 == 0) {
      g.SetText(r, d::DeducteeUpdateMode, "Add");
    } else if (i % 11 == 0) {
      g.SetText(r, d::DeducteeUpdateMode, "Delete");
    }
  }
  return st;
}

// The statement is built once, outside the timed loop, and the file base is the form number inside
// a temporary folder.
void Write(benchmark::State& state, const FormColumns& fc, bool correction) {
  auto st = MakeStatement(fc, correction);
  const bench::TempFolder folder;
  const std::string base = folder / fc.formNo;
  // The peak is measured from here, so peak_MB_over_statement counts only the memory the writes
  // add above the built statement.
  const double before = bench::ResetPeak();
  for (auto _ : state) {
    // Both counters live on the form and are zeroed before each write, so every iteration starts
    // from the same state instead of the last write's.
    st->form.state.upload.gdblLineNo = st->form.state.upload.gdblBatchNo = 0;
    if (!kep::basCreateFile::funCreateStatementFile(st->form, base)) state.SkipWithError("not written");
  }
  state.counters["peak_MB_over_statement"] = bench::ProcMB("VmHWM:") - before;
  // Every run writes to the same base, so the size read after the loop is that of the last
  // iteration's file.
  state.counters["file_MB"] = double(std::filesystem::file_size(base + ".txt")) / (1 << 20);
}

void RawWrite(benchmark::State& state, const FormColumns& fc, bool correction, bench::Sync sync) {
  // The statement is a temporary that lives until the end of this full expression, so the form
  // stays valid through the whole benchmark.
  bench::OneBufferedWrite(state, MakeStatement(fc, correction)->form, sync);
}

constexpr bench::Sync kNo = bench::Sync::No;
constexpr bench::Sync kSynced = bench::Sync::AsTheWriter;

// Twelve cases: each form, regular and correction, by the full writer, the raw write and the raw
// write with the writer's sync.
void BM_Writer27QRegular(benchmark::State& s) { Write(s, k27Q, false); }
void BM_Writer27QRegularRaw(benchmark::State& s) { RawWrite(s, k27Q, false, kNo); }
void BM_Writer27QRegularRawSynced(benchmark::State& s) { RawWrite(s, k27Q, false, kSynced); }
void BM_Writer27QCorrection(benchmark::State& s) { Write(s, k27Q, true); }
void BM_Writer27QCorrectionRaw(benchmark::State& s) { RawWrite(s, k27Q, true, kNo); }
void BM_Writer27QCorrectionRawSynced(benchmark::State& s) { RawWrite(s, k27Q, true, kSynced); }
void BM_Writer27EQRegular(benchmark::State& s) { Write(s, k27EQ, false); }
void BM_Writer27EQRegularRaw(benchmark::State& s) { RawWrite(s, k27EQ, false, kNo); }
void BM_Writer27EQRegularRawSynced(benchmark::State& s) { RawWrite(s, k27EQ, false, kSynced); }
void BM_Writer27EQCorrection(benchmark::State& s) { Write(s, k27EQ, true); }
void BM_Writer27EQCorrectionRaw(benchmark::State& s) { RawWrite(s, k27EQ, true, kNo); }
void BM_Writer27EQCorrectionRawSynced(benchmark::State& s) { RawWrite(s, k27EQ, true, kSynced); }
BENCHMARK(BM_Writer27QRegular)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writer27QRegularRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writer27QRegularRawSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writer27QCorrection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writer27QCorrectionRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writer27QCorrectionRawSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writer27EQRegular)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writer27EQRegularRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writer27EQRegularRawSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writer27EQCorrection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writer27EQCorrectionRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writer27EQCorrectionRawSynced)->Unit(benchmark::kMillisecond);

}  // namespace

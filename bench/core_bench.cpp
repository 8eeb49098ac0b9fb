// The core's producers over realistic text of 1 KiB and 1 MiB. The buffer has room for every
// byte, so the whole text is read and the two sizes show whether the cost grows linearly.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "core/entity_decoder.h"
#include "core/entity_table.h"
#include "core/hex_parser.h"

namespace {

std::string RepeatTo(std::string_view piece, size_t size) {
  std::string text;
  text.reserve(size + piece.size());
  while (text.size() < size) text += piece;
  text.resize(size);
  return text;
}

// Sentences as the programs carry them: mostly plain ASCII, an entity every few words, now and
// then a name that is not in the table and an "&" without a ";" before the next entity.
constexpr std::string_view kEntityMix =
    " &iexcl;Hola!  &iquest;Qu&eacute; tal?  &auml;, &ouml;, &uuml; Ich wei&szlig; nicht. "
    "L&apos;&eacute;t&eacute; &agrave; la for&ecirc;t, AT&T &amp; co, &quot;&Aring;ngstr&ouml;m"
    "&quot; &mult; 3 &permille;&nbsp;&lt;ok&gt; S&atilde;o Jo&atilde;o &ccedil;&atilde;o. ";

// Byte values as a user types them: two digits each, single and double spaces, the odd
// lower-case, out-of-range or malformed token.
constexpr std::string_view kHexMix =
    " 20 A1 48 6F 6C 61 21 20 20 BF 51 75 E9 20 74 61 6C 3F 20 20 49 63 68 20 77 65 69 DF"
    "  6e 69 63 68 74 2E 1F 100 4G 00BF ";

void BM_DecodeEntityText(benchmark::State& state) {
  core::EntityTable table;
  core::BuildEntityTable(table);
  const std::string text = RepeatTo(kEntityMix, size_t(state.range(0)));
  core::ByteSequence bytes(int32_t(text.size()));
  int32_t count = 0;
  for (auto _ : state) {
    core::DecodeEntityText(bytes, count, text, table);
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_DecodeEntityText)->Arg(1024)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// The floor for any routine that must read every byte: one pass adding the bytes up.
void BM_ScanBytes(benchmark::State& state) {
  const std::string text = RepeatTo(kEntityMix, size_t(state.range(0)));
  for (auto _ : state) {
    uint64_t sum = 0;
    for (const char c : text) sum += uint8_t(c);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ScanBytes)->Arg(1024)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_ParseHexBytes(benchmark::State& state) {
  const std::string text = RepeatTo(kHexMix, size_t(state.range(0)));
  core::ByteSequence bytes(int32_t(text.size()));
  int32_t count = 0;
  for (auto _ : state) {
    core::ParseHexBytes(bytes, count, text);
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ParseHexBytes)->Arg(1024)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// Resident memory of this process, in bytes, from the line `key` of /proc/self/status.
int64_t StatusBytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(key)) return std::stoll(line.substr(key.size())) * 1024;
  }
  return -1;
}

// Starts a new peak of resident memory at the present level. False where the kernel lacks it.
bool ResetPeakResidentMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return bool(clear);
}

// The peak growth of resident memory while a caller makes its buffer and decodes 64 MiB into
// it, against what cannot be avoided: the text handed over (the decoder takes a copy, as every
// caller that keeps its own text gives it) and the buffer. Free memory is handed back to the
// system first, so that no earlier benchmark's leftovers hide the growth.
void BM_DecodeEntityTextMemory(benchmark::State& state) {
  core::EntityTable table;
  core::BuildEntityTable(table);
  const std::string text = RepeatTo(kEntityMix, size_t(state.range(0)));
  const auto capacity = int32_t(text.size());
  int64_t growth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    const int64_t before = StatusBytes("VmRSS:");
    if (!ResetPeakResidentMemory() || before < 0) {
      state.SkipWithError("this kernel does not report peak resident memory");
      break;
    }
    state.ResumeTiming();
    {
      core::ByteSequence bytes(capacity);
      int32_t count = 0;
      core::DecodeEntityText(bytes, count, text, table);
      benchmark::DoNotOptimize(count);
    }
    state.PauseTiming();
    growth = std::max(growth, StatusBytes("VmHWM:") - before);
    state.ResumeTiming();
  }
  const double unavoidable = double(text.size()) + double(capacity);
  state.counters["peak_rss_growth_MiB"] = double(growth) / (1 << 20);
  state.counters["growth_per_input_and_output"] = double(growth) / unavoidable;
}
BENCHMARK(BM_DecodeEntityTextMemory)->Arg(64 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

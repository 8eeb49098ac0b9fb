// The core's producers over realistic text of 1 KiB and 1 MiB. The buffer has room for every
// byte, so the whole text is read and the two sizes show whether the cost grows linearly.
#include <benchmark/benchmark.h>

#include <cstdint>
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

}  // namespace

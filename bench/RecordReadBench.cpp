/*
 * Times Records::FromJson on two generated texts. Each text is built once before the timed loop
 * and read into a fresh Tally on every pass.
 */
#include <benchmark/benchmark.h>

#include "core/records/SerializedDictionary.h"
#include "platform/records.h"
#include "platform/text.h"

namespace {

struct Tally {
    int Stars = 0;
    IntByInt Scores;

    void Members(auto& visit) {
        visit("Stars", Stars);
        visit("Scores", Scores);
    }
};

// A stored record as another program may have filled it: this many members of its own besides the record's.
void ReadARecordOfManyMembers(benchmark::State& state) {
    std::string text = "{";
    for (int i = 0; i < state.range(0); ++i) text += Format(R"("m{0}":0,)", i);
    // Each filler member ends in a comma, so a real member has to close the object: a range of 2
    // gives {"m0":0,"m1":0,"Stars":5}.
    text += R"("Stars":5})";
    for (auto _ : state) {
        Tally tally;
        benchmark::DoNotOptimize(Records::FromJson(text, tally, "bench"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A stored dictionary of this many keys.
void ReadADictionaryOfManyKeys(benchmark::State& state) {
    std::string keys, values;
    for (int i = 0; i < state.range(0); ++i) {
        keys += Format("{0},", i);
        values += Format("{0},", i);
    }
    // Both lists end in a comma that the closing 0 completes. A range of 2 gives the keys 0,1,0,
    // so key 0 occurs twice.
    const std::string text = R"({"Scores":{"keys":[)" + keys + R"(0],"values":[)" + values + "0]}}";
    for (auto _ : state) {
        Tally tally;
        benchmark::DoNotOptimize(Records::FromJson(text, tally, "bench"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(ReadARecordOfManyMembers)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadADictionaryOfManyKeys)->Arg(200'000)->Unit(benchmark::kMillisecond);

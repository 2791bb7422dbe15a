/*
 * Measures a client dataset on generated item packets: loading and encoding 100,000 rows, finding
 * a row near the end, and posting 10,000 inserts followed by their delta. The large packet is
 * generated once and shared, and each benchmark prepares its data outside the timed part. Results
 * are reported as rates and sizes in counters beside the times.
 */
#include "ItemPacket.h"

#include "dataset/ClientDataSet.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace zeb::data::bench {
namespace {

constexpr int kRows = 100'000;
constexpr int kInserts = 10'000;

// Generated on the first call; BM_LoadPacket calls it before its loop so that generating the rows
// is not timed.
const QByteArray& Packet() {
    static const QByteArray packet = ItemPacket(kRows);
    return packet;
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

std::unique_ptr<ClientDataSet> LoadedItems() {
    auto items = std::make_unique<ClientDataSet>("cdsItCapaOperaBem");
    items->SetFieldDefs(ItemFields());
    items->SetData(Packet());
    return items;
}

void BM_LoadPacket(benchmark::State& state) {
    const QByteArray& packet = Packet();
    const int fields = static_cast<int>(ItemFields().size());
    std::size_t memory = 0;
    for (auto _ : state) {
        // Creating and destroying the dataset happen with the timer paused, so only SetData is
        // timed. The heap is read just before and just after it, and the memory counters show the
        // last iteration.
        state.PauseTiming();
        auto items = std::make_unique<ClientDataSet>("cdsItCapaOperaBem");
        items->SetFieldDefs(ItemFields());
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        items->SetData(packet);
        state.PauseTiming();
        memory = HeapInUse() - before;
        items.reset();
        state.ResumeTiming();
    }
    const double rows = static_cast<double>(state.iterations()) * kRows;
    state.counters["rows/s"] = benchmark::Counter(rows, benchmark::Counter::kIsRate);
    state.counters["values/s"] = benchmark::Counter(rows * fields, benchmark::Counter::kIsRate);
    state.counters["packet_bytes/row"] = static_cast<double>(packet.size()) / kRows;
    state.counters["memory_bytes/row"] = static_cast<double>(memory) / kRows;
    state.counters["memory/packet"] = static_cast<double>(memory) / packet.size();
}
BENCHMARK(BM_LoadPacket)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodePacket(benchmark::State& state) {
    const auto items = LoadedItems();
    for (auto _ : state)
        benchmark::DoNotOptimize(items->Data());
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EncodePacket)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LocateNearTheEnd(benchmark::State& state) {
    const auto items = LoadedItems();
    // Item numbers start at 1 and have ten digits, so the key is "0000099990", the row at index
    // 99989. A search from the top looks at 99,990 rows, which is the kRows - 10 used for the rate
    // below.
    const QString key = QStringLiteral("%1").arg(kRows - 10, 10, 10, QLatin1Char('0'));
    const LocateOptions options =
        state.range(0) ? LocateOptions(LocateOption::CaseInsensitive) : LocateOptions();
    for (auto _ : state) {
        // Puts the cursor back on the first row, as the previous search left it on the row found.
        items->First();
        if (!items->Locate("NRSEQITCAPAOPE", {key}, options))
            state.SkipWithError("key not found");
    }
    state.counters["rows_scanned/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * (kRows - 10), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LocateNearTheEnd)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("case_insensitive")
    ->Unit(benchmark::kMicrosecond);

void BM_PostInsertsAndDelta(benchmark::State& state) {
    const std::vector<FieldDef> fields = ItemFields();
    // One loaded row gives the inserted rows realistic values.
    auto sample = std::make_unique<ClientDataSet>("cdsAmostra");
    sample->SetFieldDefs(fields);
    sample->SetData(ItemPacket(1, 7));
    QVariantList values;
    for (Field* field : sample->Fields())
        values.append(field->Value());
    std::size_t deltaBytes = 0;
    for (auto _ : state) {
        ClientDataSet items("cdsItCapaOperaBem");
        items.SetFieldDefs(fields);
        items.CreateDataSet();
        for (int i = 0; i < kInserts; ++i) {
            items.Append();
            for (int f = 0; f < items.FieldCount(); ++f)
                items.Fields()[f]->SetValue(values[f]);
            // Replaces the copied item number, which would otherwise be the same in every inserted
            // row.
            items.FieldByName("NRSEQITCAPAOPE").SetAsInteger(i + 1);
            items.Post();
        }
        // Encoding the delta is inside the timed loop, so inserts/s covers it as well as the
        // posts.
        deltaBytes = items.Delta().size();
    }
    state.counters["inserts/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kInserts, benchmark::Counter::kIsRate);
    state.counters["delta_bytes"] = static_cast<double>(deltaBytes);
}
BENCHMARK(BM_PostInsertsAndDelta)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zeb::data::bench

BENCHMARK_MAIN();

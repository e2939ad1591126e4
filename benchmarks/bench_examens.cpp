// Benchmarks of the parts a user waits for: the two rule sets over many answer sets, the BMI
// computation, creating every page, and a whole walk through each path, offscreen. The day
// of patients, which watches the memory, is a program of its own (day.cpp).
//   build/benchmarks/bench_examens [--benchmark_filter=REGEX]
#include "app/look.h"
#include "core/adviesasa1.h"
#include "core/adviesasa23.h"
#include "core/answers.h"
#include "core/bmicomputation.h"
#include "pages/registry.h"
#include "support/walk.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <random>
#include <string_view>
#include <vector>

// In every loop below, `_` only counts the iterations; reading it once tells the static
// analyser so.

namespace {

// Codes run from 0 (not answered) one past the highest code, so that the sets also hold the
// values that no rule names.
constexpr Code highestLeeftijd = 6;
constexpr Code highestHeelkunde = 6;
constexpr Code highestAsa = 4;
constexpr Code highestYesNo = 3;
constexpr Code highestAnesthesie = 4;

struct Asa1Answers {
    LeeftijdAnswer leeftijd;
    HeelkundeAnswer heelkunde;
    ObeesAnswer obees;
    AnemieAnswer anemie;
};

// Every combination of the four answers that the ASA 1 rules read.
std::vector<Asa1Answers> everyAsa1Set()
{
    std::vector<Asa1Answers> sets;
    for (Code leeftijd = 0; leeftijd <= highestLeeftijd; ++leeftijd)
        for (Code heelkunde = 0; heelkunde <= highestHeelkunde; ++heelkunde)
            for (Code obees = 0; obees <= highestYesNo; ++obees)
                for (Code anemie = 0; anemie <= highestYesNo; ++anemie)
                    sets.push_back({{leeftijd, false}, {heelkunde}, {obees}, {anemie}});
    return sets;
}

// Too many combinations to list (23 flags): a fixed pseudo-random sample instead, the same
// on every run so that runs compare.
std::vector<Asa23Answers> sampleAsa23Sets(std::size_t count)
{
    std::mt19937 random(20240229);
    const auto code = [&random](Code highest) {
        return static_cast<Code>(std::uniform_int_distribution<int>(0, highest)(random));
    };
    const auto flag = [&random] { return std::bernoulli_distribution(0.3)(random); };

    std::vector<Asa23Answers> sets(count);
    for (Asa23Answers &set : sets) {
        set.leeftijd.leeftijd = code(highestLeeftijd);
        set.heelkunde.heelkunde = code(highestHeelkunde);
        set.asa.asa = code(highestAsa);
        set.obees.obees = code(highestYesNo);
        set.anesthesie.anesthesie = code(highestAnesthesie);
        ComorbiditeitAnswers &c = set.comorbiditeit;
        for (bool *field :
             {&c.hypertensie, &c.hartlijden, &c.revascularisatie, &c.hartfalen, &c.tia_cva,
              &c.diabetes, &c.insulinedependent, &c.nierlijden, &c.creat_2, &c.longlijden, &c.matig,
              &c.ernstig, &c.anemie, &c.leverziekte})
            *field = flag();
        GeneesmiddelenAnswers &g = set.geneesmiddelen;
        for (bool *field :
             {&g.diuretica, &g.laxativa, &g.anticoagulantia, &g.digitalis, &g.corticoiden,
              &g.anti_aritmica, &g.antidepressiva, &g.neuroleptica, &g.anthracyclines})
            *field = flag();
    }
    return sets;
}

void BM_AdviesAsa1(benchmark::State &state)
{
    const std::vector<Asa1Answers> sets = everyAsa1Set();
    for (auto _ : state) {
        static_cast<void>(_);
        for (const Asa1Answers &set : sets)
            benchmark::DoNotOptimize(
                adviesAsa1(set.leeftijd, set.heelkunde, set.obees, set.anemie));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sets.size()));
}
BENCHMARK(BM_AdviesAsa1);

void BM_AdviesAsa23(benchmark::State &state)
{
    const std::vector<Asa23Answers> sets = sampleAsa23Sets(4096);
    for (auto _ : state) {
        static_cast<void>(_);
        for (const Asa23Answers &set : sets)
            benchmark::DoNotOptimize(adviesAsa23(set));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sets.size()));
}
BENCHMARK(BM_AdviesAsa23);

struct BmiInput {
    std::string_view weight;
    std::string_view height;
    char32_t separator;
};

// What users type, right and wrong, with either decimal mark.
constexpr BmiInput bmiInputs[] = {
    {"70", "1.75", U'.'},
    {"70,5", "1,75", U','},
    {"123.456", "1.8", U'.'},
    {"", "1.75", U'.'},
    {"70", "", U'.'},
    {"septante", "1.75", U'.'},
    {"70", "0", U'.'},
    {"-70", "1.75", U'.'},
    {" 70 ", " 1.75 ", U'.'},
    {"0.0000001", "99999", U'.'},
    {"79228162514264337593543950335", "0.1", U'.'},
};

void BM_ComputeBmi(benchmark::State &state)
{
    for (auto _ : state) {
        static_cast<void>(_);
        for (const BmiInput &input : bmiInputs)
            benchmark::DoNotOptimize(computeBmi(input.weight, input.height, input.separator));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(bmiInputs)));
}
BENCHMARK(BM_ComputeBmi);

void BM_CreateEveryPage(benchmark::State &state)
{
    SilentPlatform platform;
    for (auto _ : state) {
        static_cast<void>(_);
        Registry pages(platform);
        createEveryPage(pages);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CreateEveryPage)->Unit(benchmark::kMillisecond);

// One iteration: pages 1 to the result page, then "DEBUT". The pages exist before the clock
// starts, as they do after a user's first patient.
template <bool (*walk)(Registry &, const WalkExtras &)> void BM_Walk(benchmark::State &state)
{
    SilentPlatform platform;
    Registry pages(platform);
    createEveryPage(pages);
    if (!walk(pages, {}) || !startAgain(pages)) {
        state.SkipWithError("the walk did not reach the result page");
        return;
    }
    for (auto _ : state) {
        static_cast<void>(_);
        if (!walk(pages, {}) || !startAgain(pages)) {
            state.SkipWithError("the walk did not reach the result page");
            break;
        }
    }
    if (platform.messages != 0 || platform.ends != 0)
        state.SkipWithError("the walk met a message box or ended the program");
}
BENCHMARK(BM_Walk<walkAsa1>)->Name("BM_WalkAsa1")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walk<walkAsa23>)->Name("BM_WalkAsa23")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    // Headless unless told otherwise, so that the benchmarks run anywhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpLook();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

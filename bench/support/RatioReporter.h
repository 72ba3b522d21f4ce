#pragma once
// Prints, after the usual table, the ratio of our benchmark's time to the bare library's time
// measured in the same run: the figure a noisy machine cannot fake. With repetitions, the ratio
// is that of the two medians. A run may compare several pairs (`Add`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace vorn::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // `ours` and `bare` are benchmark names; a run counts when its name is one of them exactly or
    // continues with "/" (an argument) and never when it continues with other letters.
    RatioReporter(std::string ours, std::string bare, std::string label) {
        Add(std::move(ours), std::move(bare), std::move(label));
    }
    RatioReporter() = default;

    void Add(std::string ours, std::string bare, std::string label) {
        m_Pairs.push_back({std::move(ours), std::move(bare), std::move(label), {}, {}});
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            std::string name = run.benchmark_name();
            for (Pair& p : m_Pairs) {
                if (Matches(name, p.ours)) p.oursTimes.push_back(run.GetAdjustedRealTime());
                if (Matches(name, p.bare)) p.bareTimes.push_back(run.GetAdjustedRealTime());
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Pair& p : m_Pairs) {
            double ours = Median(p.oursTimes), bare = Median(p.bareTimes);
            if (ours > 0 && bare > 0) std::printf("%s: %.2f\n", p.label.c_str(), ours / bare);
        }
    }

private:
    static bool Matches(const std::string& name, const std::string& wanted) {
        return name.starts_with(wanted) && (name.size() == wanted.size() || name[wanted.size()] == '/');
    }
    static double Median(std::vector<double> times) {
        if (times.empty()) return 0;
        std::sort(times.begin(), times.end());
        size_t n = times.size();
        return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }
    struct Pair {
        std::string ours, bare, label;
        std::vector<double> oursTimes, bareTimes;
    };
    std::vector<Pair> m_Pairs;
};

// Repetitions for a ratio that one slow stretch of a busy machine cannot move.
inline constexpr int kInterleavedRepetitions = 15;

// main() of a ratio benchmark. With `repetitions`, each benchmark runs that many times, the
// repetitions of all of them interleaved at random, unless the command line says otherwise.
inline int RunWithRatio(int argc, char** argv, RatioReporter& reporter, int repetitions = 0) {
    std::vector<std::string> defaults;
    if (repetitions > 0) {
        defaults.push_back("--benchmark_repetitions=" + std::to_string(repetitions));
        defaults.push_back("--benchmark_enable_random_interleaving=true");
        defaults.push_back("--benchmark_report_aggregates_only=false");
    }
    std::vector<char*> args(argv, argv + argc);
    // Given before the caller's own arguments, so those win.
    for (size_t i = 0; i < defaults.size(); ++i)
        args.insert(args.begin() + 1 + static_cast<long>(i), defaults[i].data());
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace vorn::bench

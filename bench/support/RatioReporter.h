#pragma once
// Prints, after the usual table, the ratio of our benchmark's time to the bare library's time
// measured in the same run: the figure a noisy machine cannot fake.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vorn::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // `ours` and `bare` are benchmark names; a run counts when its name is one of them exactly or
    // continues with "/" (an argument) and never when it continues with other letters.
    RatioReporter(std::string ours, std::string bare, std::string label)
        : m_Ours(std::move(ours)), m_Bare(std::move(bare)), m_Label(std::move(label)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            std::string name = run.benchmark_name();
            if (Matches(name, m_Ours)) m_OursTime = run.GetAdjustedRealTime();
            if (Matches(name, m_Bare)) m_BareTime = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (m_OursTime > 0 && m_BareTime > 0) std::printf("%s: %.2f\n", m_Label.c_str(), m_OursTime / m_BareTime);
    }

private:
    static bool Matches(const std::string& name, const std::string& wanted) {
        return name.starts_with(wanted) && (name.size() == wanted.size() || name[wanted.size()] == '/');
    }
    std::string m_Ours, m_Bare, m_Label;
    double m_OursTime = 0, m_BareTime = 0;
};

// main() of a ratio benchmark.
inline int RunWithRatio(int argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace vorn::bench

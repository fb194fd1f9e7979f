#pragma once
// Running a benchmark program whose repetitions interleave, and keeping each benchmark's median for a
// table of ratios printed at the end.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace benchsupport {

// Prints what the console reporter prints and keeps the median real time of each benchmark by name: the
// median of its repetitions, or its one run when it is not repeated.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    explicit MedianReporter(OutputOptions options = OO_Defaults) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1)
                medians_[run.run_name.function_name +
                         (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
                    run.GetAdjustedRealTime();
    }
    // The median of the benchmark named "function/args", or 0 when it did not run.
    double Median(const std::string& name) const {
        auto x = medians_.find(name);
        return x == medians_.end() ? 0.0 : x->second;
    }
    // The median of `a` over that of `b`, or 0 when either did not run.
    double Ratio(const std::string& a, const std::string& b) const {
        auto x = medians_.find(a), y = medians_.find(b);
        return x == medians_.end() || y == medians_.end() ? 0.0 : x->second / y->second;
    }

private:
    std::map<std::string, double> medians_;
};

// Initialises the library with `defaults` ahead of the command line (which overrides them); false on an
// unknown argument.
inline bool Initialize(int argc, char** argv, std::vector<std::string> defaults) {
    static std::vector<std::string> kept;
    kept = std::move(defaults);
    std::vector<char*> args = {argv[0]};
    for (auto& d : kept) args.push_back(d.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

}  // namespace benchsupport

#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

namespace tilvaro::bench {

/// Collects a benchmark's figures and prints each beside its goal, as the benchmark's label.
class Goals {
public:
    explicit Goals(benchmark::State& state) : _state(state) { _text.precision(4); }

    Goals& atMost(std::string_view what, double figure, double goal, std::string_view unit = "") {
        return add(what, figure, "<=", goal, unit, figure <= goal);
    }

    Goals& atLeast(std::string_view what, double figure, double goal, std::string_view unit = "") {
        return add(what, figure, ">=", goal, unit, figure >= goal);
    }

    /// For a figure that is right only near what it should be.
    Goals& between(std::string_view what, double figure, double low, double high, std::string_view unit = "") {
        _text << '[' << what << ' ' << figure << unit << ", goal " << low << ".." << high << unit << ": "
              << (figure >= low && figure <= high ? "met" : "MISSED") << "] ";
        _state.SetLabel(_text.str());
        return *this;
    }

private:
    Goals& add(std::string_view what, double figure, std::string_view relation, double goal, std::string_view unit,
               bool met) {
        _text << '[' << what << ' ' << figure << unit << ", goal " << relation << ' ' << goal << unit << ": "
              << (met ? "met" : "MISSED") << "] ";
        _state.SetLabel(_text.str());
        return *this;
    }

    benchmark::State& _state;
    std::ostringstream _text;
};

/// The sample that `share` (0..1) of all samples do not exceed. `samples` must not be empty.
inline double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
}

} // namespace tilvaro::bench

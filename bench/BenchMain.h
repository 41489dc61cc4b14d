#pragma once
// The main of Halvorn's benchmark programs. Benchmarks come in pairs, one
// named "<name>/halvorn" that times the program's own code and one named
// "<name>/baseline" that times plain code doing the same work. Every
// benchmark is repeated and the repetitions of all of them are run in a
// random order, so a busy machine weighs on both sides of a pair alike. When
// all have run, the program prints one line per pair, in the order the pairs
// were registered, and nothing after them:
//
//   ratio <name> <median time of halvorn / median time of baseline>
//
// with two decimals. Times are wall-clock times.

#include <string>

namespace benchmark {
class State;
}

namespace halvorn::bench {

using BenchmarkFunction = void (*)(benchmark::State&);

// How a pair is timed: by the wall clock around the whole loop, or by the
// times each iteration reports itself (State::SetIterationTime), for work
// whose setting up and clearing away is not to be counted.
enum class Timing { kWallClock, kReported };

// Registers "<name>/halvorn" and "<name>/baseline", shown in microseconds.
void RegisterPair(const std::string& name, BenchmarkFunction halvorn, BenchmarkFunction baseline,
                  Timing timing = Timing::kWallClock);

// Runs the registered benchmarks with the command line's options (defaults:
// 9 repetitions, interleaved at random, only the summaries shown) and prints
// the ratios. Returns the program's exit code.
int RunPairs(int argc, char** argv);

}  // namespace halvorn::bench

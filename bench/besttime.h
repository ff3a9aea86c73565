// Timing helper of the benchmarks that compare with a command-line tool:
// one warm-up run, then the best of several, so every side reads a warm
// cache. Runs on the calling thread; returns nanoseconds.
#pragma once

#include <QElapsedTimer>

#include <functional>

namespace {

constexpr int kBestOfRuns = 5;

qint64 bestOf(const std::function<void()>& run)
{
    run(); // warm-up
    qint64 best = -1;
    for (int i = 0; i < kBestOfRuns; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        const qint64 ns = t.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    return best;
}

} // namespace

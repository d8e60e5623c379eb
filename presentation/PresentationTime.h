#pragma once
// PresentationTime: a tally of the time spent in the presentation's own work (its per-step updates
// and the cuts, directions and lighting changes the match asks for), for benchmarks. It reads no
// clock of its own: it counts only while a reader is installed, in that reader's ticks, and a
// scope opened inside another adds nothing twice.
//
//   PresentationTime::clock = &TicksNow;  // the bench's monotonic counter
//   { PresentationTime::Scope scope; Step(); }
//   uint64_t spent = PresentationTime::ticks;
#include <cstdint>

class PresentationTime {
public:
    class Scope {
    public:
        Scope() {
            if (clock && depth++ == 0) start = clock();
        }
        ~Scope() {
            if (clock && --depth == 0) ticks += clock() - start;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        uint64_t start = 0;
    };

    // Ticks now on some monotonic counter; none turns the tally off.
    static inline uint64_t (*clock)() = nullptr;
    static inline uint64_t ticks = 0;

    static void Reset() {
        ticks = 0;
        depth = 0;
    }

private:
    static inline int depth = 0;
};

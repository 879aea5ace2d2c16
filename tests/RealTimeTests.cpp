// The linker routes the program's allocations and locks through the counters below (see CMakeLists.txt).

#include "tests/support/Engine.h"

#include <gtest/gtest.h>

#include <pthread.h>

namespace
{
// What one thread did since count() last reset it. locksHeld goes up and down with each lock and
// unlock, while the other fields only grow.
struct Counters
{
    int allocations = 0;
    int frees = 0;
    int freesUnderLock = 0;
    int locksTaken = 0;
    int locksHeld = 0;
};

// One set for each thread, so that what other threads allocate or lock does not disturb a test's
// figures.
thread_local Counters counters;

// Freeing a null pointer releases nothing, so it is not counted.
void countFree (const void* memory)
{
    if (memory == nullptr)
        return;

    ++counters.frees;
    counters.freesUnderLock += counters.locksHeld > 0 ? 1 : 0;
}

// Returns a copy of what the function did on the calling thread. Call it with no lock held: the
// reset also sets locksHeld to 0, and a later unlock would take it to -1.
template <typename Function>
Counters count (Function&& function)
{
    counters = {};
    function();
    return counters;
}
} // namespace

// With the linker's wrap option, calls to a symbol land in its __wrap_ function, and __real_ leads
// to the original. The bookkeeping runs before the real call, so a mutex counts as held from the
// moment a thread asks for it. C linkage leaves names as they are written, which is why the
// operators below appear under their mangled names.
#define WRAP(Result, name, parameters, arguments, bookkeeping)                                                         \
    extern "C" Result __real_##name parameters;                                                                        \
    extern "C" Result __wrap_##name parameters;                                                                        \
    extern "C" Result __wrap_##name parameters                                                                         \
    {                                                                                                                  \
        bookkeeping;                                                                                                   \
        return __real_##name arguments;                                                                                \
    }

// clang-format off
WRAP (void*, malloc, (size_t size), (size), ++counters.allocations)
WRAP (void*, calloc, (size_t number, size_t size), (number, size), ++counters.allocations)
WRAP (void*, realloc, (void* memory, size_t size), (memory, size), ++counters.allocations)
WRAP (void, free, (void* memory), (memory), countFree (memory))
WRAP (int, pthread_mutex_lock, (pthread_mutex_t* mutex), (mutex), ++counters.locksTaken; ++counters.locksHeld)
WRAP (int, pthread_mutex_unlock, (pthread_mutex_t* mutex), (mutex), --counters.locksHeld)

// operator new, operator new[] and the nothrow operator new that std::stable_sort uses.
WRAP (void*, _Znwm, (size_t size), (size), ++counters.allocations)
WRAP (void*, _Znam, (size_t size), (size), ++counters.allocations)
WRAP (void*, _ZnwmRKSt9nothrow_t, (size_t size, const std::nothrow_t& tag), (size, tag), ++counters.allocations)
// clang-format on

TEST (RealTime, TheAudioThreadAllocatesOnceForEachTakeAndFreesNothing)
{
    const auto input = phrase ({ 0.3f, 0.1f, 0.2f }) + steady (0.1f, 5000) + steady (0.4f, 250000) + silence (20000);
    const std::vector blockSizes { 64 };
    Engine engine;

    // The second round uses the same engine, to show that clearing leaves it able to record again
    // without extra allocations.
    for (const auto* round : { "on a new engine", "after clearing" })
    {
        engine.store ({ 0.5f });
        engine.previewCell (0, 0);
        engine.setListening (true);

        // Built before counting starts, so that the buffer's own memory is not charged to the
        // engine.
        auto audio = toBuffer ({ input, input });
        const auto counted = count ([&] { engine.process (audio, blockSizes); });

        // One take was stored by hand and six are recorded from the input; the allocations below
        // must match the six.
        EXPECT_EQ (engine.getStatus().numTakes, 1 + 6) << round;
        EXPECT_EQ (counted.allocations, 6) << round;
        EXPECT_EQ (counted.frees, 0) << round;
        engine.clearAllTakes();
    }
}

TEST (RealTime, TheMessageThreadFreesAudioOutsideTheLocks)
{
    Engine engine;
    engine.store (twelvePeaks);
    // Starts a preview before counting, so that the counted code has to replace one that is
    // already there.
    engine.previewCell (0, 0);

    const auto counted = count (
        [&]
        {
            engine.previewCell (1, 0);
            engine.clearAllTakes();
        });

    // The number of locks is checked too, because freesUnderLock would also be 0 if no lock had
    // been seen at all.
    EXPECT_EQ (counted.locksTaken, 4);
    EXPECT_EQ (counted.frees, 12 + 2);
    EXPECT_EQ (counted.freesUnderLock, 0);
}

/*
 * Wrappers around the allocation functions and the mutex lock count the calls and pass them on.
 * The test reads the counter before and after a piece of work, and expects no call at all while a
 * block is processed. Saving the state comes first and must be counted, since a counter that is
 * not linked in would let the real check pass.
 */
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

using namespace testsupport;

// Being local to the thread, the count is not disturbed by what other threads allocate meanwhile.
static thread_local int numBlockingCalls = 0;

// The linker's --wrap sends every such call from JUCE and the engine through here.
#define COUNT_CALLS(Result, name, parameters, arguments)                                                               \
    extern "C" Result __real_##name parameters;                                                                        \
    extern "C" Result __wrap_##name parameters;                                                                        \
    Result __wrap_##name parameters                                                                                    \
    {                                                                                                                  \
        ++numBlockingCalls;                                                                                            \
        return __real_##name arguments;                                                                                \
    }

// _Znwm and _Znam are the mangled names of operator new and operator new[] where size_t is an
// unsigned long.
COUNT_CALLS (void*, malloc, (size_t size), (size))
COUNT_CALLS (void*, calloc, (size_t count, size_t size), (count, size))
COUNT_CALLS (void*, realloc, (void* block, size_t size), (block, size))
COUNT_CALLS (void*, _Znwm, (size_t size), (size))
COUNT_CALLS (void*, _Znam, (size_t size), (size))
COUNT_CALLS (int, pthread_mutex_lock, (pthread_mutex_t * mutex), (mutex))

template <typename Function>
static int countBlockingCalls (Function&& function)
{
    const auto before = numBlockingCalls;
    function();
    return numBlockingCalls - before;
}

TEST (Realtime, ProcessingNeverAllocatesOrLocks)
{
    Rig rig (everythingOn);
    ASSERT_GT (countBlockingCalls ([&] { rig.save(); }), 0) << "the counter is not connected";

    juce::Random random (3);

    for (int round = 0; round < 50; ++round)
    {
        // Making the noise allocates, so it stays outside the counted call. Lengths run from 1 to
        // the maximum, because nextInt stops one short of its argument.
        auto block = makeNoise (1 + random.nextInt (Rig::maximumBlockSize));
        EXPECT_EQ (countBlockingCalls ([&] { rig.process (block); }), 0) << "in block " << round;

        // Moving the parameters between blocks makes the next block take up new settings inside
        // the counted call.
        rig.automate (random);
    }
}

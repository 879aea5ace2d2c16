#pragma once

#include <juce_events/juce_events.h>

// JUCE's public way to run the loop for a while exists only with modal loops on, and a plug-in keeps them off.
namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

/** Runs the message loop until the condition holds. Returns false if it never does. */
template <typename Condition>
bool runLoopUntil (Condition&& condition)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 20000.0;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

/** Delivers every message posted so far, and those that they post in turn, a few generations deep. */
inline void deliverMessages()
{
    for (int generation = 0; generation < 4; ++generation)
    {
        const auto delivered = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([delivered] { *delivered = true; });
        runLoopUntil ([&] { return *delivered; });
    }
}

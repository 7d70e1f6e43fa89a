#pragma once

#include <juce_events/juce_events.h>
#include <juce_events/native/juce_EventLoopInternal_linux.h>

namespace testsupport
{

/** Runs the message loop until the condition holds. Returns false if it never does. */
template <typename Condition>
[[nodiscard]] bool dispatchUntil (Condition&& condition)
{
    const auto giveUpTime = juce::Time::getMillisecondCounterHiRes() + 30000.0;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > giveUpTime)
            return false;

        juce::Thread::sleep (1);

        for (const auto descriptor : juce::LinuxEventLoopInternal::getRegisteredFds())
            juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (descriptor);
    }

    return true;
}

/** Delivers the messages that have been posted so far. */
inline void dispatchPendingMessages()
{
    const auto isDone = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([isDone] { *isDone = true; });

    if (! dispatchUntil ([&isDone] { return *isDone; }))
        throw std::runtime_error ("the message loop is stuck");
}

} // namespace testsupport

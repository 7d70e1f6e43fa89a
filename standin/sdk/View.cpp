#include "standin/sdk/View.h"

#include <juce_events/juce_events.h>
#include <juce_events/native/juce_EventLoopInternal_linux.h>

void AAX_CEffectGUI::Attach (AAX_CEffectParameters& effectToShow, AAX_IViewContainer& containerToFill)
{
    effect = &effectToShow;
    container = &containerToFill;
    CreateViewContainer();
}

std::vector<int> AAX_CEffectGUI::GetEventDescriptors() const
{
    return juce::LinuxEventLoopInternal::getRegisteredFds();
}

void AAX_CEffectGUI::DispatchEvents()
{
    // All of them, readable or not: Xlib may already have moved events from its socket to its queue.
    for (const auto descriptor : GetEventDescriptors())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (descriptor);
}

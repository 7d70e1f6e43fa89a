/*
 * These tests check what a host can see of the processor: its parameters, buses, programs and
 * latency, and which channels its stages reach. Expected values stand in tables that loops compare
 * with the real object. Sound is judged by rendering the same noise through differently set rigs
 * and comparing the samples exactly.
 */
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

using namespace testsupport;
using Channels = juce::AudioChannelSet;

TEST (Processor, HostSeesEightParametersWithFixedRangesAndTexts)
{
    struct Expected
    {
        const char *id, *name, *lowest, *highest, *initial;
        float interval;
    };

    // The order of the rows matters, because the loop pairs a row with the parameter at the same
    // index.
    const Expected expected[] {
        { "p1", "P1", "-30.00", "30.00", "0.00", 0.01f }, { "p2", "P2", "-30.00", "30.00", "0.00", 0.01f },
        { "p3", "P3", "0.00", "10.00", "0.00", 0.01f },   { "e1", "E1", "Off", "On", "Off", 1.0f },
        { "iG", "IG", "0.0", "30.0", "0.0", 0.1f },       { "oG", "OG", "-30.0", "0.0", "0.0", 0.1f },
        { "d1", "D1", "0.00", "3.00", "0.00", 0.01f },    { "s1", "S1", "0.65", "1.00", "0.65", 0.01f }
    };

    const Rig rig;
    ASSERT_EQ (rig.processor.getParameters().size(), 8);
    EXPECT_EQ (rig.getAll(), defaults);

    // The int start value makes the index an int, which is what JUCE's arrays take.
    for (const auto [index, row] : juce::enumerate (expected, int {}))
    {
        SCOPED_TRACE (row.id);
        // Casting to a reference throws if a parameter has no range, so the test fails there
        // instead of reading through a null pointer.
        const auto& parameter = dynamic_cast<juce::RangedAudioParameter&> (*rig.processor.getParameters()[index]);

        EXPECT_EQ (parameter.paramID, row.id);
        EXPECT_EQ (parameter.name, row.name);
        // Normalised 0 and 1 are the two ends of the range, so for p3 the texts must be 0.00 and
        // 10.00.
        EXPECT_EQ (parameter.getText (0.0f, 0), row.lowest);
        EXPECT_EQ (parameter.getText (1.0f, 0), row.highest);
        EXPECT_EQ (parameter.getCurrentValueAsText(), row.initial);
        EXPECT_EQ (parameter.getNormalisableRange().interval, row.interval);
        EXPECT_TRUE (parameter.isAutomatable());
    }
}

TEST (Processor, IsAPlainStereoEffect)
{
    Rig rig (everythingOn);
    rig.render (makeNoise (512));
    auto& processor = rig.processor;

    EXPECT_EQ (processor.getBus (true, 0)->getName(), "a");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "b");
    EXPECT_EQ (processor.getBusesLayout(),
               (juce::AudioProcessor::BusesLayout { { Channels::stereo() }, { Channels::stereo() } }));
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);

    // Neither call may have an effect: there is one program, and its index stays 0 even after 5
    // was asked for.
    processor.setCurrentProgram (5);
    processor.changeProgramName (0, "Renamed");

    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "");
}

TEST (Processor, AcceptsMonoOrStereoOutputWhateverTheInput)
{
    // The verdict depends on the output alone, so it must be the same for all four inputs below.
    // Two discrete channels are refused although stereo has as many, which means that counting
    // channels is not enough.
    const std::pair<Channels, bool> outputs[] { { Channels::mono(), true },
                                                { Channels::stereo(), true },
                                                { Channels::disabled(), false },
                                                { Channels::discreteChannels (2), false },
                                                { Channels::create5point1(), false } };

    const KelpmoorAudioProcessor processor;

    for (const auto& input : { Channels::disabled(), Channels::mono(), Channels::stereo(), Channels::create5point1() })
        for (const auto& [output, isAccepted] : outputs)
            EXPECT_EQ (processor.checkBusesLayoutSupported ({ { input }, { output } }), isAccepted)
                << input.getDescription() << " to " << output.getDescription();
}

TEST (Processor, ChannelsBeyondTheOutputGetOnlyTheGains)
{
    // The comparison below relies on the six-channel noise and the stereo noise having the same
    // samples in the channels they share.
    const auto input = makeNoise (1024, 6);
    const auto stereo = Rig (everythingOn).render (makeNoise (1024));
    const auto gainsOnly = Rig ({ { "iG", everythingOn.at ("iG") }, { "oG", everythingOn.at ("oG") } }).render (input);

    for (const auto& outputChannels : { Channels::mono(), Channels::stereo() })
    {
        Rig rig (everythingOn);
        // The layout has to change before the rig is prepared again, so that the preparation sees
        // the new channel count.
        ASSERT_TRUE (rig.processor.setBusesLayout ({ { Channels::create5point1() }, { outputChannels } }));
        rig.prepare (48000.0);

        const auto output = rig.render (input);

        // With a mono output, channel 0 must match the full chain and channels 1 to 5 the gains;
        // with a stereo output the border moves up to channel 2.
        for (int channel = 0; channel < input.getNumChannels(); ++channel)
            EXPECT_EQ (getSamples (output, channel),
                       getSamples (channel < outputChannels.size() ? stereo : gainsOnly, channel))
                << outputChannels.getDescription() << ", channel " << channel;
    }
}

#include "standin/host/Instance.h"
#include "tests/support/Rig.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace testsupport;
using standin::Instance;

namespace
{

struct LoadedModule : testing::Test
{
    // The test framework makes a new fixture for each test and destroys it after the test's body,
    // so the module outlives the instances created there.
    const standin::Module module { LOWTIDE_MODULE_PATH };
};

void set (Instance& instance, const Settings& settings)
{
    for (const auto& [id, value] : settings)
        instance.setValue (id, value);
}

Audio process (Instance& instance, const Audio& input)
{
    // The output is a separate buffer that is not cleared, so the module has to write both
    // channels in full. The input must have at least two channels.
    Audio output (2, input.getNumSamples());
    instance.process (input.getArrayOfReadPointers(), output.getArrayOfWritePointers(), input.getNumSamples());
    return output;
}

/** Returns the module's handle, without loading it if it is not loaded. */
auto findLoadedModule()
{
    // Even with RTLD_NOLOAD a successful dlopen adds a reference, which dlclose has to give back,
    // or the module could never be unloaded. If the module is not loaded the pointer is null and
    // the deleter is not run.
    return std::unique_ptr<void, int (*) (void*)> (dlopen (LOWTIDE_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD), dlclose);
}

AAX_Result callExport (const char* name)
{
    // The temporary handle lives until the end of this statement and so keeps the module loaded
    // during the call. The module must already be loaded and must export the name.
    return reinterpret_cast<AAX_Result (*)()> (dlsym (findLoadedModule().get(), name))();
}

} // namespace

//==============================================================================
TEST_F (LoadedModule, RegistersOneStereoEffectUnderItsIdentity)
{
    using Names = std::vector<std::string>;
    const auto& collection = module.getCollection();

    EXPECT_EQ (collection.manufacturer, "Quorvel Audio International");
    EXPECT_EQ (collection.packageNames, (Names { "ZEF Low-Tide", "ZEF Low-Tide" }));
    EXPECT_EQ (collection.packageVersion, 0x10000u);
    ASSERT_EQ (collection.effects.size(), 1u);

    const auto& effect = collection.effects.front();
    EXPECT_EQ (effect.identifier, "com.QuorvelAudio.ZEFLowTide");
    EXPECT_EQ (effect.names, (Names { "ZEF Low-Tide", "x1" }));
    EXPECT_EQ (effect.category, 0u);
    ASSERT_EQ (effect.components.size(), 1u);

    // JUCE derives the plug-in IDs from 'jcaa' and 'jyaa', adding 2 for stereo in and 2 for stereo out.
    const decltype (AAX_IPropertyMap::values) expected { { "ManufacturerID", 'Manu' },
                                                         { "ProductID", 'TKNQ' },
                                                         { "CanBypass", 1 },
                                                         { "InputStemFormat", AAX_eStemFormat_Stereo },
                                                         { "OutputStemFormat", AAX_eStemFormat_Stereo },
                                                         { "UsesClientGUI", 0 },
                                                         { "PlugInID_Native", 'jccc' },
                                                         { "PlugInID_AudioSuite", 'jycc' },
                                                         { "Constraint_MultiMonoSupport", 1 },
                                                         { "ObservesTransportState", 1 } };

    // The whole set is compared, so an additional property fails as well as a missing one. In the
    // IDs, the last two letters change from a to c, which is the 2 added for each side.
    EXPECT_EQ (effect.components.front().properties.values, expected);

    // Audio in and out, the block's length, the bypass and four private fields: no MIDI.
    EXPECT_EQ (effect.components.front().fields.size(), 8u);
    EXPECT_EQ (callExport ("ACFGetClassFactory"), -20009);
}

TEST_F (LoadedModule, ListsEightParametersAndThenTheBypass)
{
    using Row = std::tuple<std::string, std::string, double, double, double>;
    std::vector<Row> rows;

    for (const auto& p : Instance (module).getParameters())
    {
        rows.emplace_back (p.id, p.name, p.minimum, p.maximum, p.defaultValue);
        EXPECT_TRUE (p.isAutomatable) << p.id;
    }

    // The host sees nine entries, since the bypass is added behind the processor's eight. Values
    // are in real units and not normalised.
    EXPECT_EQ (rows, (std::vector<Row> { { "p1", "P1", -30, 30, 0 },
                                         { "p2", "P2", -30, 30, 0 },
                                         { "p3", "P3", 0, 10, 0 },
                                         { "e1", "E1", 0, 1, 0 },
                                         { "iG", "IG", 0, 30, 0 },
                                         { "oG", "OG", -30, 0, 0 },
                                         { "d1", "D1", 0, 3, 0 },
                                         { "s1", "S1", 0.65, 1, 0.65 },
                                         { "MasterBypassID", "Master Bypass", 0, 1, 0 } }));
}

TEST_F (LoadedModule, RefusesEveryLayoutButStereo)
{
    // The processor alone accepts mono or stereo outputs for any of these inputs, so the refusal
    // has to come from the module around it.
    const standin::Track tracks[] { { 48000, AAX_eStemFormat_Mono, AAX_eStemFormat_Mono },
                                    { 48000, AAX_eStemFormat_Mono, AAX_eStemFormat_Stereo },
                                    { 48000, AAX_eStemFormat_Stereo, AAX_eStemFormat_Mono },
                                    { 48000, AAX_eStemFormat_5_1, AAX_eStemFormat_Stereo } };

    for (const auto& track : tracks)
    {
        const auto effect = module.create<AAX_CEffectParameters> (kAAX_ProcPtrID_Create_EffectParameters);
        AAX_IController controller { (float) track.sampleRate, track.input, track.output };

        EXPECT_EQ (effect->Initialize (controller), -20009);
        // An effect that refused its layout must not have begun to set up parameters.
        EXPECT_TRUE (effect->GetParameterManager().parameters.empty());
    }
}

TEST_F (LoadedModule, SoundsLikeTheProcessorAndReportsNoLatency)
{
    for (const auto sampleRate : { 44100, 192000 })
    {
        Rig rig (everythingOn, sampleRate);
        Instance instance (module, { sampleRate });
        set (instance, everythingOn);

        // The sizes go up and down within one instance, and both sides carry their filters along,
        // so a block lost or processed twice would also upset the ones after it.
        for (const auto blockSize : { 64, 1, 1024, 500 })
            EXPECT_TRUE (process (instance, makeNoise (blockSize)) == rig.render (makeNoise (blockSize), blockSize))
                << sampleRate << " Hz, block of " << blockSize;

        EXPECT_EQ (instance.getLatency(), 0);
    }
}

TEST_F (LoadedModule, LongerBlockThanPromisedIsPreparedForOnce)
{
    Instance instance (module);
    set (instance, everythingOn);
    // This block leaves something in the filters, without which their clearing could not be heard.
    process (instance, makeNoise (512));

    // The preparation clears the filters, so from here on the instance sounds like a new processor.
    Rig fresh (everythingOn);

    // The first 2048 causes the preparation. The following 512 and 2048 must not cause another,
    // because clearing the filters again would break the match with the rig, which runs on.
    for (const auto blockSize : { 2048, 512, 2048 })
        EXPECT_TRUE (process (instance, makeNoise (blockSize)) == fresh.render (makeNoise (blockSize), blockSize));
}

TEST_F (LoadedModule, BypassPassesTheSignalBitForBit)
{
    const auto input = makeNoise (512);
    Instance instance (module);
    set (instance, everythingOn);

    instance.setValue ("MasterBypassID", 1);
    EXPECT_TRUE (process (instance, input) == input);

    // The bypassed block must not have reached the filters: after it, the instance still sounds
    // like a rig that has rendered nothing.
    instance.setValue ("MasterBypassID", 0);
    EXPECT_TRUE (process (instance, input) == Rig (everythingOn).render (input));
}

TEST_F (LoadedModule, ChunkCarriesTheSettingsToAnotherInstance)
{
    Instance original (module), copy (module);
    set (original, everythingOn);

    const auto chunk = original.saveState();
    // The module passes the processor's chunk on unchanged, so its state can be exchanged with
    // that of the processor alone.
    EXPECT_EQ (chunk, Rig (everythingOn).save());

    copy.loadState (chunk);

    for (const auto& [id, value] : everythingOn)
        EXPECT_EQ (copy.getValue (id), value) << id;

    // Neither instance has processed anything yet, so both start with empty filters and differ in
    // nothing but how they got their settings.
    EXPECT_TRUE (process (copy, makeNoise (512)) == process (original, makeNoise (512)));
}

TEST_F (LoadedModule, InstancesDoNotAffectEachOther)
{
    const Settings otherSettings { { "e1", 1.0f }, { "p2", -12.0f }, { "p3", 9.0f } };
    const auto input = makeNoise (256);

    // The two pairs differ in settings and sample rate, so that anything shared between instances
    // would spoil at least one of them.
    Rig rig (everythingOn), otherRig (otherSettings, 96000.0);
    Instance instance (module), other (module, { 96000 });
    set (instance, everythingOn);
    set (other, otherSettings);

    // The instances take turns for several blocks, because shared filter state would show once the
    // other one has run in between.
    for (int block = 0; block < 4; ++block)
    {
        EXPECT_TRUE (process (instance, input) == rig.render (input));
        EXPECT_TRUE (process (other, input) == otherRig.render (input));
    }
}

// There is no fixture here, since its own module would keep the library loaded throughout.
TEST (Module, CanBeLoadedAndUnloadedRepeatedly)
{
    const auto input = makeNoise (256);

    for (int round = 0; round < 10; ++round)
    {
        {
            const standin::Module module (LOWTIDE_MODULE_PATH);
            // Declared after the module, the instance is destroyed before it, while its code is
            // still in memory.
            Instance instance (module);
            set (instance, everythingOn);

            EXPECT_TRUE (process (instance, input) == Rig (everythingOn).render (input));
            // As long as an instance exists, the module must not agree to being unloaded.
            EXPECT_NE (callExport ("ACFCanUnloadNow"), AAX_SUCCESS);
        }

        // The inner scope has ended, so nothing holds the module any more. If it stayed loaded,
        // later rounds would not load it afresh, so the test stops here.
        ASSERT_EQ (findLoadedModule(), nullptr) << "still loaded after round " << round;
    }
}

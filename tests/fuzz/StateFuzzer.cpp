#include "tests/support/Rig.h"

using namespace testsupport;

static void require (bool condition, const char* complaint)
{
    if (! condition)
        throw std::logic_error (complaint);
}

struct Fixture
{
    juce::ScopedJuceInitialiser_GUI initialiser;
    Rig rig { everythingOn }, reloaded;
    std::string startingState = rig.save();
};

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Making a processor takes far longer than an input does, so these are reset and used again.
    // They are never deleted: libFuzzer leaves through exit(), where JUCE's statics would go first.
    static auto& fixture = *new Fixture();
    auto& [initialiser, rig, reloaded, startingState] = fixture;

    rig.load (startingState);
    reloaded.set (defaults);

    // Once as a whole chunk, for the header's sake, and once as the text behind a sound header.
    const std::string input (data, data + size);
    rig.load (input);
    rig.load (makeChunk (input));

    require (isFinite (rig.render (makeNoise (16))), "the sound is not finite");

    // Whatever was loaded, a later edit must come back from the next save.
    rig.set ({ { "p2", -7.0f } });
    reloaded.load (rig.save());
    require (reloaded.getAll() == rig.getAll(), "the saved chunk does not restore the parameters");
    return 0;
}

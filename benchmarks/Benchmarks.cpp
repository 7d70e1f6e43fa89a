/*
 * Measures what the audio processor costs: alone, next to PlainChain at the same settings, and in
 * whole-file renders through the host's classes or directly. It also times creating an instance
 * and opening the editor. main registers the measurements by name, the audio ones once per patch,
 * and then runs them. Each audio measurement does its setup, creates a CostReport and loops, and
 * the report's destructor turns the elapsed time into counters. runBlocks is the loop that
 * processor and plainChain share, so both carry the same overhead.
 */
#include "standin/host/Render.h"
#include "tests/support/PlainChain.h"
#include "tests/support/Rig.h"

#include <benchmark/benchmark.h>

using namespace testsupport;

namespace
{

constexpr int sampleRate = 48000;

// p1, p2 and p3 are the ids of hf, lowTide and bass, so "filters" sets one control for each filter
// group, while "defaults" names no parameter at all.
const std::pair<std::string, Settings> patches[] { { "defaults", {} },
                                                   { "filters", { { "p1", 4.5f }, { "p2", 6.5f }, { "p3", 3.0f } } },
                                                   { "everything", everythingOn } };

/** Reports the nanoseconds per stereo frame, and the percentage of one core that real time takes,
    for the iterations that run while it exists.
*/
class CostReport
{
public:
    CostReport (benchmark::State& stateIn, int framesPerIteration) : state (stateIn), numFrames (framesPerIteration) {}

    // Time counts from construction, so a report belongs after the setup and right before the
    // loop. Locals declared before it are destroyed after it, which keeps their cleanup out of the
    // sum. At 1e-7 seconds per frame the counters read 100 ns/frame and 1e-7 * 48000 * 100 = 0.48
    // core%.
    ~CostReport()
    {
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        const auto secondsPerFrame = elapsed.count() / (double) (state.iterations() * numFrames);

        state.counters["ns/frame"] = secondsPerFrame * 1.0e9;
        state.counters["core%"] = secondsPerFrame * sampleRate * 100.0;
    }

private:
    using Clock = std::chrono::steady_clock;

    benchmark::State& state;
    int numFrames;
    Clock::time_point start = Clock::now();
};

//==============================================================================
/** Each block starts from fresh noise, since one that was processed over and over would die away or blow up. */
template <typename Process>
void runBlocks (benchmark::State& state, Process&& process)
{
    // Divides evenly by the block sizes set in main: 512 blocks of 32 frames, 256 of 64 or 32 of
    // 512.
    const auto noise = makeNoise (16384);
    Audio audio;
    const CostReport report (state, noise.getNumSamples());

    for ([[maybe_unused]] auto _ : state)
    {
        // The copy is part of the measured time. Passing true lets the buffer keep its memory from
        // one iteration to the next.
        audio.makeCopyOf (noise, true);
        forEachBlock (audio, (int) state.range (0), process);
    }
}

void processor (benchmark::State& state, const Settings& settings)
{
    Rig rig (settings, sampleRate);
    runBlocks (state, [&rig] (Audio& block) { rig.process (block); });
}

void plainChain (benchmark::State& state, const Settings& settings)
{
    // Processes nothing here. It supplies the parameter state that the chain is built from, and is
    // declared first so that it outlives the chain.
    const Rig rig (settings, sampleRate);
    PlainChain chain (rig.processor.valueTreeState, sampleRate, Rig::maximumBlockSize);
    runBlocks (state, [&chain] (Audio& block) { chain.process (block); });
}

//==============================================================================
/** A song's length of noise in a 24-bit WAV, and a place for its render. */
struct RenderFiles
{
    static constexpr int numFrames = 4 * 60 * sampleRate, blockSize = 512;

    RenderFiles()
    {
        // One channel of twice the length serves as interleaved stereo, since writef counts frames
        // and takes two samples for each. The temporary handle closes at the end of the statement,
        // which completes the file before a benchmark opens it.
        SndfileHandle (input, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, sampleRate)
            .writef (makeNoise (2 * numFrames, 1).getReadPointer (0), numFrames);
    }

    const juce::TemporaryFile inputFile { ".wav" }, outputFile { ".wav" };
    const std::string input = inputFile.getFile().getFullPathName().toStdString();
    const std::string output = outputFile.getFile().getFullPathName().toStdString();
};

/** What `lowtide-host render` does, from loading the module to unloading it. */
void renderThroughHost (benchmark::State& state, const Settings& settings)
{
    const RenderFiles files;
    const CostReport report (state, RenderFiles::numFrames);

    for ([[maybe_unused]] auto _ : state)
    {
        standin::Render render (files.input);
        // Declared before the instance made from it, so that the instance is destroyed first.
        const standin::Module module (standin::findModuleBesideProgram());
        standin::Instance instance (module, render.getTrack());

        for (const auto& [id, value] : settings)
            instance.setValue (id, value);

        standin::PendingFile output (files.output);
        render.run (instance, output, RenderFiles::blockSize);
        output.commit();
    }
}

/** The same job with nothing but the processor and the reading and writing of the files. */
void renderDirectly (benchmark::State& state, const Settings& settings)
{
    using Float = juce::AudioData::Format<juce::AudioData::Float32, juce::AudioData::NativeEndian>;
    using Data = juce::AudioData;

    // Sixteen blocks of 512, so that cutting the file into pieces leaves no short block. Its
    // 11,520,000 frames make 1406 full pieces and one of 2048 frames, which is four blocks.
    constexpr int pieceSize = 8192;
    const RenderFiles files;
    const CostReport report (state, RenderFiles::numFrames);

    for ([[maybe_unused]] auto _ : state)
    {
        Rig rig (settings, sampleRate);
        SndfileHandle input (files.input);
        SndfileHandle output (files.output, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, sampleRate);
        output.command (SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);

        std::vector<float> frames (2 * pieceSize);
        Audio audio (2, pieceSize);

        while (const auto size = (int) input.readf (frames.data(), pieceSize))
        {
            audio.setSize (2, size, false, false, true);
            Data::deinterleaveSamples (Data::InterleavedSource<Float> { frames.data(), 2 },
                                       Data::NonInterleavedDest<Float> { audio.getArrayOfWritePointers(), 2 }, size);
            forEachBlock (audio, RenderFiles::blockSize, [&rig] (Audio& block) { rig.process (block); });
            Data::interleaveSamples (Data::NonInterleavedSource<Float> { audio.getArrayOfReadPointers(), 2 },
                                     Data::InterleavedDest<Float> { frames.data(), 2 }, size);
            output.writef (frames.data(), size);
        }
    }
}

//==============================================================================
void createInstance (benchmark::State& state)
{
    const standin::Module module (standin::findModuleBesideProgram());
    // While this one lives, no measured instance is the first to arrive in the module or the last
    // to leave, so work that JUCE does only then is not counted.
    const standin::Instance keepsJuceRunning (module);

    for ([[maybe_unused]] auto _ : state)
        const standin::Instance instance (module);
}

/** Builds the editor and paints it once. The first window of a process also has the pictures to decode. */
void openEditor (benchmark::State& state, bool isFirstWindow)
{
    Rig rig;

    for ([[maybe_unused]] auto _ : state)
    {
        // The editor of the previous iteration is gone by now, so nothing else holds its pictures
        // and the cache drops them. loadArtwork then has to decode them again.
        if (isFirstWindow)
            juce::ImageCache::releaseUnusedImages();

        const std::unique_ptr<juce::AudioProcessorEditor> editor (rig.processor.createEditor());
        benchmark::DoNotOptimize (editor->createComponentSnapshot (editor->getLocalBounds()));
    }
}

template <typename Function, typename... Arguments>
auto* add (const std::string& name, Function function, const Arguments&... arguments)
{
    return benchmark::RegisterBenchmark (name.c_str(), function, arguments...)->Unit (benchmark::kMillisecond);
}

} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI initialiser;

    for (const auto& [name, settings] : patches)
    {
        add ("processor/" + name, processor, settings)->Arg (32)->Arg (64)->Arg (512);
        add ("plainChain/" + name, plainChain, settings)->Arg (32)->Arg (64)->Arg (512);
        // Judged by wall-clock time, because waiting for files uses no processor time.
        add ("renderThroughHost/" + name, renderThroughHost, settings)->UseRealTime();
        add ("renderDirectly/" + name, renderDirectly, settings)->UseRealTime();
    }

    add ("createInstance", createInstance);
    add ("openEditor/first", openEditor, true);
    add ("openEditor/again", openEditor, false);

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

#include "standin/host/Render.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace standin
{
namespace
{

constexpr int numChannels = 2;

/** Files are read and written in pieces of about this many frames, however short the blocks are. */
constexpr int framesPerPiece = 8192;

/** A WAV file states its size in 32 bits, header included. */
constexpr sf_count_t maximumWavFrames = (0xffffffff - 1024) / (numChannels * sizeof (float));

/** Stereo audio in the plug-in's form, one array per channel, with the peak of all that it has held. */
class Planes
{
public:
    explicit Planes (size_t numFrames) : left (numFrames), right (numFrames) {}

    std::array<float*, numChannels> from (size_t frame) { return { &left[frame], &right[frame] }; }

    void readFrom (const float* interleaved, size_t numFrames)
    {
        auto peak = peakBits;

        for (size_t i = 0; i < numFrames; ++i)
        {
            peak = raise (peak, left[i] = interleaved[2 * i]);
            peak = raise (peak, right[i] = interleaved[2 * i + 1]);
        }

        peakBits = peak;
    }

    void writeTo (float* interleaved, size_t numFrames)
    {
        auto peak = peakBits;

        for (size_t i = 0; i < numFrames; ++i)
        {
            peak = raise (peak, interleaved[2 * i] = left[i]);
            peak = raise (peak, interleaved[2 * i + 1] = right[i]);
        }

        peakBits = peak;
    }

    float getPeak() const
    {
        float peak;
        std::memcpy (&peak, &peakBits, sizeof (peak));
        return peak;
    }

private:
    // Magnitudes sort as their bits do. Unlike a comparison of floats this vectorises, and lets a NaN show.
    static int32_t raise (int32_t peak, float sample)
    {
        int32_t bits;
        std::memcpy (&bits, &sample, sizeof (bits));
        return std::max (peak, bits & 0x7fffffff);
    }

    std::vector<float> left, right;
    int32_t peakBits = 0;
};

} // namespace

//==============================================================================
Render::Render (const std::filesystem::path& inputFile) : inputPath (inputFile), input (inputFile.c_str())
{
    checkInput();
}

void Render::checkInput() const
{
    if (input.error() != SF_ERR_NO_ERROR)
        failToRead (inputPath, input.strError());
}

void Render::checkLength (sf_count_t numFramesRead)
{
    if (numFramesRead == 0)
        failToRead (inputPath, "it yields no audio");

    SF_INFO info {};
    input.command (SFC_GET_CURRENT_SF_INFO, &info, sizeof (info));

    // A header that comes through a pipe may predate its audio, and an MPEG file's length may be an estimate.
    const auto codec = info.format & SF_FORMAT_SUBMASK;
    const auto isMpeg = codec >= SF_FORMAT_MPEG_LAYER_I && codec <= SF_FORMAT_MPEG_LAYER_III;
    const auto isLengthKnown = info.seekable && ! isMpeg && info.frames != SF_COUNT_MAX;

    if (isLengthKnown && numFramesRead < info.frames)
        failToRead (inputPath, "it ends after " + std::to_string (numFramesRead) + " of its "
                                   + std::to_string (info.frames) + " frames");
}

Track Render::getTrack() const
{
    const auto format = input.channels() == 1 ? AAX_eStemFormat_Mono
                      : input.channels() == 2 ? AAX_eStemFormat_Stereo
                                              : AAX_eStemFormat_Any;

    return { input.samplerate(), format, format };
}

Peaks Render::run (Instance& instance, PendingFile& file, int blockSize)
{
    SndfileHandle output (file.getDescriptor(), false, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, numChannels,
                          input.samplerate());

    const auto checkOutput = [&] (bool succeeded = true)
    {
        if (! succeeded || output.error() != SF_ERR_NO_ERROR)
            file.fail (output.strError());
    };

    checkOutput();

    // The PEAK chunk carries the time of day, which would make two equal renders differ.
    output.command (SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);

    const auto block = (size_t) blockSize;
    const auto capacity = block * std::max<size_t> (1, framesPerPiece / block);

    std::vector<float> interleaved (capacity * numChannels);
    Planes dry (capacity), wet (capacity);
    sf_count_t total = 0;

    for (;;)
    {
        const auto numRead = input.readf (interleaved.data(), (sf_count_t) capacity);
        const auto numFrames = (size_t) numRead;
        checkInput();

        if (numRead == 0)
            break;

        if ((total += numRead) > maximumWavFrames)
            file.fail ("the audio is too long for a WAV file");

        dry.readFrom (interleaved.data(), numFrames);

        for (size_t start = 0; start < numFrames; start += block)
            instance.process (dry.from (start).data(), wet.from (start).data(),
                              (int) std::min (block, numFrames - start));

        wet.writeTo (interleaved.data(), numFrames);
        checkOutput (output.writef (interleaved.data(), numRead) == numRead);
    }

    checkLength (total);

    // Closing would write the header too, but keep a failure to itself.
    output.command (SFC_UPDATE_HEADER_NOW, nullptr, 0);
    checkOutput();

    return { dry.getPeak(), wet.getPeak() };
}

} // namespace standin

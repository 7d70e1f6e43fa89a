#pragma once

#include "standin/host/Files.h"
#include "standin/host/Instance.h"

#include <sndfile.hh>

namespace standin
{

/** The largest sample magnitudes on either side of the plug-in. */
struct Peaks
{
    float input = 0.0f, output = 0.0f;
};

/** An audio file on its way through the plug-in. Failures throw. */
class Render
{
public:
    explicit Render (const std::filesystem::path& inputFile);

    /** The track that this file would sit on. */
    Track getTrack() const;

    /** Streams the file through an instance that was made for getTrack(), into a 32-bit float WAV. */
    Peaks run (Instance&, PendingFile& output, int blockSize);

private:
    void checkInput() const;
    void checkLength (sf_count_t numFramesRead);

    std::filesystem::path inputPath;
    SndfileHandle input;
};

} // namespace standin

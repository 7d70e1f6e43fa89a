/*
 * The sound is checked in two ways: against numbers worked out independently, such as filter
 * formulas and points on the tube's curve, and against other renders that must give identical
 * samples. A fresh Rig starts with cleared filters, so tests build new ones wherever earlier audio
 * must not matter, and keep one where the carried state is the subject. Most comparisons are
 * exact, and a tolerance appears where rounding or block boundaries make a difference.
 */
#include "engine/TubeCurve.h"
#include "tests/support/PlainChain.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{

/** The delay of one sample, as a sine of this frequency sees it. */
std::complex<double> unitDelay (double frequency, double sampleRate)
{
    // The result has length 1 and turns clockwise as the frequency rises: 12000 Hz at a rate of
    // 48000 is a quarter turn, which gives -i.
    return std::polar (1.0, -juce::MathConstants<double>::twoPi * frequency / sampleRate);
}

/** A biquad from the Audio EQ Cookbook, in double precision. */
struct CookbookFilter
{
    enum Kind
    {
        peak,
        lowShelf,
        highPass
    };

    // Evaluates the numerator and the denominator at the probe frequency and subtracts their
    // decibels, which equals dividing them. The coefficients therefore need no scaling by the
    // first denominator term.
    double getGainDbAt (double probe, double sampleRate) const
    {
        const auto omega = juce::MathConstants<double>::twoPi * frequency / sampleRate;
        const auto c = std::cos (omega), alpha = std::sin (omega) / (2 * quality);
        // A is the square root of the linear gain, hence 40 and not 20. For 30 dB it is 5.623, and
        // a peak filter reaches A * A = 31.62 at its centre, which is 30 dB again.
        const auto A = std::pow (10.0, gainDb / 40), k = 2 * std::sqrt (A) * alpha;

        const auto db = [z = unitDelay (probe, sampleRate)] (double c0, double c1, double c2)
        { return 20 * std::log10 (std::abs (c0 + c1 * z + c2 * z * z)); };

        if (kind == peak)
            return db (1 + alpha * A, -2 * c, 1 - alpha * A) - db (1 + alpha / A, -2 * c, 1 - alpha / A);

        // A high-pass filter has no gain setting, so gainDb is ignored here. At 0 Hz its numerator
        // is zero and the result would be minus infinity, so probes must lie above that.
        if (kind == highPass)
            return db ((1 + c) / 2, -(1 + c), (1 + c) / 2) - db (1 + alpha, -2 * c, 1 - alpha);

        // At 0 Hz, where z is 1, the sums shrink to 4 * A * A * (1 - c) and 4 * (1 - c), so the
        // shelf has its full gain there.
        return db (A * (A + 1 - (A - 1) * c + k), 2 * A * (A - 1 - (A + 1) * c), A * (A + 1 - (A - 1) * c - k))
             - db (A + 1 + (A - 1) * c + k, -2 * (A - 1 + (A + 1) * c), A + 1 + (A - 1) * c - k);
    }

    Kind kind;
    double frequency, quality, gainDb;
};

// Sums the response times rising powers of the unit delay, which is its transfer function at the
// probe frequency. Going backwards saves computing the powers: three samples h0, h1, h2 end up as
// h0 + (h1 + h2 * z) * z. The response must have died away by its end, or the missing tail would
// falsify the result.
double measureGainDbAt (const std::vector<float>& impulseResponse, double probe, double sampleRate)
{
    const auto z = unitDelay (probe, sampleRate);
    std::complex<double> sum;

    for (auto sample = impulseResponse.rbegin(); sample != impulseResponse.rend(); ++sample)
        sum = sum * z + (double) *sample;

    return 20 * std::log10 (std::abs (sum));
}

Audio makeConstant (float level, int numSamples)
{
    return makeAudio (2, numSamples, [level] (int, int) { return level; });
}

} // namespace

//==============================================================================
TEST (Sound, FilterGroupsFollowTheCookbook)
{
    using F = CookbookFilter;
    using Filters = std::vector<F>;

    // One very broad peak, whose gain in decibels is the value of p1 itself.
    const auto hf = [] (double db) { return Filters { { F::peak, 10000, 0.19, db } }; };

    // The gains do not all follow p2 in the same way. The table expects a bell of 6, dips of -0.6
    // and a shelf of 2.8 at p2 = 4. At 30 the bell is still the 15 it had at 10, while the dips
    // have gone on to -4.5. At -30 there are no dips.
    const auto lowTide = [] (double bell, double dips, double shelf)
    {
        return Filters { { F::peak, 40, 0.7, bell },
                         { F::peak, 220, 1, dips },
                         { F::peak, 720, 1, dips },
                         { F::lowShelf, 20, 0.5, shelf } };
    };

    // The high-pass takes part at any p3 in the table, even 0.01, while the gains shrink with it.
    // At p3 = 10 the shelf has 10 dB, and the bell and the dip have 2 and -2.
    const auto bass = [] (double shelf, double bell, double dip)
    {
        return Filters { { F::lowShelf, 327, 0.385, shelf },
                         { F::highPass, 13, 1, 0 },
                         { F::peak, 40, 1.8, bell },
                         { F::peak, 70, 1, dip } };
    };

    // The tolerance is what single-precision coefficients cost, which grows towards low frequencies.
    const std::tuple<const char*, float, Filters, double> cases[] { { "p1", 30.0f, hf (30), 0.002 },
                                                                    { "p1", -12.0f, hf (-12), 0.002 },
                                                                    { "p1", 0.01f, hf (0.01), 0.002 },
                                                                    { "p2", 4.0f, lowTide (6, -0.6, 2.8), 0.2 },
                                                                    { "p2", 10.0f, lowTide (15, -1.5, 7), 0.2 },
                                                                    { "p2", 30.0f, lowTide (15, -4.5, 10), 0.2 },
                                                                    { "p2", -30.0f, lowTide (-15, 0, -10), 0.2 },
                                                                    { "p3", 0.01f, bass (0.01, 0.002, -0.002), 0.2 },
                                                                    { "p3", 5.0f, bass (5, 1, -1), 0.2 },
                                                                    { "p3", 10.0f, bass (10, 2, -2), 0.2 } };

    constexpr auto sampleRate = 48000.0;
    // 65536 samples are about 1.4 seconds at this rate, which leaves the low filters time to ring
    // out.
    const auto impulse = makeAudio (2, 1 << 16, [] (int, int i) { return i == 0; });

    for (const auto& [id, value, filters, tolerance] : cases)
    {
        const auto response = getSamples (Rig ({ { id, value } }, sampleRate).render (impulse), 1);

        for (const auto probe : { 20.0, 30.0, 40.0, 70.0, 120.0, 220.0, 327.0, 720.0, 2000.0, 10000.0, 18000.0 })
        {
            auto expected = 0.0;

            // The filters run one after another, so their gains multiply and their decibels add
            // up.
            for (const auto& filter : filters)
                expected += filter.getGainDbAt (probe, sampleRate);

            EXPECT_NEAR (measureGainDbAt (response, probe, sampleRate), expected, tolerance)
                << id << " = " << value << " at " << probe << " Hz";
        }
    }
}

TEST (Sound, TubeCurvePeaksAndFoldsBack)
{
    // The curve is not symmetric: 1 gives 0.8700 but -1 gives -0.8965. The points at 1.404 and
    // -1.44 lie about its peaks, and larger inputs come out smaller again. The tolerance is half a
    // unit of the last digit written here.
    const std::pair<float, double> points[] { { 0.1f, 0.1252 },    { 0.5f, 0.5603 },   { 1.0f, 0.8700 },
                                              { 1.404f, 0.9400 },  { 2.0f, 0.8211 },   { 3.0f, 0.4194 },
                                              { 5.0f, 0.0794 },    { -0.5f, -0.5687 }, { -1.0f, -0.8965 },
                                              { -1.44f, -0.9808 }, { -2.0f, -0.8716 } };

    for (const auto& [x, y] : points)
        EXPECT_NEAR (lowtide::shapeSample (x), y, 0.00005) << "at " << x;
}

TEST (Sound, DefaultsPassTheSignalBitForBit)
{
    const auto input = makeNoise (4096);
    EXPECT_TRUE (Rig().render (input) == input);

    // This rig's filters hold state from a loud setting when the defaults return. The output can
    // equal the input exactly only if idle stages are left out and nothing still rings into it.
    Rig turnedBack (everythingOn);
    turnedBack.render (input);
    turnedBack.set (defaults);
    EXPECT_TRUE (turnedBack.render (input) == input);
}

TEST (Sound, SilenceStaysSilent)
{
    const auto silence = makeConstant (0.0f, 4096);
    EXPECT_TRUE (Rig (everythingOn).render (silence) == silence);
}

TEST (Sound, DenormalsAreFlushedWithoutChangingTheHostsMode)
{
    // 1.0e-40 is below the smallest normal float, about 1.2e-38, so it must come out as zero even
    // though the defaults otherwise pass the signal unchanged.
    EXPECT_TRUE (Rig().render (makeConstant (1.0e-40f, 64)) == makeConstant (0.0f, 64));
    EXPECT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled());
}

// With the tube on, d1 = 3 moves a level of 1 from 0.8700 to 0.9400, near the curve's peak. The 30
// dB of iG and oG instead scale the finished 0.8700 by 31.623 or its inverse, so they act behind
// the curve. With the tube off, d1 changes nothing.
TEST (Sound, OnlyTheDriveHitsTheTubeHarder)
{
    // A steady level passes the oversampler unchanged.
    const std::tuple<Settings, float, double> cases[] {
        { { { "e1", 1.0f } }, 1.0f, 0.8700 },
        { { { "e1", 1.0f }, { "d1", 3.0f } }, 1.0f, 0.9400 },
        { { { "e1", 1.0f }, { "d1", 3.0f } }, -1.0f, -0.9805 },
        { { { "e1", 0.0f }, { "d1", 3.0f } }, 1.0f, 1.0 },
        { { { "e1", 1.0f }, { "iG", 30.0f } }, 1.0f, 0.8700 * 31.623 },
        { { { "e1", 1.0f }, { "oG", -30.0f } }, 1.0f, 0.8700 * 0.031623 },
    };

    // The last sample is read because the oversampler needs time to settle after the level sets
    // in. The tolerance is relative, so results near 27.5 and near 0.0275 are held to the same
    // precision.
    for (const auto& [settings, level, expected] : cases)
        EXPECT_NEAR (Rig (settings).render (makeConstant (level, 1024)).getSample (0, 1023), expected,
                     std::abs (expected) * 0.0001)
            << testing::PrintToString (settings);
}

TEST (Sound, FiltersComeAfterTheTube)
{
    const auto input = makeNoise (4096);
    // d1 has to be the value from everythingOn, or the two sides would drive the tube differently.
    // Splitting the chain here gives identical samples only if the tube comes first.
    const auto saturated = Rig ({ { "e1", 1.0f }, { "d1", 1.5f } }).render (input);

    Rig remainingStages (everythingOn);
    remainingStages.set ({ { "e1", 0.0f } });

    EXPECT_TRUE (Rig (everythingOn).render (input) == remainingStages.render (saturated));
}

TEST (Sound, BlockSizeDoesNotChangeTheSound)
{
    const auto input = makeNoise (4096);
    const auto whole = Rig (everythingOn).render (input, 2048);

    // Not quite bit for bit: JUCE's filters zero any tiny state at the end of each block.
    for (const auto blockSize : { 1, 7, 64 })
    {
        auto difference = Rig (everythingOn).render (input, blockSize);
        // Adding the whole render at a gain of -1 leaves the difference, whose peak is then
        // measured.
        difference.addFrom (0, 0, whole, 0, 0, whole.getNumSamples(), -1.0f);

        EXPECT_LT (difference.getMagnitude (0, 0, whole.getNumSamples()), 0.001f) << blockSize;
    }
}

TEST (Sound, StageCarriesOnWhereItWasSwitchedOff)
{
    const auto input = makeNoise (512);

    for (const auto* id : { "p1", "p2", "p3", "e1" })
    {
        const Settings on { { id, everythingOn.at (id) } };
        Rig steady (on), interrupted (on);
        // The same input gives two different results because the stage remembers the first pass.
        // If the two were equal, the checks below would prove nothing.
        const auto first = steady.render (input);
        const auto second = steady.render (input);
        ASSERT_FALSE (first == second) << id;

        interrupted.render (input);
        interrupted.set (defaults);
        // This signal must leave no trace in the switched-off stage. Had the stage kept running,
        // or been cleared, the next render would differ from the second pass of the steady rig.
        interrupted.render (makeConstant (0.5f, 512));
        interrupted.set (on);
        EXPECT_TRUE (interrupted.render (input) == second) << id;

        interrupted.prepare (48000.0);
        EXPECT_TRUE (interrupted.render (input) == first) << id << " rings on after a new preparation";
    }
}

TEST (Sound, AutomatedRenderNullsAgainstThePlainChain)
{
    juce::Random random (2);

    for (const auto sampleRate : { 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        Rig rig ({}, sampleRate);
        // The plain chain reads the rig's own parameter tree, so one call to automate moves both.
        PlainChain plainChain (rig.processor.valueTreeState, sampleRate, Rig::maximumBlockSize);

        for (int round = 0; round < 10; ++round)
        {
            for (const auto blockSize : { 1, 2, 31, 64, 500, 1024, 2048 })
            {
                rig.automate (random);

                // The plain chain works in place, so the rig must render first, while this buffer
                // still holds the input.
                auto expected = makeNoise (blockSize);
                const auto actual = rig.render (expected, blockSize);
                plainChain.process (expected);

                ASSERT_TRUE (actual == expected) << sampleRate << " Hz, " << testing::PrintToString (rig.getAll());
            }
        }
    }
}

TEST (Sound, NaNOrInfinityInTheInputIsGoneWithinTwoBlocks)
{
    using Limits = std::numeric_limits<float>;
    constexpr int blockSize = 64;

    for (const auto tube : { 0.0f, 1.0f })
    {
        for (const auto poison : { Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity() })
        {
            for (const auto position : { 0, blockSize - 1 })
            {
                SCOPED_TRACE (testing::Message() << poison << " at " << position << ", tube " << tube);

                Rig rig (everythingOn);
                rig.set ({ { "e1", tube } });

                // The bad sample sits in the first of two blocks, at its very start or very end.
                // Those two blocks may be damaged, and the assertion makes sure that the poison
                // really got through; the third block must be finite.
                auto poisoned = makeNoise (2 * blockSize);
                poisoned.setSample (0, position, poison);
                ASSERT_FALSE (isFinite (rig.render (poisoned, blockSize)));

                const auto afterwards = rig.render (makeNoise (blockSize), blockSize);
                EXPECT_TRUE (isFinite (afterwards));
                // Silence would be finite too, so the signal itself has to be back.
                EXPECT_GT (afterwards.getMagnitude (0, 0, blockSize), 0.01f);
            }
        }
    }
}

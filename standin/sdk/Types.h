#pragma once

/*  A stand-in for the AAX SDK, written from what JUCE's AAX client asks of it. The names are the
    client's; the layouts and, unless noted, the values are this project's own, so a module built
    on it loads in lowtide-host and nowhere else.
*/

#include <cstddef>
#include <cstdint>
#include <string>

#define AAX_CALLBACK

constexpr int AAX_SDK_2p6p1_REVISION = 261;
constexpr int AAX_SDK_CURRENT_REVISION = 280;

using AAX_CBoolean = uint8_t;
using AAX_CFieldIndex = int32_t;
using AAX_CParamID = const char*;
using AAX_CPropertyValue = int32_t;
using AAX_CSampleRate = float;
using AAX_CTypeID = uint32_t;
using AAX_Result = int32_t;

constexpr AAX_Result AAX_SUCCESS = 0;
constexpr AAX_Result AAX_ERROR_NULL_OBJECT = -1;
constexpr AAX_Result AAX_ERROR_STILL_IN_USE = -2;
constexpr AAX_Result AAX_ERROR_UNIMPLEMENTED = -20009; // as a real host reports it

/** The longest block that a host promises, as a power of two. */
constexpr int AAX_eAudioBufferLength_Max = 10;

/** The context that a host passes with each block is an array of pointers, known by their indices. */
#define AAX_FIELD_INDEX(Context, member) (offsetof (Context, member) / sizeof (void*))

//==============================================================================
/** A bus's channel layout. The hundreds are its number of channels. */
enum AAX_EStemFormat
{
    // clang-format off
    AAX_eStemFormat_None       = 0,
    AAX_eStemFormat_Mono       = 100,
    AAX_eStemFormat_Stereo     = 200,
    AAX_eStemFormat_LCR        = 300,
    AAX_eStemFormat_LCRS       = 400,  AAX_eStemFormat_Quad,    AAX_eStemFormat_Ambi_1_ACN,
    AAX_eStemFormat_5_0        = 500,
    AAX_eStemFormat_5_1        = 600,  AAX_eStemFormat_6_0,
    AAX_eStemFormat_6_1        = 700,  AAX_eStemFormat_7_0_DTS, AAX_eStemFormat_7_0_SDDS, AAX_eStemFormat_5_0_2,
    AAX_eStemFormat_5_1_2      = 800,  AAX_eStemFormat_7_1_DTS, AAX_eStemFormat_7_1_SDDS,
    AAX_eStemFormat_5_0_4      = 900,  AAX_eStemFormat_7_0_2,   AAX_eStemFormat_Ambi_2_ACN,
    AAX_eStemFormat_5_1_4      = 1000, AAX_eStemFormat_7_1_2,
    AAX_eStemFormat_7_0_4      = 1100,
    AAX_eStemFormat_7_1_4      = 1200,
    AAX_eStemFormat_7_0_6      = 1300, AAX_eStemFormat_9_0_4,
    AAX_eStemFormat_7_1_6      = 1400, AAX_eStemFormat_9_1_4,
    AAX_eStemFormat_9_0_6      = 1500,
    AAX_eStemFormat_9_1_6      = 1600, AAX_eStemFormat_Ambi_3_ACN,
    AAX_eStemFormat_Ambi_4_ACN = 2500,
    AAX_eStemFormat_Ambi_5_ACN = 3600,
    AAX_eStemFormat_Ambi_6_ACN = 4900,
    AAX_eStemFormat_Ambi_7_ACN = 6400,
    AAX_eStemFormat_Any        = -3,   AAX_eStemFormatNum,      AAX_eStemFormat_INT32_MAX
    // clang-format on
};

constexpr int AAX_STEM_FORMAT_CHANNEL_COUNT (AAX_EStemFormat format)
{
    return format / 100;
}

//==============================================================================
/** A text on its way between the host and the plug-in. */
struct AAX_IString
{
    explicit AAX_IString (const char* initialText = "") : text (initialText) {}

    const char* Get() const { return text.c_str(); }
    void Set (const char* newText) { text = newText; }

    std::string text;
};

using AAX_CString = AAX_IString;

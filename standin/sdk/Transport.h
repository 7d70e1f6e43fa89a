/*
 * Answers each transport query with one failure code and writes to none of the pointers it is
 * given, so a caller has to look at the result before it reads its own variables. The MIDI types
 * fit together as a node that hands out a stream, which points to packets that carry their bytes
 * inline. The last two enumerations name events and processing states, numbered from 0 in the
 * order of their listing.
 */
#pragma once

/*  The timeline, MIDI and notifications. The stand-in host has none of them: these are the names
    that the client needs in order to compile.
*/

#include "standin/sdk/Types.h"

// It has no enumerators, but its fixed underlying type makes it complete, so variables and
// pointers of this type can be declared.
enum AAX_EFrameRate : int32_t
{
};

/** A transport that knows nothing, which the client passes on as an empty position. */
struct AAX_ITransport
{
    static constexpr auto unknown = AAX_ERROR_UNIMPLEMENTED;

    AAX_Result GetBarBeatPosition (int32_t*, int32_t*, int64_t*, int64_t) const { return unknown; }
    AAX_Result GetCurrentLoopPosition (bool*, int64_t*, int64_t*) const { return unknown; }
    AAX_Result GetCurrentMeter (int32_t*, int32_t*) const { return unknown; }
    AAX_Result GetCurrentNativeSampleLocation (int64_t*) const { return unknown; }
    AAX_Result GetCurrentTempo (double*) const { return unknown; }
    AAX_Result GetCurrentTickPosition (int64_t*) const { return unknown; }
    AAX_Result GetCustomTickPosition (int64_t*, int64_t) const { return unknown; }
    AAX_Result GetHDTimeCodeInfo (AAX_EFrameRate*, int64_t*) const { return unknown; }
    AAX_Result GetTimeCodeInfo (AAX_EFrameRate*, int32_t*) const { return unknown; }
    AAX_Result GetTimelineSelectionStartPosition (int64_t*) const { return unknown; }
    AAX_Result IsTransportPlaying (bool*) const { return unknown; }
};

struct AAX_TransportStateInfo_V1
{
    bool mIsRecording;
};

//==============================================================================
struct AAX_CMidiPacket
{
    uint32_t mTimestamp, mLength;
    // Has room for four bytes, so a longer message doesn't fit in one packet.
    uint8_t mData[4];
    bool mIsImmediate;
};

struct AAX_CMidiStream
{
    uint32_t mBufferSize;
    AAX_CMidiPacket* mBuffer;
};

struct AAX_IMIDINode
{
    virtual ~AAX_IMIDINode() = default;

    virtual AAX_CMidiStream* GetNodeBuffer() = 0;
    virtual AAX_Result PostMIDIPacket (AAX_CMidiPacket*) = 0;
};

//==============================================================================
enum AAX_ENotificationEvent : AAX_CTypeID
{
    // The enumeration is unscoped and based on AAX_CTypeID, so an event passes as a type ID
    // without a cast.
    AAX_eNotificationEvent_ASProcessingState,
    AAX_eNotificationEvent_EnteringOfflineMode,
    AAX_eNotificationEvent_ExitingOfflineMode,
    AAX_eNotificationEvent_SideChainBeingConnected,
    AAX_eNotificationEvent_SideChainBeingDisconnected,
    AAX_eNotificationEvent_TrackNameChanged,
    AAX_eNotificationEvent_TransportStateChanged
};

enum AAX_EProcessingState
{
    AAX_eProcessingState_StartPass,
    AAX_eProcessingState_BeginPassGroup
};

#pragma once

#include "standin/sdk/Parameter.h"
#include "standin/sdk/Transport.h"

#include <atomic>
#include <map>
#include <optional>

enum AAX_EUpdateSource
{
    AAX_eUpdateSource_Unspecified
};

enum AAX_ECurveType : AAX_CTypeID
{
    AAX_eCurveType_EQ,
    AAX_eCurveType_Dynamics,
    AAX_eCurveType_Reduction
};

/** A view of a saved state's bytes, which belong to the host. */
struct AAX_SPlugInChunk
{
    int32_t fSize;
    char* fData;
};

//==============================================================================
/** The host's side of an instance: the track that it sits on, and what it has reported back. */
struct AAX_IController
{
    AAX_Result GetSampleRate (AAX_CSampleRate* result) const { return copy (sampleRate, *result); }
    AAX_Result GetInputStemFormat (AAX_EStemFormat* result) const { return copy (inputFormat, *result); }
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* result) const { return copy (outputFormat, *result); }
    AAX_Result GetIsAudioSuite (AAX_CBoolean* result) const { return copy (false, *result); }
    AAX_Result SetSignalLatency (int32_t numSamples) { return copy (numSamples, latency); }

    AAX_CSampleRate sampleRate;
    AAX_EStemFormat inputFormat, outputFormat;
    std::optional<int32_t> latency {};

    /** The values that the block function finds in its data ports. */
    std::map<AAX_CFieldIndex, int32_t> dataPorts {};

private:
    template <typename Source, typename Destination>
    static AAX_Result copy (Source source, Destination& destination)
    {
        destination = source;
        return AAX_SUCCESS;
    }
};

/** Knows which switches reach the block function through a data port. */
struct AAX_CPacketDispatcher
{
    void RegisterPacket (AAX_CParamID id, AAX_CFieldIndex port) { ports[id] = port; }

    std::map<std::string, AAX_CFieldIndex> ports;
};

//==============================================================================
/** The plug-in's side of an instance, and the base class of the client's object. */
class AAX_CEffectParameters
{
public:
    AAX_CEffectParameters() { ++numInstances; }
    virtual ~AAX_CEffectParameters() { --numInstances; }

    static inline std::atomic<int> numInstances { 0 };

    //==============================================================================
    /** The controller must outlive this object. */
    AAX_Result Initialize (AAX_IController& hostController)
    {
        controller = &hostController;
        return EffectInit();
    }

    virtual AAX_Result Uninitialize() { return AAX_SUCCESS; }

    /** Fills in one of the private fields of the block function's context. */
    virtual AAX_Result ResetFieldData (AAX_CFieldIndex, void* data, uint32_t size) const = 0;

    virtual AAX_Result NotificationReceived (AAX_CTypeID, const void*, uint32_t) { return AAX_SUCCESS; }

    //==============================================================================
    const AAX_CParameterManager& GetParameterManager() const { return mParameterManager; }

    /** The host's way of changing a parameter. */
    virtual AAX_Result UpdateParameterNormalizedValue (AAX_CParamID id, double value, AAX_EUpdateSource)
    {
        if (const auto port = mPacketDispatcher.ports.find (id); port != mPacketDispatcher.ports.end())
            controller->dataPorts[port->second] = value >= 0.5;

        return AAX_SUCCESS;
    }

    virtual AAX_Result GetParameterValueFromString (AAX_CParamID, double*, const AAX_IString&) const
    {
        return AAX_ERROR_UNIMPLEMENTED;
    }

    virtual AAX_Result GetParameterStringFromValue (AAX_CParamID, double, AAX_IString*, int32_t maxLength) const = 0;
    virtual AAX_Result GetParameterName (AAX_CParamID, AAX_IString*) const = 0;
    virtual AAX_Result GetParameterNameOfLength (AAX_CParamID, AAX_IString*, int32_t maxLength) const = 0;
    virtual AAX_Result GetParameterNumberOfSteps (AAX_CParamID, int32_t*) const = 0;
    virtual AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID, double*) const = 0;
    virtual AAX_Result GetParameterNormalizedValue (AAX_CParamID, double*) const = 0;
    virtual AAX_Result SetParameterNormalizedValue (AAX_CParamID, double) = 0;
    virtual AAX_Result SetParameterNormalizedRelative (AAX_CParamID, double) = 0;

    //==============================================================================
    // This class keeps no chunk of its own, so the client's is the only one.
    virtual AAX_Result GetNumberOfChunks (int32_t* result) const
    {
        *result = 0;
        return AAX_SUCCESS;
    }

    virtual AAX_Result GetChunkIDFromIndex (int32_t, AAX_CTypeID*) const { return AAX_ERROR_UNIMPLEMENTED; }
    virtual AAX_Result GetChunkSize (AAX_CTypeID, uint32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
    virtual AAX_Result GetChunk (AAX_CTypeID, AAX_SPlugInChunk*) const { return AAX_ERROR_UNIMPLEMENTED; }
    virtual AAX_Result SetChunk (AAX_CTypeID, const AAX_SPlugInChunk*) { return AAX_ERROR_UNIMPLEMENTED; }

    virtual AAX_Result GetNumberOfChanges (int32_t* result) const
    {
        *result = mNumPlugInChanges;
        return AAX_SUCCESS;
    }

    //==============================================================================
    virtual AAX_Result GetCurveData (AAX_CTypeID, const float*, uint32_t, float*) const = 0;
    virtual AAX_Result GetCurveDataMeterIds (AAX_CTypeID, uint32_t*, uint32_t*) const = 0;
    virtual AAX_Result GetCurveDataDisplayRange (AAX_CTypeID, float*, float*, float*, float*) const = 0;

protected:
    virtual AAX_Result EffectInit() = 0;

    AAX_IController* Controller() const { return controller; }
    const AAX_ITransport* Transport() const { return &emptyTransport; }

    // The two ends of a gesture, which matter only to a host that records automation.
    void TouchParameter (AAX_CParamID) {}
    void ReleaseParameter (AAX_CParamID) {}

    AAX_CParameterManager mParameterManager;
    AAX_CPacketDispatcher mPacketDispatcher;
    int32_t mNumPlugInChanges = 0;

private:
    AAX_IController* controller = nullptr;
    AAX_ITransport emptyTransport;
};

/*
 * Implements the module's C entry points: describing the plug-in is handed on to JUCE's client,
 * and leave to unload depends on a count of instances.
 */
#include "standin/sdk/Exports.h"

#include "standin/sdk/Effect.h"

/** Defined by JUCE's AAX client. */
AAX_Result GetEffectDescriptions (AAX_ICollection*);

AAX_Result ACFGetSDKVersion (int* revision)
{
    *revision = AAX_SDK_CURRENT_REVISION;
    return AAX_SUCCESS;
}

AAX_Result ACFStartup()
{
    return AAX_SUCCESS;
}

AAX_Result ACFShutdown()
{
    return AAX_SUCCESS;
}

AAX_Result ACFRegisterPlugin (AAX_ICollection* collection)
{
    return GetEffectDescriptions (collection);
}

AAX_Result ACFRegisterComponent()
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result ACFGetClassFactory()
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result ACFCanUnloadNow()
{
    // A single remaining instance, in whatever window or track, refuses the unload.
    return AAX_CEffectParameters::numInstances == 0 ? AAX_SUCCESS : AAX_ERROR_STILL_IN_USE;
}

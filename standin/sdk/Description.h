#pragma once

/*  What a module tells the host about itself. Each class simply records what it is told, in
    members that the host reads afterwards. Meters, MIDI, side chains, auxiliary outputs and page
    tables are not supported, and say so.
*/

#include "standin/sdk/Types.h"

#include <list>
#include <map>
#include <vector>

/** A property is known by its name, which is also how the host prints it. */
using AAX_EProperty = const char*;

constexpr AAX_EProperty AAX_eProperty_CanBypass = "CanBypass";
constexpr AAX_EProperty AAX_eProperty_Constraint_MultiMonoSupport = "Constraint_MultiMonoSupport";
constexpr AAX_EProperty AAX_eProperty_InputStemFormat = "InputStemFormat";
constexpr AAX_EProperty AAX_eProperty_ManufacturerID = "ManufacturerID";
constexpr AAX_EProperty AAX_eProperty_Meter_Orientation = "Meter_Orientation";
constexpr AAX_EProperty AAX_eProperty_Meter_Type = "Meter_Type";
constexpr AAX_EProperty AAX_eProperty_ObservesTransportState = "ObservesTransportState";
constexpr AAX_EProperty AAX_eProperty_OutputStemFormat = "OutputStemFormat";
constexpr AAX_EProperty AAX_eProperty_PlugInID_AudioSuite = "PlugInID_AudioSuite";
constexpr AAX_EProperty AAX_eProperty_PlugInID_Native = "PlugInID_Native";
constexpr AAX_EProperty AAX_eProperty_ProductID = "ProductID";
constexpr AAX_EProperty AAX_eProperty_SupportsSideChainInput = "SupportsSideChainInput";
constexpr AAX_EProperty AAX_eProperty_UsesClientGUI = "UsesClientGUI";

enum AAX_EProcPtrID
{
    kAAX_ProcPtrID_Create_EffectParameters,
    kAAX_ProcPtrID_Create_EffectGUI
};

enum AAX_EMeterType
{
    AAX_eMeterType_Input,
    AAX_eMeterType_Output,
    AAX_eMeterType_CLGain,
    AAX_eMeterType_EGGain,
    AAX_eMeterType_Analysis,
    AAX_eMeterType_Other
};

constexpr int AAX_eMeterOrientation_TopRight = 0;
constexpr int AAX_eMIDINodeType_LocalInput = 0, AAX_eMIDINodeType_LocalOutput = 1;
constexpr int AAX_eResourceType_PageTable = 0, AAX_eResourceType_PageTableDir = 1;
constexpr int AAXATTR_ClientFeature_StemFormat = 0;

//==============================================================================
/** Properties, in the order in which they were set. */
struct AAX_IPropertyMap
{
    void AddProperty (AAX_EProperty name, AAX_CPropertyValue value) { values.emplace_back (name, value); }

    std::vector<std::pair<std::string, AAX_CPropertyValue>> values;
};

/** One way of running an effect: its block function, the context that it expects, and its properties. */
struct AAX_IComponentDescriptor
{
    using ProcessProc = void (*) (void* const contextsBegin[], const void* contextsEnd);

    struct Field
    {
        enum Kind
        {
            audioIn,
            audioOut,
            bufferLength,
            dataInPort,
            privateData
        };

        Kind kind;
        size_t size = 0;
    };

    AAX_Result AddAudioIn (AAX_CFieldIndex index) { return add (index, { Field::audioIn }); }
    AAX_Result AddAudioOut (AAX_CFieldIndex index) { return add (index, { Field::audioOut }); }
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex index) { return add (index, { Field::bufferLength }); }
    AAX_Result AddDataInPort (AAX_CFieldIndex index, size_t size) { return add (index, { Field::dataInPort, size }); }
    AAX_Result AddPrivateData (AAX_CFieldIndex index, size_t size) { return add (index, { Field::privateData, size }); }

    AAX_Result AddMIDINode (AAX_CFieldIndex, int, const char*, uint32_t) { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result AddMeters (AAX_CFieldIndex, const AAX_CTypeID*, uint32_t) { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result AddSideChainIn (AAX_CFieldIndex) { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result AddAuxOutputStem (AAX_CFieldIndex, int32_t, const char*) { return AAX_ERROR_UNIMPLEMENTED; }

    AAX_IPropertyMap* NewPropertyMap() { return &properties; }

    template <typename Context>
    AAX_Result AddProcessProc_Native (void (*function) (Context* const[], const void*), AAX_IPropertyMap*)
    {
        process = reinterpret_cast<ProcessProc> (function);
        return AAX_SUCCESS;
    }

    std::map<AAX_CFieldIndex, Field> fields;
    AAX_IPropertyMap properties;
    ProcessProc process = nullptr;

private:
    AAX_Result add (AAX_CFieldIndex index, Field field)
    {
        fields[index] = field;
        return AAX_SUCCESS;
    }
};

/** An effect: its names, its components, and the functions that create an instance and its window. */
struct AAX_IEffectDescriptor
{
    void AddName (const char* name) { names.emplace_back (name); }
    void AddCategory (uint32_t flags) { category |= flags; }

    AAX_Result AddProcPtr (void* function, AAX_EProcPtrID id)
    {
        creators[id] = function;
        return AAX_SUCCESS;
    }

    AAX_IComponentDescriptor* NewComponentDescriptor() { return &components.emplace_back(); }
    AAX_Result AddComponent (AAX_IComponentDescriptor*) { return AAX_SUCCESS; }

    AAX_IPropertyMap* NewPropertyMap() { return nullptr; } // asked for only to describe a meter
    AAX_Result AddMeterDescription (AAX_CTypeID, const char*, AAX_IPropertyMap*) { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result AddResourceInfo (int, const char*) { return AAX_ERROR_UNIMPLEMENTED; }

    std::string identifier;
    std::vector<std::string> names;
    uint32_t category = 0;
    std::map<AAX_EProcPtrID, void*> creators;
    std::list<AAX_IComponentDescriptor> components;
};

//==============================================================================
struct AAX_IFeatureInfo
{
};

/** Would tell a module about the host's optional features. This host has none. */
struct AAX_IDescriptionHost
{
    const AAX_IFeatureInfo* AcquireFeatureProperties (int) const { return nullptr; }
};

/** Everything that a module registers. */
struct AAX_ICollection
{
    const AAX_IDescriptionHost* DescriptionHost() const { return nullptr; }

    AAX_IEffectDescriptor* NewDescriptor() { return &effects.emplace_back(); }
    void AddEffect (const char* identifier, AAX_IEffectDescriptor* effect) { effect->identifier = identifier; }

    void SetManufacturerName (const char* name) { manufacturer = name; }
    void AddPackageName (const char* name) { packageNames.emplace_back (name); }
    void SetPackageVersion (uint32_t version) { packageVersion = version; }

    std::string manufacturer;
    std::vector<std::string> packageNames;
    uint32_t packageVersion = 0;
    std::list<AAX_IEffectDescriptor> effects;
};

#pragma once

#include "standin/sdk/Types.h"

#include <memory>
#include <vector>

constexpr AAX_CParamID cDefaultMasterBypassID = "MasterBypassID";

enum AAX_EParameterType
{
    AAX_eParameterType_Discrete,
    AAX_eParameterType_Continuous
};

/** How a control surface would draw a parameter. */
enum AAX_EParameterOrientation
{
    AAX_eParameterOrientation_BottomMinTopMax = 0,
    AAX_eParameterOrientation_LeftMinRightMax = 0,
    AAX_eParameterOrientation_RotaryLeftMinRightMax = 0,
    AAX_eParameterOrientation_RotarySingleDotMode = 0,
    AAX_eParameterOrientation_TopMinBottomMax = 1,
    AAX_eParameterOrientation_RightMinLeftMax = 2,
    AAX_eParameterOrientation_RotaryRightMinLeftMax = 4
};

// The client converts values and texts itself, so the delegates that it passes are never consulted.
template <typename Value, int precision>
struct AAX_CLinearTaperDelegate
{
};

template <typename Value, int precision>
struct AAX_CNumberDisplayDelegate
{
};

//==============================================================================
/** A parameter as it was registered. It holds no value: the client asks the processor for that. */
struct AAX_IParameter
{
    template <typename Taper, typename Display>
    AAX_IParameter (AAX_CParamID idIn, const AAX_IString& nameIn, float defaultIn, Taper, Display, bool automatable)
        : id (idIn),
          name (nameIn.text),
          defaultValue (defaultIn),
          isAutomatable (automatable)
    {
    }

    const std::string& Name() const { return name; }
    AAX_EParameterType GetType() const { return type; }
    uint32_t GetNumberOfSteps() const { return numSteps; }
    double GetNormalizedDefaultValue() const { return defaultValue; }

    void SetName (const AAX_IString& newName) { name = newName.text; }
    void SetType (AAX_EParameterType newType) { type = newType; }
    void SetNumberOfSteps (uint32_t newNumSteps) { numSteps = newNumSteps; }
    void SetNormalizedDefaultValue (double newDefault) { defaultValue = newDefault; }

    // For automation lanes and control surfaces, which the stand-in host doesn't have.
    void SetValueWithFloat (float) {}
    void AddShortenedName (const char*) {}
    void SetOrientation (int) {}

    std::string id, name;
    double defaultValue;
    bool isAutomatable;
    AAX_EParameterType type = AAX_eParameterType_Continuous;
    uint32_t numSteps = 0;
};

template <typename Value>
using AAX_CParameter = AAX_IParameter;

/** Owns an instance's parameters, in the order in which they were registered. */
struct AAX_CParameterManager
{
    void AddParameter (AAX_IParameter* parameterToOwn) { parameters.emplace_back (parameterToOwn); }

    AAX_IParameter* GetParameterByID (AAX_CParamID id) const
    {
        for (const auto& parameter : parameters)
            if (id != nullptr && parameter->id == id)
                return parameter.get();

        return nullptr;
    }

    std::vector<std::unique_ptr<AAX_IParameter>> parameters;
};

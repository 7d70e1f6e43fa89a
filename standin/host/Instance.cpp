/*
 * Runs one effect of a module as a host would. The constructor creates and initialises the effect,
 * then builds the context: an array of pointers, indexed by field, through which the component's
 * process function reaches its ports, private data and audio. Parameters are exchanged in plain
 * values, which are translated to and from normalised ones through the plug-in's own texts. State
 * travels as the bytes of the plug-in's first chunk.
 */
#include "standin/host/Instance.h"

#include <cmath>
#include <sstream>

namespace standin
{

using Field = AAX_IComponentDescriptor::Field;

// This is called while the first member is initialised, so a bad rate throws before any effect is
// created.
static AAX_CSampleRate checkSampleRate (int sampleRate)
{
    for (const auto offered : { 44100, 48000, 88200, 96000, 176400, 192000 })
        if (sampleRate == offered)
            return (AAX_CSampleRate) sampleRate;

    throw std::runtime_error ("a sample rate of " + std::to_string (sampleRate)
                              + " Hz is not one of 44.1, 48, 88.2, 96, 176.4 and 192 kHz");
}

// The effect has one component, and it is left to the plug-in to refuse a track that doesn't fit it.
Instance::Instance (const Module& module, const Track& track)
    : controller { checkSampleRate (track.sampleRate), track.input, track.output },
      effect (module.create<AAX_CEffectParameters> (kAAX_ProcPtrID_Create_EffectParameters)),
      component (module.getEffect().components.front())
{
    // The order matters: createContext() already has the effect fill its private data, so it must
    // have been initialised.
    check (effect->Initialize (controller), "the plug-in refuses this channel layout: it takes stereo only");
    createContext();
}

Instance::~Instance()
{
    // Members are destroyed after this body, so the effect can still reach its controller and
    // private data here.
    effect->Uninitialize();
}

//==============================================================================
void Instance::createContext()
{
    // The fields are sorted by index, so the last one sets the size: a highest index of 5 needs 6
    // slots. Indices that no field uses stay null.
    context.resize ((size_t) component.fields.rbegin()->first + 1);

    for (const auto& [index, field] : component.fields)
    {
        auto& pointer = context[(size_t) index];

        if (field.kind == Field::dataInPort)
        {
            pointer = &controller.dataPorts[index];
        }
        else if (field.kind == Field::privateData)
        {
            // The context keeps a pointer into each block. When the outer vector grows it moves
            // the inner ones, which leaves their memory where it is, so earlier pointers stay
            // valid.
            pointer = privateData.emplace_back (field.size).data();
            check (effect->ResetFieldData (index, pointer, (uint32_t) field.size), "the plug-in did not get ready");
        }
    }
}

void Instance::process (const float* const* inputs, float* const* outputs, int numSamples)
{
    // These slots are set anew for every block, because they point to the caller's arrays and to a
    // parameter of this call. They must not be used after it returns.
    for (const auto& [index, field] : component.fields)
    {
        // The casts drop const only from the arrays of channel pointers; the input samples
        // themselves stay const.
        if (field.kind == Field::audioIn)
            context[(size_t) index] = const_cast<const float**> (inputs);
        else if (field.kind == Field::audioOut)
            context[(size_t) index] = const_cast<float**> (outputs);
        else if (field.kind == Field::bufferLength)
            context[(size_t) index] = &numSamples;
    }

    // The process function takes a range of contexts, one for each instance; here the range holds
    // just one.
    void* const contexts[] { context.data() };
    component.process (std::begin (contexts), std::end (contexts));
}

//==============================================================================
static const AAX_IParameter& findParameter (const AAX_CEffectParameters& effect, const std::string& id)
{
    if (const auto* parameter = effect.GetParameterManager().GetParameterByID (id.c_str()))
        return *parameter;

    throw std::runtime_error ("there is no parameter with the ID '" + id + "'");
}

static bool isSwitch (const AAX_IParameter& parameter)
{
    return parameter.type == AAX_eParameterType_Discrete && parameter.numSteps == 2;
}

// A host sees only normalised values. The plain ones are known to it from their texts.
double Instance::toPlainValue (const std::string& id, double normalisedValue) const
{
    // A switch needs no translation, as its normalised values 0 and 1 are its plain ones. Its text
    // need not be a number, which stod() would refuse with an exception.
    if (isSwitch (findParameter (*effect, id)))
        return normalisedValue;

    constexpr int maxLength = 31;
    AAX_CString text;
    check (effect->GetParameterStringFromValue (id.c_str(), normalisedValue, &text, maxLength), id + " has no text");
    // stod() stops at the first character that doesn't belong to the number, so "-6.0 dB" gives
    // -6. The result is only as precise as the text.
    return std::stod (text.text);
}

ParameterInfo Instance::getParameter (const std::string& id) const
{
    const auto& parameter = findParameter (*effect, id);

    // The range is found by asking for the texts at both ends, 0 and 1. The default is stored
    // normalised, so it takes the same route.
    return { id,
             parameter.name,
             toPlainValue (id, 0.0),
             toPlainValue (id, 1.0),
             toPlainValue (id, parameter.defaultValue),
             isSwitch (parameter),
             parameter.isAutomatable };
}

std::vector<ParameterInfo> Instance::getParameters() const
{
    std::vector<ParameterInfo> result;

    for (const auto& parameter : effect->GetParameterManager().parameters)
        result.push_back (getParameter (parameter->id));

    return result;
}

double Instance::getValue (const std::string& id) const
{
    auto normalisedValue = 0.0;
    check (effect->GetParameterNormalizedValue (id.c_str(), &normalisedValue), id + " has no value");
    return toPlainValue (id, normalisedValue);
}

// The value goes to the plug-in as text, so that the plug-in's own mapping finds the normalised
// value. The range is checked first, to refuse a bad value with a message instead of passing it
// on.
void Instance::setValue (const std::string& id, double plainValue)
{
    const auto parameter = getParameter (id);
    // NaN fails both comparisons, so it is refused too.
    const auto isInRange = plainValue >= parameter.minimum && plainValue <= parameter.maximum;

    // Within the range of a switch, fmod() leaves 0 for 0 and 1 only; 0.5 leaves 0.5 and is
    // refused.
    if (! isInRange || (parameter.isSwitch && std::fmod (plainValue, 1.0) > 0.0))
    {
        std::ostringstream message;
        message << id << " takes " << parameter.minimum << (parameter.isSwitch ? " or " : " to ") << parameter.maximum
                << ", not " << plainValue;
        throw std::runtime_error (message.str());
    }

    auto normalisedValue = 0.0;
    // to_string() writes six decimals, so 0.5 is sent as "0.500000" and anything finer is lost.
    const AAX_CString text (std::to_string (plainValue).c_str());

    check (effect->GetParameterValueFromString (id.c_str(), &normalisedValue, text), id + " takes no text");
    check (effect->UpdateParameterNormalizedValue (id.c_str(), normalisedValue, AAX_eUpdateSource_Unspecified),
           id + " did not change");
}

//==============================================================================
AAX_CTypeID Instance::getChunkID() const
{
    // Saving and loading both use index 0, so they agree on the chunk.
    AAX_CTypeID id = 0;
    check (effect->GetChunkIDFromIndex (0, &id), "the plug-in has no state");
    return id;
}

std::string Instance::saveState() const
{
    // The size must be asked for first, since the plug-in writes straight into a buffer that is
    // allocated here.
    uint32_t size = 0;
    check (effect->GetChunkSize (getChunkID(), &size), "the plug-in did not measure its state");

    std::string bytes (size, '\0');
    AAX_SPlugInChunk chunk { (int32_t) size, bytes.data() };
    check (effect->GetChunk (getChunkID(), &chunk), "the plug-in did not save its state");
    return bytes;
}

// Taking the bytes by value gives the chunk writable memory of its own, and the caller's string is
// left alone. The size must fit an int32_t, which readStateFile() ensures for files.
void Instance::loadState (std::string chunkBytes)
{
    const AAX_SPlugInChunk chunk { (int32_t) chunkBytes.size(), chunkBytes.data() };
    check (effect->SetChunk (getChunkID(), &chunk), "the plug-in did not take the state");
}

} // namespace standin

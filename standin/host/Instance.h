#pragma once

#include "standin/host/Module.h"
#include "standin/sdk/View.h"

namespace standin
{

/** The track that an instance is inserted on. */
struct Track
{
    int sampleRate = 48000;
    AAX_EStemFormat input = AAX_eStemFormat_Stereo, output = AAX_eStemFormat_Stereo;
};

/** A parameter in plain values, which are 0 and 1 for a switch. */
struct ParameterInfo
{
    std::string id, name;
    double minimum, maximum, defaultValue;
    bool isSwitch, isAutomatable;
};

/** One running copy of a module's effect. Whatever is refused throws a std::runtime_error. */
class Instance
{
public:
    explicit Instance (const Module&, const Track& = {});
    ~Instance();

    Instance (const Instance&) = delete;
    Instance& operator= (const Instance&) = delete;

    std::vector<ParameterInfo> getParameters() const;
    double getValue (const std::string& id) const;
    void setValue (const std::string& id, double plainValue);

    std::string saveState() const;
    void loadState (std::string chunkBytes);

    /** Runs one block. The input and output channels must not overlap. */
    void process (const float* const* inputs, float* const* outputs, int numSamples);

    void showIn (AAX_IEffectGUI& view, AAX_IViewContainer& container) { view.Attach (*effect, container); }

    /** What the plug-in has reported, if anything. */
    std::optional<int32_t> getLatency() const { return controller.latency; }

private:
    void createContext();
    ParameterInfo getParameter (const std::string& id) const;
    double toPlainValue (const std::string& id, double normalisedValue) const;
    AAX_CTypeID getChunkID() const;

    AAX_IController controller;
    std::unique_ptr<AAX_CEffectParameters> effect;
    const AAX_IComponentDescriptor& component;

    std::vector<void*> context;
    std::vector<std::vector<std::byte>> privateData;
};

} // namespace standin

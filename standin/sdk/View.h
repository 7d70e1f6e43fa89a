#pragma once

#include "standin/sdk/Effect.h"

/** The client embeds its window only in this type of container. Here the handle is an X11 window. */
constexpr int AAX_eViewContainer_Type_HWND = 1;

constexpr uint32_t AAX_eModifiers_Shift = 1, AAX_eModifiers_Alt = 2;

enum AAX_EHighlightColor
{
    AAX_eHighlightColor_Red,
    AAX_eHighlightColor_Blue,
    AAX_eHighlightColor_Green,
    AAX_eHighlightColor_Yellow,
    AAX_eHighlightColor_Num
};

struct AAX_Point
{
    float vert, horz;
};

//==============================================================================
/** The host's window, as the plug-in sees it. */
struct AAX_IViewContainer
{
    virtual ~AAX_IViewContainer() = default;

    virtual void* GetNativeHandle() = 0;
    virtual AAX_Result SetViewSize (const AAX_Point&) = 0;

    // For a workstation's keyboard-and-mouse shortcuts, which the stand-in host doesn't have.
    AAX_Result GetModifiers (uint32_t*) { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HandleParameterMouseDown (AAX_CParamID, uint32_t) { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HandleParameterMouseDrag (AAX_CParamID, uint32_t) { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HandleParameterMouseUp (AAX_CParamID, uint32_t) { return AAX_ERROR_UNIMPLEMENTED; }
};

/** The plug-in's window, as the host sees it. */
struct AAX_IEffectGUI
{
    virtual ~AAX_IEffectGUI() = default;

    /** Puts the instance's editor into the container. Both must outlive this object. */
    virtual void Attach (AAX_CEffectParameters&, AAX_IViewContainer&) = 0;

    virtual AAX_Result GetViewSize (AAX_Point*) const = 0;
    virtual AAX_Result ParameterUpdated (AAX_CParamID) = 0;
    virtual AAX_Result SetControlHighlightInfo (AAX_CParamID, AAX_CBoolean, AAX_EHighlightColor) = 0;

    /** Linux has no system-wide message loop, so the host must run the module's: it calls
        DispatchEvents(), sleeps until one of these file descriptors is readable, and repeats.
    */
    virtual std::vector<int> GetEventDescriptors() const = 0;
    virtual void DispatchEvents() = 0;
};

//==============================================================================
/** The base class of the client's window object. */
class AAX_CEffectGUI : public AAX_IEffectGUI
{
public:
    void Attach (AAX_CEffectParameters&, AAX_IViewContainer&) final;
    std::vector<int> GetEventDescriptors() const final;
    void DispatchEvents() final;

    AAX_CEffectParameters* GetEffectParameters() const { return effect; }
    AAX_IViewContainer* GetViewContainer() const { return container; }
    void* GetViewContainerPtr() const { return container->GetNativeHandle(); }
    int GetViewContainerType() const { return AAX_eViewContainer_Type_HWND; }

protected:
    virtual void CreateViewContents() = 0;
    virtual void CreateViewContainer() = 0;
    virtual void DeleteViewContainer() = 0;

private:
    AAX_CEffectParameters* effect = nullptr;
    AAX_IViewContainer* container = nullptr;
};

#pragma once

#include "standin/host/Instance.h"

// Declared here because Xlib's header brings macros such as Success and None with it.
using Display = struct _XDisplay;

namespace standin
{

/** Turns SIGINT, SIGTERM and SIGHUP into a file descriptor that becomes readable.

    Create it before loading a module: threads inherit the blocking of signals only when they start.
*/
class StopSignals
{
public:
    StopSignals();
    ~StopSignals();

    StopSignals (const StopSignals&) = delete;
    StopSignals& operator= (const StopSignals&) = delete;

    int getDescriptor() const { return descriptor; }

private:
    int descriptor;
};

/** An X11 window that the plug-in's editor fills. Only the plug-in can resize it. */
class PluginWindow final : private AAX_IViewContainer
{
public:
    /** Throws if there is no display. The module and the instance must outlive the window. */
    PluginWindow (const Module&, Instance&);

    /** Runs the window, and the module's message loop, until it is closed or a signal arrives. */
    void run (const StopSignals&);

private:
    void* GetNativeHandle() override;
    AAX_Result SetViewSize (const AAX_Point&) override;

    /** Returns false once the window has been closed. */
    bool handleEvents();

    std::unique_ptr<Display, int (*) (Display*)> display;
    unsigned long window = 0, closeRequest = 0, focusOffer = 0;
    std::unique_ptr<AAX_IEffectGUI> view;
};

} // namespace standin

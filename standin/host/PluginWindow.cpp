#include "standin/host/PluginWindow.h"

#include <X11/Xutil.h>
#include <csignal>
#include <poll.h>
#include <sys/signalfd.h>
#include <system_error>
#include <unistd.h>

namespace standin
{

StopSignals::StopSignals()
{
    sigset_t signals;
    sigemptyset (&signals);
    sigaddset (&signals, SIGINT);
    sigaddset (&signals, SIGTERM);

    // Blocking would bring back a hang-up that nohup has us ignore.
    if (struct sigaction action; sigaction (SIGHUP, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
        sigaddset (&signals, SIGHUP);

    pthread_sigmask (SIG_BLOCK, &signals, nullptr);

    descriptor = signalfd (-1, &signals, SFD_CLOEXEC);

    if (descriptor < 0)
        throw std::system_error (errno, std::generic_category(), "cannot watch for signals");
}

StopSignals::~StopSignals()
{
    close (descriptor);
}

//==============================================================================
PluginWindow::PluginWindow (const Module& module, Instance& instance) : display (XOpenDisplay (nullptr), XCloseDisplay)
{
    if (display == nullptr)
        throw std::runtime_error ("cannot open a display; is DISPLAY set?");

    // JUCE counts on its host to shrug off requests that come too late for a window, or that need a
    // window manager. Xlib's own handler would end the process, with the state unsaved.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    auto* const x = display.get();
    window = XCreateSimpleWindow (x, DefaultRootWindow (x), 0, 0, 1, 1, 0, 0, 0);
    closeRequest = XInternAtom (x, "WM_DELETE_WINDOW", False);
    focusOffer = XInternAtom (x, "WM_TAKE_FOCUS", False);

    XStoreName (x, window, module.getEffect().names.front().c_str());
    XSelectInput (x, window, StructureNotifyMask);

    // The window manager is to offer the focus, not impose it: moving it from the editor to this
    // window at each click would leave a value box that has just opened deaf to the keyboard.
    XWMHints hints {};
    hints.flags = InputHint;
    hints.input = False;
    XSetWMHints (x, window, &hints);

    Atom protocols[] { closeRequest, focusOffer };
    XSetWMProtocols (x, window, protocols, std::size (protocols));

    // The plug-in has a connection of its own, on which the window must already exist.
    XSync (x, False);

    view = module.create<AAX_IEffectGUI> (kAAX_ProcPtrID_Create_EffectGUI);
    instance.showIn (*view, *this);

    AAX_Point size {};
    check (view->GetViewSize (&size), "the plug-in made no window");
    SetViewSize (size);
    XMapWindow (x, window);
}

void* PluginWindow::GetNativeHandle()
{
    return reinterpret_cast<void*> (window);
}

AAX_Result PluginWindow::SetViewSize (const AAX_Point& size)
{
    XSizeHints hints {};
    hints.flags = PMinSize | PMaxSize;
    hints.min_width = hints.max_width = (int) size.horz;
    hints.min_height = hints.max_height = (int) size.vert;

    XSetWMNormalHints (display.get(), window, &hints);
    XResizeWindow (display.get(), window, (unsigned) size.horz, (unsigned) size.vert);
    return AAX_SUCCESS;
}

//==============================================================================
static void focusFirstChild (Display* display, Window window, Time time)
{
    Window root, parent, *children = nullptr;
    unsigned numChildren = 0;

    if (XQueryTree (display, window, &root, &parent, &children, &numChildren) && numChildren > 0)
        XSetInputFocus (display, children[0], RevertToParent, time);

    XFree (children);
}

bool PluginWindow::handleEvents()
{
    while (XPending (display.get()) > 0)
    {
        XEvent event;
        XNextEvent (display.get(), &event);

        const auto message = event.type == ClientMessage ? (Atom) event.xclient.data.l[0] : None;

        if (event.type == DestroyNotify || message == closeRequest)
            return false;

        if (message == focusOffer)
            focusFirstChild (display.get(), window, (Time) event.xclient.data.l[1]);
    }

    return true;
}

void PluginWindow::run (const StopSignals& signals)
{
    for (;;)
    {
        view->DispatchEvents();

        if (! handleEvents())
            return;

        std::vector<pollfd> sources { { signals.getDescriptor(), POLLIN, 0 },
                                      { ConnectionNumber (display.get()), POLLIN, 0 } };

        for (const auto descriptor : view->GetEventDescriptors())
            sources.push_back ({ descriptor, POLLIN, 0 });

        poll (sources.data(), sources.size(), -1);

        if (sources.front().revents != 0)
            return;
    }
}

} // namespace standin

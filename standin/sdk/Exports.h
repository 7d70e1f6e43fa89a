#pragma once

#include "standin/sdk/Description.h"

/*  The seven functions that a module exports. */

#pragma GCC visibility push(default)

extern "C"
{
    AAX_Result ACFGetSDKVersion (int* revision);

    /** Bracket the use of the module. The client starts and stops JUCE itself, so neither has work to do. */
    AAX_Result ACFStartup();
    AAX_Result ACFShutdown();

    /** Has the client describe the plug-in. */
    AAX_Result ACFRegisterPlugin (AAX_ICollection*);

    /** Both unimplemented: instances come from the functions that the description names. */
    AAX_Result ACFRegisterComponent();
    AAX_Result ACFGetClassFactory();

    /** Succeeds when no instance is left. */
    AAX_Result ACFCanUnloadNow();
}

#pragma GCC visibility pop

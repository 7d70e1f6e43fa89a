/*
 * Loads the plug-in's shared library, starts it and has it fill the collection that the host
 * reads. The SDK revision is compared first, before the module is started. Any step that fails
 * throws, so a constructed Module has registered itself.
 */
#include "standin/host/Module.h"

#include "standin/sdk/Exports.h"

#include <dlfcn.h>

#define EXPORTED(name) reinterpret_cast<decltype (&name)> (findExport (#name))

namespace standin
{

void check (AAX_Result result, const std::string& failure)
{
    if (result != AAX_SUCCESS)
        throw std::runtime_error (failure + " (AAX error " + std::to_string (result) + ")");
}

std::filesystem::path findModuleBesideProgram()
{
    // The link gives the program's real path, whatever the working directory, and only the file
    // name is replaced.
    return std::filesystem::read_symlink ("/proc/self/exe").replace_filename (LOWTIDE_MODULE_NAME);
}

Module::Module (const std::filesystem::path& path) : library (dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose)
{
    if (library == nullptr)
        throw std::runtime_error (dlerror());

    int revision = 0;
    check (EXPORTED (ACFGetSDKVersion) (&revision), "the module gave no SDK version");

    if (revision != AAX_SDK_CURRENT_REVISION)
        throw std::runtime_error ("the module was built with another SDK");

    check (EXPORTED (ACFStartup)(), "the module did not start");
    check (EXPORTED (ACFRegisterPlugin) (&collection), "the module did not describe itself");
}

// After a shutdown, the unique_ptr closes the library once this body ends; releasing the pointer
// instead means that dlclose is not called.
Module::~Module()
{
    // Better to stay loaded than to pull the code from under an instance.
    if (EXPORTED (ACFCanUnloadNow)() == AAX_SUCCESS)
        EXPORTED (ACFShutdown)();
    else
        (void) library.release();
}

void* Module::findExport (const char* name) const
{
    if (auto* address = dlsym (library.get(), name))
        return address;

    throw std::runtime_error (std::string ("the module does not export ") + name);
}

} // namespace standin

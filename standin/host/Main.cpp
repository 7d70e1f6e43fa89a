/*
 * A command-line host that describes a plug-in module, renders an audio file through it or shows
 * its window. Parsing fills one Options object and then runs the callback of the chosen
 * subcommand, so the work happens inside the parse call in main, which also catches its
 * exceptions. Rendering and the window share HostedPlugin, which prepares the instance; the state
 * is saved only once the work has returned without throwing.
 */
#include "standin/host/Describe.h"
#include "standin/host/PluginWindow.h"
#include "standin/host/Render.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <csignal>
#include <iomanip>
#include <iostream>

using namespace standin;

namespace
{

/** Far more than any real host sends. The plug-in allocates in proportion to it. */
constexpr int maximumBlockSize = 65536;

struct Options
{
    std::string inputFile, outputFile;
    std::optional<std::string> stateFile, saveStateFile;
    std::vector<std::string> assignments;
    int blockSize = 512;
    bool bypass = false;
};

void applyAssignment (Instance& instance, const std::string& assignment)
{
    const auto equals = assignment.find ('=');
    const auto text = equals != std::string::npos ? assignment.substr (equals + 1) : "";

    char* end = nullptr;
    const auto value = std::strtod (text.c_str(), &end);

    // Without an equals sign the text is empty, and strtod would already be at its end, hence the
    // separate test. With p2=6.5 the end is reached; with p2=6dB parsing stops at the d. The text
    // nan does parse, so it is tested for too.
    if (text.empty() || *end != 0 || std::isnan (value))
        throw std::runtime_error ("--set takes ID=NUMBER, not '" + assignment + "'");

    instance.setValue (assignment.substr (0, equals), value);
}

/** An instance with the state and settings of the command line, and the file that its state is to be saved in. */
class HostedPlugin
{
public:
    HostedPlugin (const Options& options, const Track& track) : instance (module, track)
    {
        if (options.stateFile)
            instance.loadState (readStateFile (*options.stateFile));

        // These run after the state is loaded, so they override what it holds, in the order of the
        // command line.
        for (const auto& assignment : options.assignments)
            applyAssignment (instance, assignment);

        // Opened now, so that a bad name is found before the work and not after it.
        if (options.saveStateFile)
            savedState.emplace (*options.saveStateFile);
    }

    void saveState()
    {
        if (savedState)
        {
            savedState->write (instance.saveState());
            savedState->commit();
        }
    }

    // Declared before the instance, so it is loaded first and destroyed last.
    const Module module { findModuleBesideProgram() };
    Instance instance;

private:
    std::optional<PendingFile> savedState;
};

//==============================================================================
void refuseSameFile (const std::string& roles, const std::string& file, const std::optional<std::string>& other)
{
    if (other && isSameFile (file, *other))
        throw std::runtime_error (roles + " name the same file, " + *other);
}

void runRender (const Options& options)
{
    // To libsndfile, "-" is the standard input.
    const auto inputFile = options.inputFile == "-" ? "/dev/stdin" : options.inputFile;

    refuseSameFile ("IN and --save-state", inputFile, options.saveStateFile);
    refuseSameFile ("OUT and --save-state", options.outputFile, options.saveStateFile);
    refuseSameFile ("OUT and --state", options.outputFile, options.stateFile);

    PendingFile::discardAllOnStopSignals();

    Render render (options.inputFile);
    HostedPlugin plugin (options, render.getTrack());
    PendingFile output (options.outputFile);

    // Applied after --set, so the flag has the last word on this parameter.
    if (options.bypass)
        plugin.instance.setValue (cDefaultMasterBypassID, 1.0);

    const auto peaks = render.run (plugin.instance, output, options.blockSize);
    // The state goes first: if saving it throws, the audio is not committed either.
    plugin.saveState();
    output.commit();

    // A peak of 0.5 prints as -6.02, and silence, with a peak of 0, as -inf.
    std::cout << std::fixed << std::setprecision (2) << "peak in " << 20.0f * std::log10 (peaks.input) << " dBFS, out "
              << 20.0f * std::log10 (peaks.output) << " dBFS\n";
}

void runOpen (const Options& options)
{
    const StopSignals signals;
    HostedPlugin plugin (options, {});

    // Declared last, so it is destroyed before the instance and the module that it refers to.
    PluginWindow window (plugin.module, plugin.instance);
    window.run (signals);
    // The loop returns on a stop signal as well as on closing, so the state is saved either way.
    plugin.saveState();
}

void addPluginOptions (CLI::App& command, Options& options)
{
    // Each --set takes one value and may be repeated. Otherwise the vector would also swallow an
    // IN and OUT that follow it.
    command.add_option ("--set", options.assignments, "Set a parameter to a plain value, such as p2=6.5")
        ->type_name ("ID=VALUE")
        ->allow_extra_args (false);
    command.add_option ("--state", options.stateFile, "Load this state before any --set")->type_name ("FILE");
    command.add_option ("--save-state", options.saveStateFile, "Save the state at the end")->type_name ("FILE");
}

void addCommands (CLI::App& app, Options& options)
{
    app.require_subcommand (1);

    app.add_subcommand ("describe", "Show what the module registers, and its parameters")
        ->callback ([] { describe (Module (findModuleBesideProgram()), std::cout); });

    auto& render = *app.add_subcommand ("render", "Run a stereo audio file through the plug-in");
    render.add_option ("IN", options.inputFile, "The file to read")->required()->type_name ("FILE");
    render.add_option ("OUT", options.outputFile, "The 32-bit float WAV to write")->required()->type_name ("FILE");
    // Render::run divides by the block size, so 0 has to be refused while parsing. The empty
    // description keeps the range out of the help.
    render.add_option ("--block", options.blockSize, "Samples per block")
        ->check (CLI::Range (1, maximumBlockSize).description (""))
        ->type_name ("N")
        ->capture_default_str();
    render.add_flag ("--bypass", options.bypass, "Turn the host's bypass switch on");
    addPluginOptions (render, options);
    render.callback ([&options] { runRender (options); });

    auto& open = *app.add_subcommand ("open", "Show the plug-in's window");
    addPluginOptions (open, options);
    open.callback ([&options] { runOpen (options); });
}

} // namespace

//==============================================================================
int main (int argc, char** argv)
{
    // Reaching the limit on file size is then a failed write like any other.
    std::signal (SIGXFSZ, SIG_IGN);

    Options options;
    CLI::App app ("A stand-in AAX host for " LOWTIDE_MODULE_NAME, "lowtide-host");
    addCommands (app, options);

    try
    {
        app.parse (argc, argv);

        // Buffered text may fail to be written only now, for instance on a full disk.
        if (! std::cout.flush())
            throw std::runtime_error ("cannot write to the standard output");

        return EXIT_SUCCESS;
    }
    catch (const CLI::Success& requestForHelp)
    {
        // This type derives from std::exception too, so its handler has to come first; asking for
        // help is not a failure.
        return app.exit (requestForHelp);
    }
    catch (const std::exception& error)
    {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

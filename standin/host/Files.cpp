/*
 * Reads state files whole, and writes files so that a destination is replaced in one step or not
 * at all. A PendingFile creates a temporary file beside its target, write() fills it, and commit()
 * closes it and renames it over the target. Whatever was not committed is removed by the
 * destructor. A stop signal runs no destructors, so its handler finds the temporary files through
 * the chain of living objects.
 */
#include "standin/host/Files.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <sys/param.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace standin
{

namespace fs = std::filesystem;

void failToRead (const fs::path& path, const std::string& reason)
{
    throw std::runtime_error ("cannot read " + path.string() + ": " + reason);
}

std::string readStateFile (const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size (path, error);

    if (error)
        failToRead (path, error.message());

    // A chunk stores its size as an int32_t, so 2147483647 bytes is the most it can describe.
    if (size > std::numeric_limits<int32_t>::max())
        failToRead (path, "it is too large for a chunk");

    std::string bytes (size, '\0');

    // read() also fails if fewer bytes arrive than were measured, so a file that has shrunk in
    // between is not returned padded with zeros.
    if (! std::ifstream (path, std::ios::binary).read (bytes.data(), (std::streamsize) size))
        failToRead (path, std::strerror (errno));

    return bytes;
}

/** Also follows links to a file that isn't there, which weakly_canonical() doesn't. Empty on failure. */
static fs::path resolve (const fs::path& name, int linksLeft = MAXSYMLINKS)
{
    std::error_code error;
    const auto path = fs::weakly_canonical (fs::absolute (name, error), error);
    // An error here is the usual way out: the path is no link, so it is the result. A relative
    // link is joined to the directory it lies in, while an absolute one replaces the whole path.
    const auto link = fs::read_symlink (path, error);

    return error || linksLeft == 0 ? path : resolve (path.parent_path() / link, linksLeft - 1);
}

bool isSameFile (const fs::path& firstName, const fs::path& secondName)
{
    const auto first = resolve (firstName), second = resolve (secondName);

    std::error_code error;
    // Two failed lookups are both empty and would compare equal, hence the first test. Comparing
    // paths serves files that don't exist yet; equivalent() adds hard links, whose paths differ.
    return ! first.empty() && (first == second || fs::equivalent (first, second, error));
}

//==============================================================================
static mode_t getPermissionsForNewFiles()
{
    // The mask can only be read by setting another, so it is put back at once. A mask of 022 turns
    // 0666 into 0644.
    const auto mask = umask (0);
    umask (mask);
    return 0666 & ~mask;
}

PendingFile::PendingFile (const fs::path& destination) : name (destination)
{
    // A link is followed, so that the file it names is replaced and not the link.
    std::error_code error;
    target = fs::weakly_canonical (destination, error);

    if (error)
        fail (error.message());

    const auto existing = fs::status (target, error);

    // Renaming onto a device such as /dev/null would put a plain file in its place.
    if (fs::exists (existing) && ! fs::is_regular_file (existing))
        fail ("it is not a regular file");

    // rename() asks only for write access to the directory, so without this check a read-only file
    // would be replaced.
    if (fs::exists (existing) && access (target.c_str(), W_OK) != 0)
        fail (std::strerror (errno));

    // It has to be in the target's directory, because rename() can't cross file systems.
    temporary = target.parent_path() / ".lowtide-XXXXXX";
    newest = this; // before the file exists, so that no signal can come in between
    descriptor = mkstemp (temporary.data());

    if (descriptor < 0)
    {
        // A constructor that throws gets no destructor call, so the object must leave the chain
        // here, or the chain would point to a dead one.
        newest = older;
        fail (std::strerror (errno));
    }

    // mkstemp() gives access to the owner alone, which the finished file would otherwise keep.
    fchmod (descriptor, fs::exists (existing) ? (mode_t) existing.permissions() : getPermissionsForNewFiles());
}

PendingFile::~PendingFile()
{
    // After a successful commit() the descriptor is -1 and the name is empty, so only the chain is
    // left to restore.
    if (descriptor >= 0)
        close (descriptor);

    if (! temporary.empty())
        unlink (temporary.c_str());

    newest = older;
}

void PendingFile::discardAllOnStopSignals()
{
    const auto discardAndStop = [] (int number)
    {
        for (const auto* file = newest.load(); file != nullptr; file = file->older)
            unlink (file->temporary.c_str());

        // With the default action back in place, the raised signal ends the process, and its
        // parent can see which signal it was.
        std::signal (number, SIG_DFL);
        std::raise (number);
    };

    // A signal that the caller has us ignore, as nohup does, stays ignored.
    for (const auto number : { SIGINT, SIGTERM, SIGHUP })
        if (std::signal (number, SIG_IGN) != SIG_IGN)
            std::signal (number, discardAndStop);
}

void PendingFile::write (std::string_view bytes)
{
    // The system may accept fewer bytes than it is offered, so the rest is offered again.
    while (! bytes.empty())
    {
        const auto numWritten = ::write (descriptor, bytes.data(), bytes.size());

        if (numWritten < 0)
            fail (std::strerror (errno));

        bytes.remove_prefix ((size_t) numWritten);
    }
}

void PendingFile::commit()
{
    // The descriptor is given up before the result is known, so the destructor can't close it
    // twice. Closing may report a late write error, in which case the rename is skipped and the
    // destination stays as it was.
    if (close (std::exchange (descriptor, -1)) != 0 || rename (temporary.c_str(), target.c_str()) != 0)
        fail (std::strerror (errno));

    temporary.clear();
}

void PendingFile::fail (const std::string& reason) const
{
    throw std::runtime_error ("cannot write " + name.string() + ": " + reason);
}

} // namespace standin

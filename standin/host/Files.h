#pragma once

#include <atomic>
#include <filesystem>
#include <string>

namespace standin
{

/** Throws an error that names the file and the reason. */
[[noreturn]] void failToRead (const std::filesystem::path&, const std::string& reason);

/** Returns a state file's bytes, or throws. */
std::string readStateFile (const std::filesystem::path&);

/** Tells whether two names lead to one file, which need not exist yet. */
bool isSameFile (const std::filesystem::path&, const std::filesystem::path&);

/** A file that is written beside its destination, and takes its place only when it is complete.

    Until commit() the destination is untouched, so it survives any failure, and it may be the very
    file that is being read. Failures throw. Destroy these in the reverse order of their creation.
*/
class PendingFile
{
public:
    explicit PendingFile (const std::filesystem::path& destination);
    ~PendingFile();

    PendingFile (const PendingFile&) = delete;
    PendingFile& operator= (const PendingFile&) = delete;

    int getDescriptor() const { return descriptor; }
    void write (std::string_view bytes);
    void commit();

    /** Throws an error that names the destination and the reason. */
    [[noreturn]] void fail (const std::string& reason) const;

    /** Has SIGINT, SIGTERM and SIGHUP remove every unfinished file before they end the process. */
    static void discardAllOnStopSignals();

private:
    // The living objects form a chain, which a signal handler can walk without a lock.
    static inline std::atomic<const PendingFile*> newest { nullptr };
    const PendingFile* const older = newest;

    std::filesystem::path name, target;
    std::string temporary;
    int descriptor = -1;
};

} // namespace standin

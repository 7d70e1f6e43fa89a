#pragma once

#include <filesystem>
#include <string>

namespace standin
{

/** Throws an error that names the file and the reason. */
[[noreturn]] void failToRead (const std::filesystem::path&, const std::string& reason);

/** Returns a state file's bytes, or throws. */
std::string readStateFile (const std::filesystem::path&);

/** A file that is written beside its destination, and takes its place only when it is complete.

    Until commit() the destination is untouched, so it survives any failure, and it may be the very
    file that is being read. Failures throw.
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

private:
    std::filesystem::path name, target;
    std::string temporary;
    int descriptor = -1;
};

} // namespace standin

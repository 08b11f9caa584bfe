// Client files held in memory. A file put here is what every reader of the
// file layer sees under its name (any case, "\" and "/" alike) in place of a
// host file, until it is removed or the name is written; the fuzz targets
// feed their inputs this way, so that an input costs the readers and not the
// disk.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Files.h"

namespace platform {

// Replaces the memory file of `name` (relative to the home folder, or a host
// path), or adds it.
void PutMemoryFile(const char* name, std::string bytes);
void RemoveMemoryFile(const char* name);

// For the file layer.
struct MemoryFile {
    std::string bytes;
    // A new version of a name gets a new stamp.
    FileStamp stamp;
};
// True while any memory file exists; costs no lock.
bool HasMemoryFiles();
// The memory file of a host path; null when there is none.
std::shared_ptr<const MemoryFile> FindMemoryFile(const std::string& hostPath);
// Drops the memory file of a host path; true when there was one.
bool RemoveMemoryFileAt(const std::string& hostPath);
// A read stream over the file's bytes, with a descriptor of its own as a
// host file has; null when the system cannot make one.
FILE* OpenMemoryFile(const MemoryFile& file);
// The names of the memory files directly in a host folder.
void ListMemoryFiles(const std::string& hostFolder, std::vector<std::string>& names);

}  // namespace platform

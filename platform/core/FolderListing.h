// Listings of host folders for the case-insensitive resolver. A folder is
// listed once and its listing kept while the folder's identity and
// modification time stay the same; the file functions forget a folder's
// listing whenever the client itself changes its entries.
#pragma once

#include <string>

namespace platform {

// The entry of `folder` that matches `name` ignoring ASCII case (GBK pairs
// exactly): the first in byte order among several, so the choice does not
// depend on the listing order. False when none matches or the folder cannot
// be listed.
bool FindFolderEntryNoCase(const std::string& folder, const std::string& name, std::string& found);
// What a listing kept of `folder` says of `name` without reading the folder
// (one stat of the folder, none when no listing is kept): unknown when none
// is kept or the folder changed since; otherwise missing, present as spelled,
// or present in another case (`found`, as FindFolderEntryNoCase gives it).
enum class KeptEntry { kUnknown, kMissing, kSame, kOtherCase };
KeptEntry LookUpKeptListing(const std::string& folder, const std::string& name, std::string& found);
// Drops the kept listing of `folder` (a host path).
void ForgetFolderListing(const std::string& folder);
// How many times a folder was read from the disk since the start (for tests).
unsigned long long FolderListingReads();

}  // namespace platform

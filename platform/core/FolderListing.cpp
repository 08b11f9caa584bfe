#include "platform/core/FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "platform/core/Gbk.h"

namespace platform {

namespace {

// A folder changed less than this long before it was listed may change again
// within the same tick of the file system's clock, unseen by its
// modification time; such a listing is used once and not kept.
constexpr long long kListingSettleNs = 2'000'000'000LL;
// Kept listings at most; beyond it they are all dropped and listed anew.
constexpr size_t kMaxKeptListings = 1024;

struct FolderListingEntry {
    dev_t dev = 0;
    ino_t ino = 0;
    timespec mtime{};
    // Lower-cased name -> the first matching entry in byte order.
    std::unordered_map<std::string, std::string> entries;
};

std::mutex g_listingLock;
std::atomic<unsigned long long> g_listingReads{0};

std::unordered_map<std::string, FolderListingEntry>& KeptListings() {
    static auto* listings = new std::unordered_map<std::string, FolderListingEntry>;
    return *listings;
}

long long ListingNanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; }

bool SameFolderState(const FolderListingEntry& listing, const struct stat& st) {
    return listing.dev == st.st_dev && listing.ino == st.st_ino && listing.mtime.tv_sec == st.st_mtim.tv_sec &&
           listing.mtime.tv_nsec == st.st_mtim.tv_nsec;
}

bool ReadFolderListing(const std::string& folder, FolderListingEntry& listing) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return false;
    ++g_listingReads;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name(entry->d_name);
        auto [it, added] = listing.entries.try_emplace(GbkLowerAscii(name), name);
        if (!added && name < it->second) it->second = std::move(name);
    }
    ::closedir(dir);
    return true;
}

bool LookUpListingEntry(const FolderListingEntry& listing, const std::string& name, std::string& found) {
    auto it = listing.entries.find(GbkLowerAscii(name));
    if (it == listing.entries.end()) return false;
    found = it->second;
    return true;
}

}  // namespace

bool FindFolderEntryNoCase(const std::string& folder, const std::string& name, std::string& found) {
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    {
        std::lock_guard<std::mutex> guard(g_listingLock);
        auto it = KeptListings().find(folder);
        if (it != KeptListings().end()) {
            if (SameFolderState(it->second, st)) return LookUpListingEntry(it->second, name, found);
            KeptListings().erase(it);
        }
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    FolderListingEntry listing;
    listing.dev = st.st_dev;
    listing.ino = st.st_ino;
    listing.mtime = st.st_mtim;
    if (!ReadFolderListing(folder, listing)) return false;
    const bool bFound = LookUpListingEntry(listing, name, found);
    if (ListingNanoseconds(now) - ListingNanoseconds(st.st_mtim) > kListingSettleNs) {
        std::lock_guard<std::mutex> guard(g_listingLock);
        if (KeptListings().size() >= kMaxKeptListings) KeptListings().clear();
        KeptListings()[folder] = std::move(listing);
    }
    return bFound;
}

KeptEntry LookUpKeptListing(const std::string& folder, const std::string& name, std::string& found) {
    {
        std::lock_guard<std::mutex> guard(g_listingLock);
        if (KeptListings().find(folder) == KeptListings().end()) return KeptEntry::kUnknown;
    }
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return KeptEntry::kUnknown;
    std::lock_guard<std::mutex> guard(g_listingLock);
    auto it = KeptListings().find(folder);
    if (it == KeptListings().end()) return KeptEntry::kUnknown;
    if (!SameFolderState(it->second, st)) {
        KeptListings().erase(it);
        return KeptEntry::kUnknown;
    }
    if (!LookUpListingEntry(it->second, name, found)) return KeptEntry::kMissing;
    return found == name ? KeptEntry::kSame : KeptEntry::kOtherCase;
}

void ForgetFolderListing(const std::string& folder) {
    std::lock_guard<std::mutex> guard(g_listingLock);
    KeptListings().erase(folder);
}

unsigned long long FolderListingReads() { return g_listingReads.load(); }

}  // namespace platform

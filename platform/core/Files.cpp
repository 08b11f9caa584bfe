#include "platform/core/Files.h"

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/FolderListing.h"
#include "platform/core/Gbk.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryFiles.h"
#include "platform/core/Threads.h"

namespace platform {

namespace {

std::mutex g_homeLock;

std::string& Home() {
    static std::string* home = new std::string(".");
    return *home;
}

std::string CurrentHome() {
    std::lock_guard<std::mutex> guard(g_homeLock);
    return Home();
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::vector<std::string> SplitName(const char* name) {
    std::vector<std::string> parts;
    std::string part;
    for (const char* p = name;; ++p) {
        if (*p == '\\' || *p == '/' || *p == '\0') {
            if (!part.empty() && part != ".") parts.push_back(part);
            part.clear();
            if (*p == '\0') break;
        } else {
            part += *p;
        }
    }
    return parts;
}

// The home and the parts of the name joined as spelled, as SplitName cuts them.
std::string JoinName(const std::string& home, const char* name) {
    std::string path;
    path.reserve(home.size() + std::strlen(name) + 1);
    path = home;
    const char* part = name;
    for (const char* p = name;; ++p) {
        if (*p == '\\' || *p == '/' || *p == '\0') {
            const size_t length = static_cast<size_t>(p - part);
            if (length > 0 && !(length == 1 && *part == '.')) path.append(1, '/').append(part, length);
            if (*p == '\0') break;
            part = p + 1;
        }
    }
    return path;
}

std::string ParentOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The client changes an entry of the host path's folder.
void ForgetListingOfParent(const std::string& path) { ForgetFolderListing(ParentOf(path)); }

// mkdir -p over a host path.
bool MakeHostFolders(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    std::string parent = ParentOf(path);
    if (parent != path && !MakeHostFolders(parent)) return false;
    ForgetListingOfParent(path);
    return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

bool OpensForWriting(const char* mode) { return mode && std::strpbrk(mode, "wa+") != nullptr; }

FileStamp StampOf(const struct stat& st) {
    FileStamp stamp;
    stamp.device = static_cast<unsigned long long>(st.st_dev);
    stamp.inode = static_cast<unsigned long long>(st.st_ino);
    stamp.size = static_cast<long long>(st.st_size);
    stamp.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.ctimeNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return stamp;
}

// A refused file is logged, except while a refusal is being logged (the log
// itself may be the file that is refused).
thread_local bool t_reportingRefusal = false;

void ReportRefusedFile(const char* name, const char* why) {
    if (t_reportingRefusal) return;
    t_reportingRefusal = true;
    char shortName[160];
    CopyGbk(shortName, sizeof shortName, name);
    Logf("file %s: %s, not opened", shortName, why);
    t_reportingRefusal = false;
}

// open(2) flags of an fopen mode.
int OpenFlagsOf(const char* mode) {
    const bool plus = std::strchr(mode, '+') != nullptr;
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (mode[0]) {
    case 'r': return flags | (plus ? O_RDWR : O_RDONLY);
    case 'w': return flags | O_CREAT | (plus ? O_RDWR : O_WRONLY);
    case 'a': return flags | O_CREAT | O_APPEND | (plus ? O_RDWR : O_WRONLY);
    default: return -1;
    }
}

// Names that resolved to an entry of another case, by home and name as given.
// An answer is used while its entry exists; an entry of the exact spelling,
// which the look-up prefers, is found before the kept answer is asked.
class OtherCaseNames {
public:
    bool Find(const std::string& key, std::string& path) {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_names.find(key);
        if (it == m_names.end()) return false;
        path = it->second;
        return true;
    }
    void Keep(const std::string& key, const std::string& path) {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_names.size() >= kMaxNames) m_names.clear();
        m_names[key] = path;
    }
    void Forget(const std::string& key) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_names.erase(key);
    }

private:
    static constexpr size_t kMaxNames = 4096;
    std::mutex m_lock;
    std::unordered_map<std::string, std::string> m_names;
};

OtherCaseNames& KeptOtherCaseNames() {
    static auto* names = new OtherCaseNames;
    return *names;
}

// Part by part against the folders' listings.
std::string ResolveByParts(const std::string& home, const std::vector<std::string>& parts, bool& missing,
                           bool& otherCase) {
    std::string path = home;
    missing = false;
    otherCase = false;
    for (const std::string& part : parts) {
        std::string next = path + "/" + part;
        if (!missing && part != "..") {
            std::string found;
            switch (LookUpKeptListing(path, part, found)) {
            case KeptEntry::kMissing: missing = true; break;
            case KeptEntry::kSame: break;
            case KeptEntry::kOtherCase:
                if (!Exists(next)) {
                    next = path + "/" + found;
                    otherCase = true;
                }
                break;
            case KeptEntry::kUnknown:
                if (Exists(next)) break;
                if (FindFolderEntryNoCase(path, part, found)) {
                    next = path + "/" + found;
                    otherCase = true;
                } else {
                    missing = true;
                }
                break;
            }
        }
        path = std::move(next);
    }
    return path;
}

// ResolvePath; `pMissing`, when given, is set when a part of the name
// names nothing in its folder. A name spelled as on disk costs one stat; a
// name of another case resolved before costs that stat and one of its entry;
// anything else is looked up part by part, where a folder whose listing is
// kept answers from the listing until the folder changes.
// `pStat`, when given, gets the entry's stat where the look-up made it
// (`*pStated` set then), so a caller that needs it pays no second call.
std::string ResolveHostPath(const char* name, bool* pMissing, struct stat* pStat = nullptr, bool* pStated = nullptr) {
    if (pMissing) *pMissing = false;
    if (pStated) *pStated = false;
    if (!name) return std::string();
    if (name[0] == '/') return name;
    const std::string home = CurrentHome();
    std::string exact = JoinName(home, name);
    struct stat st;
    if (::stat(exact.c_str(), pStat ? pStat : &st) == 0) {
        if (pStated) *pStated = true;
        return exact;
    }
    const std::vector<std::string> parts = SplitName(name);
    const std::string key = home + "\n" + name;
    std::string kept;
    if (KeptOtherCaseNames().Find(key, kept)) {
        if (Exists(kept)) return kept;
        KeptOtherCaseNames().Forget(key);
    }
    bool missing = false;
    bool otherCase = false;
    std::string path = ResolveByParts(home, parts, missing, otherCase);
    if (otherCase && !missing) KeptOtherCaseNames().Keep(key, path);
    if (pMissing) *pMissing = missing;
    return path;
}

// False, with a log line, for a file larger than maxSize (none when negative).
bool WithinSize(const char* name, long long size, long long maxSize) {
    if (maxSize < 0 || size <= maxSize) return true;
    char why[96];
    std::snprintf(why, sizeof why, "%lld bytes, more than the %lld allowed", size, maxSize);
    ReportRefusedFile(name, why);
    errno = EFBIG;
    return false;
}

// The memory file a client name reads, where there is one. Memory files are
// found whatever the case of a name's parts, so the name is looked up as
// spelled, without asking the disk.
std::shared_ptr<const MemoryFile> MemoryFileOf(const char* name) {
    if (!name || !HasMemoryFiles()) return nullptr;
    return FindMemoryFile(SpelledPath(name));
}

// Opens without waiting (a named pipe would hold an fopen for ever), then
// keeps the file only when it is a regular one of at most maxSize bytes.
FILE* OpenRegular(const char* name, const char* mode, bool makeFolders, long long maxSize) {
    if (!name || !mode) return nullptr;
    const int flags = OpenFlagsOf(mode);
    if (flags < 0) {
        errno = EINVAL;
        return nullptr;
    }
    if (!OpensForWriting(mode)) {
        if (auto memory = MemoryFileOf(name))
            return WithinSize(name, memory->stamp.size, maxSize) ? OpenMemoryFile(*memory) : nullptr;
    }
    bool missing = false;
    std::string path = ResolveHostPath(name, &missing);
    if (OpensForWriting(mode)) {
        RemoveMemoryFileAt(path);
        if (makeFolders) MakeHostFolders(ParentOf(path));
        ForgetListingOfParent(path);
    } else if (missing) {
        errno = ENOENT;
        return nullptr;
    }
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        // A writer on a pipe without a reader.
        if (errno == ENXIO) ReportRefusedFile(name, "not a regular file");
        return nullptr;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        ReportRefusedFile(name, S_ISDIR(st.st_mode) ? "a folder" : "not a regular file");
        errno = EINVAL;
        return nullptr;
    }
    if (!WithinSize(name, static_cast<long long>(st.st_size), maxSize)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (mode[0] == 'w' && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    FILE* file = ::fdopen(fd, mode);
    if (!file) ::close(fd);
    return file;
}

}  // namespace

void SetHomeFolder(const std::string& folder) {
    // Absolute, so that a path made from it is never taken for a client file
    // name and resolved against the home a second time.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder.empty() ? "." : folder, ec);
    std::string home = ec ? (folder.empty() ? "." : folder) : absolute.lexically_normal().string();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    std::lock_guard<std::mutex> guard(g_homeLock);
    Home() = home;
}

const std::string& HomeFolder() {
    std::lock_guard<std::mutex> guard(g_homeLock);
    return Home();
}

std::string ResolvePath(const char* name) { return ResolveHostPath(name, nullptr); }

std::string SpelledPath(const char* name) {
    if (!name) return std::string();
    return name[0] == '/' ? std::string(name) : JoinName(CurrentHome(), name);
}

FILE* OpenFile(const char* name, const char* mode, bool makeFolders) {
    return OpenRegular(name, mode, makeFolders, -1);
}

FILE* OpenConfigFile(const char* name, const char* mode) { return OpenRegular(name, mode, false, kMaxConfigFileSize); }

bool FileExists(const char* name) {
    if (!name) return false;
    if (MemoryFileOf(name)) return true;
    struct stat st;
    return ::stat(ResolvePath(name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool ReadWholeFile(const char* name, std::string& bytes, long long maxSize, FileStamp* stamp) {
    bytes.clear();
    if (auto memory = MemoryFileOf(name)) {
        if (!WithinSize(name, memory->stamp.size, maxSize)) return false;
        bytes = memory->bytes;
        if (stamp) *stamp = memory->stamp;
        return true;
    }
    FILE* file = OpenRegular(name, "rb", false, maxSize);
    if (!file) return false;
    struct stat st;
    if (::fstat(fileno(file), &st) == 0) bytes.reserve(static_cast<size_t>(st.st_size));
    // Never more than the limit, also when the file grows while it is read.
    char chunk[65536];
    size_t got;
    bool ok = true;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        if (maxSize >= 0 && static_cast<long long>(bytes.size() + got) > maxSize) {
            ok = false;
            break;
        }
        bytes.append(chunk, got);
    }
    ok = ok && std::ferror(file) == 0;
    if (ok && stamp) {
        ok = ::fstat(fileno(file), &st) == 0;
        *stamp = StampOf(st);
    }
    std::fclose(file);
    if (!ok) bytes.clear();
    return ok;
}

bool GetFileStamp(const char* name, FileStamp& stamp) {
    if (!name) return false;
    if (auto memory = MemoryFileOf(name)) {
        stamp = memory->stamp;
        return true;
    }
    struct stat st;
    bool bStated = false;
    const std::string path = ResolveHostPath(name, nullptr, &st, &bStated);
    if ((!bStated && ::stat(path.c_str(), &st) != 0) || !S_ISREG(st.st_mode)) return false;
    stamp = StampOf(st);
    return true;
}

// Written beside the target and renamed over it, so a failed write (a full
// disk, say) leaves the old file whole.
bool WriteWholeFile(const char* name, const std::string& bytes) {
    if (!name) return false;
    std::string path = ResolvePath(name);
    RemoveMemoryFileAt(path);
    std::string temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(GetCurrentThreadId());
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = (std::fclose(file) == 0) && ok;
    struct stat st;
    if (ok && ::stat(path.c_str(), &st) == 0) ::chmod(temp.c_str(), st.st_mode & 07777);
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    ForgetListingOfParent(path);
    return ok;
}

bool MakeFolders(const char* name) {
    if (!name) return false;
    return MakeHostFolders(ResolvePath(name));
}

long long FileModifiedTime(const char* name) {
    if (!name) return 0;
    if (auto memory = MemoryFileOf(name)) return memory->stamp.mtimeNs / 1000000000LL;
    struct stat st;
    if (::stat(ResolvePath(name).c_str(), &st) != 0) return 0;
    return static_cast<long long>(st.st_mtime);
}

}  // namespace platform

BOOL CreateDirectoryA(const char* name, void* /*security*/) {
    if (!name) return FALSE;
    const std::string path = platform::ResolvePath(name);
    platform::ForgetListingOfParent(path);
    return ::mkdir(path.c_str(), 0777) == 0 ? TRUE : FALSE;
}

BOOL DeleteFileA(const char* name) {
    if (!name) return FALSE;
    std::string path = platform::ResolvePath(name);
    if (platform::RemoveMemoryFileAt(path)) return TRUE;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return FALSE;
    platform::ForgetListingOfParent(path);
    return ::unlink(path.c_str()) == 0 ? TRUE : FALSE;
}

// Fails when the target exists, as on the original platform.
BOOL MoveFileA(const char* from, const char* to) {
    if (!from || !to) return FALSE;
    std::string source = platform::ResolvePath(from);
    std::string target = platform::ResolvePath(to);
    platform::ForgetListingOfParent(source);
    platform::ForgetListingOfParent(target);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return TRUE;
    if (errno != EINVAL && errno != ENOSYS) return FALSE;
    // A file system without the no-replace flag.
    struct stat st;
    if (::lstat(target.c_str(), &st) == 0) return FALSE;
    return std::rename(source.c_str(), target.c_str()) == 0 ? TRUE : FALSE;
}

DWORD GetFileAttributesA(const char* name) {
    if (!name) return INVALID_FILE_ATTRIBUTES;
    if (platform::MemoryFileOf(name)) return FILE_ATTRIBUTE_NORMAL;
    struct stat st;
    if (::stat(platform::ResolvePath(name).c_str(), &st) != 0) return INVALID_FILE_ATTRIBUTES;
    return S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

// The length copied; when the path does not fit, it is cut to size - 1 bytes
// (terminated) and `size` is returned.
DWORD GetModuleFileNameA(void* /*module*/, char* buf, DWORD size) {
    if (!buf || size == 0) return 0;
    char path[4096];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof path) {
        buf[0] = '\0';
        return 0;
    }
    size_t count = static_cast<size_t>(length);
    if (count < size) {
        std::memcpy(buf, path, count);
        buf[count] = '\0';
        return static_cast<DWORD>(count);
    }
    std::memcpy(buf, path, size - 1);
    buf[size - 1] = '\0';
    return size;
}

#include "platform/core/MemoryFiles.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <mutex>
#include <unordered_map>

#include "platform/core/Gbk.h"

namespace platform {

namespace {

// ASCII letters in lower case; the trail byte of a GBK pair stays as it is.
std::string FoldCase(const std::string& path) {
    std::string folded(path);
    for (size_t i = 0; i < folded.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(folded[i]);
        if (IsDBCSLeadByte(c) && i + 1 < folded.size()) {
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            folded[i] = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

class MemoryFileSet {
public:
    void Put(const std::string& hostPath, std::string bytes) {
        auto file = std::make_shared<MemoryFile>();
        file->stamp.device = ~0ULL;
        file->stamp.size = static_cast<long long>(bytes.size());
        // Whole seconds: a stamp never lies in the clock tick of a read, so
        // the parsed-file caches keep what they parse of it.
        file->stamp.mtimeNs = file->stamp.ctimeNs = static_cast<long long>(std::time(nullptr)) * 1000000000LL;
        file->bytes = std::move(bytes);
        std::lock_guard<std::mutex> guard(m_lock);
        file->stamp.inode = ++m_versions;
        m_files[FoldCase(hostPath)] = std::move(file);
        m_count.store(m_files.size(), std::memory_order_release);
    }

    bool Remove(const std::string& hostPath) {
        if (Empty()) return false;
        std::lock_guard<std::mutex> guard(m_lock);
        const bool bErased = m_files.erase(FoldCase(hostPath)) > 0;
        m_count.store(m_files.size(), std::memory_order_release);
        return bErased;
    }

    std::shared_ptr<const MemoryFile> Find(const std::string& hostPath) {
        if (Empty()) return nullptr;
        const std::string key = FoldCase(hostPath);
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_files.find(key);
        return it == m_files.end() ? nullptr : it->second;
    }

    void List(const std::string& hostFolder, std::vector<std::string>& names) {
        if (Empty()) return;
        const std::string prefix = FoldCase(hostFolder) + "/";
        std::lock_guard<std::mutex> guard(m_lock);
        for (const auto& entry : m_files) {
            const std::string& key = entry.first;
            if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
                key.find('/', prefix.size()) == std::string::npos) {
                names.push_back(key.substr(prefix.size()));
            }
        }
    }

    // No lock is taken while no memory file exists: the client's own runs.
    bool Empty() const { return m_count.load(std::memory_order_acquire) == 0; }

private:
    std::atomic<size_t> m_count{0};
    std::mutex m_lock;
    unsigned long long m_versions = 0;
    std::unordered_map<std::string, std::shared_ptr<const MemoryFile>> m_files;
};

MemoryFileSet& TheMemoryFiles() {
    static auto* files = new MemoryFileSet;
    return *files;
}

}  // namespace

void PutMemoryFile(const char* name, std::string bytes) {
    // Held under the name as spelled, as the file layer looks it up: putting
    // an input asks nothing of the disk.
    if (name) TheMemoryFiles().Put(SpelledPath(name), std::move(bytes));
}

void RemoveMemoryFile(const char* name) {
    if (name) TheMemoryFiles().Remove(SpelledPath(name));
}

bool HasMemoryFiles() { return !TheMemoryFiles().Empty(); }

std::shared_ptr<const MemoryFile> FindMemoryFile(const std::string& hostPath) { return TheMemoryFiles().Find(hostPath); }

bool RemoveMemoryFileAt(const std::string& hostPath) { return TheMemoryFiles().Remove(hostPath); }

void ListMemoryFiles(const std::string& hostFolder, std::vector<std::string>& names) {
    TheMemoryFiles().List(hostFolder, names);
}

// An anonymous file in memory: readers that ask the descriptor (its size, a
// positioned read) get what a host file gives them.
FILE* OpenMemoryFile(const MemoryFile& file) {
    const int fd = ::memfd_create("client-file", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    size_t done = 0;
    while (done < file.bytes.size()) {
        const ssize_t n = ::write(fd, file.bytes.data() + done, file.bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            return nullptr;
        }
        done += static_cast<size_t>(n);
    }
    FILE* stream = ::lseek(fd, 0, SEEK_SET) == 0 ? ::fdopen(fd, "rb") : nullptr;
    if (!stream) ::close(fd);
    return stream;
}

}  // namespace platform

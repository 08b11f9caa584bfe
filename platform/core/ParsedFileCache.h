// Parsed client files kept by their stamp (inode, size, times): a file is read
// and parsed once per change rather than once per value asked of it. A version
// changed within the clock tick of its read could change again without a new
// time, so it is answered but not kept. The cache holds at most `kMaxBytes`
// of parsed files (what `Parsed::Bytes()` reports) and is safe across threads.
#pragma once

#include <time.h>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/core/Files.h"

namespace platform {

template <class Parsed>
class ParsedFileCache {
public:
    static constexpr size_t kMaxBytes = 32u << 20;

    // The parsed file; null when it is missing or refused (not a regular file,
    // too large). A refused regular file is remembered too, so that it is
    // logged once per change. `parse` turns the bytes into a shared Parsed.
    template <class Parse>
    std::shared_ptr<const Parsed> Load(const char* fileName, Parse parse) {
        FileStamp now;
        const bool bRegular = GetFileStamp(fileName, now);
        if (bRegular) {
            std::lock_guard<std::mutex> guard(m_lock);
            // Values are mostly asked in runs of one file: the last one found
            // is answered without building its key.
            if (m_bLast && m_last.stamp == now && m_lastName == fileName && m_lastHome == HomeFolder())
                return m_last.parsed;
            auto it = m_files.find(Key(fileName));
            if (it != m_files.end() && it->second.stamp == now) {
                RememberLastLocked(fileName, it->second);
                return it->second.parsed;
            }
        }
        const std::string key = Key(fileName);
        const long long readStart = CoarseNowNs();
        std::string text;
        FileStamp read;
        std::shared_ptr<const Parsed> parsed;
        if (ReadWholeFile(fileName, text, kMaxConfigFileSize, &read)) {
            parsed = parse(std::move(text));
        } else if (bRegular && now.size > kMaxConfigFileSize) {
            read = now;  // too large: remembered as refused
        } else {
            return nullptr;
        }
        if (read.mtimeNs >= readStart) return parsed;
        std::lock_guard<std::mutex> guard(m_lock);
        EraseLocked(key);
        const size_t bytes = parsed ? parsed->Bytes() : 0;
        if (bytes > kMaxBytes) return parsed;
        if (m_bytes + bytes > kMaxBytes) {
            m_files.clear();
            m_bytes = 0;
            ForgetLastLocked();
        }
        m_files[key] = Entry{read, parsed};
        m_bytes += bytes;
        RememberLastLocked(fileName, m_files[key]);
        return parsed;
    }

    void Forget(const char* fileName) {
        std::lock_guard<std::mutex> guard(m_lock);
        EraseLocked(Key(fileName));
    }

    void Clear() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_files.clear();
        m_bytes = 0;
        ForgetLastLocked();
    }

private:
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const Parsed> parsed;
    };

    static std::string Key(const char* fileName) { return HomeFolder() + "\n" + fileName; }

    static long long CoarseNowNs() {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME_COARSE, &ts);
        return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
    }

    void RememberLastLocked(const char* fileName, const Entry& entry) {
        m_bLast = true;
        m_last = entry;
        m_lastName = fileName;
        m_lastHome = HomeFolder();
    }
    void ForgetLastLocked() {
        m_bLast = false;
        m_last = Entry{};
    }
    void EraseLocked(const std::string& key) {
        ForgetLastLocked();
        auto it = m_files.find(key);
        if (it == m_files.end()) return;
        m_bytes -= it->second.parsed ? it->second.parsed->Bytes() : 0;
        m_files.erase(it);
    }

    std::mutex m_lock;
    std::unordered_map<std::string, Entry> m_files;
    size_t m_bytes = 0;
    // The entry found last, by its name and home folder.
    bool m_bLast = false;
    Entry m_last;
    std::string m_lastName;
    std::string m_lastHome;
};

}  // namespace platform

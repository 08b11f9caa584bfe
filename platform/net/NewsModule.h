// The news library, built into the program under its file name
// ("Sorvitch.dll"): its export QueryHttpNewsManager gives a news manager
// whose Fetch reads "title<TAB>link" lines (UTF-8) from an http or https
// address into 300-byte items, title at byte 0 and link at byte 100, both
// zero-terminated. Stop, from any thread, ends a running fetch.
#pragma once

#include "platform/core/Types.h"

constexpr int NEWS_ITEM_SIZE = 300;
constexpr int NEWS_LINK_OFFSET = 100;

class INewsManager {
public:
    virtual void Stop() = 0;
    virtual void Release() = 0;
    // Non-zero on success: `*ppItems` points at `*pCount` items of 300 bytes,
    // valid until the next Fetch or Release.
    virtual int Fetch(const char* pszUrl, const char** ppItems, int* pCount) = 0;

protected:
    virtual ~INewsManager() = default;
};

typedef INewsManager* (*QueryHttpNewsManagerFn)();

namespace platform::net {

// At most this many items a channel and this many bytes an answer.
constexpr int kMaxNewsItems = 200;
constexpr size_t kMaxNewsBody = 1 << 20;

// Makes "Sorvitch.dll" loadable (once; later calls do nothing).
void InstallNewsModule();

}  // namespace platform::net

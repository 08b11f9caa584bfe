#include "platform/mfc/Resources.h"

#include <cstdint>

#include "platform/core/Gbk.h"

namespace {

// Handles are small tagged numbers: the kind in the high bits, the id below.
template <typename H>
H ResourceHandle(uintptr_t kind, UINT nID) {
    return reinterpret_cast<H>((kind << 20) | nID);
}

}  // namespace

HICON AfxLoadIcon(UINT nID) { return nID == 128 ? ResourceHandle<HICON>(1, nID) : nullptr; }

HCURSOR AfxLoadCursor(UINT nID) { return ::LoadCursorA(nullptr, MakeIntResourceA(nID)); }

HCURSOR AfxLoadStandardCursor(int nID) { return ::LoadCursorA(nullptr, MakeIntResourceA(static_cast<UINT>(nID))); }

int AfxLoadString(UINT nID, char* pszBuffer, int nBufferMax) {
    if (!pszBuffer || nBufferMax <= 0) return 0;
    pszBuffer[0] = '\0';
    const char* text = nullptr;
    switch (nID) {
    case 102: text = "0"; break;
    default: return 0;
    }
    return static_cast<int>(platform::CopyGbk(pszBuffer, static_cast<size_t>(nBufferMax), text));
}

void* GetStockObject(int nIndex) {
    return nIndex == NULL_BRUSH ? reinterpret_cast<void*>(static_cast<uintptr_t>((4u << 20) | 5u)) : nullptr;
}

const char* AfxRegisterWndClass(UINT, HCURSOR, HBRUSH, HICON) { return "AfxWnd"; }

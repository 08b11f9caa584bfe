/*
 * OpenWebAddress filters the address and hands it to ShellExecuteAsync, which copies its arguments
 * into a ShellArgs block and starts a thread that makes the shell call from those copies. Refusals
 * are found before the thread starts and are reported to the caller; the shell's own result is not
 * passed back.
 */
#include "base/ShellExecuteAsync.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "base/DebugLog.h"
#include "platform/core/Shell.h"
#include "platform/core/Threads.h"

namespace {

constexpr size_t kMaxText = 259;

// A copy of one argument text; empty optional for a null text.
using TextCopy = std::optional<std::string>;

bool CopyText(const char* pszText, TextCopy& copy) {
    if (!pszText) return true;
    // The scan stops at 260 bytes, enough to tell a text of 259 that fits from a longer one
    // without measuring the rest.
    const size_t nLength = strnlen(pszText, kMaxText + 1);
    if (nLength > kMaxText) return false;
    copy.emplace(pszText, nLength);
    return true;
}

// Keeps a null argument apart from an empty text, so the shell call receives null wherever the
// caller passed null.
const char* TextOf(const TextCopy& copy) { return copy ? copy->c_str() : nullptr; }

struct ShellArgs {
    HWND hwnd = nullptr;
    TextCopy strOperation;
    TextCopy strFile;
    TextCopy strParameters;
    TextCopy strDirectory;
    int nShowCmd = 0;
};

}  // namespace

HANDLE ShellExecuteAsync(HWND hwnd, const char* pszOperation, const char* pszFile, const char* pszParameters,
                         const char* pszDirectory, int nShowCmd) {
    auto pArgs = std::make_shared<ShellArgs>();
    pArgs->hwnd = hwnd;
    pArgs->nShowCmd = nShowCmd;
    if (!CopyText(pszOperation, pArgs->strOperation) || !CopyText(pszFile, pArgs->strFile) ||
        !CopyText(pszParameters, pArgs->strParameters) || !CopyText(pszDirectory, pArgs->strDirectory)) {
        LogMsg("ShellExecuteAsync: text longer than %u characters refused", static_cast<unsigned>(kMaxText));
        return nullptr;
    }
    // The lambda holds its own shared pointer, which keeps the copies alive after this function
    // has returned.
    return BeginThread([pArgs]() -> unsigned {
        ShellExecuteA(pArgs->hwnd, TextOf(pArgs->strOperation), TextOf(pArgs->strFile),
                      TextOf(pArgs->strParameters), TextOf(pArgs->strDirectory), pArgs->nShowCmd);
        return 0;
    });
}

BOOL OpenWebAddress(const char* pszAddress, const char* pszWhat) {
    if (!pszAddress || !pszAddress[0]) return FALSE;
    if (!platform::IsWebAddress(pszAddress)) {
        LogMsg("%s: the address is not an http or https address", pszWhat ? pszWhat : "web page");
        return FALSE;
    }
    HANDLE hWorker = ShellExecuteAsync(nullptr, nullptr, pszAddress, nullptr, nullptr, SW_SHOW);
    if (!hWorker) return FALSE;
    CloseHandle(hWorker);
    // TRUE says only that the worker was started, not that a browser opened.
    return TRUE;
}

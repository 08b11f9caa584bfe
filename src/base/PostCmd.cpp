/*
 * Delivers commands to the main window by posting or sending messages. Posts go through
 * PostToMainWnd, which fails when there is no window. A tree is first registered with the
 * multi-info manager and only its id is posted; the receiver then has to release it, while a
 * refused post is undone here.
 */
#include "base/PostCmd.h"

#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "items/MultiInfoManager.h"
#include "platform/ui/Messages.h"

std::atomic<HWND> g_hwnd{nullptr};

namespace {

BOOL PostToMainWnd(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Read once into a local, since another thread may clear g_hwnd between the test and the use.
    HWND hwnd = g_hwnd.load();
    if (!hwnd) return FALSE;
    return PostMessageA(hwnd, uMsg, wParam, lParam);
}

BOOL PostWithTree(UINT uMsg, WPARAM wParam, const CMyData& data) {
    // Avoids registering a copy when there is no window; PostToMainWnd tests again in case it went
    // away meanwhile.
    if (!g_hwnd.load()) return FALSE;
    CMultiInfoManager* pManager = GetMultiInfoManager();
    const DWORD dwId = pManager->AddMyData(data);
    if (dwId == CMultiInfoManager::INVALID_ID) return FALSE;
    const BOOL bPosted = PostToMainWnd(uMsg, wParam, static_cast<LPARAM>(dwId));
    // Nobody will receive the id of a refused post.
    if (!bPosted) pManager->DelMyData(dwId);
    return bPosted;
}

}  // namespace

BOOL PostCmd(DWORD dwCmd, DWORD dwData) {
    return PostToMainWnd(WM_MY_MESSAGE, static_cast<WPARAM>(dwCmd), static_cast<LPARAM>(dwData));
}

BOOL PostCmd1125(WPARAM wParam, LPARAM lParam) { return PostToMainWnd(WM_MY_SYNJOB, wParam, lParam); }

BOOL PostCmd1126(WPARAM wParam, LPARAM lParam) { return PostToMainWnd(WM_MY_NOTICE, wParam, lParam); }

BOOL PostCmd1129(DWORD dwCmd) { return PostToMainWnd(WM_MY_COMMAND2, static_cast<WPARAM>(dwCmd), 0); }

BOOL PostCmdData(DWORD dwCmd, const CMyData& data) {
    return PostWithTree(WM_MY_DATA, static_cast<WPARAM>(dwCmd), data);
}

BOOL PostCmdData1128(const CMyData& data, DWORD dwKind) {
    return PostWithTree(WM_MY_CONFIRM, static_cast<WPARAM>(dwKind), data);
}

// Goes out as WM_MY_MESSAGE, like PostCmd, so the command's handler must know that its data word
// is a tree id. A null name travels as an empty text, which PeekCmdName still reports as found.
BOOL PostCmdName(DWORD dwCmd, const char* pszName) {
    if (!g_hwnd.load()) return FALSE;
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetString(pszName ? pszName : "");
    CMultiInfoManager* pManager = GetMultiInfoManager();
    const DWORD dwId = pManager->AddMyData(data);
    if (dwId == CMultiInfoManager::INVALID_ID) return FALSE;
    const BOOL bPosted = PostToMainWnd(WM_MY_MESSAGE, static_cast<WPARAM>(dwCmd), static_cast<LPARAM>(dwId));
    if (!bPosted) pManager->DelMyData(dwId);
    return bPosted;
}

BOOL PeekCmdName(DWORD dwData, char* pszBuf, int nSize) {
    if (!pszBuf || nSize <= 0) return FALSE;
    // Emptied first, so the failure returns below leave a valid empty string.
    pszBuf[0] = '\0';
    CMyData* pData = GetMultiInfoManager()->GetMyData(dwData);
    if (!pData) return FALSE;
    // The lookup creates the child when absent; it is then empty and fails the type test.
    CMyData& name = (*pData)["0_MY_DATA_INT_INDEX"];
    if (name.GetType() != CMyData::TYPE_STRING) return FALSE;
    SafeStrCopy(pszBuf, nSize, name.GetString().c_str());
    return TRUE;
}

// The name is copied out before the tree is deleted. The tree goes even when no name was found, so
// an id can be taken only once.
BOOL TakeCmdName(DWORD dwData, char* pszBuf, int nSize) {
    const BOOL bFound = PeekCmdName(dwData, pszBuf, nSize);
    GetMultiInfoManager()->DelMyData(dwData);
    return bFound;
}

// Waits for the window's answer, unlike the posts. A 0 may also mean that there is no window.
LRESULT SendMainWndMsg(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = g_hwnd.load();
    if (!hwnd) return 0;
    return SendMessageA(hwnd, uMsg, wParam, lParam);
}

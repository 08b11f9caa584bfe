/*
 * Takes screenshots and uploads the newest file of the screenshot folder by XML-RPC on a worker
 * thread. StartUpload gathers the form values, server names and settings into a job, and Upload
 * then works from that job alone: it finds the file, resolves the host, signs the account and
 * sends one call. The thread deletes its job, while the manager keeps the thread handles until
 * WaitForUploads closes them.
 */
#include "views/ScreenshotMgr.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "base/CrashGuard.h"
#include "base/DebugLog.h"
#include "base/Md5.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "login/DlgLogin.h"
#include "network/ServerLogin.h"
#include "platform/core/Files.h"
#include "platform/core/Profile.h"
#include "platform/core/Threads.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/net/Sockets.h"
#include "platform/net/XmlRpc.h"

namespace {

constexpr DWORD kCmdAskUpload = 5001;
constexpr DWORD kCmdOpenUpload = 5002;
constexpr DWORD kUploadTextChannel = 2005;
constexpr DWORD kUploadTextColour = 0xff0000;
constexpr const char* kScreenshotFolder = "ScreenShot";
constexpr const char* kUploadMethod = "Add_CsPhoto";
// The photo server's settings: scheme (http or https), port and the
// signature key. The key belongs to the deployment, never to the sources.
constexpr const char* kUploadSetupFile = "ini/GameSetUp.ini";
constexpr const char* kUploadSection = "ScreenShotUpload";

// The creation time of a file (nanoseconds): its birth time where the file
// system keeps one, else its modification time; the modification time comes
// second, since file systems keep birth times only to a few milliseconds.
struct FileCreation {
    long long llBirth = 0;
    long long llModified = 0;
    // Birth times decide first; the modification time counts only when they are equal, as for two
    // shots taken within one step of the file system's clock.
    bool operator>(const FileCreation& o) const {
        return llBirth != o.llBirth ? llBirth > o.llBirth : llModified > o.llModified;
    }
};

bool FileCreationTime(const std::string& strPath, FileCreation& time) {
    struct statx stx {};
    // Symbolic links are not followed, so a link fails the regular-file test below and is skipped,
    // as folders are.
    if (::statx(AT_FDCWD, strPath.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_BTIME | STATX_MTIME, &stx) != 0)
        return false;
    if (!S_ISREG(stx.stx_mode)) return false;
    // The mask tells whether the file system really supplied a birth time; without that bit the
    // field must not be used.
    const statx_timestamp& b = (stx.stx_mask & STATX_BTIME) ? stx.stx_btime : stx.stx_mtime;
    // Seconds and nanoseconds are joined into one number: 2 s and 5 ns give 2000000005.
    time.llBirth = static_cast<long long>(b.tv_sec) * 1000000000LL + b.tv_nsec;
    time.llModified = static_cast<long long>(stx.stx_mtime.tv_sec) * 1000000000LL + stx.stx_mtime.tv_nsec;
    return true;
}

void ShowUploadText(DWORD idText) { GetChatMsgManager().QueueMsgById(idText, kUploadTextChannel, kUploadTextColour); }

// The host's first IPv4 address as dotted text; empty when it does not resolve.
std::string ResolveUploadHost(const char* pszHost) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* pList = nullptr;
    if (platform::net::getaddrinfo(pszHost, nullptr, &hints, &pList) != 0) return "";
    std::string strAddr;
    // Stops at the first IPv4 entry; the text is copied into strAddr before the list is freed.
    for (addrinfo* p = pList; p && strAddr.empty(); p = p->ai_next)
        if (p->ai_family == AF_INET && p->ai_addr)
            strAddr = platform::net::inet_ntoa(reinterpret_cast<const sockaddr_in*>(p->ai_addr)->sin_addr);
    platform::net::freeaddrinfo(pList);
    return strAddr;
}

std::string Decimal(int n) {
    // Sixteen bytes hold the longest 32-bit value, -2147483648, with its terminator.
    char sz[16];
    std::snprintf(sz, sizeof sz, "%d", n);
    return sz;
}

}  // namespace

BOOL FindNewestFile(const char* pszFolder, std::string& strPath) {
    if (!pszFolder) return FALSE;
    // The scan uses the resolved host path, but strPath is built from the folder name the caller
    // gave.
    const std::string strHostFolder = platform::ResolvePath(pszFolder);
    DIR* pDir = ::opendir(strHostFolder.c_str());
    if (!pDir) return FALSE;
    FileCreation newest;
    bool bFound = false;
    while (const dirent* pEntry = ::readdir(pDir)) {
        // Skips the "." and ".." entries along with hidden files.
        if (pEntry->d_name[0] == '.') continue;
        FileCreation time;
        if (!FileCreationTime(strHostFolder + "/" + pEntry->d_name, time)) continue;
        // The first usable file is taken unconditionally; after that only a strictly newer one
        // replaces it, so on a full tie the one read first stays. Without a usable file strPath is
        // left unchanged.
        if (!bFound || time > newest) {
            newest = time;
            strPath = std::string(pszFolder) + "/" + pEntry->d_name;
            bFound = true;
        }
    }
    ::closedir(pDir);
    return bFound ? TRUE : FALSE;
}

DWORD CScreenshotUploadJob::Upload(const ScreenshotUploadData& data) {
    // Declared ahead of the guarded block so that the return after it can still read it. The
    // result is the id of the text shown, or 0 when the upload ended without one.
    DWORD idShown = 0;
    DEBUG_TRY
    std::string strFile;
    // The file is looked for before the settings are checked, so an empty folder shows the failure
    // text even when no host is set.
    if (!FindNewestFile(kScreenshotFolder, strFile)) {
        ShowUploadText(CScreenshotMgr::UPLOAD_FAILED_TEXT);
        return CScreenshotMgr::UPLOAD_FAILED_TEXT;
    }
    XmlRpc::setVerbosity(0);
    // A missing path or host, or a host that does not resolve, ends the job silently with 0.
    if (data.strPath.empty() || data.strHost.empty()) return 0;
    const std::string strAddr = ResolveUploadHost(data.strHost.c_str());
    if (strAddr.empty()) return 0;
    if (data.strSignKey.empty()) {
        LogMsg("screenshot upload: no signature key is set");
        ShowUploadText(CScreenshotMgr::UPLOAD_FAILED_TEXT);
        return CScreenshotMgr::UPLOAD_FAILED_TEXT;
    }
    XmlRpc::XmlRpcClient client(strAddr.c_str(), data.nPort, data.strPath.c_str(), data.strScheme.c_str());
    // The account and the key are joined with no separator: account "ab" and key "cd" sign "abcd".
    const std::string strSigned = data.strAccount + data.strSignKey;
    char* pszSignature = MD5String(strSigned.c_str());
    const std::string strSignature = pszSignature ? pszSignature : "";
    // The caller owns the buffer from MD5String, so it is freed once its text has been copied.
    delete[] pszSignature;

    XmlRpc::XmlRpcValue params;
    // The index is the argument's position in the remote call, so the order must stay as it is.
    // Numbers are sent as decimal text, and slot 2 is left for the picture.
    params[0] = Decimal(data.nGameServerId);
    params[1] = data.strAccount;
    params[3] = strSignature;
    params[4] = Decimal(data.nCategory);
    params[5] = data.strPhotoName;
    params[6] = Decimal(10);
    params[7] = data.strServerName;
    params[8] = Decimal(data.nServer);
    params[9] = data.strGroupName;
    params[10] = Decimal(data.nGroup);
    params[11] = data.strDescription;
    params[12] = data.strThirdText;
    // Loads the picture into slot 2 last; if that fails, the call is never sent.
    if (!params[2].StreamValueFile(strFile.c_str())) {
        ShowUploadText(CScreenshotMgr::UPLOAD_FAILED_TEXT);
        return CScreenshotMgr::UPLOAD_FAILED_TEXT;
    }
    XmlRpc::XmlRpcValue result;
    // Only the success of the call chooses the text; the content of result is not read.
    idShown = client.execute(kUploadMethod, params, result) ? CScreenshotMgr::UPLOAD_DONE_TEXT
                                                            : CScreenshotMgr::UPLOAD_FAILED_TEXT;
    ShowUploadText(idShown);
    DEBUG_CATCH("CScreenshotThread fail!")
    return idShown;
}

// Owns the job from the moment the thread runs and deletes it after the upload, whatever Upload
// returned.
unsigned ScreenshotThreadProc(CScreenshotUploadJob* pJob) {
    if (!pJob) return 1;
    pJob->Upload(pJob->GetData());
    try {
        delete pJob;
    } catch (...) {
    }
    return 1;
}

CScreenshotMgr::~CScreenshotMgr() { WaitForUploads(EXIT_WAIT_MS); }

// The limit applies to each thread in turn, so three stuck uploads with 1000 ms can take 3000 ms.
// Closing a handle does not stop its thread.
void CScreenshotMgr::WaitForUploads(DWORD nMs) {
    for (HANDLE hThread : m_vecThread) {
        WaitForSingleObject(hThread, nMs);
        CloseHandle(hThread);
    }
    m_vecThread.clear();
}

void CScreenshotMgr::TakeScreenshot() {
    CMyBitmap::ScreenShot(nullptr);
    ++m_nTaken;
    // Only posts the question to the player; the upload itself begins in StartUpload.
    PostCmd(kCmdAskUpload, 0);
}

void CScreenshotMgr::OnScreenshotRefused() { PostCmd(kCmdOpenUpload, 0); }

void CScreenshotMgr::StartUpload() {
    ScreenshotUploadData data;
    data.nCategory = m_nCategory;
    data.nGroup = m_nGroup;
    data.nServer = m_nServer;
    data.strPhotoName = m_strPhotoName;
    data.strDescription = m_strDescription;
    data.strThirdText = m_strThirdText;
    data.strAccount = m_strAccount;
    data.nGameServerId = g_nServerNo;
    data.strServerName = g_szServerName;
    data.strGroupName = g_szGroupName;
    char szBuf[256] = {};
    // Without the role data both path and host stay empty, and Upload then ends without a message.
    if (IRoleDataEx* pRoleEx = RoleDataQueryEx()) {
        if (pRoleEx->QueryInfo38("20021", szBuf, 255)) data.strPath = szBuf;
        // Emptied so that the path text cannot be taken for the host.
        szBuf[0] = '\0';
        if (pRoleEx->QueryInfo38("20020", szBuf, 127)) data.strHost = szBuf;
    }
    GetPrivateProfileStringA(kUploadSection, "Scheme", "http", szBuf, sizeof szBuf, kUploadSetupFile);
    data.strScheme = szBuf;
    data.nPort = static_cast<int>(GetPrivateProfileIntA(kUploadSection, "Port", 80, kUploadSetupFile));
    // A missing key reads as empty text, which Upload answers with a log line and the failure
    // text.
    GetPrivateProfileStringA(kUploadSection, "SignKey", "", szBuf, sizeof szBuf, kUploadSetupFile);
    data.strSignKey = szBuf;
    std::memset(szBuf, 0, sizeof szBuf);

    CScreenshotUploadJob* pJob = new CScreenshotUploadJob(data);
    HANDLE hThread = BeginThread([pJob] { return ScreenshotThreadProc(pJob); });
    if (!hThread) {
        // The thread function never ran, so the job is still owned here.
        delete pJob;
        return;
    }
    // The handle is kept even after its thread ends, until WaitForUploads closes it.
    m_vecThread.push_back(hThread);
}

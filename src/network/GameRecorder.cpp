/*
 * Records input and packets to an enciphered file, or plays such a file back. The constructor runs
 * Startup, which reads the settings and lets Load either start a new recording or read a whole
 * file into the deque and start playing it. While recording, AddRecord hands each record to
 * WriteRecord, which appends it to the file at once; while playing, Update passes the records that
 * have come due to PlayRecord. Writer and reader share one file layout and must put the same bytes
 * through the cipher in the same order.
 */
#include "network/GameRecorder.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/SharedHelpers.h"
#include "network/NetSettings.h"
#include "network/PlaybackQueue.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Profile.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputDelivery.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"

namespace {

const char* const kSetupFile = "./log/record/RecordSetup.ini";
const char* const kSetupSection = "GameRecord";
const char* const kDefaultRecordFile = "./log/record/Record.dat";
constexpr float kMaxSpeed = 8.0f;
constexpr DWORD kRestMs = 1000;
constexpr int kConsoleWidth = 200;
constexpr int kConsoleHeight = 250;

// Lowest byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
void StoreDword(char* p, DWORD v) {
    p[0] = static_cast<char>(v);
    p[1] = static_cast<char>(v >> 8);
    p[2] = static_cast<char>(v >> 16);
    p[3] = static_cast<char>(v >> 24);
}

// Takes unsigned bytes because a signed byte of 0x80 or more would be sign-extended and fill the
// higher bytes with ones.
DWORD LoadDword(const unsigned char* p) {
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
           (static_cast<DWORD>(p[3]) << 24);
}

// The key of a record file: its header enciphered once.
DWORD HeaderKey(CPacketCipher* pCipher, DWORD dwHeader) {
    char buf[4];
    StoreDword(buf, dwHeader);
    // The result depends on the cipher's state. WriteHeader and Load both get here as the first
    // use of the cipher Startup created, which is why they arrive at the same key for the same
    // header.
    pCipher->Encrypt(buf, 4);
    return LoadDword(reinterpret_cast<unsigned char*>(buf));
}

// Reads and deciphers one 32-bit field: 1 read, 0 at the end of the file,
// -1 for a short read.
int ReadField(FILE* fp, CPacketCipher* pCipher, DWORD* pValue) {
    unsigned char buf[4];
    const size_t n = std::fread(buf, 1, 4, fp);
    if (n == 0) return 0;
    if (n < 4) return -1;
    pCipher->Decrypt(buf, 4);
    *pValue = LoadDword(buf);
    return 1;
}

// Reads and deciphers the next record: null when it was read or the file
// ended there (*pbEnd), else the error text.
const char* ReadRecord(FILE* fp, long nFileSize, CPacketCipher* pCipher, CGameRecorder::Record& record, bool* pbEnd) {
    DWORD dwValue = 0;
    const int nRead = ReadField(fp, pCipher, &dwValue);
    *pbEnd = nRead == 0;
    // Only an end of file exactly between two records is a normal end; for the three fields that
    // follow, an end counts as an error too.
    if (nRead == 0) return nullptr;
    if (nRead < 0) return "Read Record Error 2";
    record.dwTime = dwValue;
    if (ReadField(fp, pCipher, &dwValue) <= 0) return "Read Record Error 3";
    record.nType = static_cast<int>(dwValue);
    if (ReadField(fp, pCipher, &dwValue) <= 0) return "Read Record Error 4";
    record.dwData = dwValue;
    if (ReadField(fp, pCipher, &dwValue) <= 0) return "Read Record Error 5";
    record.nSize = static_cast<int>(dwValue);
    const bool bBadType = record.nType < 0 || record.nType > CGameRecorder::MAX_RECORD_TYPE;
    if (record.nSize < 0) return "Read Record Error 9";
    // Types 11 and 12 carry their content in the bytes after the fields, so a size of 0 is an
    // error for them, while the other types in range are complete here.
    if (record.nSize == 0)
        return bBadType || record.nType == 11 || record.nType == 12 ? "Read Record Error 6" : nullptr;
    if (bBadType) return "Read Record Error 7";
    // Never allocate more than the file can still hold.
    if (record.nSize > nFileSize - std::ftell(fp)) return "Read Record Error 8";
    record.vecBytes.resize(record.nSize);
    if (std::fread(record.vecBytes.data(), 1, record.nSize, fp) < static_cast<size_t>(record.nSize))
        return "Read Record Error 8";
    // The bytes are deciphered after the four fields, the order in which WriteRecord enciphers
    // them.
    pCipher->Decrypt(reinterpret_cast<unsigned char*>(record.vecBytes.data()), record.nSize);
    return nullptr;
}

}  // namespace

CGameRecorder* GetGameRecorder() {
    // Built on the first call, so the settings, and for a playback the whole record file, are read
    // at that moment.
    static CGameRecorder s_recorder;
    return &s_recorder;
}

CGameRecorder::CGameRecorder() { Startup(); }

CGameRecorder::~CGameRecorder() { Shutdown(); }

namespace {

// A mouse record keeps its point in window coordinates: x in the high word,
// y in the low word.
POINT RecordScreenPoint(const CGameRecorder::Record& record, HWND hWnd) {
    // The casts to SHORT bring back negative coordinates: a high word of 0xFFFB gives x = -5. With
    // the window's left edge at 100, a recorded x of 30 becomes 130 on the screen.
    POINT pt{static_cast<SHORT>(HIWORD(record.dwData)), static_cast<SHORT>(LOWORD(record.dwData))};
    RECT rc;
    if (hWnd && GetWindowRect(hWnd, &rc)) {
        pt.x += rc.left;
        pt.y += rc.top;
    }
    return pt;
}

// The top-level window a window belongs to.
HWND TopLevelWindow(HWND hWnd) {
    while (hWnd && ::GetParent(hWnd)) hWnd = ::GetParent(hWnd);
    return hWnd;
}

}  // namespace

void CGameRecorder::Startup() {
    // The cipher, the cleared status and the file name must all be in place before Load, which
    // uses them. The fields are reset here because Restart runs this again on the same object.
    m_pCipher = CreateRecordCipher();
    m_dwStartTime = 0;
    m_nRecordIndex = 0;
    m_dwCurrentTime = 0;
    m_dwTotalTime = 0;
    m_bEnabled = FALSE;
    m_nStatus = STATUS_NONE;
    m_posSeen = POINT{0, 0};
    m_dwSeenTime = 0;
    m_posRecorded = POINT{0, 0};
    // The cast through int lets a value with the top bit set become a negative speed instead of
    // one in the billions; Update plays at 1.0 for a speed that is not above 0.
    m_fSpeed = static_cast<float>(static_cast<int>(GetPrivateProfileIntA(kSetupSection, "RecordSpeed", 1, kSetupFile)));
    m_idBreak = GetPrivateProfileIntA(kSetupSection, "BreakId", 0x7FFFFFFF, kSetupFile);
    GetPrivateProfileStringA(kSetupSection, "RecordFile", kDefaultRecordFile, m_szRecordFile, sizeof m_szRecordFile,
                             kSetupFile);
    // Load may already have set m_bEnabled when starting to record fails, so it is taken back
    // here.
    if (!Load()) m_bEnabled = FALSE;
}

void CGameRecorder::Shutdown() {
    m_deqRecord.clear();
    m_console.Close();
    if (m_pCipher) m_pCipher->Release();
    // With a null cipher, Load and WriteRecord return at once.
    m_pCipher = nullptr;
}

void CGameRecorder::Restart() {
    Shutdown();
    Startup();
}

int CGameRecorder::GetStatus() const { return m_bEnabled ? m_nStatus : STATUS_NONE; }

int CGameRecorder::GetRecordStatus() const {
    return static_cast<int>(GetPrivateProfileIntA(kSetupSection, "RecordStatus", 0, kSetupFile));
}

BOOL CGameRecorder::MarkerExists() const {
    FILE* fp = platform::OpenFile(GetNetSettings().szRecordMarker, "rb");
    if (!fp) return FALSE;
    std::fclose(fp);
    return TRUE;
}

BOOL CGameRecorder::Load() {
    if (!MarkerExists() || !m_pCipher) return FALSE;
    const int nRecordStatus = GetRecordStatus();
    if (nRecordStatus == STATUS_RECORD) {
        // Set before the call because StartRecord refuses while the recorder is not enabled;
        // StartPlay has the same condition.
        m_bEnabled = TRUE;
        return StartRecord();
    }
    if (nRecordStatus != STATUS_PLAY) return FALSE;

    FILE* fp = platform::OpenFile(m_szRecordFile, "rb");
    if (!fp) return FALSE;
    std::fseek(fp, 0, SEEK_END);
    // The size lets ReadRecord refuse a byte count larger than what is left in the file.
    const long nFileSize = std::ftell(fp);
    std::fseek(fp, 0, SEEK_SET);
    unsigned char bufHeader[4];
    if (std::fread(bufHeader, 1, 4, fp) < 4) {
        LogMsg("Read Record Error 1");
        std::fclose(fp);
        return FALSE;
    }
    m_pCipher->ChangeKey(HeaderKey(m_pCipher, LoadDword(bufHeader)));
    unsigned char bufSkip[4];
    std::memcpy(bufSkip, bufHeader, 4);
    // The deciphered bytes are thrown away. The call puts four bytes through the deciphering side,
    // to match the four that HeaderKey put through the enciphering side before the first record
    // was written.
    m_pCipher->Decrypt(bufSkip, 4);
    if (!LoadRecords(fp, nFileSize)) {
        std::fclose(fp);
        // Records read before the error stay in the deque, but the recorder is not enabled, so
        // Update does not play them.
        return FALSE;
    }
    std::fclose(fp);
    m_bEnabled = TRUE;
    m_nRecordIndex = 0;
    m_dwCurrentTime = 0;
    // Records are stored in the order of their times, so the last one gives the length; an empty
    // file leaves it at 0.
    if (!m_deqRecord.empty()) m_dwTotalTime = m_deqRecord.back().dwTime;
    StartPlay();
    return TRUE;
}

BOOL CGameRecorder::LoadRecords(FILE* fp, long nFileSize) {
    for (;;) {
        // A new record each time round, so the bytes of one packet cannot carry over into the next
        // record.
        Record record;
        bool bEnd = false;
        if (const char* pszError = ReadRecord(fp, nFileSize, m_pCipher, record, &bEnd)) {
            LogMsg("%s", pszError);
            return FALSE;
        }
        if (bEnd) return TRUE;
        m_deqRecord.push_back(std::move(record));
    }
}

BOOL CGameRecorder::OpenConsole() {
    char szTitle[64];
    FormatString(szTitle, sizeof szTitle, "%s %u", "GameRecord", timeGetTime());
    return m_console.Open(szTitle);
}

BOOL CGameRecorder::StartRecord() {
    if (!m_bEnabled || GetRecordStatus() != STATUS_RECORD || m_nStatus != STATUS_NONE) return FALSE;
    // The result is not used: recording goes on whether or not the console opens.
    OpenConsole();
    m_dwStartTime = timeGetTime();
    // The name must be settled before WriteHeader, which opens the file with "wb" and would empty
    // an existing recording.
    MakeFileName();
    WriteHeader();
    m_nStatus = STATUS_RECORD;
    return TRUE;
}

BOOL CGameRecorder::StartPlay() {
    if (!m_bEnabled || GetRecordStatus() != STATUS_PLAY || m_nStatus != STATUS_NONE) return FALSE;
    // The queue is enabled before the first packet record can be pushed to it.
    GetPlaybackQueue()->Enable();
    OpenConsole();
    m_dwStartTime = timeGetTime();
    // The recording drew its header key from the system's generator; the
    // playback draws it too, so the game's random numbers come out the same.
    (void)RandomInt(32768, TRUE);
    m_nStatus = STATUS_PLAY;
    return TRUE;
}

void CGameRecorder::SetOver() {
    if (m_nStatus != STATUS_NONE) m_nStatus = STATUS_OVER;
}

void CGameRecorder::MakeFileName() {
    // The configured name is kept while no such file exists. Otherwise the local time makes a new
    // one: 5 March, 14:07:09 gives Record_3_5_14_7_9.dat.
    if (!platform::FileExists(m_szRecordFile)) return;
    const std::tm now = platform::clock::LocalNow();
    FormatString(m_szRecordFile, sizeof m_szRecordFile, "./log/record/Record_%u_%u_%u_%u_%u.dat",
                 static_cast<unsigned>(now.tm_mon + 1), static_cast<unsigned>(now.tm_mday),
                 static_cast<unsigned>(now.tm_hour), static_cast<unsigned>(now.tm_min),
                 static_cast<unsigned>(now.tm_sec));
}

void CGameRecorder::WriteHeader() {
    FILE* fp = platform::OpenFile(m_szRecordFile, "wb", true);
    // Drawn before fp is tested, so the generator moves on by one draw whether or not the file
    // could be opened.
    const DWORD dwHeader = static_cast<DWORD>(RandomInt(32768, TRUE));
    m_pCipher->ChangeKey(HeaderKey(m_pCipher, dwHeader));
    if (!fp) {
        // Said once, when recording starts; the records are then lost.
        char szExcerpt[LOG_EXCERPT_SIZE];
        LogMsg("ERROR: cannot create the record file %s (%s), nothing is recorded", LogExcerpt(m_szRecordFile, szExcerpt),
               std::strerror(errno));
        return;
    }
    char buf[4];
    // The header goes into the file unenciphered, since Load needs it to work out the key.
    StoreDword(buf, dwHeader);
    std::fwrite(buf, 1, 4, fp);
    std::fclose(fp);
}

void CGameRecorder::AddRecord(int nType, int nParam1, int nParam2, const void* pData) {
    if (!m_bEnabled || m_nStatus != STATUS_RECORD || nType < 1 || nType > 12) return;
    Record record;
    // Unsigned subtraction stays right when timeGetTime wraps round to 0 during a recording.
    record.dwTime = timeGetTime() - m_dwStartTime;
    record.nType = nType;
    // The first parameter goes to the high word and the second to the low: 300 and 200 give
    // 0x012C00C8. The masks keep a negative second parameter from overwriting the high word.
    record.dwData = ((static_cast<DWORD>(nParam1) & 0xFFFF) << 16) | (static_cast<DWORD>(nParam2) & 0xFFFF);
    record.nSize = 0;
    // For types 11 and 12 the first parameter is the byte count. The full count is kept in nSize,
    // as dwData holds only its low 16 bits: 70000 would read there as 4464.
    if ((nType == 11 || nType == 12) && pData && nParam1 > 0) {
        const char* p = static_cast<const char*>(pData);
        record.vecBytes.assign(p, p + nParam1);
        record.nSize = nParam1;
    }
    WriteRecord(record);
}

void CGameRecorder::WriteRecord(const Record& record) {
    // The marker is looked for at every record, so removing it stops the writing in mid-session.
    if (!m_pCipher || !MarkerExists()) return;
    FILE* fp = platform::OpenFile(m_szRecordFile, "ab", true);
    // Returns before any Encrypt, so a record that does not reach the file cannot move the cipher
    // on.
    if (!fp) return;
    char buf[16];
    StoreDword(buf, record.dwTime);
    StoreDword(buf + 4, static_cast<DWORD>(record.nType));
    StoreDword(buf + 8, record.dwData);
    StoreDword(buf + 12, static_cast<DWORD>(record.nSize));
    // Sixteen bytes are enciphered in one call, but ReadField deciphers them four at a time, so
    // the cipher's result must not depend on how the bytes are split into calls.
    m_pCipher->Encrypt(buf, sizeof buf);
    std::fwrite(buf, 1, sizeof buf, fp);
    if (record.nSize > 0) {
        // Encrypt works in place and the record is const, so a copy is enciphered.
        std::vector<char> vecBytes(record.vecBytes);
        m_pCipher->Encrypt(vecBytes.data(), record.nSize);
        std::fwrite(vecBytes.data(), 1, record.nSize, fp);
    }
    std::fclose(fp);
    // While recording, the index counts the records written; while playing, it is the next record
    // to play.
    ++m_nRecordIndex;
}

void CGameRecorder::SetSpeed(float fSpeed) {
    if (!m_bEnabled) return;
    m_fSpeed = fSpeed > kMaxSpeed ? kMaxSpeed : fSpeed;
}

void CGameRecorder::SetBreakId(unsigned id) { m_idBreak = id; }

void CGameRecorder::Update(HWND hWnd, int nX, int nY) {
    if (!m_bEnabled || m_nStatus < STATUS_RECORD || m_nStatus > STATUS_OVER) return;
    ShowInfo(hWnd);
    const DWORD dwNow = timeGetTime();
    if (m_nStatus == STATUS_RECORD) {
        if (nX == 0 && nY == 0) return;
        // Once a point is recorded, its own coordinates keep restarting the timer, so a pointer
        // left lying there is recorded once and not again every second.
        if (nX != m_posSeen.x || nY != m_posSeen.y || nX == m_posRecorded.x || nY == m_posRecorded.y) {
            m_posSeen = POINT{nX, nY};
            m_dwSeenTime = dwNow;
        } else if (dwNow - m_dwSeenTime > kRestMs) {
            AddRecord(RECORD_CURSOR, nX, nY, nullptr);
            m_posRecorded = POINT{nX, nY};
        }
        return;
    }
    if (m_nStatus != STATUS_PLAY) return;
    if (m_nRecordIndex >= static_cast<int>(m_deqRecord.size())) {
        // Reached on the frame after the last record was played.
        SetOver();
        return;
    }
    // Every record that is due plays in this frame, in file order: what was
    // recorded in one frame is played back in one frame.
    const double dSpeed = m_fSpeed > 0 ? m_fSpeed : 1.0;
    const DWORD dwElapsed = dwNow - m_dwStartTime;
    while (m_nRecordIndex < static_cast<int>(m_deqRecord.size())) {
        const Record& due = m_deqRecord[m_nRecordIndex];
        // Times are divided by the speed: at 2.0 a record of 3000 ms is due after 1500 ms. Elapsed
        // time counts from the start of play, so a change of speed also rescales the part already
        // played. Stopping at the first record not yet due relies on their being in time order.
        if (static_cast<double>(dwElapsed) < static_cast<double>(due.dwTime) / dSpeed) break;
        PlayRecord(due, hWnd);
        m_dwCurrentTime = due.dwTime;
        ++m_nRecordIndex;
    }
    if (m_nRecordIndex >= static_cast<int>(m_deqRecord.size())) return;
    const Record& record = m_deqRecord[m_nRecordIndex];
    if (static_cast<double>(dwElapsed) >= static_cast<double>(record.dwTime) / dSpeed) return;
    if (record.nType != 3) return;
    // Glide the cursor towards where the record will put it.
    const POINT target = RecordScreenPoint(record, hWnd);
    const LONG x = target.x;
    const LONG y = target.y;
    POINT pos;
    if (!GetCursorPos(&pos)) return;
    // One pixel per axis and frame: from (100, 100) towards (103, 101) the steps are (101, 101),
    // (102, 101), (103, 101). If the record comes due sooner, PlayRecord jumps the rest.
    if (pos.x < x) ++pos.x; else if (pos.x > x) --pos.x;
    if (pos.y < y) ++pos.y; else if (pos.y > y) --pos.y;
    SetCursorPos(pos.x, pos.y);
}

void CGameRecorder::PlayRecord(const Record& record, HWND hWnd) {
    if (!m_bEnabled) return;
    const POINT target = RecordScreenPoint(record, hWnd);
    const LONG x = target.x;
    const LONG y = target.y;
    DWORD dwButton = 0;
    UINT uMessage = 0;
    switch (record.nType) {
    case 1:
    case 2: {
        // The key code is the low byte of dwData, which AddRecord fills from its second parameter.
        const BYTE bVk = static_cast<BYTE>(record.dwData & 0xFF);
        const BYTE bScan = static_cast<BYTE>(MapVirtualKey(bVk, MAPVK_VK_TO_VSC));
        const bool bDown = record.nType == 1;
        keybd_event(bVk, bScan, bDown ? 0 : KEYEVENTF_KEYUP, 0);
        // The key's message, as the keyboard's would come, and for a press
        // the character it types, as the keyboard's translation adds it:
        // the record keeps keys, and edits take characters.
        HWND hTarget = platform::ui::KeyTargetWindow(TopLevelWindow(hWnd));
        platform::ui::PostKeyMessage(hTarget, bVk, bDown);
        if (bDown) platform::ui::PostKeyCharacter(hTarget, bVk, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return;
    }
    case RECORD_CURSOR:
        // The pointer come to rest there, with the move a mouse's would bring.
        SetCursorPos(x, y);
        platform::ui::PostButtonMessage(WM_MOUSEMOVE, POINT{x, y});
        return;
    case 4: dwButton = MOUSEEVENTF_LEFTDOWN; uMessage = WM_LBUTTONDOWN; break;
    case 5: dwButton = MOUSEEVENTF_LEFTUP; uMessage = WM_LBUTTONUP; break;
    case 6: dwButton = MOUSEEVENTF_RIGHTDOWN; uMessage = WM_RBUTTONDOWN; break;
    case 7: dwButton = MOUSEEVENTF_RIGHTUP; uMessage = WM_RBUTTONUP; break;
    case 10:
        // Here dwData is the wheel amount as a whole, not a point.
        mouse_event(MOUSEEVENTF_WHEEL, 0, 0, record.dwData, 0);
        return;
    case 12:
        // Push refuses a packet that would not fit the pump's buffer.
        if (record.nSize > 0) GetPlaybackQueue()->Push(record.vecBytes.data(), record.nSize);
        return;
    default:
        // Types without a case have no effect, but Update still steps past them.
        return;
    }
    // The cursor is placed first because the button event below carries no MOUSEEVENTF_MOVE and
    // does not move it.
    SetCursorPos(x, y);
    // The messages to the window under the cursor, as the mouse's would
    // come: a press after the pointer's move there, then the button.
    if (uMessage == WM_LBUTTONDOWN || uMessage == WM_RBUTTONDOWN)
        platform::ui::PostButtonMessage(WM_MOUSEMOVE, POINT{x, y});
    mouse_event(MOUSEEVENTF_ABSOLUTE | dwButton, static_cast<DWORD>(x), static_cast<DWORD>(y), 0, 0);
    platform::ui::PostButtonMessage(uMessage, POINT{x, y});
}

void CGameRecorder::ShowInfo(HWND hWnd) {
    // Indexed by status, so the order must follow the STATUS_ values.
    static const char* const kStatusText[] = {
        "now status: none", "now status: record", "now status: play", "now status: pause", "now status: over",
    };
    char szLine[5][128];
    FormatString(szLine[0], sizeof szLine[0], "frame: %u / %u", static_cast<unsigned>(m_nRecordIndex),
                 static_cast<unsigned>(m_deqRecord.size()));
    FormatString(szLine[1], sizeof szLine[1], "speed: %1.2f X", static_cast<double>(m_fSpeed));
    FormatString(szLine[2], sizeof szLine[2], "time: %u / %u s", m_dwCurrentTime, m_dwTotalTime);
    FormatString(szLine[3], sizeof szLine[3], "break id: %u", m_idBreak);
    const int nStatus = m_nStatus >= STATUS_RECORD && m_nStatus <= STATUS_OVER ? m_nStatus : STATUS_NONE;
    SafeStrCopy(szLine[4], sizeof szLine[4], kStatusText[nStatus]);
    for (int i = 0; i < 5; ++i) m_console.WriteAt(CConsoleText{1, static_cast<SHORT>(1 + 2 * i), 0, szLine[i]});
    RECT rc;
    // Done on every call, so the console follows the main window's top right corner.
    if (hWnd && GetWindowRect(hWnd, &rc)) m_console.Move(rc.right, rc.top, kConsoleWidth, kConsoleHeight);
}

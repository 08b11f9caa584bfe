#include "login/ProtectedInput.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/BaseFunc.h"
#include "platform/core/Clock.h"
#include "platform/core/Rand.h"
#include "platform/ui/Input.h"

namespace {

struct ProtectedKey {
    int nScan;
    char chLower;
    char chUpper;
};

// The key map: scan codes with their lower and upper forms.
const ProtectedKey kProtectedKeys[] = {
    {2, '1', '1'},  {3, '2', '@'},  {4, '3', '3'},  {5, '4', '4'},  {6, '5', '5'},  {7, '6', '6'},
    {8, '7', '7'},  {9, '8', '8'},  {10, '9', '9'}, {11, '0', '0'}, {79, '1', '1'}, {80, '2', '2'},
    {81, '3', '3'}, {75, '4', '4'}, {76, '5', '5'}, {77, '6', '6'}, {71, '7', '7'}, {72, '8', '8'},
    {73, '9', '9'}, {82, '0', '0'}, {30, 'a', 'A'}, {48, 'b', 'B'}, {46, 'c', 'C'}, {32, 'd', 'D'},
    {18, 'e', 'E'}, {33, 'f', 'F'}, {34, 'g', 'G'}, {35, 'h', 'H'}, {23, 'i', 'I'}, {36, 'j', 'J'},
    {37, 'k', 'K'}, {38, 'l', 'L'}, {50, 'm', 'M'}, {49, 'n', 'N'}, {24, 'o', 'O'}, {25, 'p', 'P'},
    {16, 'q', 'Q'}, {19, 'r', 'R'}, {31, 's', 'S'}, {20, 't', 'T'}, {22, 'u', 'U'}, {47, 'v', 'V'},
    {17, 'w', 'W'}, {45, 'x', 'X'}, {21, 'y', 'Y'}, {44, 'z', 'Z'}, {12, '-', '_'}, {52, '.', '.'},
    {83, '.', '.'}, {74, '-', '-'},
};

constexpr int kScanLeftShift = 42;
constexpr int kScanRightShift = 54;
constexpr int kScanCapsLock = 58;
constexpr int kScanPadDecimal = 83;
constexpr int kScanLeft = 203;
constexpr int kScanRight = 205;
constexpr int kScanDelete = 211;
constexpr int kVkCapital = 0x14;

}  // namespace

CProtectedInput::CProtectedInput()
    : m_dwQuietStart(timeGetTime()), m_random(static_cast<unsigned>(timeGetTime()) | 1u) {}

CProtectedInput::~CProtectedInput() {
    ReleaseDevice();
    WipeText();
    WipeBytes(m_szSeed, sizeof m_szSeed);
    WipeBytes(m_ucCodeTable, sizeof m_ucCodeTable);
}

void CProtectedInput::WipeText() {
    WipeBytes(m_szText, sizeof m_szText);
    m_nLength = 0;
    WipeBytes(m_ucMarks, sizeof m_ucMarks);
}

void CProtectedInput::Init(void* hInstance, HWND hWnd, int nMaxLength, int /*nUnused*/) {
    WipeText();
    WipeBytes(m_szSeed, sizeof m_szSeed);
    CreateDevice(hInstance, hWnd);
    m_nMaxLength = nMaxLength < 0 ? 0 : (nMaxLength > MAX_TEXT ? MAX_TEXT : nMaxLength);
    m_gateBack = m_gateDelete = m_gateArrow = KeyGate{};
    m_nQuietTime = 0;
    m_dwQuietStart = timeGetTime();
    m_bUpper = false;
    WipeBytes(m_ucCodeTable, sizeof m_ucCodeTable);
    m_bPasswordMode = false;
    m_bEncodingOn = true;
    m_szSoftKey[0] = '\0';
    m_ucLastKey = 0;
    m_bRepeatPending = false;
    m_bDecoySent = false;
}

BOOL CProtectedInput::CreateDevice(void* hInstance, HWND hWnd) {
    if (!hWnd) return FALSE;
    ReleaseDevice();
    m_hWnd = hWnd;
    if (FAILED(DirectInput8Create(hInstance, DIRECTINPUT_VERSION, &m_pInput, nullptr)) || !m_pInput) {
        m_pInput = nullptr;
        return FALSE;
    }
    if (FAILED(m_pInput->CreateDevice(GUID_SysKeyboard, &m_pDevice, nullptr)) || !m_pDevice ||
        FAILED(m_pDevice->SetDataFormat(&c_dfDIKeyboard)) ||
        FAILED(m_pDevice->SetCooperativeLevel(hWnd, DISCL_FOREGROUND | DISCL_EXCLUSIVE))) {
        ReleaseDevice();
        return FALSE;
    }
    m_pDevice->Acquire();
    return TRUE;
}

void CProtectedInput::ReleaseDevice() {
    if (m_pDevice) {
        m_pDevice->Unacquire();
        m_pDevice->Release();
        m_pDevice = nullptr;
    }
    if (m_pInput) {
        m_pInput->Release();
        m_pInput = nullptr;
    }
    WipeBytes(m_ucKeys, sizeof m_ucKeys);
    WipeBytes(m_ucPrevKeys, sizeof m_ucPrevKeys);
    WipeBytes(m_ucReplay, sizeof m_ucReplay);
    m_nFreshScan = 0;
}

void CProtectedInput::Shutdown() {
    ReleaseDevice();
    WipeText();
    WipeBytes(m_szSeed, sizeof m_szSeed);
    WipeBytes(m_ucCodeTable, sizeof m_ucCodeTable);
    m_szSoftKey[0] = '\0';
}

int CProtectedInput::SetSeedText(const char* pszText, const char* pszSeed) {
    if (pszSeed) {
        m_bPasswordMode = true;
        if (std::strncmp(pszSeed, m_szSeed, MAX_TEXT) != 0) {
            WipeText();
            WipeBytes(m_szSeed, sizeof m_szSeed);
            std::memcpy(m_szSeed, pszSeed, strnlen(pszSeed, MAX_TEXT));
            return 0;
        }
    } else {
        m_bPasswordMode = false;
    }
    const int nMarkKeep = m_bPasswordMode ? 1 : 0;
    BYTE ucMarks[MARK_COUNT];
    std::memcpy(ucMarks, m_ucMarks, sizeof ucMarks);
    WipeText();
    if (nMarkKeep) std::memcpy(m_ucMarks, ucMarks, sizeof ucMarks);
    if (pszText) {
        m_nLength = static_cast<int>(strnlen(pszText, static_cast<size_t>(MAX_TEXT)));
        std::memcpy(m_szText, pszText, static_cast<size_t>(m_nLength));
    }
    return 1;
}

void CProtectedInput::SetSoftKey(const char* pszKey) {
    std::memset(m_szSoftKey, 0, sizeof m_szSoftKey);
    if (pszKey) std::memcpy(m_szSoftKey, pszKey, strnlen(pszKey, SOFT_KEY_SIZE - 1));
}

BOOL CProtectedInput::IsKeyDown(int nScan) const {
    if (nScan < 0 || nScan > 255) return FALSE;
    if (nScan == CProtectedInput::SCAN_TAB) return (m_ucKeys[nScan] & 0x80) && !(m_ucPrevKeys[nScan] & 0x80);
    return (m_ucKeys[nScan] & 0x80) ? TRUE : FALSE;
}

void CProtectedInput::InjectDecoyKey() {
    std::uniform_int_distribution<int> pick(0, 1);
    char ch;
    if (pick(m_random) == 1) {
        ch = static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(m_random));
    } else {
        ch = static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(m_random));
    }
    const BYTE vk = static_cast<BYTE>(VkKeyScanA(ch) & 0xff);
    keybd_event(vk, 0, 0, DECOY_EXTRA);
    keybd_event(vk, 0, KEYEVENTF_KEYUP, DECOY_EXTRA);
    m_bDecoySent = true;
}

void CProtectedInput::ReplayCapsLock() {
    if (!m_pDevice) return;
    m_pDevice->Unacquire();
    keybd_event(kVkCapital, 0, 0, 0);
    keybd_event(kVkCapital, 0, KEYEVENTF_KEYUP, 0);
    m_pDevice->Acquire();
}

// Shift, Caps Lock and the other keys only change the replayed state (the
// system saw the queued Caps Lock and keeps its state itself).
bool CProtectedInput::ActsOnPress(int nScan) {
    switch (nScan) {
    case CProtectedInput::SCAN_BACK:
    case CProtectedInput::SCAN_TAB:
    case CProtectedInput::SCAN_ENTER:
    case CProtectedInput::SCAN_PAD_ENTER:
    case CProtectedInput::SCAN_ESCAPE:
    case kScanLeft:
    case kScanRight:
    case kScanDelete: return true;
    default: return IsCharKey(nScan) != FALSE;
    }
}

int CProtectedInput::TakeQueuedPress() {
    DIDEVICEOBJECTDATA data{};
    int nPress = 0;
    for (DWORD i = 0; i < platform::ui::KEY_QUEUE_SIZE && !nPress; ++i) {
        DWORD nTaken = 1;
        const HRESULT hr = m_pDevice->GetDeviceData(sizeof data, &data, &nTaken, 0);
        if (hr == DI_BUFFEROVERFLOW) {
            // Transitions were lost: the queue no longer tells the keys'
            // order, so the rest goes and the state is read as it is.
            for (DWORD k = 0, n = 1; k < platform::ui::KEY_QUEUE_SIZE; ++k, n = 1)
                if (FAILED(m_pDevice->GetDeviceData(sizeof data, &data, &n, 0)) || n == 0) break;
            break;
        }
        if (FAILED(hr) || nTaken == 0) break;
        // The decoys this input made itself never type.
        if (data.uAppData == DECOY_EXTRA) continue;
        const int nScan = static_cast<int>(data.dwOfs & 0xFF);
        const bool bDown = (data.dwData & 0x80) != 0;
        m_ucReplay[nScan] = bDown ? 0x80 : 0;
        if (!bDown) {
            // A released key is no longer the one that waits to repeat.
            if (nScan == m_ucLastKey) {
                m_ucLastKey = 0;
                m_bRepeatPending = false;
            }
            continue;
        }
        if (ActsOnPress(nScan)) nPress = nScan;
    }
    WipeBytes(&data, sizeof data);
    return nPress;
}

int CProtectedInput::ReadKey() {
    const DWORD dwNow = timeGetTime();
    m_nFreshScan = 0;
    if (static_cast<int>(dwNow - m_dwQuietStart) < m_nQuietTime || !m_pDevice) return 0;
    std::memcpy(m_ucPrevKeys, m_ucKeys, sizeof m_ucKeys);
    std::memset(m_ucKeys, 0, sizeof m_ucKeys);
    if (std::strcmp(m_szSoftKey, "backspace") == 0) {
        m_ucKeys[CProtectedInput::SCAN_BACK] = 0x80;
        m_szSoftKey[0] = '\0';
        return 0;
    }
    BYTE ucState[256];
    if (FAILED(m_pDevice->GetDeviceState(sizeof ucState, ucState))) {
        WipeBytes(m_ucReplay, sizeof m_ucReplay);
        // A lost device is acquired again, a bounded number of times a tick.
        for (int i = 0; i < MAX_REACQUIRE && m_pDevice->Acquire() == DIERR_INPUTLOST; ++i) {
        }
        return 0;
    }
    // A press from the queue: the keys as they were at that moment.
    if (const int nPress = TakeQueuedPress()) {
        WipeBytes(ucState, sizeof ucState);
        std::memcpy(m_ucKeys, m_ucReplay, sizeof m_ucKeys);
        m_nFreshScan = nPress;
        return IsCharKey(nPress) ? nPress : 0;
    }
    std::memcpy(m_ucKeys, ucState, sizeof m_ucKeys);
    std::memcpy(m_ucReplay, ucState, sizeof m_ucReplay);
    WipeBytes(ucState, sizeof ucState);
    for (int nScan = 1; nScan < 256; ++nScan)
        if ((m_ucKeys[nScan] & 0x80) && !(m_ucPrevKeys[nScan] & 0x80) && IsCharKey(nScan)) return nScan;
    // The system keeps its Caps Lock state only when it sees the key.
    if ((m_ucKeys[kScanCapsLock] & 0x80) && !(m_ucPrevKeys[kScanCapsLock] & 0x80)) ReplayCapsLock();
    return 0;
}

bool CProtectedInput::PassGate(KeyGate& gate, DWORD dwNow) {
    if (gate.bActive && dwNow - gate.dwTime < static_cast<DWORD>(REPEAT_MS)) return false;
    gate.bActive = true;
    gate.dwTime = dwNow;
    return true;
}

void CProtectedInput::InsertAt(int nPos, char ch, BYTE ucMark) {
    if (nPos < 0) nPos = 0;
    if (nPos > m_nLength) nPos = m_nLength;
    std::memmove(m_szText + nPos + 1, m_szText + nPos, static_cast<size_t>(m_nLength - nPos));
    m_szText[nPos] = ch;
    m_szText[++m_nLength] = '\0';
    if (nPos < MARK_COUNT) {
        std::memmove(m_ucMarks + nPos + 1, m_ucMarks + nPos, static_cast<size_t>(MARK_COUNT - 1 - nPos));
        m_ucMarks[nPos] = ucMark;
    }
}

void CProtectedInput::DeleteRange(int nFrom, int nTo) {
    if (nFrom < 0) nFrom = 0;
    if (nTo > m_nLength) nTo = m_nLength;
    if (nFrom >= nTo) return;
    const int n = nTo - nFrom;
    std::memmove(m_szText + nFrom, m_szText + nTo, static_cast<size_t>(m_nLength - nTo));
    m_nLength -= n;
    WipeBytes(m_szText + m_nLength, static_cast<size_t>(n));
    for (int i = nFrom; i < MARK_COUNT; ++i) m_ucMarks[i] = i + n < MARK_COUNT ? m_ucMarks[i + n] : 0;
}

int CProtectedInput::Process(int* pStart, int* pEnd, int nFlag) {
    int nStart = pStart ? *pStart : 0;
    int nEnd = pEnd ? *pEnd : 0;
    const auto done = [&](int nResult) {
        if (pStart) *pStart = nStart;
        if (pEnd) *pEnd = nEnd;
        m_nLastCaret = nStart;
        return nResult;
    };
    if (m_bPasswordMode) BuildCodeTable(m_szSeed);
    // The tick after a decoy takes no key; a press queued meanwhile waits
    // for the next tick instead of going with the decoy.
    if (m_bDecoySent) {
        std::memcpy(m_ucPrevKeys, m_ucKeys, sizeof m_ucKeys);
        m_bDecoySent = false;
        return done(0);
    }
    const int nKey = ReadKey();
    const bool bShift = (m_ucKeys[kScanLeftShift] & 0x80) || (m_ucKeys[kScanRightShift] & 0x80);
    m_bUpper = bShift != ((GetKeyState(kVkCapital) & 1) != 0);
    // A new press of an editing key acts at once, however soon after the last.
    if (m_nFreshScan == CProtectedInput::SCAN_BACK) m_gateBack.bActive = false;
    if (m_nFreshScan == kScanDelete || m_nFreshScan == kScanPadDecimal) m_gateDelete.bActive = false;
    if (m_nFreshScan == kScanLeft || m_nFreshScan == kScanRight) m_gateArrow.bActive = false;
    const DWORD dwNow = timeGetTime();
    if (nKey == 0) {
        m_bRepeatPending = false;
    } else if (nKey == m_ucLastKey && nFlag == 0) {
        if (!m_bRepeatPending) {
            m_bRepeatPending = true;
            m_dwRepeatStart = dwNow;
            return done(0);
        }
        if (dwNow - m_dwRepeatStart <= static_cast<DWORD>(REPEAT_MS)) return done(0);
        m_bRepeatPending = false;
    }
    if (nKey != 0) m_ucLastKey = static_cast<BYTE>(nKey);

    if (nStart > nEnd) std::swap(nStart, nEnd);
    if (nStart < 0) nStart = 0;
    if (nEnd > m_nLength) nEnd = m_nLength;
    if (nStart > nEnd) nStart = nEnd;
    const bool bBack = (m_ucKeys[CProtectedInput::SCAN_BACK] & 0x80) != 0;
    const bool bDelete = (m_ucKeys[kScanDelete] & 0x80) || (m_ucKeys[kScanPadDecimal] & 0x80);
    const bool bLeft = (m_ucKeys[kScanLeft] & 0x80) != 0;
    const bool bRight = (m_ucKeys[kScanRight] & 0x80) != 0;
    if (nFlag == 0) {
        if (!bBack) m_gateBack.bActive = false;
        if (!bDelete) m_gateDelete.bActive = false;
        if (!bLeft && !bRight) m_gateArrow.bActive = false;
    }

    if (nStart == nEnd || bLeft || bRight) {
        if (bBack && nStart > 0) {
            if (!PassGate(m_gateBack, dwNow)) return done(0);
            DeleteRange(nStart - 1, nStart);
            --nStart;
            nEnd = nEnd > 0 ? nEnd - 1 : 0;
            if (nEnd < nStart) nEnd = nStart;
            return done(1);
        }
        if (bDelete && nStart < m_nLength) {
            if (!PassGate(m_gateDelete, dwNow)) return done(0);
            DeleteRange(nStart, nStart + 1);
            if (nEnd > nStart) --nEnd;
            return done(1);
        }
        if (bLeft || bRight) {
            if (!PassGate(m_gateArrow, dwNow)) return done(0);
            if (bLeft) {
                if (nStart > 0) --nStart;
                if (!bShift) nEnd = nStart;
            } else {
                if (nEnd < m_nLength) ++nEnd;
                if (!bShift) nStart = nEnd;
            }
            return done(1);
        }
    } else if (nKey != 0 || m_szSoftKey[0] || bBack || bDelete) {
        DeleteRange(nStart, nEnd);
        nEnd = nStart;
        m_gateBack = m_gateDelete = KeyGate{true, dwNow};
        if (nKey == 0) return done(1);
    }

    if (m_ucLastKey && !(m_ucKeys[m_ucLastKey] & 0x80)) m_ucLastKey = 0;

    if (m_szSoftKey[0]) {
        if (m_nLength >= m_nMaxLength) return done(FULL);
        const int nScan = std::atoi(m_szSoftKey);
        m_szSoftKey[0] = '\0';
        char ch = 0;
        if (m_bPasswordMode && m_bEncodingOn) {
            ch = static_cast<char>(nScan > 0 && nScan < 256 ? EncodeKey(static_cast<BYTE>(nScan)) : 0);
        } else {
            ch = KeyToChar(nScan);
        }
        if (ch == 0) return done(1);
        InsertAt(nStart, ch, m_bPasswordMode ? 1 : 0);
    } else {
        if (nKey == 0) return done(0);
        if (m_nLength >= m_nMaxLength) return done(FULL);
        int nCode = nKey;
        if (m_bUpper && nCode < 128) nCode += 128;
        char ch = 0;
        if (m_bPasswordMode && m_bEncodingOn) {
            ch = static_cast<char>(EncodeKey(static_cast<BYTE>(nCode)));
        } else {
            ch = KeyToChar(nCode);
        }
        if (ch == 0) return done(1);
        InsertAt(nStart, ch, 0);
    }
    m_dwQuietStart = dwNow;
    m_nQuietTime = QUIET_MS;
    ++nStart;
    nEnd = nStart;
    return done(1);
}

BOOL CProtectedInput::HasSoftKeyChars() const {
    for (BYTE b : m_ucMarks)
        if (b == 1) return TRUE;
    return FALSE;
}

void CProtectedInput::ClearSoftKeyMarks() { std::memset(m_ucMarks, 0, sizeof m_ucMarks); }

void CProtectedInput::BuildCodeTable(const char* pszSeed) {
    int nSum = 0;
    for (const char* p = pszSeed ? pszSeed : ""; *p; ++p) nSum += static_cast<signed char>(*p);
    srand(static_cast<unsigned>(nSum));
    for (BYTE& b : m_ucCodeTable) b = static_cast<BYTE>(rand() & 0xff);
}

BYTE CProtectedInput::EncodeKeyWith(const BYTE* pTable, BYTE ucKey) {
    if (!pTable || ucKey == 0) return 0;
    struct KeyPair {
        BYTE key;
        BYTE mixed;
    } pairs[255];
    for (int k = 1; k <= 255; ++k)
        pairs[k - 1] = {static_cast<BYTE>(k), static_cast<BYTE>(k ^ pTable[k % CODE_TABLE_SIZE])};
    for (int p = 0; p < 255; ++p)
        for (int q = p + 1; q < 255; ++q)
            if (pairs[p].mixed < pairs[q].mixed) std::swap(pairs[p], pairs[q]);
    BYTE ucCode = 0;
    for (int p = 0; p < 255; ++p)
        if (pairs[p].key == ucKey) ucCode = static_cast<BYTE>(p + 1);
    std::memset(pairs, 0, sizeof pairs);
    return ucCode;
}

int CProtectedInput::CharToKey(char ch) {
    for (const ProtectedKey& key : kProtectedKeys) {
        if (key.chUpper == ch) return key.nScan + 128;
        if (key.chLower == ch) return key.nScan;
    }
    return 0;
}

char CProtectedInput::KeyToChar(int nKey) {
    const int nScan = nKey & 0x7f;
    for (const ProtectedKey& key : kProtectedKeys)
        if (key.nScan == nScan) return nKey >= 128 ? key.chUpper : key.chLower;
    return 0;
}

BOOL CProtectedInput::IsCharKey(int nScan) {
    for (const ProtectedKey& key : kProtectedKeys)
        if (key.nScan == nScan) return TRUE;
    return FALSE;
}

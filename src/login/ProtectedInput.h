// The protected keyboard input of the login fields: it reads the keyboard
// directly on the login window's timer, keeps the field's text and caret
// itself and hands the text back after each change. In the password field
// every key is stored as a code of a permutation that depends on the
// account name. Decoy keystrokes injected while the password field has the
// focus are dropped by the tick that follows them. Besides the keyboard's
// state, each tick takes the next press from the keyboard's queue of key
// transitions, so that a key pressed and released between two ticks, or
// pressed while another is held, types once and in order.
#pragma once

#include <random>
#include <string>

#include "platform/core/Types.h"
#include "platform/ui/DirectInput.h"

class CProtectedInput {
public:
    enum { CODE_TABLE_SIZE = 16, MARK_COUNT = 15, MAX_TEXT = 255, SOFT_KEY_SIZE = 64 };
    enum { FULL = 39321, REPEAT_MS = 200, QUIET_MS = 30, MAX_REACQUIRE = 8 };
    // Scan codes of the editing keys, shared with the dialogs that read this input.
    enum { SCAN_ESCAPE = 1, SCAN_BACK = 14, SCAN_TAB = 15, SCAN_ENTER = 28, SCAN_PAD_ENTER = 156 };

    CProtectedInput();
    virtual ~CProtectedInput();
    CProtectedInput(const CProtectedInput&) = delete;
    CProtectedInput& operator=(const CProtectedInput&) = delete;

    // Empties the texts, makes the keyboard device for the window, caps the
    // length at 255 and turns the encoding on.
    void Init(void* hInstance, HWND hWnd, int nMaxLength, int nUnused = 0);
    BOOL CreateDevice(void* hInstance, HWND hWnd);
    void ReleaseDevice();
    // Releases the device and wipes the text and the seed.
    void Shutdown();
    BOOL HasDevice() const { return m_pDevice != nullptr; }
    void SetEncoding(BOOL bOn) { m_bEncodingOn = bOn ? true : false; }
    BOOL IsEncodingOn() const { return m_bEncodingOn; }

    // With a seed: password mode; a seed other than the stored one empties
    // the text, is stored and answers 0 (the caller empties its copy).
    // Without one: plain mode. Otherwise the caller's text is loaded, 1.
    int SetSeedText(const char* pszText, const char* pszSeed);
    // One tick; the selection is the caller's, clamped to 0..length, and
    // comes back moved. 0 nothing changed, 1 changed, FULL the text is full.
    int Process(int* pStart, int* pEnd, int nFlag);
    const char* GetText() const { return m_szText; }
    int GetLength() const { return m_nLength; }
    // Bit 7 of the current state; Tab only on the tick it went down.
    BOOL IsKeyDown(int nScan) const;
    // A random digit or lower-case letter down and up through the client's
    // input, marked with DECOY_EXTRA so that the key queue leaves it out.
    void InjectDecoyKey();
    static constexpr UINT_PTR DECOY_EXTRA = 0x79636564;
    // The on-screen keyboard's key: a decimal scan code or "backspace".
    void SetSoftKey(const char* pszKey);
    const char* GetSoftKey() const { return m_szSoftKey; }
    BOOL IsUpperCase() const { return m_bUpper; }
    BOOL IsPasswordMode() const { return m_bPasswordMode; }

    // TRUE when any of the 15 soft-key marks is 1.
    BOOL HasSoftKeyChars() const;
    const BYTE* GetSoftKeyMarks() const { return m_ucMarks; }
    void SetSoftKeyMark(int nPos, BOOL bMark) {
        if (nPos >= 0 && nPos < MARK_COUNT) m_ucMarks[nPos] = bMark ? 1 : 0;
    }
    void ClearSoftKeyMarks();

    // Seeds the process generator with the sum of the seed text's (signed)
    // characters and keeps the low 8 bits of 16 rand() values.
    void BuildCodeTable(const char* pszSeed);
    const BYTE* GetCodeTable() const { return m_ucCodeTable; }
    // The 1-based position of the key among the 255 keys ordered by
    // key XOR table[key mod 16], largest first; 0 for key 0.
    BYTE EncodeKey(BYTE ucKey) const { return EncodeKeyWith(m_ucCodeTable, ucKey); }
    static BYTE EncodeKeyWith(const BYTE* pTable, BYTE ucKey);

    // Scan code of a character by the key map, + 128 for an upper form (a
    // digit whose two forms are equal counts as upper); 0 when not found.
    static int CharToKey(char ch);
    // The character of a scan code (+ 128: the upper form); 0 when none.
    static char KeyToChar(int nKey);
    // Scan code of the key map, whatever the form.
    static BOOL IsCharKey(int nScan);

private:
    struct KeyGate {
        bool bActive = false;
        DWORD dwTime = 0;
    };

    int ReadKey();
    // The next press in the keyboard's queue that a tick acts on (0: none),
    // with the releases and other presses before it applied to the replayed
    // state; the queue keeps what follows it for the next ticks.
    int TakeQueuedPress();
    static bool ActsOnPress(int nScan);
    void ReplayCapsLock();
    // A gate that lets its key act at once and then every REPEAT_MS.
    static bool PassGate(KeyGate& gate, DWORD dwNow);
    void InsertAt(int nPos, char ch, BYTE ucMark);
    void DeleteRange(int nFrom, int nTo);
    void WipeText();

    bool m_bDecoySent = false;
    IDirectInput8A* m_pInput = nullptr;
    IDirectInputDevice8A* m_pDevice = nullptr;
    BYTE m_ucKeys[256] = {};
    BYTE m_ucPrevKeys[256] = {};
    // The keys down as of the last transition taken from the queue.
    BYTE m_ucReplay[256] = {};
    // The press this tick's state comes from (0: the state was read as it is).
    int m_nFreshScan = 0;
    HWND m_hWnd = nullptr;
    int m_nQuietTime = 0;
    DWORD m_dwQuietStart = 0;
    std::minstd_rand m_random;
    char m_szSoftKey[SOFT_KEY_SIZE] = "";
    int m_nMaxLength = MAX_TEXT;
    char m_szSeed[256] = "";
    int m_nLastCaret = 0;
    BYTE m_ucLastKey = 0;
    bool m_bRepeatPending = false;
    DWORD m_dwRepeatStart = 0;
    KeyGate m_gateBack;
    KeyGate m_gateDelete;
    KeyGate m_gateArrow;
    char m_szText[MAX_TEXT + 1] = "";
    int m_nLength = 0;
    bool m_bPasswordMode = false;
    bool m_bEncodingOn = false;
    bool m_bUpper = false;
    BYTE m_ucCodeTable[CODE_TABLE_SIZE] = {};
    BYTE m_ucMarks[MARK_COUNT] = {};
};

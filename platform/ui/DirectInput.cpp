#include "platform/ui/DirectInput.h"

#include <cstring>
#include <mutex>

const DIDATAFORMAT c_dfDIKeyboard = {256};
const DIDEVICEKIND GUID_SysKeyboard = {1};

namespace {

std::mutex g_diMutex;
BYTE g_diKeys[256] = {};
// Raised by LoseKeyboard: every device made before answers "lost" until acquired.
unsigned g_diLostEpoch = 0;
int g_diLostAcquires = 0;
int g_diAcquires = 0;
bool g_diMissing = false;

class CKeyboardDevice final : public IDirectInputDevice8A {
public:
    HRESULT SetDataFormat(const DIDATAFORMAT* pFormat) override {
        if (!pFormat || pFormat->dwSize != 256) return DIERR_INVALIDPARAM;
        m_bFormat = true;
        return DI_OK;
    }
    HRESULT SetCooperativeLevel(HWND hWnd, DWORD) override {
        if (!hWnd) return DIERR_INVALIDPARAM;
        m_hWnd = hWnd;
        return DI_OK;
    }
    HRESULT Acquire() override {
        std::lock_guard<std::mutex> lock(g_diMutex);
        ++g_diAcquires;
        if (!m_bFormat) return DIERR_INVALIDPARAM;
        if (g_diLostAcquires > 0) {
            --g_diLostAcquires;
            return DIERR_INPUTLOST;
        }
        m_bAcquired = true;
        m_nEpoch = g_diLostEpoch;
        return DI_OK;
    }
    HRESULT Unacquire() override {
        m_bAcquired = false;
        return DI_OK;
    }
    HRESULT GetDeviceState(DWORD cbData, void* pData) override {
        if (!pData || cbData != 256) return DIERR_INVALIDPARAM;
        std::lock_guard<std::mutex> lock(g_diMutex);
        if (m_bAcquired && m_nEpoch != g_diLostEpoch) m_bAcquired = false;
        if (!m_bAcquired) return DIERR_INPUTLOST;
        std::memcpy(pData, g_diKeys, 256);
        return DI_OK;
    }
    ULONG Release() override {
        delete this;
        return 0;
    }

private:
    HWND m_hWnd = nullptr;
    bool m_bFormat = false;
    bool m_bAcquired = false;
    unsigned m_nEpoch = 0;
};

class CDirectInput final : public IDirectInput8A {
public:
    HRESULT CreateDevice(const DIDEVICEKIND& kind, IDirectInputDevice8A** ppDevice, void*) override {
        if (!ppDevice) return DIERR_INVALIDPARAM;
        *ppDevice = nullptr;
        if (kind.nKind != GUID_SysKeyboard.nKind) return DIERR_DEVICENOTREG;
        {
            std::lock_guard<std::mutex> lock(g_diMutex);
            if (g_diMissing) return DIERR_DEVICENOTREG;
        }
        *ppDevice = new CKeyboardDevice;
        return DI_OK;
    }
    ULONG Release() override {
        delete this;
        return 0;
    }
};

}  // namespace

HRESULT DirectInput8Create(void*, DWORD dwVersion, IDirectInput8A** ppInput, void*) {
    if (!ppInput) return DIERR_INVALIDPARAM;
    *ppInput = nullptr;
    if (dwVersion < DIRECTINPUT_VERSION) return DIERR_INVALIDPARAM;
    *ppInput = new CDirectInput;
    return DI_OK;
}

namespace platform::ui {

void NoteDeviceKey(int nScan, bool bDown) {
    if (nScan <= 0 || nScan > 255) return;
    std::lock_guard<std::mutex> lock(g_diMutex);
    g_diKeys[nScan] = bDown ? 0x80 : 0;
}

int DeviceScanOfVk(int vk) {
    static const char kLetters[] = "\x1e\x30\x2e\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32\x31\x18\x19\x10\x13\x1f"
                                   "\x14\x16\x2f\x11\x2d\x15\x2c";
    static const char kDigits[] = "\x0b\x02\x03\x04\x05\x06\x07\x08\x09\x0a";
    static const BYTE kPad[] = {82, 79, 80, 81, 75, 76, 77, 71, 72, 73};
    if (vk >= 'A' && vk <= 'Z') return static_cast<BYTE>(kLetters[vk - 'A']);
    if (vk >= '0' && vk <= '9') return static_cast<BYTE>(kDigits[vk - '0']);
    if (vk >= 0x60 && vk <= 0x69) return kPad[vk - 0x60];  // keypad 0..9
    switch (vk) {
    case 0x08: return 14;   // backspace
    case 0x09: return 15;   // tab
    case 0x0D: return 28;   // enter
    case 0x10: return 42;   // shift
    case 0xA0: return 42;   // left shift
    case 0xA1: return 54;   // right shift
    case 0x11: return 29;   // control
    case 0x14: return 58;   // caps lock
    case 0x1B: return 1;    // escape
    case 0x20: return 57;   // space
    case 0x25: return 203;  // left
    case 0x26: return 200;  // up
    case 0x27: return 205;  // right
    case 0x28: return 208;  // down
    case 0x2E: return 211;  // delete
    case 0x6D: return 74;   // keypad minus
    case 0x6E: return 83;   // keypad decimal
    case 0xBD: return 12;   // minus
    case 0xBE: return 52;   // full stop
    default: return 0;
    }
}

void LoseKeyboard(int nLostAcquires) {
    std::lock_guard<std::mutex> lock(g_diMutex);
    ++g_diLostEpoch;
    g_diLostAcquires = nLostAcquires > 0 ? nLostAcquires : 0;
}

void SetKeyboardMissing(bool bMissing) {
    std::lock_guard<std::mutex> lock(g_diMutex);
    g_diMissing = bMissing;
}

void ResetDeviceKeys() {
    std::lock_guard<std::mutex> lock(g_diMutex);
    std::memset(g_diKeys, 0, sizeof g_diKeys);
    g_diLostAcquires = 0;
    g_diAcquires = 0;
}

int KeyboardAcquireCount() {
    std::lock_guard<std::mutex> lock(g_diMutex);
    return g_diAcquires;
}

}  // namespace platform::ui

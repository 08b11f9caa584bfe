#include "platform/ui/DirectInput.h"

#include <cstring>
#include <mutex>
#include <set>

#include "platform/core/Clock.h"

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
DWORD g_diSequence = 0;

class CKeyboardDevice;
// The devices that exist, to queue each transition on the acquired ones;
// never destroyed, as devices of static owners go at the process's end.
std::set<CKeyboardDevice*>& Devices() {
    static auto* s_pDevices = new std::set<CKeyboardDevice*>;
    return *s_pDevices;
}

class CKeyboardDevice final : public IDirectInputDevice8A {
public:
    CKeyboardDevice() {
        std::lock_guard<std::mutex> lock(g_diMutex);
        Devices().insert(this);
    }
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
        if (!m_bAcquired) ClearQueueLocked();
        m_bAcquired = true;
        m_nEpoch = g_diLostEpoch;
        return DI_OK;
    }
    HRESULT Unacquire() override {
        std::lock_guard<std::mutex> lock(g_diMutex);
        m_bAcquired = false;
        ClearQueueLocked();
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
    HRESULT GetDeviceData(DWORD cbObjectData, DIDEVICEOBJECTDATA* rgdod, DWORD* pdwInOut, DWORD) override {
        if (!pdwInOut || cbObjectData != sizeof(DIDEVICEOBJECTDATA) || (!rgdod && *pdwInOut != 0)) return DIERR_INVALIDPARAM;
        std::lock_guard<std::mutex> lock(g_diMutex);
        if (m_bAcquired && m_nEpoch != g_diLostEpoch) m_bAcquired = false;
        if (!m_bAcquired) {
            *pdwInOut = 0;
            return DIERR_INPUTLOST;
        }
        if (!rgdod) {
            *pdwInOut = m_nQueued;
            return m_bOverflow ? DI_BUFFEROVERFLOW : DI_OK;
        }
        DWORD nTaken = 0;
        while (nTaken < *pdwInOut && m_nQueued > 0) {
            DIDEVICEOBJECTDATA& slot = m_queue[m_nFirst];
            rgdod[nTaken++] = slot;
            // Taken transitions leave no key behind in the queue.
            std::memset(&slot, 0, sizeof slot);
            m_nFirst = (m_nFirst + 1) % platform::ui::KEY_QUEUE_SIZE;
            --m_nQueued;
        }
        *pdwInOut = nTaken;
        const bool bOverflow = m_bOverflow;
        m_bOverflow = false;
        return bOverflow ? DI_BUFFEROVERFLOW : DI_OK;
    }
    ULONG Release() override {
        {
            std::lock_guard<std::mutex> lock(g_diMutex);
            Devices().erase(this);
            ClearQueueLocked();
        }
        delete this;
        return 0;
    }

    // Under the mutex: a transition of the keyboard.
    void QueueLocked(const DIDEVICEOBJECTDATA& data) {
        if (!m_bAcquired || m_nEpoch != g_diLostEpoch) return;
        if (m_nQueued == platform::ui::KEY_QUEUE_SIZE) {
            m_nFirst = (m_nFirst + 1) % platform::ui::KEY_QUEUE_SIZE;
            --m_nQueued;
            m_bOverflow = true;
        }
        m_queue[(m_nFirst + m_nQueued) % platform::ui::KEY_QUEUE_SIZE] = data;
        ++m_nQueued;
    }

    void ClearQueueLocked() {
        std::memset(m_queue, 0, sizeof m_queue);
        m_nFirst = m_nQueued = 0;
        m_bOverflow = false;
    }

private:

    DIDEVICEOBJECTDATA m_queue[platform::ui::KEY_QUEUE_SIZE] = {};
    DWORD m_nFirst = 0;
    DWORD m_nQueued = 0;
    bool m_bOverflow = false;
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

void NoteDeviceKey(int nScan, bool bDown, UINT_PTR uExtra) {
    if (nScan <= 0 || nScan > 255) return;
    const DWORD dwNow = timeGetTime();
    std::lock_guard<std::mutex> lock(g_diMutex);
    const BYTE ucState = bDown ? 0x80 : 0;
    // A key reported down again (the keyboard's repeat) is no transition.
    if (g_diKeys[nScan] == ucState) return;
    g_diKeys[nScan] = ucState;
    const DIDEVICEOBJECTDATA data{static_cast<DWORD>(nScan), ucState, dwNow, ++g_diSequence, uExtra};
    for (CKeyboardDevice* pDevice : Devices()) pDevice->QueueLocked(data);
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
    for (CKeyboardDevice* pDevice : Devices()) pDevice->ClearQueueLocked();
    g_diLostAcquires = 0;
    g_diAcquires = 0;
}

int KeyboardAcquireCount() {
    std::lock_guard<std::mutex> lock(g_diMutex);
    return g_diAcquires;
}

}  // namespace platform::ui

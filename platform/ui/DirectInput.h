// The direct keyboard: a device that reads the whole keyboard as a 256-byte
// state by scan code (bit 7 set = down), acquired for a window, that can be
// lost and acquired again. It follows the device key events and the
// client's own injected keystrokes (keybd_event). Beside the state, each
// acquired device queues the keys' transitions, so that a reader that looks
// once a frame also sees a press that began and ended between two looks.
#pragma once

#include "platform/core/Types.h"

typedef int HRESULT;

constexpr HRESULT DI_OK = 0;
// GetDeviceData: transitions were dropped since the last read (the queue was full).
constexpr HRESULT DI_BUFFEROVERFLOW = 1;
constexpr HRESULT DIERR_INPUTLOST = static_cast<HRESULT>(0x8007001Eu);
constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000Cu);
constexpr HRESULT DIERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154u);
constexpr DWORD DIRECTINPUT_VERSION = 0x0800;
constexpr DWORD DISCL_EXCLUSIVE = 0x00000001;
constexpr DWORD DISCL_FOREGROUND = 0x00000004;

inline bool FAILED(HRESULT hr) { return hr < 0; }

struct DIDATAFORMAT {
    DWORD dwSize;
};
// The keyboard's 256-byte state format.
extern const DIDATAFORMAT c_dfDIKeyboard;

struct DIDEVICEKIND {
    int nKind;
};
extern const DIDEVICEKIND GUID_SysKeyboard;

// One transition of the key queue: the key's scan code, 0x80 pressed or 0
// released, the process clock's time, its number in the device's sequence,
// and the extra value the keystroke was injected with (keybd_event's; 0 for
// the keyboard's own keys).
struct DIDEVICEOBJECTDATA {
    DWORD dwOfs;
    DWORD dwData;
    DWORD dwTimeStamp;
    DWORD dwSequence;
    UINT_PTR uAppData;
};

class IDirectInputDevice8A {
public:
    virtual HRESULT SetDataFormat(const DIDATAFORMAT* pFormat) = 0;
    virtual HRESULT SetCooperativeLevel(HWND hWnd, DWORD dwFlags) = 0;
    virtual HRESULT Acquire() = 0;
    virtual HRESULT Unacquire() = 0;
    // Fills 256 bytes; DIERR_INPUTLOST once the device was lost, until acquired again.
    virtual HRESULT GetDeviceState(DWORD cbData, void* pData) = 0;
    // Takes up to *pdwInOut transitions, oldest first, into the array and sets
    // *pdwInOut to how many it took (a null array with 0 only counts them).
    // Only transitions made while the device is acquired are queued, at most
    // KEY_QUEUE_SIZE of them: DI_BUFFEROVERFLOW tells that older ones went.
    virtual HRESULT GetDeviceData(DWORD cbObjectData, DIDEVICEOBJECTDATA* rgdod, DWORD* pdwInOut, DWORD dwFlags) = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IDirectInputDevice8A() = default;
};

class IDirectInput8A {
public:
    virtual HRESULT CreateDevice(const DIDEVICEKIND& kind, IDirectInputDevice8A** ppDevice, void* pOuter) = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IDirectInput8A() = default;
};

HRESULT DirectInput8Create(void* hInstance, DWORD dwVersion, IDirectInput8A** ppInput, void* pOuter);

namespace platform::ui {

// Transitions an acquired device keeps until they are read.
constexpr DWORD KEY_QUEUE_SIZE = 256;

// The device key state of one scan code (DirectInput numbering: extended keys
// + 128); a change of it is queued with the keystroke's extra value.
void NoteDeviceKey(int nScan, bool bDown, UINT_PTR uExtra = 0);
// The scan code a virtual key reaches the device as (0: none).
int DeviceScanOfVk(int vk);
// Tests: the keyboard is lost now; the next `nLostAcquires` acquires answer
// that the input is still lost.
void LoseKeyboard(int nLostAcquires);
// Tests: no keyboard device can be made while set.
void SetKeyboardMissing(bool bMissing);
// Releases every device key (ResetInput does it too).
void ResetDeviceKeys();
// Acquire calls since the last ResetDeviceKeys, for tests.
int KeyboardAcquireCount();

}  // namespace platform::ui

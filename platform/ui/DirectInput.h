// The direct keyboard: a device that reads the whole keyboard as a 256-byte
// state by scan code (bit 7 set = down), acquired for a window, that can be
// lost and acquired again. It follows the device key events and the
// client's own injected keystrokes (keybd_event).
#pragma once

#include "platform/core/Types.h"

typedef int HRESULT;

constexpr HRESULT DI_OK = 0;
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

class IDirectInputDevice8A {
public:
    virtual HRESULT SetDataFormat(const DIDATAFORMAT* pFormat) = 0;
    virtual HRESULT SetCooperativeLevel(HWND hWnd, DWORD dwFlags) = 0;
    virtual HRESULT Acquire() = 0;
    virtual HRESULT Unacquire() = 0;
    // Fills 256 bytes; DIERR_INPUTLOST once the device was lost, until acquired again.
    virtual HRESULT GetDeviceState(DWORD cbData, void* pData) = 0;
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

// The device key state of one scan code (DirectInput numbering: extended keys + 128).
void NoteDeviceKey(int nScan, bool bDown);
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

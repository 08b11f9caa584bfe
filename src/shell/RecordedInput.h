// The input the session recorder keeps besides the world's mouse (which the
// main window's pre-routing records): every key, and the mouse buttons of the
// login screens. A character key typed into a secret field (the password,
// the protect code, a security-card code) is kept as a stand-in key, so a
// record never holds a typed secret: only how many characters were typed,
// the editing keys, and whether a character was the one typed just before
// (which decides the field's repeat pause).
#pragma once

#include "platform/ui/Messages.h"

// Notes one mouse message the loop takes, while the recorder records.
void RecordInputMessage(const MSG* pMsg);
// Notes one key message as the thread retrieves it, before the keyboard hook
// may take it (the game's hook takes Esc, the hot keys and more), while the
// recorder records. The application makes it the platform's key observer.
void RecordKeyMessage(const MSG& msg);

// The key a record keeps for a key going down or up.
class CRecordedKeys {
public:
    enum { STAND_IN_A = 'A', STAND_IN_B = 'B' };

    int KeyDown(int vk, bool bSecretField);
    int KeyUp(int vk, bool bSecretField);
    // A key that types a character into a field.
    static bool IsCharacterKey(int vk);

private:
    int m_nLastTyped = 0;
    int m_nLastRecorded = 0;
    bool m_bLastStandIn = false;
    // The recorded form of each held key, by its virtual key.
    unsigned char m_ucHeld[256] = {};
};

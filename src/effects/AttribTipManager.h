// Tips that scripts put on the screen: centred boxes with a text that blink
// for two seconds after they are added and vanish after their time.
#pragma once

#include <string>

#include "base/SafeVector.h"
#include "platform/core/Types.h"

struct AttribTip {
    std::string strText;
    unsigned char bKind = 0;
    unsigned char bBlink = 0;
    DWORD dwColor = 0;
    DWORD dwShowColor = 0;
    DWORD dwStart = 0;
    int nX = 0;
    int nY = 0;
    DWORD dwDuration = 0;
    // Where the last Show drew the box (for tests).
    int nBoxX = 0, nBoxY = 0, nBoxHeight = 0;
};

class CAttribTipManager {
public:
    enum { MAX_TEXT = 1023, BLINK_MS = 2000, BLINK_STEP_MS = 300, DEFAULT_MS = 5000, BOX_WIDTH = 314 };
    CAttribTipManager() = default;
    virtual ~CAttribTipManager() = default;

    void AddTip(const char* szText, unsigned dwColor, unsigned char bKind, int nX, int nY, unsigned dwDuration);
    // Steps the tips (newest first) and draws them.
    void Show();
    int GetTipAmount() const { return static_cast<int>(m_vecTip.size()); }
    const AttribTip* GetTip(int i) const {
        return i >= 0 && i < GetTipAmount() ? &m_vecTip[static_cast<size_t>(i)] : nullptr;
    }

private:
    void Step();
    void Draw();

    CSafeVector<AttribTip> m_vecTip;
};

CAttribTipManager* GetAttribTipManager();
void DestroyAttribTipManager();

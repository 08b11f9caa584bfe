// The attribute values a player keeps as the server sends them.
#include "role/Player.h"

void CPlayer::SetUserAttrib(int nKind, DWORD dwValue) {
    if (nKind >= 0 && nKind < static_cast<int>(sizeof m_dwUserAttrib / sizeof m_dwUserAttrib[0]))
        m_dwUserAttrib[nKind] = dwValue;
}

DWORD CPlayer::GetUserAttrib(int nKind) const {
    if (nKind < 0 || nKind >= static_cast<int>(sizeof m_dwUserAttrib / sizeof m_dwUserAttrib[0])) return 0;
    return m_dwUserAttrib[nKind];
}

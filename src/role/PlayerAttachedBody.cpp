// The extra body a player may carry on its view, and the kept attribute values.
#include "role/Player.h"

void CPlayer::SetAttachedBody(OBJID idBody) { m_idAttachedBody = idBody; }

void CPlayer::RemoveAttachedBody() { m_idAttachedBody = 0; }

void CPlayer::SetUserAttrib(int nKind, DWORD dwValue) {
    if (nKind >= 0 && nKind < static_cast<int>(sizeof m_dwUserAttrib / sizeof m_dwUserAttrib[0]))
        m_dwUserAttrib[nKind] = dwValue;
}

DWORD CPlayer::GetUserAttrib(int nKind) const {
    if (nKind < 0 || nKind >= static_cast<int>(sizeof m_dwUserAttrib / sizeof m_dwUserAttrib[0])) return 0;
    return m_dwUserAttrib[nKind];
}

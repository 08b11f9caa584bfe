// The attribute values a player keeps as the server sends them.
#include "role/Player.h"

namespace {

// The kinds that carry the role's stamina and its maximum.
constexpr int kStaminaKind = 9, kMaxStaminaKind = 37;

}  // namespace

void CPlayer::SetUserAttrib(int nKind, DWORD dwValue) {
    if (nKind == kStaminaKind) m_nEnergy = static_cast<int>(dwValue);
    else if (nKind == kMaxStaminaKind) m_nEnergyLimit = static_cast<int>(dwValue);
    else if (nKind >= 0 && nKind < static_cast<int>(sizeof m_dwUserAttrib / sizeof m_dwUserAttrib[0]))
        m_dwUserAttrib[nKind] = dwValue;
}

DWORD CPlayer::GetUserAttrib(int nKind) const {
    if (nKind == kStaminaKind) return static_cast<DWORD>(m_nEnergy);
    if (nKind == kMaxStaminaKind) return static_cast<DWORD>(m_nEnergyLimit);
    if (nKind < 0 || nKind >= static_cast<int>(sizeof m_dwUserAttrib / sizeof m_dwUserAttrib[0])) return 0;
    return m_dwUserAttrib[nKind];
}

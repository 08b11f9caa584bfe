// The costume overlay of a player: the first record that gives a value
// wins, and a reset shows the role's own garment, weapon, hair and mount.
#include "role/Player.h"

namespace {
constexpr int kPartFigure = 2;
constexpr int kPart52 = 52;
constexpr int kPart53 = 53;
constexpr int kPart54 = 54;
constexpr int kPart55 = 55;
}  // namespace

// Starts from a clean state, so calling it with no records simply takes the old costume off. The
// records are then read in order, with one bool per value to show it is settled. With looks 0, 300
// and 400 in three records, the first leaves the look open, 300 is taken and 400 is ignored.
void CPlayer::ApplyCostume() {
    ResetCostume();
    if (m_objCostume.GetAmount() == 0 || !m_pIRoleView)
        return;
    // Both active marks are set after the reset, which clears them.
    m_costume.bActive = TRUE;
    m_bCostumeActive = TRUE;
    m_nCostumeRecords = m_objCostume.GetAmount();
    bool bLook = false, bPart5 = false, bFigure = false, bPart1 = false, bMount = false, bFlag = false;
    bool bAction = false, bText[3] = {false, false, false}, bEffect = false, bFlag2 = false, bPart52 = false;
    bool bPart53 = false;
    for (int i = 0; i < m_objCostume.GetAmount(); ++i) {
        const CCostumeRecord& r = *m_objCostume.GetRecord(i);
        if (!bLook && r.dwLook != 0) {
            bLook = true;
            // A look of 65537 or more, such as 70000, is replaced by the role's own look. It still
            // settles the value, so later records cannot supply another.
            m_costume.usLook = static_cast<WORD>(r.dwLook < 65537 ? r.dwLook : m_Info.usLook);
            SetViewPart(_VAR_LOOK, m_costume.usLook);
        }
        // This clearing must stand before the nPart5 step, which writes to the same _VAR_RWEAPON
        // slot. In the other order a record would wipe the part it had just put on.
        if (!r.bKeepWeapon) {
            SetViewPart(_VAR_RWEAPON, 0);
            SetViewPart(_VAR_LWEAPON, 0);
            SetViewPart(_VAR_GARMENT, 0);
            SetViewPart(kPart54, 0);
            SetViewPart(kPart55, 0);
        }
        if (!bPart5 && r.nPart5 != 0) {
            bPart5 = true;
            m_costume.nPart5 = r.nPart5;
            SetViewPart(_VAR_RWEAPON, r.nPart5);
        }
        if (!bFigure && r.nFigure != 0) {
            bFigure = true;
            m_costume.nFigure = r.nFigure;
            SetViewPart(kPartFigure, r.nFigure);
        }
        if (!bPart1 && r.nPart1 != 0) {
            bPart1 = true;
            m_costume.nPart1 = r.nPart1;
            SetViewPart(_VAR_HAIR, r.nPart1);
        }
        if (!bMount && r.nMount != 0) {
            bMount = true;
            m_costume.nMount = r.nMount;
            SetViewPart(_VAR_MOUNT, r.nMount);
        }
        if (!bFlag && r.nFlag != 0) {
            bFlag = true;
            m_costume.nFlag = r.nFlag;
        }
        if (!bAction && r.nAction != 0) {
            bAction = true;
            // The action is sent as a command and not kept in m_costume.
            SendActionCommand(r.nAction, -1, 0, -1);
        }
        // The three texts are settled separately. If record 0 fills only text 0 and record 1 fills
        // texts 0 and 2, text 0 comes from record 0 and text 2 from record 1.
        for (int t = 0; t < 3; ++t) {
            if (!bText[t] && !r.strText[t].empty()) {
                bText[t] = true;
                m_strCostumeText[t] = r.strText[t];
            }
        }
        if (!bEffect && !r.strEffect.empty()) {
            bEffect = true;
            m_objEffect.Add(r.strEffect.c_str(), FALSE, 0, 0, r.nEffectFlag);
        }
        if (!bFlag2 && r.nFlag2 != 0) {
            bFlag2 = true;
            m_costume.nFlag2 = r.nFlag2;
        }
        if (!bPart52 && r.nPart52 != 0) {
            bPart52 = true;
            m_costume.nPart52 = r.nPart52;
            SetViewPart(kPart52, r.nPart52);
        }
        if (!bPart53 && r.nPart53 != 0) {
            bPart53 = true;
            m_costume.nPart53 = r.nPart53;
            SetViewPart(kPart53, r.nPart53);
        }
    }
}

// Takes the role's own ids from m_Info, so those fields must be up to date before the call. Parts
// 54 and 55 have no such id here and are set to 0.
void CPlayer::ResetCostume() {
    m_costume = CCostumeShown{};
    m_bCostumeActive = FALSE;
    if (m_pIRoleView) {
        SetViewPart(kPart54, 0);
        SetViewPart(kPart55, 0);
    }
    for (std::string& str : m_strCostumeText)
        str.clear();
    // As in the copying of roles, idGarment goes to the mount call and idMount to part 7.
    ShowMount(m_Info.idGarment, FALSE);
    SetRWeapon(m_Info.idRWeapon);
    SetHair(m_Info.usHair);
    SetViewPart7(m_Info.idMount);
}

/*
 * Turns the values of one relation record into a CRoleListInfo and renders its fields as game
 * text. CreateRoleListInfo allocates the record, lets FillRoleListInfo copy the values and then
 * marks the player in view, so the kind must be set before that mark. The text getters add a level
 * to a base text id or ask the hero, the player set or the rank table.
 */
#include "social/RoleListInfo.h"

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"

DWORD CRoleListInfo::KindOfIndex(unsigned nIndex) {
    // The position is the server's index: 1 gives 4, 4 gives 64, and 6 or more gives 0.
    static const DWORD s_dwKind[] = {0, KIND_TUTOR, KIND_APPRENTICE, KIND_INVITE, KIND_SECT, KIND_256};
    return nIndex < sizeof s_dwKind / sizeof s_dwKind[0] ? s_dwKind[nIndex] : 0;
}

const char* CRoleListInfo::GetTutorLevelText(int nClass, int nLevel) {
    static const DWORD s_idBase[] = {230059, 230079, 230099};
    if (nClass < 1 || nClass > 3 || nLevel <= 0) return GameText(230123);
    return GameText(s_idBase[nClass - 1] + static_cast<DWORD>(nLevel));
}

const char* CRoleListInfo::GetRelationTitle() const {
    DWORD idBase = 0;
    if (dwKind == KIND_TUTOR) idBase = 230059;
    if (dwKind == KIND_APPRENTICE) idBase = 230079;
    if (dwKind == KIND_INVITE) idBase = 230099;
    // Kinds 64 and 256 have no base here, so they share text 230123 with a level of zero or less.
    if (idBase == 0 || nRelationLevel <= 0) return GameText(230123);
    return GameText(idBase + static_cast<DWORD>(nRelationLevel));
}

std::string CRoleListInfo::FormatDate() const {
    char szText[256] = "";
    // 20080315 splits into 2008, 3 and 15.
    FormatGameText(szText, sizeof szText, GameText(161211),
                   {static_cast<int>(dwDate / 10000), static_cast<int>(dwDate / 100 % 100), static_cast<int>(dwDate % 100)});
    return szText;
}

const ProfessionInfo* CRoleListInfo::GetProfessionInfo() const { return g_objHero.GetProfessionInfo(ucProfession); }

const char* CRoleListInfo::GetSynName() const { return GetPlayerSet().GetSynName(idSyn); }

const char* CRoleListInfo::GetRankName() const {
    const char* pszName = QueryRankName(usSynRank, ucSynType);
    return pszName ? pszName : "";
}

void FillRoleListInfo(CRoleListInfo& info, const CRoleListValues& v) {
    info.idRole = v.idRole;
    info.ucOnline = v.ucOnline;
    SafeStrCopy(info.szName, sizeof info.szName, v.pszName ? v.pszName : "");
    info.dwKind = CRoleListInfo::KindOfIndex(v.nRelationIndex);
    SafeStrCopy(info.szSecondName, sizeof info.szSecondName, v.pszSecondName ? v.pszSecondName : "");
    info.ucLevel = v.ucLevel;
    info.ucProfession = v.ucProfession;
    info.usValue = v.usValue;
    info.ucValue8 = v.ucValue8;
    info.idSyn = v.idSyn;
    // Code 1231003 becomes look 1003 and face 123; GetLookFace joins them again.
    info.SetLookFace(v.dwLookFace);
    info.ucValueA = v.ucValueA;
    info.usSynRank = v.usSynRank;
    info.ucSynType = v.ucSynType;
    info.ucValueB = v.ucValueB;
    info.dwDate = v.dwDate;
    info.usDateValue = v.usDateValue;
    info.ucLast = v.ucLast;
}

CRoleListInfo* CreateRoleListInfo(const CRoleListValues& values) {
    CRoleListInfo* pInfo = new CRoleListInfo;
    FillRoleListInfo(*pInfo, values);
    if (CPlayer* pRole = GetPlayerSet().GetPlayer(values.idRole, FALSE)) pRole->AddRelationBits(pInfo->dwKind);
    return pInfo;
}

/*
 * Fills the creation offers from the ini file once and answers queries from them by the chosen
 * faction and sex. Load must run before the lists hold anything; the setters only store choices,
 * and each getter looks the faction up afresh. Section 0 gives the shared lists and role zoom,
 * other numbers one faction each.
 */
#include "login/CreateRoleData.h"

#include <cstdlib>
#include <string>

#include "base/BaseFunc.h"
#include "base/IniFileData.h"

// Text without a leading number converts to 0 and is dropped with the zeros: "3 0 x 7" appends 3
// and 7. The default "0" for a missing key therefore adds nothing.
void CCreateRoleData::ParseIdList(const char* pszText, std::vector<int>& vecList) {
    std::vector<std::string> vecPieces;
    SplitString(pszText ? pszText : "", vecPieces, ' ');
    for (const std::string& strPiece : vecPieces) {
        const int nId = std::atoi(strPiece.c_str());
        if (nId > 0) vecList.push_back(nId);
    }
}

void CCreateRoleData::Load() {
    if (m_bLoaded) return;
    // Set before the file is opened, so a failed open is not tried again on later calls.
    m_bLoaded = TRUE;
    CIniFileData objFile;
    if (!objFile.Open(DATA_FILE)) return;
    int nPos = 0;
    CIniFileSection* pSection = nullptr;
    for (bool bMore = objFile.GetFirstSection(nPos, pSection); bMore;
         bMore = objFile.GetNextSection(nPos, pSection)) {
        if (!pSection) continue;
        const int nNumber = std::atoi(pSection->GetTitle());
        // A title that does not start with a number also converts to 0 and is read as the shared
        // section.
        if (nNumber == 0) {
            ParseIdList(pSection->GetString("HairColor", "0"), m_vecHairColor);
            ParseIdList(pSection->GetString("HeadMale", "0"), m_vecHeadMale);
            ParseIdList(pSection->GetString("HeadFemale", "0"), m_vecHeadFemale);
            m_nRoleZoom = pSection->GetData("RoleZoom", DEFAULT_ROLE_ZOOM);
            continue;
        }
        CreateRoleFaction faction;
        faction.nNumber = nNumber;
        faction.nWeapon = pSection->GetData("Weapon", 0);
        faction.nPet = pSection->GetData("Pet", 0);
        faction.nPetZoom = pSection->GetData("PetZoom", 100);
        ParseIdList(pSection->GetString("CoatMale", "0"), faction.vecCoatMale);
        ParseIdList(pSection->GetString("CoatFemale", "0"), faction.vecCoatFemale);
        ParseIdList(pSection->GetString("HairMale", "0"), faction.vecHairMale);
        ParseIdList(pSection->GetString("HairFemale", "0"), faction.vecHairFemale);
        // A second section with the same number replaces the first, whereas repeated shared
        // sections append to their lists.
        m_mapFaction[nNumber] = std::move(faction);
    }
}

// Faction 0, the state before a choice, finds nothing, since section 0 is not stored in the map.
const CreateRoleFaction* CCreateRoleData::FindFaction() const {
    const auto it = m_mapFaction.find(m_nFaction);
    return it == m_mapFaction.end() ? nullptr : &it->second;
}

void CCreateRoleData::GetHairList(std::vector<int>& vecOut) const {
    if (const CreateRoleFaction* pFaction = FindFaction())
        vecOut = IsMale() ? pFaction->vecHairMale : pFaction->vecHairFemale;
}

void CCreateRoleData::GetCoatList(std::vector<int>& vecOut) const {
    if (const CreateRoleFaction* pFaction = FindFaction())
        vecOut = IsMale() ? pFaction->vecCoatMale : pFaction->vecCoatFemale;
}

int CCreateRoleData::GetPet() const {
    const CreateRoleFaction* pFaction = FindFaction();
    return pFaction ? pFaction->nPet : 0;
}

int CCreateRoleData::GetWeapon() const {
    const CreateRoleFaction* pFaction = FindFaction();
    return pFaction ? pFaction->nWeapon : 0;
}

int CCreateRoleData::GetPetZoom() const {
    const CreateRoleFaction* pFaction = FindFaction();
    return pFaction ? pFaction->nPetZoom : 100;
}

// The loaded lists and the loaded flag stay, so the offers remain usable without another Load.
void CCreateRoleData::Reset() {
    m_nFaction = m_nSex = m_nHair = m_nHairColor = m_nCoat = m_nHead = 0;
    m_strRoleName.clear();
    m_strPetName.clear();
    m_strAccountName.clear();
    m_nRoleZoom = DEFAULT_ROLE_ZOOM;
}

CCreateRoleData* GetCreateRoleData() {
    static CCreateRoleData s_data;
    return &s_data;
}

DWORD ComposeCreateRoleLook(const ICreateRoleData& data) {
    // Head 12 with sex 1 gives 120001.
    return static_cast<DWORD>(data.GetHead()) * 10000u + static_cast<DWORD>(data.GetSex());
}

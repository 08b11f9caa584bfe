/*
 * Keeps kill counts in a column sorted by kind and draws them, along with a timed team list and a
 * map of values per kind. SetKillCount only stores a count and marks its entry; the next Process
 * builds the digit effects, starts or stops the expiry by what is in view and removes entries
 * whose time is up. ShowFaces then draws what Process laid out, so Process has to run first. The
 * team list is filled by AddTeamKill and appears once StartTeamKillShow sets its start time. Digit
 * effects are owned by their entry and must be released before it goes.
 */
#include "views/MonsterFace.h"

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SaturatingAdd.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgMonsterFace.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Game3DEffect.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleId.h"

namespace {

constexpr DWORD kCmdTeamKills = 1427;
constexpr DWORD kCmdFaceInfo = 1209;
// Serves as the row step of the column and also as the width of one digit.
constexpr int kRowHeight = 32;
constexpr DWORD kTextFaceTip = 129213;

// Nothing is sent when the message cannot be built, and the caller is not told.
void SendMonsterFace(BYTE ucAction, WORD usValue, DWORD dwValue12) {
    CMsgMonsterFace msg;
    if (msg.Create(ucAction, usValue, dwValue12, 0)) msg.Send();
}

// A role that counts as a monster in view: a valid role of the monster id
// ranges that is not of the monster kinds drawn apart.
bool IsCountedMonster(CPlayer* pRole) {
    return pRole && IsValidRolePtr(pRole) && IsMonsterId(pRole->GetID()) && !pRole->IsMonsterKind();
}

// The picture of a monster kind ("ani/common.ani"), or null.
platform::data::IDataAni* FacePicture(DWORD idKind, const char** ppszName) {
    IRoleDataEx* pDataEx = RoleDataQueryEx();
    const platform::data::CMonsterFaceInfo* pInfo = pDataEx ? pDataEx->QueryInfo25(idKind) : nullptr;
    // The name is set even when no picture is found, and is "" without a record. It points into
    // the record, so it is for use at once.
    if (ppszName) *ppszName = pInfo ? pInfo->strName.c_str() : "";
    IGameDataSet* pData = GameDataSetQuery();
    return pInfo && pData ? pData->GetDataAni("ani/common.ani", pInfo->strPicture.c_str(), 1, 30000) : nullptr;
}

// Both edges count as inside: a box from x to x + 31 is 32 pixels wide.
BOOL UnderMouse(int nLeft, int nTop, int nRight, int nBottom, int nMouseX, int nMouseY) {
    return nMouseX >= nLeft && nMouseX <= nRight && nMouseY >= nTop && nMouseY <= nBottom;
}

}  // namespace

CMonsterFace* GetMonsterFace() {
    static CMonsterFace s_objFace;
    return &s_objFace;
}

// Kind 0 is skipped. Equal kinds are not merged; each call adds a row.
void CMonsterFace::AddTeamKill(DWORD idMonster, int nCount) {
    if (idMonster != 0) m_vecTeamKill.emplace_back(idMonster, nCount);
}

void CMonsterFace::ClearTeamKills() {
    // A start time of 0 means the list is not showing.
    m_dwTeamShow = 0;
    m_vecTeamKill.clear();
}

void CMonsterFace::StartTeamKillShow(DWORD dwTime) {
    m_dwTeamShow = dwTime;
    PostCmd(kCmdTeamKills, 0);
}

void CMonsterFace::ShowTeamKills() {
    // Set before the early returns, so GetLastTeamAlpha gives -1 whenever the list is not drawn.
    m_nLastTeamAlpha = -1;
    if (m_vecTeamKill.empty() || m_dwTeamShow == 0) return;
    // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps to 0.
    const DWORD dwElapsed = timeGetTime() - m_dwTeamShow;
    if (dwElapsed >= TEAM_SHOW_MS) {
        m_dwTeamShow = 0;
        return;
    }
    int nAlpha = 255;
    // Fades over the last 3 s: at 11500 ms, 1500 are left and 1500 * 255 / 3000 gives 127.
    if (dwElapsed >= TEAM_FADE_FROM_MS)
        nAlpha = static_cast<int>((m_dwTeamShow + TEAM_SHOW_MS - timeGetTime()) * 255 / EXPIRE_MS);
    m_nLastTeamAlpha = nAlpha;
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData) return;
    auto ani = [&](const char* pszTitle) { return pData->GetDataAni("ani/control.ani", pszTitle, 1, 30000); };
    int y = 168;
    if (platform::data::IDataAni* pHead = ani("killsnumteam01")) {
        pHead->Show(0, 730, 160, nAlpha, 0);
        y = 208;
    }
    platform::data::IDataAni* pRow = ani("killsnumteam02");
    platform::data::IDataAni* pMark = ani("killsnumteam03");
    platform::data::IDataAni* pNum = ani("num03");
    int nMouseX = 0, nMouseY = 0;
    GetMousePos(&nMouseX, &nMouseY);
    // Starting as true during the fade suppresses the tip; before that the flag limits it to one
    // row per frame.
    bool bTipShown = dwElapsed >= TEAM_FADE_FROM_MS;
    for (const auto& kill : m_vecTeamKill) {
        if (pRow) pRow->Show(0, 750, y - 8, nAlpha, 0);
        const char* pszName = "";
        if (platform::data::IDataAni* pPicture = FacePicture(kill.first, &pszName))
            pPicture->Show(0, 759, y - 3, nAlpha, 0);
        if (!bTipShown && UnderMouse(750, y - 8, 782, y + 24, nMouseX, nMouseY)) {
            bTipShown = true;
            ShowFaceTip(pszName, kill.second, nMouseX, nMouseY);
        }
        if (pMark) pMark->Show(0, 784, y, nAlpha, 0);
        char szCount[16];
        std::snprintf(szCount, sizeof szCount, "%d", kill.second);
        // A character that is not a digit, such as a minus sign, draws nothing but still takes its
        // 17 pixels.
        for (int i = 0; pNum && szCount[i]; ++i)
            if (szCount[i] >= '0' && szCount[i] <= '9') pNum->Show(szCount[i] - '0', 801 + i * 17, y, nAlpha, 0);
        y += 40;
    }
}

BOOL CMonsterFace::FindFace(DWORD idKind) const { return GetFace(idKind) ? TRUE : FALSE; }

const CMonsterFace::Face* CMonsterFace::GetFace(DWORD idKind) const {
    for (const Face& face : m_dequeFace)
        if (face.idFace == idKind) return &face;
    return nullptr;
}

int CMonsterFace::AddCounts(int nKept, int nAdded) { return SaturatingAdd(nKept, nAdded); }

// Entries stay in ascending order of kind, which fixes their rows. An existing entry is marked for
// a rebuild and its expiry stopped; a missing one is inserted as new with nCount, whatever bAdd
// says. Inserting can move entries, so a pointer from GetFace must not be kept across this call.
void CMonsterFace::SetKillCount(DWORD idKind, int nCount, int bAdd) {
    if (idKind == 0) return;
    auto it = m_dequeFace.begin();
    for (; it != m_dequeFace.end() && it->idFace < idKind; ++it) {
    }
    if (it != m_dequeFace.end() && it->idFace == idKind) {
        it->nCount = bAdd ? AddCounts(it->nCount, nCount) : nCount;
        it->dwExpire = 0;
        it->ucState = STATE_CHANGED;
        return;
    }
    Face face;
    face.idFace = idKind;
    face.nCount = nCount;
    m_dequeFace.insert(it, face);
}

// Holds only while the kind is out of view: Process sets the expiry back to 0 for a kind it still
// sees.
void CMonsterFace::ExpireFace(DWORD idKind) {
    for (Face& face : m_dequeFace)
        if (face.idFace == idKind) face.dwExpire = timeGetTime() + EXPIRE_MS;
}

void CMonsterFace::ExpireAllFaces() {
    const DWORD dwEnd = timeGetTime() + EXPIRE_MS;
    for (Face& face : m_dequeFace) face.dwExpire = dwEnd;
}

// Clearing the vector alone would not release the effects, since Digit holds plain pointers.
void CMonsterFace::ReleaseDigits(Face& face) {
    for (Digit& digit : face.vecDigit)
        if (digit.pEffect) digit.pEffect->Release();
    face.vecDigit.clear();
}

void CMonsterFace::LayOutDigits(Face& face, int nIndex) {
    ReleaseDigits(face);
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    face.nX = W - 34;
    // Rows go upward from the bottom: on a screen 768 high, index 0 lies at 612 and index 2 at
    // 548.
    face.nY = H - nIndex * kRowHeight - 156;
    char szCount[16];
    std::snprintf(szCount, sizeof szCount, "%d", face.nCount);
    const int nDigits = static_cast<int>(std::strlen(szCount));
    for (int i = 0; i < nDigits; ++i) {
        // Digits end where the picture begins. With nX at 990, the count 125 puts them at 894, 926
        // and 958. The effect may be null, so its users check it.
        Digit digit{(i - nDigits) * kRowHeight + face.nX, face.nY, Game3DEffectCreate(nullptr)};
        if (digit.pEffect) {
            char szName[64];
            std::snprintf(szName, sizeof szName, "Kill-M-Std-%c", szCount[i]);
            digit.pEffect->Add(szName, 1);
            std::snprintf(szName, sizeof szName, "Kill-M-Effect-%c", szCount[i]);
            digit.pEffect->Add(szName, 1);
        }
        face.vecDigit.push_back(digit);
    }
}

// Without a map, player set or role data nothing counts as in view, so all entries start to
// expire.
void CMonsterFace::Process() {
    // The kinds of the monsters in view.
    std::map<DWORD, int> mapInView;
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    IRoleData* pData = RoleDataQuery();
    if (pSet && pData) {
        for (int i = 0; i < pSet->GetPlayerAmount(); ++i) {
            CPlayer* pRole = pSet->GetPlayerByIndex(i);
            if (!IsCountedMonster(pRole)) continue;
            // Monster types can share one face kind. Only the presence of a kind is used below,
            // not the number.
            if (const platform::data::CMonsterTypeInfo* pType = pData->QueryInfo10(pRole->m_Info.idType))
                ++mapInView[static_cast<DWORD>(pType->nFaceKind)];
        }
    }
    const DWORD dwNow = timeGetTime();
    for (Face& face : m_dequeFace) {
        const bool bInView = mapInView.count(face.idFace) != 0;
        // The countdown starts only from 0; setting it on each pass would push the end ahead
        // forever.
        if (!bInView && face.dwExpire == 0) face.dwExpire = dwNow + EXPIRE_MS;
        if (bInView) face.dwExpire = 0;
    }
    bool bCarry = false;
    int nCarriedY = 0;
    bool bEarlierNew = false;
    for (size_t i = 0; i < m_dequeFace.size();) {
        Face& face = m_dequeFace[i];
        // After a removal each later face takes the row of the one before it. When one face at 612
        // goes, those at 580 and 548 move to 612 and 580.
        if (bCarry) {
            const int nOldY = face.nY;
            face.nY = nCarriedY;
            nCarriedY = nOldY;
            for (Digit& digit : face.vecDigit) digit.nY = face.nY;
        }
        // The signed difference stays right across a clock wrap and is negative while time is
        // left.
        if (face.dwExpire != 0 && static_cast<int>(dwNow - face.dwExpire) >= 0) {
            ReleaseDigits(face);
            if (!bCarry) {
                nCarriedY = face.nY;
                bCarry = true;
            }
            // The next face slides into index i, so the loop goes on without a step. The face
            // reference is dead from here.
            m_dequeFace.erase(m_dequeFace.begin() + static_cast<long>(i));
            continue;
        }
        // A new entry earlier in the column takes a row, so the faces after it move up by 32. A
        // changed one among them keeps its state and is rebuilt on a later pass.
        if (bEarlierNew && face.ucState != STATE_NEW) {
            face.nY -= kRowHeight;
            for (Digit& digit : face.vecDigit) digit.nY = face.nY;
        } else if (face.ucState != STATE_DRAWN) {
            if (face.ucState == STATE_NEW) bEarlierNew = true;
            face.ucState = STATE_DRAWN;
            LayOutDigits(face, static_cast<int>(i));
        }
        for (Digit& digit : face.vecDigit)
            if (digit.pEffect) digit.pEffect->Process();
        ++i;
    }
}

// Text 129213 with the name and the count, left of and above the cursor on
// a frame 4 pixels larger than the text.
void CMonsterFace::ShowFaceTip(const char* pszName, int nCount, int nMouseX, int nMouseY) {
    char szTip[256];
    // A tip that cannot be formatted or is empty draws nothing and leaves m_strLastTip as it was.
    if (!FormatGameText(szTip, sizeof szTip, GameText(kTextFaceTip), {pszName, nCount}) || !szTip[0]) return;
    const CMySize size = CMyBitmap::CalcuTextExtent(szTip);
    const int x = nMouseX - size.iWidth - 4, y = nMouseY - size.iHeight - 4;
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pFrame = pData ? pData->GetDataAni("ani/Control.Ani", "DialogNorMsg", 1, 30000)
                                                 : nullptr)
        pFrame->ShowEx(0, x, y, nullptr, size.iWidth + 4, size.iHeight + 4, 0, 0);
    CMyBitmap::ShowString(x + 2, y + 2, 0xffffffff, szTip);
    m_strLastTip = szTip;
}

void CMonsterFace::ShowFaces() {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    const DWORD dwNow = timeGetTime();
    int nMouseX = 0, nMouseY = 0;
    GetMousePos(&nMouseX, &nMouseY);
    bool bTipShown = false;
    for (Face& face : m_dequeFace) {
        DWORD dwColor = 0xFFFFFFFF;
        if (face.dwExpire != 0) {
            // Signed, so an entry past its end but not yet removed by Process gets opacity 0
            // instead of a huge value.
            const int nLeft = static_cast<int>(face.dwExpire - dwNow);
            const DWORD dwAlpha = nLeft > 0 ? static_cast<DWORD>(nLeft) * 255 / EXPIRE_MS : 0;
            // The opacity goes into the top byte over white: 1500 ms left gives 127, so
            // 0x7FFFFFFF.
            dwColor = (dwAlpha << 24) | 0xFFFFFF;
        }
        for (size_t k = 0; k < face.vecDigit.size(); ++k) {
            Digit& digit = face.vecDigit[k];
            if (!digit.pEffect) continue;
            int wx = 0, wy = 0, bx = 0, by = 0;
            // The layout is in screen pixels but the effects are shown at background positions, so
            // each frame converts them anew.
            pMap->Screen2World(digit.nX, digit.nY, &wx, &wy);
            pMap->World2Bg(wx, wy, &bx, &by);
            if (k == 0) digit.pEffect->Slot12(1.1f, 1.0f, 1.1f, -1, 0);
            digit.pEffect->Slot21(dwColor, -1, 0);
            digit.pEffect->Show(bx, by, -1);
        }
        const char* pszName = "";
        if (platform::data::IDataAni* pPicture = FacePicture(face.idFace, &pszName)) {
            pPicture->Show(0, face.nX, face.nY, 0, 0);
            if (!bTipShown && UnderMouse(face.nX, face.nY, face.nX + 31, face.nY + 31, nMouseX, nMouseY)) {
                bTipShown = true;
                ShowFaceTip(pszName, face.nCount, nMouseX, nMouseY);
            }
        }
    }
}

int CMonsterFace::GetFaceValue(DWORD idKind, int bQuery) {
    if (idKind == 0 && bQuery == 0) return -1;
    const auto it = m_mapValue.find(idKind);
    if (it != m_mapValue.end()) return it->second;
    // The call still returns -1; the value can be read only after SetFaceValue has stored it.
    // Until then each call with bQuery sends another request. Kind 25 goes out as 1000000025.
    if (bQuery) SendMonsterFace(0, 1, idKind + KIND_BASE);
    return -1;
}

void CMonsterFace::SetFaceValue(DWORD idKind, int nValue) {
    if (idKind != 0) m_mapValue[idKind] = nValue;
}

// Walks the map from its start, so the cost grows with the index. pKind is left untouched when the
// index is outside.
int CMonsterFace::GetFaceAt(int nIndex, DWORD* pKind) const {
    if (nIndex < 0 || nIndex >= GetFaceAmount()) return -1;
    auto it = m_mapValue.begin();
    std::advance(it, nIndex);
    if (pKind) *pKind = it->first;
    return it->second;
}

void CMonsterFace::SetFaceInfo(int n1, int n2, int n3, int nPage) {
    m_nInfo[0] = n1;
    m_nInfo[1] = n2;
    m_nInfo[2] = n3;
    // Posted after the numbers are stored, so a reader of GetFaceInfo finds the new ones. Page 2
    // gives 131073.
    PostCmd(kCmdFaceInfo, (static_cast<DWORD>(nPage) << 16) + 1);
}

void CMonsterFace::SendFaceQuery(int bFlag, int nValue) {
    SendMonsterFace(bFlag ? 4 : 1, static_cast<WORD>(nValue), 0);
}

// Drops the values per kind as well as the column.
void CMonsterFace::ClearFaces() {
    for (Face& face : m_dequeFace) ReleaseDigits(face);
    m_dequeFace.clear();
    m_mapValue.clear();
}

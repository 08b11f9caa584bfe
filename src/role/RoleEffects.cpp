// A role's named effects, floating numbers and texts, speech, colour fades
// and the idle talk lines of non-player characters.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/IniGet.h"
#include "effects/AniInfoView.h"
#include "base/SharedHelpers.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/Game3DEffect.h"
#include "role/Role.h"

namespace {

// The set is built on the first call and lives until the program ends. AddGlobalEffect,
// DelGlobalEffect and ShowGlobalEffect work on this one set whichever role they are called on.
CGameEffectSet& RoleGlobalEffect() {
    static CGameEffectSet s_objGlobal;
    return s_objGlobal;
}

// A missing data manager or a null name gives null, the same answer callers get for a name outside
// the table.
const platform::data::CEffectValueInfo* FindDataEffect(const char* pszName) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData && pszName ? pData->GetTable65()->Find(std::string(pszName)) : nullptr;
}

// The generator reseeded with the calendar time in seconds.
void ReseedWithCalendar() { srand(static_cast<unsigned>(platform::clock::Now())); }

}  // namespace

// Effects.

int CRole::ShowRoleEffect(const char* pszName) {
    if (!pszName)
        return 0;
    // The running instance goes before the table lookup, so it is removed even when the data table
    // then takes the name.
    if (m_objEffect.Test(pszName))
        m_objEffect.Del(pszName);
    // The data table has precedence: a name found there runs from m_listDataEffect with the
    // record's two values, and m_objEffect is not asked to add it.
    if (const platform::data::CEffectValueInfo* pRecord = FindDataEffect(pszName)) {
        m_listDataEffect.AddOrRestart(pszName, pRecord->nValue1, pRecord->nValue2);
        return 1;
    }
    return m_objEffect.Add(pszName);
}

// Unlike ShowRoleEffect this does not consult the data table. With bReplace off, an instance of
// the same name is not deleted before the add.
int CRole::ShowRoleEffectAt(const char* pszName, CMyPos posOffset, BOOL bReplace) {
    if (!pszName)
        return 0;
    if (bReplace && m_objEffect.Test(pszName))
        m_objEffect.Del(pszName);
    const int nIndex = m_objEffect.Add(pszName);
    // The index returned by Add ties the offset to the effect just added. Without an effect object
    // the offset is dropped, yet the index is still returned.
    if (IGame3DEffect* pEffect = m_objEffect.GetEffect())
        pEffect->SetOffset(static_cast<float>(posOffset.x), static_cast<float>(posOffset.y), 0.0f, nIndex, 0);
    return nIndex;
}

// Low effects have their own set, m_objEffect2, with one height for the whole set: each call
// overwrites it. An nY of 30 is stored as -70.
void CRole::ShowLowEffect(const char* pszName, int nY) {
    if (!pszName)
        return;
    m_objEffect2.Del(pszName);
    m_objEffect2.Add(pszName);
    m_nLowEffectY = nY - 100;
}

// The Show and Add methods put names into different holders, so the name is taken out of each of
// them. The result 1 says that a name was given, not that something was found.
int CRole::DelRoleEffect(const char* pszName) {
    if (!pszName)
        return 0;
    m_objEffect.Del(pszName);
    m_objEffect2.Del(pszName);
    m_listDataEffect.DelByName(pszName);
    m_listTimedEffect.Del(pszName);
    // Frame animations are frozen here rather than deleted; ClearEffects is what empties their
    // list.
    m_listFrameAni.Freeze(pszName);
    return 1;
}

// Touches the role's five effect holders. Floating numbers, floating texts, the string effects and
// the shared global set stay as they are.
void CRole::ClearEffects() {
    m_objEffect.Clear();
    m_objEffect2.Clear();
    m_listDataEffect.Clear();
    m_listTimedEffect.Clear();
    m_listFrameAni.Clear();
}

void CRole::SetEffectOption(int nValue) {
    m_objEffect.CallSlot19(nValue);
    m_listTimedEffect.SetOption(nValue);
}

// Deleting the name first makes a repeated call restart the entry, with the current time as its
// new start, instead of adding a second one.
void CRole::AddTimedEffect(const char* pszName, int nA, int nB) {
    if (!pszName)
        return;
    m_listTimedEffect.Del(pszName);
    m_listTimedEffect.Append(pszName, nA, nB, timeGetTime());
}

void CRole::AddGlobalEffect(const char* pszName) {
    if (pszName)
        RoleGlobalEffect().Add(pszName);
}

void CRole::DelGlobalEffect(const char* pszName) {
    if (pszName)
        RoleGlobalEffect().Del(pszName);
}

int CRole::ShowGlobalEffect(int x, int y) {
    RoleGlobalEffect().Show(x, y);
    return 1;
}

void CRole::AddFrameAni(const char* pszName, DWORD dwMs, BOOL bReverse) {
    if (!pszName)
        return;
    // An earlier animation of the same name is frozen before its successor joins the list, so the
    // freeze cannot hit the new one.
    m_listFrameAni.Freeze(pszName);
    CFrameAniView* pView = new CFrameAniView;
    pView->Create(pszName, dwMs, bReverse != 0);
    m_listFrameAni.Add(pView);
}

// Must use the clock AddTimedEffect stamps its entries with, or the elapsed times would mean
// nothing.
void CRole::ProcessTimedEffects() { m_listTimedEffect.Process(timeGetTime()); }

// Floating numbers and texts.

// The numbers of a raised role (statuses 0x10 or 0x800000) are drawn at
// double size 250 pixels higher.
void CRole::AddFloatingStr(int a, int b, int c, int d, int e, int f) {
    if (IsRaised())
        m_objNumber[0].Add(a, static_cast<DWORD>(b), c, d, e, f, 0, -250, 2.0f);
    else
        m_objNumber[0].Add(a, static_cast<DWORD>(b), c, d, e, f, 0, 0, 1.0f);
}

// Works like AddFloatingStr on the second number set at twice the scale: 2.0 normally, 4.0 for a
// raised role, with the same shift of -250.
void CRole::AddFloatingStr2(int a, int b, int c, int d, int e, int f) {
    if (IsRaised())
        m_objNumber[1].Add(a, static_cast<DWORD>(b), c, d, e, f, 0, -250, 4.0f);
    else
        m_objNumber[1].Add(a, static_cast<DWORD>(b), c, d, e, f, 0, 0, 2.0f);
}

void CRole::AddFloatingText(const char* pszText, int nMaxRise, DWORD dwColor, int nStep, int nDelay) {
    m_objFloatingStr.Add(pszText, nMaxRise, dwColor, nStep, nDelay);
}

// The role owns the animation once it is in m_deqStrEffect; ProcessStrEffects or ClearStrEffects
// deletes it. One that cannot be created is deleted here and never enters the queue.
int CRole::AddStrEffect(DWORD idKey) {
    CEffectAni* pAni = new CEffectAni;
    if (!pAni->CreateFromRoleData(idKey)) {
        delete pAni;
        return 0;
    }
    m_deqStrEffect.push_back(pAni);
    return 1;
}

void CRole::ProcessStrEffects() {
    // Runs from the back so that an erase moves just the entries already processed. With three
    // entries, erasing index 1 shifts the old index 2 down, and the loop goes on with index 0.
    for (int i = static_cast<int>(m_deqStrEffect.size()) - 1; i >= 0; --i) {
        CEffectAni* pAni = m_deqStrEffect[static_cast<size_t>(i)];
        if (!pAni->Process()) {
            delete pAni;
            m_deqStrEffect.erase(m_deqStrEffect.begin() + i);
        }
    }
    m_objFloatingStr.Process();
}

// Goes from the newest entry to the oldest, so the oldest is shown last.
void CRole::ShowStrEffects(int x, int y) {
    for (auto it = m_deqStrEffect.rbegin(); it != m_deqStrEffect.rend(); ++it)
        (*it)->Show(x, y);
}

// A null name deletes all the effects at once. A given name resets each effect with that title but
// leaves it in the queue, where ProcessStrEffects removes it once its Process answers 0.
void CRole::ClearStrEffects(const char* pszName) {
    if (!pszName) {
        for (CEffectAni* pAni : m_deqStrEffect)
            delete pAni;
        m_deqStrEffect.clear();
        return;
    }
    for (CEffectAni* pAni : m_deqStrEffect)
        if (std::strcmp(pAni->GetTitle(), pszName) == 0)
            pAni->Reset();
}

// Speech.

int CRole::SetSpeechText(const char* pszText, DWORD dwDuration, float fScale) {
    if (!pszText)
        return 0;
    m_objBubble.SetText(pszText, dwDuration, fScale);
    return 1;
}

// Picks a line for events 0 to 4 from the record of this role type and event. A record without
// texts, or with a base weight of 0, keeps the role silent.
void CRole::SayEventLine(int nEvent) {
    if (nEvent < 0 || nEvent > 4)
        return;
    IClientDataMgr* pData = QueryClientDataMgr();
    // Roles speak often in fights: an empty table is not searched.
    if (!pData || pData->GetTable43()->GetAmount() == 0)
        return;
    const platform::data::CSpeechInfo* pRecord = pData->GetTable43()->Find(static_cast<DWORD>(m_Info.idType), nEvent);
    if (!pRecord || pRecord->vecText.empty() || pRecord->nBaseWeight == 0)
        return;
    // The role speaks when this draw is 0; any other result ends the call without a line.
    if (RandomInt(pRecord->nChance, TRUE) != 0)
        return;
    // Each line covers a stretch of numbers as long as its weight, and k selects the stretch it
    // falls in. With weights 300 and 0 and a base weight of 200, the stretches are 0 to 299 and
    // 300 to 499, so a k of 350 takes the second line.
    const int k = RandomInt(1000, TRUE);
    int nSum = 0;
    const std::string* pLine = nullptr;
    for (size_t i = 0; i < pRecord->vecText.size(); ++i) {
        // A line with no weight of its own, or a weight of 0, counts with the base weight.
        int nWeight = i < pRecord->vecWeight.size() ? pRecord->vecWeight[i] : 0;
        if (nWeight == 0)
            nWeight = pRecord->nBaseWeight;
        if (k >= nSum && k < nSum + nWeight) {
            pLine = &pRecord->vecText[i];
            break;
        }
        nSum += nWeight;
    }
    // When the weights add up to less than k, no stretch matched, and a second draw over the
    // number of lines decides without weights.
    if (!pLine)
        pLine = &pRecord->vecText[static_cast<size_t>(RandomInt(static_cast<int>(pRecord->vecText.size()), TRUE))];
    SetSpeechText(pLine->c_str(), 6000, 1.0f);
}

// Colour.

void CRole::StartFade(BYTE ucAlpha, DWORD dwDuration) {
    m_Info.bFading = TRUE;
    m_Info.ucFadeTarget = ucAlpha;
    m_Info.dwFadeStart = timeGetTime();
    m_Info.dwFadeDuration = dwDuration;
    // A role that already has a fade alpha goes on from its fade colour, otherwise from its base
    // colour. Alpha is the top byte: 0x80FFFFFF starts at 128.
    const DWORD dwFrom = m_Info.bFadeAlpha ? m_Info.dwFadeColor : m_dwARGB;
    m_Info.ucFadeStart = static_cast<BYTE>(dwFrom >> 24);
    SetFadeAlpha(m_Info.ucFadeStart);
    // Set after the start colour is chosen, because that choice reads the flag's old value.
    m_Info.bFadeAlpha = TRUE;
}

void CRole::StartTint(DWORD dwRGB, DWORD dwDuration) {
    const DWORD dwFrom = m_Info.bTinting ? m_Info.dwFadeColor : m_dwARGB;
    const BYTE start[3] = {static_cast<BYTE>(dwFrom >> 16), static_cast<BYTE>(dwFrom >> 8), static_cast<BYTE>(dwFrom)};
    const BYTE target[3] = {static_cast<BYTE>(dwRGB >> 16), static_cast<BYTE>(dwRGB >> 8), static_cast<BYTE>(dwRGB)};
    // With nothing to change, a tint still running is ended as well.
    if (std::memcmp(start, target, 3) == 0) {
        m_Info.bTinting = FALSE;
        return;
    }
    // The sum of the three channel distances is the number of unit steps ProcessFadeRGB spreads
    // over the duration. From (100, 50, 0) to (110, 20, 0) it is 10 + 30 + 0 = 40, with red going
    // up and green down.
    m_Info.nTintTotal = 0;
    for (int i = 0; i < 3; ++i) {
        m_Info.ucTintStart[i] = start[i];
        m_Info.ucTintTarget[i] = target[i];
        m_Info.ucTintUp[i] = target[i] > start[i] ? 1 : 0;
        m_Info.nTintTotal += std::abs(target[i] - start[i]);
    }
    m_Info.dwTintDuration = dwDuration;
    m_Info.dwTintStart = timeGetTime();
    SetFadeRGB(start[0], start[1], start[2]);
    m_Info.bTinting = TRUE;
    m_Info.bTint = TRUE;
}

// The first number is the moving value and the second its target; ApproachValue brings them
// together by one per ProcessColour call.
void CRole::SetPendingPair(int a, int b) {
    m_Info.bPendingPair = TRUE;
    m_Info.nPendingPair[0] = a;
    m_Info.nPendingPair[1] = b;
}

void CRole::ProcessColour() {
    if (m_Info.bFading)
        ProcessFadeAlpha();
    if (m_Info.bPendingPair)
        ApproachValue();
    if (m_Info.bTinting)
        ProcessFadeRGB();
}

// Talk lines.

void CRole::LoadTalkLines(OBJID id) {
    CTalkLines& talk = m_objTalk;
    // Emptied first so that a second load does not append the same lines again.
    talk.vecStay.clear();
    talk.vecMove.clear();
    char szSection[16];
    std::snprintf(szSection, sizeof(szSection), "%u", id);
    const char* pszFile = "ini/npcspeak.ini";
    IniDataGet(pszFile, szSection, "mintime", &talk.nMinTime, FALSE);
    IniDataGet(pszFile, szSection, "maxtime", &talk.nMaxTime, FALSE);
    auto readLines = [&](const char* pszAmount, const char* pszKey, std::vector<CTalkLine>& vecLines) {
        int nAmount = 0;
        IniDataGet(pszFile, szSection, pszAmount, &nAmount, FALSE);
        // Keys count from 0, as in staytext0, and at most 1000 are read. A key that cannot be read
        // is skipped, so the list may be shorter than the stated amount.
        for (int i = 0; i < nAmount && i < 1000; ++i) {
            char szKey[32];
            std::snprintf(szKey, sizeof(szKey), "%s%d", pszKey, i);
            char szLine[1024] = {};
            if (IniStringGetEx(pszFile, szSection, szKey, szLine, sizeof(szLine), FALSE))
                vecLines.push_back(CTalkLine{0, szLine});
        }
    };
    readLines("staytextamount", "staytext", talk.vecStay);
    readLines("movetextamount", "movetext", talk.vecMove);
    // Set even when no lines were found, so GetTalkLine does not read the file again for a role
    // that has none.
    talk.ucLoaded = 1;
}

// Loads the lines on first use and answers null until the interval has passed. It changes neither
// dwLast nor nInterval; NextTalkInterval draws the latter.
const char* CRole::GetTalkLine() {
    CTalkLines& talk = m_objTalk;
    if (!talk.ucLoaded)
        LoadTalkLines(m_Info.id);
    const DWORD dwNow = timeGetTime();
    // The unsigned difference stays right when the millisecond clock wraps past zero.
    if (dwNow - talk.dwLast < static_cast<DWORD>(talk.nInterval))
        return nullptr;
    if (IsStaying())
        return PickTalkLine(talk.vecStay);
    if (IsMoving())
        return PickTalkLine(talk.vecMove);
    return nullptr;
}

const char* CRole::PickTalkLine(std::vector<CTalkLine>& vecLines) {
    if (vecLines.empty())
        return nullptr;
    ReseedWithCalendar();
    const int nCount = static_cast<int>(vecLines.size());
    const int s = rand() % nCount;
    int nPick = -1;
    // Starts at the random index itself and stops at the first unused line, since nPick is then no
    // longer negative.
    for (int i = s; i < nCount && nPick < 0; ++i)
        if (!vecLines[static_cast<size_t>(i)].ucUsed)
            nPick = i;
    for (int i = s - 1; i >= 1 && nPick < 0; --i)
        if (!vecLines[static_cast<size_t>(i)].ucUsed)
            nPick = i;
    // When the scans find no line, the marks are cleared and the line at the random start is
    // taken.
    if (nPick < 0) {
        for (CTalkLine& line : vecLines)
            line.ucUsed = 0;
        nPick = s;
    }
    CTalkLine& line = vecLines[static_cast<size_t>(nPick)];
    line.ucUsed = 1;
    // The pointer leads into the list's own string, so it must not be kept across a reload of the
    // lines.
    return line.strText.c_str();
}

void CRole::NextTalkInterval() {
    CTalkLines& talk = m_objTalk;
    ReseedWithCalendar();
    // Equal limits are handled apart because the modulo below would divide by zero. With limits
    // 5000 and 8000 the draw gives 5000 to 7999.
    if (talk.nMinTime == talk.nMaxTime)
        talk.nInterval = talk.nMinTime;
    else
        talk.nInterval = rand() % (talk.nMaxTime - talk.nMinTime) + talk.nMinTime;
}

// The caller's offsets stay untouched unless a mission mark is showing and the table has a record
// for this role's id, so they should hold defaults beforehand.
void CRole::GetMissionSignOffset(int& nX, int& nY) {
    static const char* const s_marks[] = {"missionjust", "missionwait", "missionlevup", "missioncomplete"};
    bool bMarked = false;
    for (const char* pszMark : s_marks)
        bMarked = bMarked || m_objEffect.Test(pszMark);
    if (!bMarked)
        return;
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CMissionSignInfo* pRecord = pData ? pData->GetTable88()->Find(m_Info.id) : nullptr;
    if (!pRecord)
        return;
    nX = pRecord->nOffsetX;
    nY = pRecord->nOffsetY;
}

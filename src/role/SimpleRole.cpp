/*
 * Draws a pet or NPC figure at a screen position, with look, size, offsets and motions read from
 * an ini section. The three setters differ only in the variant they hand to Show, which loads the
 * section when the number changes, picks the frame from the clock, places the body and draws it.
 * NPC_OBJECT uses the simple 3D object, the other variants the role view. After an effect reload
 * the effect plays alone for a second before the body appears.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\3DSimpleRole"
#include "role/SimpleRole.h"

#include <cstdio>

#include "base/Assert.h"
#include "base/IniGet.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/scene3d/RoleView.h"
#include "platform/scene3d/Simple3DObj.h"

namespace {

constexpr const char* kSimpleRoleIni = "ini/3DSimpleRole.ini";
// Milliseconds each frame lasts, about 30 frames a second.
constexpr DWORD kFrameMs = 33;

// A required key: a missing one logs the assertion and the load goes on.
void ReadRequired(const char* pszSection, const char* pszKey, int& nData) {
    if (!IniDataGet(kSimpleRoleIni, pszSection, pszKey, &nData, FALSE))
        LogAssert("::IniDataGet(szIniFile, szTitle, szSubtitle, nData)", __LINE__, MY_SOURCE_FILE);
}

// The result is ignored, so a missing key logs nothing; Load sets these values to 0 beforehand.
void ReadOptional(const char* pszSection, const char* pszKey, int& nData) {
    IniDataGet(kSimpleRoleIni, pszSection, pszKey, &nData, FALSE);
}

}  // namespace

CSimpleRole::CSimpleRole() {
    m_pRoleView = RoleViewCreate(1);
    m_pObject = Simple3DObjCreate(0);
    if (m_pObject) {
        m_pObject->Slot09(0);
        m_pObject->Slot10(0);
    }
}

// Each release has its own try, so a throw from the object does not keep the role view from being
// released, and nothing escapes the destructor.
CSimpleRole::~CSimpleRole() {
    try {
        if (m_pObject)
            m_pObject->Release();
    } catch (...) {
    }
    m_pObject = nullptr;
    try {
        if (m_pRoleView)
            m_pRoleView->Release();
    } catch (...) {
    }
    m_pRoleView = nullptr;
    m_pOwned = nullptr;
}

int CSimpleRole::SetPetLook(DSimpleRole info) { return Show(PET, info); }

int CSimpleRole::SetNpcLook(DSimpleRole info) { return Show(NPC_OBJECT, info); }

int CSimpleRole::SetNpcViewLook(DSimpleRole info) { return Show(NPC_VIEW, info); }

// Number 12 reads section "Pet12" for a pet and "Npc12" for both NPC variants. Equipment keys are
// read for pets only.
void CSimpleRole::Load(Variant eVariant, int nNumber) {
    ++m_nLoads;
    m_nNumber = nNumber;
    // With the switch on, the first cycle end picks stand-by again, so the order after a load is
    // stand-by, stand-by, blaze, stand-by, blaze.
    m_bMotionSwitch = TRUE;
    char szSection[32];
    std::snprintf(szSection, sizeof szSection, eVariant == PET ? "Pet%d" : "Npc%d", nNumber);
    ReadRequired(szSection, "Look", m_nLook);
    if (eVariant == PET) {
        int nHair = 0, nArmor = 0, nRWeapon = 0, nLWeapon = 0;
        ReadOptional(szSection, "Hair", nHair);
        ReadOptional(szSection, "Armor", nArmor);
        ReadOptional(szSection, "RWeapon", nRWeapon);
        ReadOptional(szSection, "LWeapon", nLWeapon);
        if (m_pRoleView) {
            m_pRoleView->SetVariable(4, nHair);
            m_pRoleView->SetVariable(3, nArmor);
            m_pRoleView->SetVariable(5, nRWeapon);
            m_pRoleView->SetVariable(6, nLWeapon);
        }
    }
    ReadRequired(szSection, "Size", m_nSize);
    ReadRequired(szSection, "XPos", m_nOffsetX);
    ReadRequired(szSection, "YPos", m_nOffsetY);
    ReadRequired(szSection, "3DStandByMotion", m_nStandByMotion);
    ReadRequired(szSection, "3DBlazeMotion", m_nBlazeMotion);
    if (eVariant == NPC_OBJECT) {
        if (m_pObject)
            m_pObject->SetLook(m_nLook);
    } else if (m_pRoleView) {
        m_pRoleView->SetVariable(0, m_nLook);
    }
    m_nMotion = m_nStandByMotion;
    // Needs m_nMotion set first, as the count belongs to that motion.
    m_nFrameAmount = TakeFrameAmount(eVariant);
    m_dwCycleStart = timeGetTime();
    // Zero means no effect-only phase is running, so one begun for the previous number ends here.
    m_dwEffectStart = 0;
}

// Also applies the motion to the body, besides returning its length. The role view takes only the
// last three digits: motion 1100 becomes action 100. For the object, -1 means the motion data was
// not found, and Show then stops before drawing.
int CSimpleRole::TakeFrameAmount(Variant eVariant) {
    if (eVariant != NPC_OBJECT)
        return m_pRoleView ? m_pRoleView->SetAction(m_nMotion % 1000, 1, 0, 0, 0, 0, 0) : 0;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::CDataMotion* pMotion = pData ? pData->GetMotion("body", m_nMotion, 0, 1, 0) : nullptr;
    if (!pMotion)
        return -1;
    if (m_pObject)
        m_pObject->SetMotion(m_nMotion);
    return pMotion->GetFrameAmount();
}

int CSimpleRole::Show(Variant eVariant, const DSimpleRole& info) {
    if (info.nNumber != m_nNumber)
        Load(eVariant, info.nNumber);
    const DWORD dwNow = timeGetTime();
    // 100 ms into a cycle gives frame 3. The unsigned subtraction stays right when the millisecond
    // clock wraps to zero.
    m_nFrame = static_cast<int>((dwNow - m_dwCycleStart) / kFrameMs);
    // With 10 frames the cycle restarts once the frame reaches 11, at 363 ms.
    if (m_nFrameAmount < m_nFrame) {
        m_dwCycleStart = dwNow;
        m_nFrame = 0;
        m_nMotion = m_bMotionSwitch ? m_nStandByMotion : m_nBlazeMotion;
        m_bMotionSwitch = !m_bMotionSwitch;
    }
    // Taken again on each call because the motion may just have changed above.
    m_nFrameAmount = TakeFrameAmount(eVariant);
    if (eVariant == NPC_OBJECT) {
        if (m_nFrameAmount < 0)
            return 0;
        if (m_pObject)
            m_pObject->Slot14(m_nFrame);
    } else if (m_pRoleView) {
        m_pRoleView->SetVariable(8, m_nFrame);
    }

    CGameMap* pMap = GetGameMap();
    int wx = 0, wy = 0, bx = 0, by = 0, ox = 0, oy = 0;
    CMyPos posView{0, 0};
    if (pMap) {
        // The ini offsets are subtracted, so a positive XPos moves the figure left of the
        // requested point.
        pMap->Screen2World(info.nPosX - m_nOffsetX, info.nPosY - m_nOffsetY, &wx, &wy);
        pMap->World2Bg(wx, wy, &bx, &by);
        pMap->GetViewPos(&posView);
        pMap->World2Bg(posView.x, posView.y, &ox, &oy);
    }
    // Scales are percentages: 150 gives 1.5. A caller's scale of 0 falls back to the ini size.
    const float fScale = static_cast<float>(info.nScale != 0 ? info.nScale : m_nSize) * 0.01f;
    m_fShownScale = fScale;
    m_bBodyDrawn = FALSE;
    if (eVariant == NPC_OBJECT) {
        if (m_pObject)
            m_pObject->SetPos(bx, by, 0, info.nDir, fScale);
    } else if (m_pRoleView) {
        m_pRoleView->SetPos(bx, by, 0.0f, info.nDir, fScale);
    }

    if (m_bReloadEffect) {
        m_objEffect[0].Clear();
        char szSection[32], szEffect[256] = "";
        std::snprintf(szSection, sizeof szSection, "Pet%d", m_nNumber);
        // A missing or empty effect name leaves the slot cleared, yet the effect-only second below
        // still starts.
        if (IniStringGetEx(kSimpleRoleIni, szSection, "F3DEffect", szEffect, sizeof szEffect, FALSE) && szEffect[0])
            m_objEffect[0].Add(szEffect, FALSE, m_pRoleView ? m_pRoleView->GetVariable(0) : 0);
        m_bReloadEffect = FALSE;
        m_dwEffectStart = dwNow;
    }
    if (m_dwEffectStart != 0) {
        // Up to 999 ms only the effect is shown and m_bBodyDrawn stays FALSE. From 1000 ms the
        // start is zeroed and the same call goes on to draw the body.
        if (dwNow - m_dwEffectStart <= 999) {
            m_objEffect[0].Process();
            m_objEffect[0].Show(bx, by);
            return 0;
        }
        m_dwEffectStart = 0;
    }

    m_bBodyDrawn = TRUE;
    if (eVariant == NPC_OBJECT) {
        if (m_pObject) {
            m_pObject->SetColor(info.fAlpha, 1.0f, 1.0f, 1.0f);
            m_pObject->Show(ox, oy, 5, 6);
        }
    } else if (m_pRoleView) {
        m_pRoleView->SetVariable(9, 0);
        m_pRoleView->SetLight(0, 300.0f, -300.0f, -1000.0f, 0.8f, 0.1f, 0.1f, 0.1f);
        m_pRoleView->SetColor(info.fAlpha, 1.0f, 1.0f, 1.0f);
        m_pRoleView->Draw(ox, oy);
    }
    // Comes after the body, so the effect is drawn later than the figure it belongs to.
    m_objEffect[0].Process();
    m_objEffect[0].Show(bx, by);
    return 0;
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)

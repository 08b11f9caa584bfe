#include "ui/activities/DlgNumenSelect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/My3DEffect.h"
#include "platform/scene3d/Simple3DObj.h"
#include "role/ScreenEffectManager.h"

namespace ns {

// The rings: tilt (degrees), centre x and y offsets, x and y radius.
constexpr float kOpenLayout[3][5] = {{280, 0, -350, 400, 950}, {35, -450, -100, 550, 850}, {310, -200, -400, 500, 850}};
constexpr float kAwayLayout[3][5] = {
    {280, -600, -250, 500, 1450}, {35, -1150, 100, 950, 1000}, {310, -800, -300, 900, 1050}};
constexpr float kCarouselFactor = 0.5f, kChosenFactor = 0.8f, kTurnLow = 80.0f, kTurnHigh = 100.0f;
constexpr float kAngleStep = 0.4f;
constexpr int kPhaseFrames = 30;
constexpr double kPi = 3.14159265358979323846;

float Radians(float fDegrees) { return static_cast<float>(fDegrees * kPi / 180.0); }

// Phase effect indexes in the phase effect list.
enum { PH1 = 0, PH2 = 1, PH3 = 2 };

}  // namespace ns

CDlgNumenSelect::CDlgNumenSelect() : CKvDialog(IDD), m_dlgGoToAreaConfirm(this) { Reset(); }

CDlgNumenSelect::~CDlgNumenSelect() {
    JoinIntro();
    ReleaseModels();
    for (IMy3DEffect* pEffect : {m_pBackground, m_pPhases, m_pLight, m_pNumenEffect})
        if (pEffect) pEffect->Release();
}

void CDlgNumenSelect::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < NUMENS; ++i) DDX_Control(pDX, IDC_REGION_FIRST + i, m_btnRegion[i]);
    DDX_Control(pDX, IDC_BACK, m_btnBack);
    DDX_Control(pDX, IDC_LABEL, m_staLabel);
    DDX_Control(pDX, IDC_TITLE, m_imgTitle);
    DDX_Control(pDX, IDC_TITLE_ANCHOR, m_imgAnchor);
}

void CDlgNumenSelect::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < NUMENS; ++i) PushMsgMap(WM_COMMAND, IDC_REGION_FIRST + i, [this, i] { ChooseRegion(i); });
    PushMsgMap(WM_COMMAND, IDC_BACK, [this] { ShowWindow(SW_HIDE); });
}

void CDlgNumenSelect::Reset() {
    m_nMode = 0;
    m_nState = STATE_CAROUSEL;
    m_centreX.SetFixed(0.0f);
    m_centreY.SetFixed(0.0f);
    m_depth.SetFixed(0.0f);
    m_nLightState = 0;
    m_pChosen = nullptr;
    m_idChosen = 0;
    m_turn.SetFixed(ns::kTurnLow);
    m_nCurrent = -1;
    m_nQueued = -1;
    m_bQueued = FALSE;
    m_nOpenState = OPEN_CLOSED;
    if (m_imgAnchor.GetSafeHwnd()) DelWindowEffect(&m_imgAnchor, nullptr);
}

BOOL CDlgNumenSelect::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton& btn : m_btnRegion) AddCtrl(&btn, TRUE);
    AddCtrl(&m_btnBack, TRUE);
    AddCtrl(&m_staLabel, FALSE);
    AddCtrl(&m_imgTitle, FALSE);
    AddCtrl(&m_imgAnchor, FALSE);
    Reset();
    m_nMode = 1;
    if (!m_pPhases) m_pPhases = My3DEffectCreate();
    if (m_pPhases && m_pPhases->GetFrameAmount(ns::PH1) == 0) {
        m_pPhases->Add("numen_ph1", 1);
        m_pPhases->Add("numen_ph2", 0);
        m_pPhases->Add("numen_ph3", 1);
    }
    m_phaseScale.SetFixed(3000.0f);
    m_phaseScale.MoveTo(5000, 5000.0f, true);
    return TRUE;
}

const platform::data::CNumenInfo* CDlgNumenSelect::Row(int nIndex) const {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::IClientDataTable09* pTable = pData ? pData->QueryNumenData() : nullptr;
    if (!pTable || pTable->GetAmount() != NUMENS || nIndex < 0 || nIndex >= NUMENS) return nullptr;
    return pTable->GetRecord(nIndex);
}

int CDlgNumenSelect::GetModelCount() const {
    int n = 0;
    for (const Slot& slot : m_slot) n += slot.pModel ? 1 : 0;
    return n;
}

void CDlgNumenSelect::ReleaseModels() {
    for (Slot& slot : m_slot) {
        if (slot.pModel) slot.pModel->Release();
        slot.pModel = nullptr;
        slot.idNumen = 0;
    }
    m_pChosen = nullptr;
}

void CDlgNumenSelect::LoadDeities() {
    ReleaseModels();
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::IClientDataTable09* pTable = pData ? pData->QueryNumenData() : nullptr;
    if (pTable && pTable->GetAmount() == NUMENS) {
        for (int i = 0; i < NUMENS; ++i) {
            const platform::data::CNumenInfo* pRow = pTable->GetRecord(i);
            Slot& slot = m_slot[i];
            slot.pModel = Simple3DObjCreate(pRow->idModel);
            slot.fAngle = static_cast<float>(pRow->nAngle);
            slot.nRing = std::clamp(pRow->nRing, 0, RINGS - 1);
            slot.idNumen = pRow->idNumen;
            for (int v = 0; v < 5; ++v) slot.value[v].SetFixed(ns::kOpenLayout[slot.nRing][v]);
        }
    } else if (pTable) {
        LogMsg("CDlgNumenSelect: the deity table holds %d rows, not %d: no deities", pTable->GetAmount(), NUMENS);
    }
    if (IGameDataSet* pSet = GameDataSetQuery()) {
        for (DWORD id = 8212; id < 8247; ++id) pSet->GetTexture(id, 1, 0);
        for (DWORD id = 999000950; id < 999000964; ++id) pSet->GetTexture(id, 1, 0);
    }
}

// --- opening and the intro ------------------------------------------------------------

void CDlgNumenSelect::Open() {
    if (m_nOpenState == OPEN_SHOWN) {
        ShowWindow(SW_SHOW);
        BringWindowToTop();
        return;
    }
    if (m_nOpenState != OPEN_CLOSED) return;
    JoinIntro();
    m_nOpenState = OPEN_INTRO;
    m_dwIntroStart = timeGetTime();
    m_bIntroDone = false;
    m_bHandedBack = FALSE;
    if (CScreenEffectManager* pScreen = GetScreenEffectManager())
        pScreen->AddEffectAt(CMyBitmap::GetScreenWidth() / 2, CMyBitmap::GetScreenHeight() / 2, "numen_carr1", TRUE);
    // The worker only loads: the slots are not read before the screen shows,
    // and it is joined before the screen or the program goes.
    m_intro = std::thread([this] {
        LoadDeities();
        m_bIntroDone = true;
        PostCmd(CMD_INTRO_DONE, 0);
    });
}

void CDlgNumenSelect::JoinIntro() {
    if (m_intro.joinable()) m_intro.join();
}

void CDlgNumenSelect::OnIntroDone() {
    if (m_nOpenState != OPEN_INTRO || !m_bIntroDone) return;
    JoinIntro();
    m_bHandedBack = TRUE;
    ProcessIntro();
    // Loaded early: the timer shows the screen once the intro has lasted its time.
    if (m_nOpenState == OPEN_INTRO) SetTimer(INTRO_TIMER, INTRO_TIMER_MS);
}

void CDlgNumenSelect::OnTimer(UINT_PTR id) {
    if (id != INTRO_TIMER) return CKvDialog::OnTimer(id);
    ProcessIntro();
    if (m_nOpenState != OPEN_INTRO) KillTimer(INTRO_TIMER);
}

void CDlgNumenSelect::ProcessIntro() {
    if (m_nOpenState != OPEN_INTRO || !m_bHandedBack) return;
    // The intro lasts at least its time on the process clock.
    if (timeGetTime() - m_dwIntroStart < static_cast<DWORD>(INTRO_MS)) return;
    if (!m_pBackground) m_pBackground = My3DEffectCreate();
    if (m_pBackground && m_pBackground->GetFrameAmount(0) == 0) {
        m_pBackground->Add("numen_ph_bk", 1);
        m_pBackground->Add("numen_ph_bk1", 1);
    }
    m_nState = STATE_CAROUSEL;
    for (int i = 0; i < NUMENS; ++i) {
        const platform::data::CNumenInfo* pRow = Row(i);
        m_btnRegion[i].SetWindowTextA(pRow ? pRow->strName.c_str() : "");
    }
    if (CScreenEffectManager* pScreen = GetScreenEffectManager()) pScreen->DelEffect("numen_carr1");
    ShowWindow(SW_SHOW);
    BringWindowToTop();
}

void CDlgNumenSelect::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (bShow) {
        PostCmd(858, 1);
        m_dlgGoToAreaConfirm.ShowWindow(SW_HIDE);
        m_nOpenState = OPEN_SHOWN;
    } else {
        PostCmd(858, 0);
        if (m_nOpenState != OPEN_INTRO) m_nOpenState = OPEN_CLOSED;
    }
}

// --- choosing ----------------------------------------------------------------------------

void CDlgNumenSelect::MoveRings(bool bAway, DWORD dwMs) {
    for (Slot& slot : m_slot)
        for (int v = 0; v < 5; ++v)
            slot.value[v].AccelerateTo(dwMs, (bAway ? ns::kAwayLayout : ns::kOpenLayout)[slot.nRing][v], false, true);
}

void CDlgNumenSelect::SetState(int nState) {
    if (m_nState == nState) return;
    m_nState = nState;
    if ((nState == STATE_CAROUSEL || nState == STATE_LEAVING || nState == STATE_RETURNING) && m_bQueued) {
        const int nQueued = m_nQueued;
        m_bQueued = FALSE;
        m_nQueued = -1;
        SelectDeity(nQueued);
        return;
    }
    OnStateChanged();
}

void CDlgNumenSelect::SelectDeity(int nIndex) {
    if (nIndex < 0 || nIndex >= NUMENS || !m_slot[nIndex].pModel) return;
    if (m_nCurrent != nIndex) m_dlgGoToAreaConfirm.ShowWindow(SW_HIDE);
    m_nCurrent = nIndex;
    m_centreX.MoveTo(1000, -1000.0f, true);
    m_pChosen = m_slot[nIndex].pModel;
    m_idChosen = m_slot[nIndex].idNumen;
    m_depth.MoveTo(1000, -4800.0f, true);
    if (!m_pLight) m_pLight = My3DEffectCreate();
    if (m_pLight) m_pLight->Add("numen_li_ap", 0);
    m_nLightState = 1;
    MoveRings(true, 1000);
    m_turn.SetSpeed(m_turn.GetValue() > 90.0f ? -0.001f : 0.001f);
    if (const platform::data::CNumenInfo* pRow = Row(nIndex)) {
        if (m_pNumenEffect) m_pNumenEffect->Release();
        m_pNumenEffect = My3DEffectCreate();
        if (m_pNumenEffect && !pRow->strEffect.empty()) m_pNumenEffect->Add(pRow->strEffect.c_str(), 1);
    }
    m_nPhaseFrame = 0;
    m_nState = STATE_ZOOMING;
    OnStateChanged();
}

void CDlgNumenSelect::Back() {
    if (m_nState == STATE_CAROUSEL) return;
    if (const platform::data::CNumenInfo* pRow = Row(m_nCurrent)) {
        if (m_pNumenEffect) m_pNumenEffect->Release();
        m_pNumenEffect = My3DEffectCreate();
        if (m_pNumenEffect && !pRow->strEffect.empty()) m_pNumenEffect->Add(pRow->strEffect.c_str(), 1);
    }
    const int nNext = m_nState == STATE_ZOOMING ? STATE_RETURNING : m_nState == STATE_CHOSEN ? STATE_LEAVING : m_nState;
    m_idChosen = 0;
    m_nCurrent = -1;
    m_centreX.MoveTo(2000, 0.0f, true);
    m_depth.MoveTo(1500, 4000.0f, true);
    m_phaseScale.MoveTo(1000, 4000.0f, true);
    MoveRings(false, 1000);
    if (nNext == STATE_RETURNING) m_nPhaseFrame = ns::kPhaseFrames - 1;
    if (nNext == STATE_LEAVING) m_nPhaseFrame = ns::kPhaseFrames - 1;
    if (m_nState != nNext) {
        m_nState = nNext;
        OnStateChanged();
    }
}

void CDlgNumenSelect::ChooseRegion(int nIndex) {
    if (nIndex < 0 || nIndex >= NUMENS || (m_bQueued && nIndex == m_nQueued)) return;
    if (nIndex == m_nCurrent) return;
    switch (m_nState) {
    case STATE_CAROUSEL: SelectDeity(nIndex); break;
    case STATE_ZOOMING:
    case STATE_CHOSEN:
        Back();
        m_nQueued = nIndex;
        m_bQueued = TRUE;
        break;
    default:
        m_nQueued = nIndex;
        m_bQueued = TRUE;
        break;
    }
}

void CDlgNumenSelect::OnStateChanged() {
    const platform::data::CNumenInfo* pRow = m_nCurrent >= 0 ? Row(m_nCurrent) : nullptr;
    const bool bAnchor = m_imgAnchor.GetSafeHwnd() != nullptr;
    if (pRow && (m_nState == STATE_ZOOMING || m_nState == STATE_LEAVING)) {
        if (bAnchor) {
            DelWindowEffect(&m_imgAnchor, nullptr);
            AddWindowEffect(&m_imgAnchor, (m_nState == STATE_ZOOMING ? pRow->strEffect2 : pRow->strEffect4).c_str(), 0,
                            true);
        }
        m_dlgGoToAreaConfirm.ShowWindow(SW_HIDE);
    } else if (pRow && m_nState == STATE_CHOSEN) {
        if (bAnchor) {
            DelWindowEffect(&m_imgAnchor, nullptr);
            AddWindowEffect(&m_imgAnchor, pRow->strEffect3.c_str(), 0, true);
            AddWindowEffect(&m_imgAnchor, "numen_li_cyc", 0, true);
        }
        m_dlgGoToAreaConfirm.Open(pRow->strName.c_str());
    } else {
        if (bAnchor) DelWindowEffect(&m_imgAnchor, nullptr);
        m_dlgGoToAreaConfirm.ShowWindow(SW_HIDE);
    }
}

void CDlgNumenSelect::SendChoice() {
    if (m_idChosen == 0 || g_objHero.TestFlag(ROLE_FLAG_CARRIED)) return;
    g_objHero.AddFlag(ROLE_FLAG_CARRIED);
    CMsgAction msg;
    if (msg.CreateValued(1, 1, m_idChosen, actionNumenCarry)) msg.Send();
    if (CScreenEffectManager* pScreen = GetScreenEffectManager())
        pScreen->AddEffectAt(CMyBitmap::GetScreenWidth() / 2, CMyBitmap::GetScreenHeight() / 2, "numen_carr1", TRUE);
}

// --- input -------------------------------------------------------------------------------

BOOL CDlgNumenSelect::PreTranslateMessage(MSG* pMsg) {
    if (m_nMode == 1 && pMsg && IsWindowVisible()) {
        if (pMsg->message == WM_LBUTTONDOWN &&
            (m_nState == STATE_CAROUSEL || m_nState == STATE_LEAVING || m_nState == STATE_RETURNING)) {
            POINT pt{static_cast<short>(pMsg->lParam & 0xFFFF), static_cast<short>((pMsg->lParam >> 16) & 0xFFFF)};
            for (int i = 0; i < NUMENS; ++i) {
                if (m_slot[i].pModel && m_slot[i].pModel->HitTest(pt.x, pt.y)) {
                    SelectDeity(i);
                    return TRUE;
                }
            }
        } else if (pMsg->message == WM_RBUTTONDOWN) {
            if (m_nState == STATE_CAROUSEL)
                ShowWindow(SW_HIDE);
            else
                Back();
            return TRUE;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgNumenSelect::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CDlgGoToAreaConfirm::MSG_ANSWER) {
        if (wParam == CDlgGoToAreaConfirm::ANSWER_GO) {
            SendChoice();
            ShowWindow(SW_HIDE);
        } else if (wParam == CDlgGoToAreaConfirm::ANSWER_STAY) {
            Back();
        }
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- drawing -----------------------------------------------------------------------------

CDlgNumenSelect::Placement CDlgNumenSelect::PlaceOnRing(float fAngle, const float (&layout)[5], int nCentreX,
                                                        int nCentreY) {
    const float t = ns::Radians(layout[0]), theta = ns::Radians(fAngle);
    const float rx = layout[3], ry = layout[4];
    const float cx = layout[1] + static_cast<float>(nCentreX), cy = layout[2] + static_cast<float>(nCentreY);
    Placement p{};
    p.x = static_cast<int>(std::cos(-t) * rx * std::cos(theta) - ry * std::sin(theta) * std::sin(-t) + cx);
    p.y = static_cast<int>(std::cos(-t) * ry * std::sin(theta) + rx * std::cos(theta) * std::sin(-t) + cy);
    const int k = static_cast<int>(fAngle) % 360;
    p.nDepth = k < 180 ? (k - 90) * 2500 / 90 : (270 - k) * 2500 / 90;
    p.fScale = std::max(std::fabs(2500.0f - static_cast<float>(p.nDepth)) * 0.0002f, 0.6f);
    if (p.nDepth < 0) p.fScale = 1.0f;
    return p;
}

void CDlgNumenSelect::ShowPhases(int nCentreX, int nCentreY) {
    if (!m_pPhases) return;
    auto frames = [this](int nIndex) {
        const int n = m_pPhases->GetFrameAmount(nIndex);
        return n > 0 ? n : ns::kPhaseFrames;
    };
    switch (m_nState) {
    case STATE_CAROUSEL: m_pPhases->Show(nCentreX, nCentreY, ns::PH1); break;
    case STATE_ZOOMING:
        m_pPhases->SetFrame(m_nPhaseFrame, ns::PH2);
        m_pPhases->Show(nCentreX, nCentreY, ns::PH2);
        if (++m_nPhaseFrame >= frames(ns::PH2) - 3) {
            m_phaseScale.MoveTo(4000, 7000.0f, true);
            SetState(STATE_CHOSEN);
        }
        break;
    case STATE_CHOSEN: m_pPhases->Show(nCentreX, nCentreY, ns::PH3); break;
    case STATE_LEAVING:
        m_pPhases->SetFrame(m_nPhaseFrame, ns::PH3);
        m_pPhases->Show(nCentreX, nCentreY, ns::PH3);
        if (--m_nPhaseFrame <= 5) {
            m_nPhaseFrame = frames(ns::PH2) - 1;
            SetState(STATE_RETURNING);
        }
        break;
    case STATE_RETURNING:
        m_pPhases->SetFrame(m_nPhaseFrame, ns::PH2);
        m_pPhases->Show(nCentreX, nCentreY, ns::PH2);
        if (--m_nPhaseFrame <= 1) {
            m_nPhaseFrame = 0;
            m_pPhases->SetFrame(0, ns::PH1);
            m_phaseScale.AccelerateTo(1000, 5000.0f, false, true);
            SetState(STATE_CAROUSEL);
        }
        break;
    default: break;
    }
}

void CDlgNumenSelect::ShowLight() {
    if (!m_pLight) return;
    if (m_nLightState == 1) {
        m_pLight->Show(100, -5000, 0);
        if (m_pLight->Process()) m_nLightState = 2;
    } else if (m_nLightState == 2) {
        m_nLightState = 3;
    } else if (m_nLightState == 3) {
        m_nLightState = 0;
    }
}

void CDlgNumenSelect::Render() {
    if (!CMyBitmap::Begin3D()) return;
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
    const int nCentreX = static_cast<int>(m_centreX.GetValue()), nCentreY = static_cast<int>(m_centreY.GetValue());
    if (m_pBackground) {
        m_pBackground->Show(0, 1500, 1);
        m_pBackground->Show(nCentreX, nCentreY, 0);
    }
    ShowPhases(nCentreX, nCentreY);
    const int sx = CMyBitmap::GetScreenWidth() / 2, sy = CMyBitmap::GetScreenHeight() / 2;
    // The scene's units seen from the screen's camera distance: 0.3 pixels each;
    // the models stand on the map view's plane at those screen points.
    auto place = [](ISimple3DObj* pModel, int x, int y, float fScale) {
        const D3DXVECTOR3 world = CMyBitmap::ScreenToWorld(x, y);
        pModel->SetPos(static_cast<int>(world.x), static_cast<int>(world.y), 0, 0, fScale);
        pModel->Slot05(0.0f);
    };
    for (int i = 0; i < NUMENS; ++i) {
        Slot& slot = m_slot[i];
        if (!slot.pModel) continue;
        slot.fAngle += ns::kAngleStep;
        if (slot.fAngle > 360.0f) slot.fAngle = 0.0f;
        float layout[5];
        for (int v = 0; v < 5; ++v) layout[v] = slot.value[v].GetValue();
        const Placement p = PlaceOnRing(slot.fAngle, layout, nCentreX, nCentreY);
        m_shown[i] = p;
        place(slot.pModel, sx + p.x * 3 / 10, sy + p.y * 3 / 10, p.fScale);
        slot.pModel->SetFactor(ns::kCarouselFactor);
        slot.pModel->SetRotation(0.0f, 30.0f, 80.0f);
        slot.pModel->Show(0, 0, 0, 0);
    }
    if (m_nState != STATE_CAROUSEL && m_pChosen) {
        // Nearer as the depth falls: the chosen deity grows as it comes forward.
        const float fNear = std::clamp(1.0f - m_depth.GetValue() / 6000.0f, 0.2f, 3.0f);
        place(m_pChosen, sx, sy, fNear);
        m_pChosen->SetFactor(ns::kChosenFactor);
        float fTurn = m_turn.GetValue();
        if (fTurn < ns::kTurnLow || fTurn > ns::kTurnHigh) {
            fTurn = std::clamp(fTurn, ns::kTurnLow, ns::kTurnHigh);
            m_turn.SetFixed(fTurn);
            m_turn.SetSpeed(fTurn >= ns::kTurnHigh ? -0.001f : 0.001f);
        }
        m_pChosen->SetRotation(0.0f, fTurn, 0.0f);
        m_pChosen->Show(0, 0, 0, 0);
        if (m_pNumenEffect) m_pNumenEffect->Show(sx, sy, -1);
    }
    ShowLight();
    CMyBitmap::End3D();
}

BOOL CDlgNumenSelect::Show() {
    if (m_nMode != 1 || !IsWindowVisible()) return CKvDialog::Show();
    Render();
    for (int i = 0; i < NUMENS; ++i) m_btnRegion[i].SetChecked(i == m_nCurrent ? 1 : 0);
    if (const platform::data::CNumenInfo* pRow = Row(m_nCurrent)) SetWindowBackGround(&m_imgTitle, pRow->strTitle.c_str());
    const BOOL bShown = CKvDialog::Show();
    // The server may ask for the choice by the hero's flag 4.
    if (g_objHero.TestFlag(ROLE_FLAG_SEND)) {
        g_objHero.DelFlag(ROLE_FLAG_SEND);
        ShowWindow(SW_HIDE);
        SendChoice();
    }
    return bShown;
}

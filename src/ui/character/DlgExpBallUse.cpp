/*
 * Feeds an experience ball either to the hero or to one of the hero's creatures. A target and a
 * ball have to sit in their slots before a preview is requested: PickSlot notes which slot was
 * meant, OnDropItem hands the item to the check for that slot, and each check ends in
 * RequestPreview. ShowLevelPreview then turns the figures held in the hero's item values into a
 * level forecast. OK runs through OnBtnOk, which can hold the request back, to Apply, which checks
 * the use limits, sends the use action and resets the ball side. Target mode, ball kind, the two
 * item ids and the two "set" flags are shared by nearly all steps, so they must be updated before
 * a query or preview is sent.
 */
#include "ui/character/DlgExpBallUse.h"

#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/DiZarMgr.h"
#include "role/GameUI.h"
#include "role/HolySpirit.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"
#include "views/PkGame.h"

namespace exp_ball {

constexpr DWORD kBallChannel = 2005, kBallRed = 0xFF0000;
constexpr DWORD kCmdHeldDrop = 19, kCmdShowBestions = 326, kCmdMessageBox = 1197, kCmdPreview = 1203;
constexpr DWORD kCmdNextSpecialBall = 3906, kCmdOverCap = 3814;
constexpr int kDropModeExpBall = 99;
constexpr int kEventReloadLook = 17;
constexpr int kPkNotice = 6;
constexpr int kPkNoticeSeconds = 10;
// The feeding modes of the hero's creature item action.
constexpr int kFeedPreview = 0, kFeedUse = 1, kFeedCount = 2;
constexpr int kRegionCreatureGround = 128;
constexpr int kLevelRecordKind = 10;
// Plain balls a creature may take: Apply refuses once the use count has reached this number.
constexpr int kBestionUseLimit = 5;

void BallChatText(DWORD idText) { g_objChatMsgManager.AddMsgById(idText, kBallChannel, kBallRed, 0, 0, 0); }

// Adds no chat line when the text cannot be formatted into the 256-byte buffer.
void BallChatText(DWORD idText, const char* pszName) {
    char szText[256] = "";
    if (FormatGameText(szText, sizeof szText, GameText(idText), {pszName}))
        g_objChatMsgManager.AddMsg(szText, kBallChannel, kBallRed, 0, 0, 0);
}

// Type ids 10700000 to 10799999 pass, since the integer division drops the last five digits; null
// gives false.
BOOL IsBestionItem(const CItem* pItem) { return pItem && pItem->GetTypeID() / 100000 == 107; }

// The special test comes first, so a ball that answers to both tests counts as special. Whatever
// answers to neither is plain, so the caller has to know already that the item is an experience
// ball.
int BallKindOf(const CItem& ball) {
    if (ball.IsSpecialExpBall()) return CDlgExpBallUse::BALL_SPECIAL;
    if (ball.IsVirtualMTExpball()) return CDlgExpBallUse::BALL_VIRTUAL;
    return CDlgExpBallUse::BALL_PLAIN;
}

// Without a game UI the cap is 0, and the equality tests against it then match only a creature of
// level 0.
int PetLevelCap() {
    IGameUI* pUi = GetGameUI();
    return pUi ? static_cast<int>(pUi->GetPetLevelCap()) : 0;
}

const char* ControlAni(const CJxBaseWindow& wnd) {
    CDiZarMgr* pMgr = wnd.GetGuiMgr();
    return pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
}

// The picture of a ball by its kind and fill: a quarter step of the fill.
const char* BallPicture(int nKind, int nFill) {
    // A virtual ball has a single picture, whatever its fill.
    if (nKind == CDlgExpBallUse::BALL_VIRTUAL) return "Item2010032";
    static const char* const kPlain[] = {"EXPball00", "EXPball25", "EXPball50", "EXPball75", "EXPball100"};
    static const char* const kSpecial[] = {"ball00", "ball25", "ball50", "ball75", "ball100"};
    // The fill becomes a percentage on a scale that depends on the kind: a plain 60000 gives 60
    // and "EXPball50", a special 260000 gives 26 and "ball25". From 100 upwards the full picture
    // is used.
    const int v = nKind == CDlgExpBallUse::BALL_SPECIAL ? nFill / 10000 : nFill / 1000;
    const int nStep = v < 25 ? 0 : v < 50 ? 1 : v < 75 ? 2 : v < 100 ? 3 : 4;
    return nKind == CDlgExpBallUse::BALL_SPECIAL ? kSpecial[nStep] : kPlain[nStep];
}

}  // namespace exp_ball

CDlgExpBallUse::CDlgExpBallUse() : CKvDialog(IDD) { RegisterEvent(exp_ball::kEventReloadLook); }

void CDlgExpBallUse::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HEAD, m_imgHead);
    DDX_Control(pDX, IDC_FIGURE, m_staFigure);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_MODE, m_staMode);
    DDX_Control(pDX, IDC_SWITCH, m_btnSwitch);
    DDX_Control(pDX, IDC_BALL, m_imgBall);
    DDX_Control(pDX, IDC_BALL_VALUE, m_staBallValue);
    DDX_Control(pDX, IDC_EFFECT, m_staEffect);
    DDX_Control(pDX, IDC_RISE, m_staRise);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgExpBallUse::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgHead.SetIconStyle(nullptr, 2, -1, "PetVrBg");
    m_imgBall.SetIconStyle(nullptr, 2, -1, "SmeltSash");
}

void CDlgExpBallUse::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgExpBallUse::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_BALL, [this] { PickSlot(SLOT_BALL); });
    PushMsgMap(WM_COMMAND, IDC_HEAD, [this] { PickSlot(SLOT_HEAD); });
    PushMsgMap(WM_COMMAND, IDC_SWITCH, &CDlgExpBallUse::OnBtnSwitch);
}

BOOL CDlgExpBallUse::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_imgHead, &m_staFigure, &m_staName, &m_staMode,
                                                       &m_btnSwitch, &m_imgBall, &m_staBallValue, &m_staEffect,
                                                       &m_staRise, &m_staLevel, &m_btnOk, &m_btnCancel, &m_btnHelp,
                                                       &m_btnClose})
        AddCtrl(p, TRUE);
    g_objHero.GetXiuZhenInfo();
    // The cast yields null when the hero has no spirit of this type. The flag is then 0, which
    // switches off the cap handling in ShowLevelPreview and OnBtnOk.
    const CHolySpirit* pSpirit = dynamic_cast<CHolySpirit*>(g_objHero.GetHolySpirit());
    m_bSpiritBottleneck = pSpirit ? pSpirit->GetXiuZhenInfo() : 0;
    // The head's offset from the dialog corner is kept, so Show can place the creature model
    // correctly wherever the dialog has been moved.
    RECT rcDlg, rcHead;
    GetWindowRect(&rcDlg);
    m_imgHead.GetWindowRect(&rcHead);
    m_nHeadOffsetX = rcHead.left - rcDlg.left;
    m_nHeadOffsetY = rcHead.top - rcDlg.top;
    SetLabel(m_staTitle, 140300);
    SetLabel(m_staRise, 140302);
    for (CKvStatic* p : {&m_staFigure, &m_staName, &m_staMode, &m_staBallValue, &m_staEffect, &m_staLevel})
        p->SetWindowTextA("");
    m_staLevel.ShowWindow(SW_HIDE);
    m_staRise.ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgExpBallUse::SetLabel(CKvStatic& sta, DWORD idText) { sta.SetWindowTextA(GameText(idText)); }

// Finds the role that belongs to the creature item; the two have different ids. Callers must treat
// 0 as "no role at present" and send nothing.
OBJID CDlgExpBallUse::BestionRoleId() const {
    CPlayer* pRole = g_objHero.FindPetRoleByItemId(m_idBestion, 0);
    return pRole ? pRole->GetID() : 0;
}

// Asks for the target's use count only, so no ball is named and the item argument is a fixed 1.
// The virtual flag selects which of the two counts is meant.
void CDlgExpBallUse::QueryCount(OBJID idTarget, BOOL bVirtual) {
    g_objHero.SendCreatureItemAction(idTarget, 1, exp_ball::kFeedCount, nullptr, bVirtual);
}

void CDlgExpBallUse::Open(int nMode, BOOL bDirect) {
    m_nMode = nMode;
    m_bDirect = bDirect;
    ShowWindow(SW_SHOW);
    // This depends on the mode set above and may blank the name, so the name is written only
    // afterwards.
    ClearPreview();
    m_staBallValue.SetWindowTextA("");
    // Only the flag is dropped. The ball kind stays, so a kind given to SetBallKind before Open
    // decides the count query and the state of the switch button.
    m_bBallSet = FALSE;
    if (m_nMode == MODE_PERSON) {
        SetLabel(m_staMode, 160042);
        m_bHeadSet = TRUE;
        m_staName.SetWindowTextA(g_objHero.GetName());
    } else {
        SetLabel(m_staMode, 160043);
        // A creature has yet to be chosen, and RequestPreview stays silent until DropOnHead fills
        // the slot. The hero, by contrast, is a target at once.
        m_bHeadSet = FALSE;
        PostCmd(exp_ball::kCmdShowBestions, 0);
    }
    // Virtual balls are for the hero alone, so the way to creature mode is closed while one is
    // chosen.
    m_btnSwitch.EnableWindow(m_nBallKind != BALL_VIRTUAL);
}

void CDlgExpBallUse::SetBallKind(int nKind) {
    if (nKind >= BALL_PLAIN && nKind <= BALL_VIRTUAL) m_nBallKind = nKind;
}

// Acts as if the player had picked the ball slot first, so that OnDropItem takes the route to
// DropBall with all its checks.
void CDlgExpBallUse::PlaceBall(DWORD idItem) {
    m_nPickSlot = SLOT_BALL;
    OnDropItem(idItem);
}

void CDlgExpBallUse::SetOkPicture(const char* pszTitle) {
    if (pszTitle) m_btnOk.SetBackGroundAni(pszTitle);
}

// Hides the forecast and, for the hero with a plain or virtual ball, asks for the use count afresh
// and keeps the name. In the remaining cases the name is blanked, so callers that want one must
// set it after this call.
void CDlgExpBallUse::ClearPreview() {
    m_staLevel.SetWindowTextA("");
    m_staEffect.SetWindowTextA("");
    m_bPreviewShown = FALSE;
    m_staLevel.ShowWindow(SW_HIDE);
    m_staRise.ShowWindow(SW_HIDE);
    if (m_nMode == MODE_PERSON && m_nBallKind == BALL_PLAIN) {
        QueryCount(g_objHero.GetID(), FALSE);
        return;
    }
    if (m_nMode == MODE_PERSON && m_nBallKind == BALL_VIRTUAL) {
        QueryCount(g_objHero.GetID(), TRUE);
        return;
    }
    m_staName.SetWindowTextA("");
}

// Only notes the slot and posts the drop command; the item is examined when OnDropItem runs and
// reads the noted slot. With nothing held on the cursor the earlier choice stands.
void CDlgExpBallUse::PickSlot(int nSlot) {
    if (!g_bHoldingIcon) return;
    m_nPickSlot = nSlot;
    PostCmd(exp_ball::kCmdHeldDrop, exp_ball::kDropModeExpBall);
}

BOOL CDlgExpBallUse::PreTranslateMessage(MSG* pMsg) {
    // Looks at the press before the controls get it. The message is still passed on below, so
    // normal click handling goes ahead.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && g_bHoldingIcon) {
        if (IsCursorInWindow(&m_imgHead))
            PickSlot(SLOT_HEAD);
        else if (IsCursorInWindow(&m_imgBall))
            PickSlot(SLOT_BALL);
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgExpBallUse::OnDropItem(DWORD idItem) {
    if (m_nPickSlot == SLOT_HEAD) return DropOnHead(idItem);
    if (m_nPickSlot == SLOT_BALL) return DropBall(idItem);
    // With neither slot picked, the drop changes nothing and merely refreshes the preview.
    RequestPreview();
    return TRUE;
}

BOOL CDlgExpBallUse::DropOnHead(DWORD idItem) {
    CHero& hero = g_objHero;
    // In hero mode an item that is no creature, or cannot be found, is ignored before the mode is
    // touched.
    if (m_nMode == MODE_PERSON && !exp_ball::IsBestionItem(hero.FindItem(idItem, 1))) return TRUE;
    m_nMode = MODE_BESTION;
    SetLabel(m_staMode, 160043);
    CPlayer* pRole = hero.FindPetRoleByItemId(idItem, 0);
    if (!pRole || !pRole->IsCreature()) {
        exp_ball::BallChatText(140002);
        return FALSE;
    }
    CGameMap* pMap = GetGameMap();
    // On creature ground a creature that is not out yet is called out. Anywhere else it must be
    // out already, or the drop is refused.
    if (pMap && pMap->TestRegionType(hero.GetPosX(), hero.GetPosY(), exp_ball::kRegionCreatureGround)) {
        if (!hero.GetPetByItemId(idItem)) hero.CallOutPetChecked(idItem);
    } else if (!hero.GetPetById(pRole->GetID())) {
        exp_ball::BallChatText(140404);
        return FALSE;
    }
    CItem* pItem = hero.FindItem(idItem, 1);
    if (!pItem) {
        RequestPreview();
        return TRUE;
    }
    // Both the flag and zero life are needed to refuse here, while Apply later refuses on the flag
    // alone.
    if (bestion::DeadFlag(*pItem) && bestion::Life(*pItem) == 0) {
        exp_ball::BallChatText(140405);
        return FALSE;
    }
    ShowUsageEffect();
    m_staName.SetWindowTextA(pItem->GetName());
    if (m_nBallKind == BALL_PLAIN) QueryCount(pRole->GetID(), FALSE);
    // Id and flag must be in place before RequestPreview, which looks up the role by this id and
    // does nothing while the flag is unset.
    m_idBestion = idItem;
    m_bHeadSet = TRUE;
    // A creature at the cap stays in the slot, but no preview is requested for it, and the FALSE
    // result does not mean the drop was undone.
    if (bestion::Level(*pItem) == exp_ball::PetLevelCap()) {
        PostCmd(exp_ball::kCmdPreview, 0);
        return FALSE;
    }
    RequestPreview();
    return TRUE;
}

BOOL CDlgExpBallUse::DropBall(DWORD idItem) {
    CItem* pBall = g_objHero.FindItem(idItem, 1);
    if (!pBall || !pBall->IsExpBall()) {
        exp_ball::BallChatText(140304);
        return FALSE;
    }
    // Partly filled balls are refused, so a ball in the slot has reached at least FULL_BALL.
    if (pBall->m_nStoredExp < FULL_BALL) {
        exp_ball::BallChatText(142260);
        return FALSE;
    }
    const int nKind = exp_ball::BallKindOf(*pBall);
    m_btnSwitch.EnableWindow(nKind != BALL_VIRTUAL);
    m_bBallSet = TRUE;
    char szText[256] = "";
    // The stored experience is shown in thousands: 100000 appears as 100.
    FormatGameText(szText, sizeof szText, GameText(140305), {static_cast<double>(pBall->m_nStoredExp * 0.001f)});
    m_staBallValue.SetWindowTextA(szText);
    m_idBall = idItem;
    // The kind decides which count is queried and which flag the preview carries, so it is stored
    // before both.
    m_nBallKind = nKind;
    if (nKind == BALL_SPECIAL) {
        FormatGameText(szText, sizeof szText, GameText(160079), {GameText(160077)});
        m_staEffect.SetWindowTextA(szText);
    }
    // Plain uses are counted for the hero and for creatures, virtual uses for the hero only; for a
    // special ball no count is queried.
    if (nKind == BALL_PLAIN) {
        if (m_nMode == MODE_PERSON)
            QueryCount(g_objHero.GetID(), FALSE);
        else if (const OBJID idRole = BestionRoleId())
            QueryCount(idRole, FALSE);
    } else if (nKind == BALL_VIRTUAL && m_nMode == MODE_PERSON) {
        QueryCount(g_objHero.GetID(), TRUE);
    }
    RequestPreview();
    return TRUE;
}

// Does nothing until both slots are filled, so each drop can call it without checking the other
// slot. A creature without a role sends nothing either.
void CDlgExpBallUse::RequestPreview() {
    if (!m_bHeadSet || !m_bBallSet) return;
    CHero& hero = g_objHero;
    if (m_nMode == MODE_PERSON) {
        hero.SendCreatureItemAction(hero.GetID(), m_idBall, exp_ball::kFeedPreview, nullptr, m_nBallKind == BALL_VIRTUAL);
    } else if (const OBJID idRole = BestionRoleId()) {
        hero.SendCreatureItemAction(idRole, m_idBall, exp_ball::kFeedPreview, nullptr, FALSE);
    }
}

// Shows the use count as it stands in the hero's item values at this moment. Special balls get a
// fixed text without a number.
void CDlgExpBallUse::ShowUsageEffect() {
    if (!IsWindowVisible()) return;
    const CHeroItemValues& values = g_objHero.GetItemValues();
    char szText[256] = "";
    if (m_nBallKind == BALL_SPECIAL)
        FormatGameText(szText, sizeof szText, GameText(160079), {GameText(160077)});
    else
        FormatGameText(szText, sizeof szText, GameText(140301),
                       {static_cast<int>(m_nBallKind == BALL_VIRTUAL ? values.ucVirtualUseTimes : values.ucExpBallUseTimes)});
    m_staEffect.SetWindowTextA(szText);
}

void CDlgExpBallUse::ShowLevelPreview() {
    if (!IsWindowVisible()) return;
    CHero& hero = g_objHero;
    const CHeroItemValues& values = hero.GetItemValues();
    int nLevel = 0;
    double dProgress = 0.0;
    char szText[256] = "";
    bool bAtCap = false;
    if (m_nMode == MODE_PERSON) {
        nLevel = hero.GetLevel();
        const long long i64Need = hero.CheckLevelData(0, nLevel);
        // The fraction of the level already earned: level 50 with 300 of 1200 points later shows
        // as 50.25. A need of 0 leaves the fraction at 0 instead of dividing by it.
        if (i64Need != 0) dProgress = static_cast<double>(hero.GetExp()) / static_cast<double>(i64Need);
    } else {
        const CItem* pItem = hero.FindItem(m_idBestion, 1);
        if (!pItem) return;
        nLevel = bestion::Level(*pItem);
        const long long i64Need = hero.CheckLevelData(bestion::LevelDataKind(*pItem), nLevel);
        if (i64Need != 0) {
            const long long i64Exp = pItem->GetPetInfo() ? bestion::Experience(*pItem) : 0;
            // Integer arithmetic cuts the fraction to five decimals: 1 of 3 points gives 33333,
            // then 0.33333.
            dProgress = static_cast<double>(i64Exp * 100000 / i64Need) * 0.00001;
        }
        if (nLevel == exp_ball::PetLevelCap()) {
            m_staLevel.SetWindowTextA(GameText(200224));
            bAtCap = true;
        }
    }
    if (!bAtCap) {
        // This is the level reached, not the difference: level 50 with a small value of 2 and a
        // ball value of 50000 gives 52.5.
        const double dGain = values.ucExpBallSmall + nLevel + values.dwExpBallValue * 0.00001;
        double dPredicted = dGain;
        const int nCap = hero.GetXiuZhenValue();
        // For a hero held by the bottleneck the forecast stops at the cap: 52.5 with a cap of 52
        // shows 52. The small tolerance keeps rounding from counting an exact hit as over. The
        // flag set here makes OnBtnOk post the over-cap command instead of applying; Reset and
        // both mode switches clear it.
        if (m_nMode == MODE_PERSON && m_bSpiritBottleneck != 0 && nCap > nLevel && dGain - nCap > 0.00001) {
            dPredicted = nCap;
            m_bOverCap = TRUE;
        }
        FormatGameText(szText, sizeof szText, GameText(140303), {nLevel + dProgress, dPredicted});
        m_staLevel.SetWindowTextA(szText);
    }
    if (m_nMode == MODE_PERSON && m_nBallKind == BALL_PLAIN && values.ucExpBallUseTimes >= exp_ball::kBestionUseLimit)
        PostCmd(exp_ball::kCmdMessageBox, 140406);
    m_bPreviewShown = TRUE;
    m_staLevel.ShowWindow(SW_SHOW);
    m_staRise.ShowWindow(SW_SHOW);
}

void CDlgExpBallUse::OnBtnOk() {
    if (!m_bHeadSet || !m_bBallSet) return;
    CPkGame* pPk = GetPkGame();
    if (pPk && pPk->GetState() != 0) {
        const long long tNow = static_cast<long long>(platform::clock::Now());
        // The time is stored only when a notice goes out, so repeated clicks do not prolong the
        // silence. A gap of 10 is still quiet, 11 brings the next notice.
        if (m_tLastNotice == 0 || tNow - m_tLastNotice > exp_ball::kPkNoticeSeconds) {
            PostCmd1126(exp_ball::kPkNotice, 0);
            m_tLastNotice = tNow;
        }
        return;
    }
    // The ball is not used on this path; the command receives the cap value and both slots stay
    // filled.
    if (m_bSpiritBottleneck != 0 && m_nMode == MODE_PERSON && m_bOverCap) {
        PostCmd(exp_ball::kCmdOverCap, g_objHero.GetXiuZhenValue());
        return;
    }
    Apply();
}

void CDlgExpBallUse::Apply() {
    if (!IsWindowVisible()) return;
    CHero& hero = g_objHero;
    const CHeroItemValues& values = hero.GetItemValues();
    if (m_nMode == MODE_PERSON) {
        const CHero::CLevelRecord* pRecord = hero.QueryLevelData(exp_ball::kLevelRecordKind, hero.GetLevel());
        // Without a level record v is 0, which still leaves a plain limit; the virtual limit
        // applies only when there is a record.
        const int v = pRecord ? pRecord->nValue8 : 0;
        DWORD idRefusal = 0;
        // The two limits compare differently. With v = 3 a plain count of 16 still passes and 17
        // is refused, while a virtual count of 7 passes and 8 is refused.
        if (m_nBallKind == BALL_PLAIN && values.ucExpBallUseTimes > 2 * v + 10) idRefusal = 290037;
        if (m_nBallKind == BALL_VIRTUAL && pRecord && values.ucVirtualUseTimes >= v + 5) idRefusal = 290415;
        if (idRefusal != 0) {
            PostCmd(exp_ball::kCmdNextSpecialBall, 0);
            exp_ball::BallChatText(idRefusal);
        } else {
            // Taken before the use action is sent, so it holds the experience from before the
            // ball.
            m_i64ExpBefore = hero.GetExp();
            hero.SendCreatureItemAction(hero.GetID(), m_idBall, exp_ball::kFeedUse, m_bDirect ? "1" : nullptr,
                                        m_nBallKind == BALL_VIRTUAL);
        }
        // The ball side is cleared after a refusal as well as after a use.
        Reset();
        return;
    }
    CDistil* pDistil = GetDistil();
    // This return and the refusals below skip Reset, so the creature and the ball stay in their
    // slots. Only a creature item that is gone clears the ball side.
    if (pDistil && pDistil->CheckItemTime(m_idBestion)) return;
    const CItem* pItem = hero.FindItem(m_idBestion, 1);
    if (!pItem) {
        Reset();
        return;
    }
    const int nLevel = bestion::Level(*pItem);
    if (nLevel == exp_ball::PetLevelCap()) {
        exp_ball::BallChatText(200224);
        return;
    }
    // A creature may be at most two levels above the hero: with the hero at 50, level 52 is fed
    // and 53 is refused.
    if (nLevel - hero.GetLevel() >= 3) {
        exp_ball::BallChatText(140868, pItem->GetTypeName());
        return;
    }
    if (bestion::DeadFlag(*pItem)) {
        exp_ball::BallChatText(140865, pItem->GetTypeName());
        return;
    }
    if (m_nBallKind == BALL_PLAIN && values.ucExpBallUseTimes >= exp_ball::kBestionUseLimit) {
        PostCmd(exp_ball::kCmdNextSpecialBall, 0);
        exp_ball::BallChatText(140307, pItem->GetTypeName());
        return;
    }
    hero.SendCreatureItemAction(pItem->GetID(), m_idBall, exp_ball::kFeedUse, m_bDirect ? "1" : nullptr, FALSE);
    Reset();
}

// Clears the ball side only. Mode, target and name stay, so another ball can be dropped for the
// same target. The old ball id also stays, but preview, drawing and OK test m_bBallSet before
// relying on it.
void CDlgExpBallUse::Reset() {
    m_staLevel.SetWindowTextA("");
    m_staBallValue.SetWindowTextA("");
    m_staEffect.SetWindowTextA("");
    m_bOverCap = FALSE;
    m_bPreviewShown = FALSE;
    m_bBallSet = FALSE;
    m_nBallKind = BALL_PLAIN;
    g_objHero.SetExpBallTarget(0);
}

void CDlgExpBallUse::OnBtnSwitch() {
    if (m_nMode != MODE_BESTION) {
        SwitchToBestion();
        return;
    }
    g_objHero.SetExpBallTarget(0);
    m_nMode = MODE_PERSON;
    // The hero is always present as a target, so the head slot counts as filled without a drop.
    m_bHeadSet = TRUE;
    m_bOverCap = FALSE;
    ClearPreview();
    ShowUsageEffect();
    SetLabel(m_staMode, 160042);
    // Written after ClearPreview, which blanks the name when a special ball is in use.
    m_staName.SetWindowTextA(g_objHero.GetName());
    RequestPreview();
    m_dummy.CopyPlayer(0, FALSE, 0, 0);
}

void CDlgExpBallUse::SwitchToBestion() {
    m_bOverCap = FALSE;
    g_objHero.SetExpBallTarget(0);
    m_nMode = MODE_BESTION;
    SetLabel(m_staMode, 160043);
    m_staEffect.SetWindowTextA("");
    ClearPreview();
    // The creature chosen earlier is taken up again; its id lasts until the dialog is hidden.
    if (m_idBestion != 0) {
        const CItem* pItem = g_objHero.FindItem(m_idBestion, 1);
        if (exp_ball::IsBestionItem(pItem)) m_staName.SetWindowTextA(pItem->GetName());
        ShowUsageEffect();
        if (const OBJID idRole = BestionRoleId()) QueryCount(idRole, FALSE);
        RequestPreview();
        // For a creature at the cap the level text is fixed, so it is shown at once.
        if (pItem && bestion::Level(*pItem) == exp_ball::PetLevelCap()) ShowLevelPreview();
    }
    PostCmd(exp_ball::kCmdShowBestions, 0);
}

void CDlgExpBallUse::ShowBall(const CItem& ball) {
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni =
        pData ? pData->GetDataAni(exp_ball::ControlAni(*this), exp_ball::BallPicture(m_nBallKind, ball.m_nStoredExp), 1, 30000) : nullptr;
    if (!pAni) return;
    RECT rcBall;
    m_imgBall.GetWindowRect(&rcBall);
    // Half of the 64-pixel picture is taken off the centre: a slot from 100 to 180 gives 140 - 32
    // = 108.
    const int x = rcBall.left + (rcBall.right - rcBall.left) / 2 - 32;
    const int y = rcBall.top + (rcBall.bottom - rcBall.top) / 2 - 32;
    pAni->ShowEx(0, x, y, nullptr, 64, 64, 0, 0);
}

BOOL CDlgExpBallUse::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    m_staFigure.Show();
    RECT rcDlg;
    GetWindowRect(&rcDlg);
    if (m_bHeadSet) {
        if (m_nMode == MODE_PERSON) {
            RECT rcFigure;
            m_staFigure.GetWindowRect(&rcFigure);
            m_dummy.Show(rcFigure.left, rcFigure.bottom, 100, -35, 30, TRUE);
        } else if (const CItem* pItem = g_objHero.FindItem(m_idBestion, 1)) {
            // The last five digits of the type id select the look: 10700123 gives 123. The stored
            // offset is added to the dialog's present corner.
            m_roleModel.SetPetLook(DSimpleRole{static_cast<int>(pItem->GetTypeID() % 100000), rcDlg.left + m_nHeadOffsetX,
                                               rcDlg.top + m_nHeadOffsetY, 0, 0, 0, 1.0f});
        }
    }
    // The ball is looked up by id at each drawing, so one that has left the hero's items is simply
    // no longer drawn.
    if (m_bBallSet)
        if (const CItem* pBall = g_objHero.FindItem(m_idBall, 0)) ShowBall(*pBall);
    return TRUE;
}

LRESULT CDlgExpBallUse::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            m_dummy.CopyPlayer(0, FALSE, 0, 0);
        } else {
            // Hiding forgets kind and creature, so the next opening starts with a plain ball
            // unless SetBallKind says otherwise.
            m_nBallKind = BALL_PLAIN;
            m_idBestion = 0;
        }
    } else if (message == WM_COMMAND) {
        // Enter sends IDOK in a standard dialog; swallowing it keeps the key from using up a ball.
        // Escape arrives as IDCANCEL and hides the dialog.
        if (LOWORD(wParam) == IDOK) return 1;
        if (LOWORD(wParam) == IDCANCEL) {
            ShowWindow(SW_HIDE);
            return 1;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgExpBallUse::OnEvent(int nEvent) {
    const BOOL bResult = CKvDialog::OnEvent(nEvent);
    // The hero's figure is drawn only in hero mode, and OnBtnSwitch copies it anew on the way
    // back, so the event can be ignored in creature mode.
    if (nEvent == exp_ball::kEventReloadLook && m_nMode == MODE_PERSON) m_dummy.CopyPlayer(0, FALSE, 0, 0);
    return bResult;
}

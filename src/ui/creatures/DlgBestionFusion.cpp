#include "ui/creatures/DlgBestionFusion.h"

#include <cstring>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "gui/KvImage.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"
#include "platform/gui/DiZarMgr.h"

namespace bestion_fusion {

namespace bv = bestion;

constexpr int kChannel = 2005;
constexpr DWORD kRed = 0xFF0000;
constexpr int kPackageMain = 0, kPackageBestions = 1;
constexpr DWORD kCmdDrop = 19, kCmdShowBestions = 553, kCmdMessageBox = 1197, kCmdWarning = 202,
                kCmdStarDiscard = 254, kCmdLockedBestion = 324, kCmdContractBestion = 368, kCmdSpecialType = 597,
                kCmdCounsellor = 645, kCmdTutorial = 3750;
constexpr DWORD kDropFusion = 94, kDropCompose = 102;
constexpr DWORD kTypeShootingStar = 1037179, kTypeDragonHeart = 1037170;

void Refuse(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kChannel, kRed, 0, 0, 0); }
void RefuseFormatted(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    if (FormatGameText(szText, sizeof szText, GameText(idText), args))
        g_objChatMsgManager.AddMsg(szText, kChannel, kRed, 0, 0, 0);
}
// The name of an item type for a refusal; no line when the table lacks it.
void RefuseWithTypeName(DWORD idText, DWORD idType) {
    if (const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(idType)) RefuseFormatted(idText, {pType->szName});
}

CItem* OwnBestion(DWORD idItem) { return idItem ? g_objHero.FindItem(idItem, 1) : nullptr; }
BOOL HoldsObject() { return g_bHoldingIcon != 0; }
// The called-out role of a bestion: its creature among the active ones, or
// the role of the bestion the hero rides.
CPlayer* OutRole(DWORD idItem) {
    if (CPet* pPet = g_objHero.GetPetByItemId(idItem)) return pPet;
    return idItem != 0 && idItem == g_objHero.m_idMountPet ? g_objHero.FindPetRoleByItemId(idItem, 0) : nullptr;
}
int PetLevel(const char* pszKey, int nDefault) {
    int nLevel = nDefault;
    GetLevelData().GetLevel("PET", pszKey, &nLevel);
    return nLevel;
}
const char* ControlAni(const CJxBaseWindow& wnd) {
    CDiZarMgr* pMgr = wnd.GetGuiMgr();
    return pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
}
DSimpleRole Look(const CItem& item, int x, int y) {
    return DSimpleRole{static_cast<int>(item.GetTypeID() % 100000), x, y, 0, 0, 0, 1.0f};
}

// The kinds in the order of the buttons (the check index).
const int kCheckKind[CDlgBestionFusion::KIND_BUTTONS] = {0, 1, 2, 3, 7, 4};
const int kCheckId[CDlgBestionFusion::KIND_BUTTONS] = {2050, 2051, 2054, 2061, 2062, 2063};
const DWORD kKindHelp[CDlgBestionFusion::KIND_BUTTONS] = {160757, 160720, 160721, 160722, 160723, 160724};
const char* const kKindPicture[] = {"fitprime", "initialprime", "felicityhatch", "felicitycompose", "figure"};

int CheckIndexOf(int nKind) {
    for (int i = 0; i < CDlgBestionFusion::KIND_BUTTONS; ++i)
        if (kCheckKind[i] == nKind) return i;
    return -1;
}

}  // namespace bestion_fusion

namespace fw = bestion_fusion;
namespace bv = bestion;

// --- template -----------------------------------------------------------------

void CDlgBestionFusion::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_EXP_BAR, m_barExp);
    DDX_Control(pDX, IDC_EXP_BACK, m_imgExpBack);
    DDX_Control(pDX, IDC_MAIN_LABEL, m_staMainLabel);
    DDX_Control(pDX, IDC_SECOND_LABEL, m_staSecondLabel);
    DDX_Control(pDX, IDC_MAIN_NAME, m_staMainName);
    DDX_Control(pDX, IDC_SECOND_NAME, m_staSecondName);
    DDX_Control(pDX, IDC_MAIN_STAR, m_staMainStar);
    DDX_Control(pDX, IDC_SECOND_STAR, m_staSecondStar);
    DDX_Control(pDX, IDC_LEFT_ARROW, m_btnLeft);
    DDX_Control(pDX, IDC_RIGHT_ARROW, m_btnRight);
    DDX_Control(pDX, IDC_MAIN_HEAD, m_btnMainHead);
    DDX_Control(pDX, IDC_SECOND_HEAD, m_btnSecondHead);
    DDX_Control(pDX, IDC_REQUIREMENT, m_staRequirement);
    for (int i = 0; i < KIND_BUTTONS; ++i) DDX_Control(pDX, fw::kCheckId[i], m_chkKind[i]);
    DDX_Control(pDX, IDC_COMPOSE_ITEM, m_imgComposeItem);
    DDX_Control(pDX, IDC_COMPOSE_NAME2, m_staComposeName2);
    DDX_Control(pDX, IDC_COMPOSE_MODEL, m_staComposeModel);
    DDX_Control(pDX, IDC_COMPOSE_NAME, m_staComposeName);
    DDX_Control(pDX, IDC_COMPOSE_HEAD, m_imgComposeHead);
    DDX_Control(pDX, IDC_KIND_HELP, m_staKindHelp);
    const int kTitleId[4] = {IDC_TITLE_SECOND, IDC_TITLE_INITIAL, IDC_TITLE_LUCK, IDC_TITLE_IDENTITY};
    for (int i = 0; i < 4; ++i) DDX_Control(pDX, kTitleId[i], m_staTitleKind[i]);
}

void CDlgBestionFusion::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_MAIN_HEAD, &CDlgBestionFusion::OnBtnMainHead);
    PushMsgMap(WM_COMMAND, IDC_SECOND_HEAD, &CDlgBestionFusion::OnBtnSecondHead);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgBestionFusion::Close);
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgBestionFusion::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgBestionFusion::OnBtnCancel);
    PushMsgMap(WM_COMMAND, IDC_KIND_COMPOSE, [this] { OnBtnKind(KIND_LUCK_COMPOSE); });
    PushMsgMap(WM_COMMAND, IDC_KIND_IDENTITY, [this] { OnBtnKind(KIND_IDENTITY); });
    PushMsgMap(WM_COMMAND, IDC_KIND_INITIAL, [this] { OnBtnKind(KIND_INITIAL_GROWTH); });
    PushMsgMap(WM_COMMAND, IDC_KIND_LUCK, [this] { OnBtnKind(KIND_LUCK_RATE); });
    PushMsgMap(WM_COMMAND, IDC_KIND_MAIN, [this] { OnBtnKind(KIND_MAIN_GROWTH); });
    PushMsgMap(WM_COMMAND, IDC_KIND_SECOND, [this] { OnBtnKind(KIND_SECOND_GROWTH); });
    PushMsgMap(WM_COMMAND, IDC_COMPOSE_HEAD, &CDlgBestionFusion::OnBtnComposeHead);
    PushMsgMap(WM_COMMAND, IDC_COMPOSE_ITEM, &CDlgBestionFusion::OnBtnComposeItem);
}

BOOL CDlgBestionFusion::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_imgExpBack.SetIconStyle("PetExpBg", 2, -1, nullptr);
    m_barExp.CJxProgress::PreSetParam(0, 100, 0, 0, nullptr);
    m_staTitle.SetWindowTextA(GameText(140011));
    m_staMainLabel.SetWindowTextA("");
    m_staSecondLabel.SetWindowTextA("");
    RECT rcDlg, rc;
    GetWindowRect(&rcDlg);
    m_btnMainHead.GetWindowRect(&rc);
    m_ptMainHead = POINT{rc.left - rcDlg.left, rc.top - rcDlg.top};
    m_btnSecondHead.GetWindowRect(&rc);
    m_ptSecondHead = POINT{rc.left - rcDlg.left, rc.top - rcDlg.top};
    m_imgComposeHead.SetIconStyle("PetVrBg", 2, -1, nullptr);
    m_imgComposeItem.SetIconStyle("SmeltSash", 2, -1, nullptr);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_btnClose, &m_btnHelp, &m_btnOk, &m_btnCancel, &m_barExp, &m_imgExpBack, &m_staMainLabel,
             &m_staSecondLabel, &m_staMainName, &m_staSecondName, &m_staMainStar, &m_staSecondStar, &m_btnLeft,
             &m_btnRight, &m_btnMainHead, &m_btnSecondHead, &m_staRequirement, &m_imgComposeItem, &m_staComposeName2,
             &m_staComposeModel, &m_staComposeName, &m_imgComposeHead, &m_staKindHelp})
        AddCtrl(p, 1);
    for (CKvCheck& check : m_chkKind) AddCtrl(&check, 1);
    return TRUE;
}

LRESULT CDlgBestionFusion::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam)
            Reset();
        else
            m_staRequirement.SetWindowTextA("");
    } else if (message == WM_COMMAND) {
        if (LOWORD(wParam) == IDOK) return 1;
        if (LOWORD(wParam) == IDCANCEL) {
            Close();
            return 1;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionFusion::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_MOUSEMOVE) m_bShowExpText = IsCursorInWindow(&m_imgExpBack) ? 1 : 0;
    // The luck compose frames are pictures: a press on them is their click.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        if (m_imgComposeHead.IsWindowVisible() && IsCursorInWindow(&m_imgComposeHead))
            OnBtnComposeHead();
        else if (m_imgComposeItem.IsWindowVisible() && IsCursorInWindow(&m_imgComposeItem))
            OnBtnComposeItem();
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionFusion::OnTimer(UINT_PTR id) {
    if (id != TIMER_SHOW_MAIN) return CKvDialog::OnTimer(id);
    if (g_objHero.GetPetByItemId(m_idMain)) {
        ShowMain();
        KillTimer(TIMER_SHOW_MAIN);
    }
}

// --- kinds ----------------------------------------------------------------------

void CDlgBestionFusion::OnBtnKind(int nKind) {
    if (nKind != KIND_MAIN_GROWTH && g_objHero.GetLevel() <= 66) return;
    SelectKind(nKind);
}

void CDlgBestionFusion::SelectKind(int nKind) {
    Reset();
    ClearCompose();
    SetKind(nKind);
    PostCmd(fw::kCmdShowBestions, static_cast<DWORD>(nKind));
}

void CDlgBestionFusion::SetKind(int nKind) {
    m_nKind = nKind;
    HideAll();
    m_staRequirement.SetWindowTextA("");
    SelectCheck(fw::CheckIndexOf(nKind));
    ShowKindTitle();
    if (nKind == KIND_LUCK_COMPOSE) {
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staComposeName2, &m_staComposeName,
                                                                      &m_staComposeModel, &m_imgComposeHead,
                                                                      &m_imgComposeItem})
            p->ShowWindow(SW_SHOW);
        return;
    }
    const int nLevel = g_objHero.GetLevel();
    CKvCheck* const apHigher[5] = {&m_chkKind[1], &m_chkKind[2], &m_chkKind[3], &m_chkKind[4], &m_chkKind[5]};
    for (int i = 0; i < 5; ++i) {
        if (nLevel <= 60) {
            apHigher[i]->ShowWindow(SW_HIDE);
            continue;
        }
        apHigher[i]->ShowWindow(SW_SHOW);
        std::string strPicture = fw::kKindPicture[i];
        if (nLevel <= 66) strPicture += "4";
        apHigher[i]->SetBackGroundAni(strPicture.c_str());
    }
    m_btnRight.ShowWindow(SW_HIDE);
    m_btnLeft.ShowWindow(SW_HIDE);
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_imgExpBack, &m_barExp, &m_staMainLabel, &m_staSecondLabel, &m_staMainName, &m_staSecondName,
             &m_staMainStar, &m_staSecondStar, &m_btnMainHead, &m_btnSecondHead})
        p->ShowWindow(SW_SHOW);
}

void CDlgBestionFusion::HideAll() {
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staComposeName2, &m_staComposeName,
                                                       &m_staComposeModel})
        p->SetWindowTextA("");
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_staComposeName2, &m_staComposeName, &m_staComposeModel, &m_imgComposeHead, &m_imgComposeItem,
             &m_btnRight, &m_btnLeft, &m_imgExpBack, &m_barExp, &m_staMainLabel, &m_staSecondLabel, &m_staMainName,
             &m_staSecondName, &m_staMainStar, &m_staSecondStar, &m_btnMainHead, &m_btnSecondHead})
        p->ShowWindow(SW_HIDE);
    m_bConfirmed = 1;
}

void CDlgBestionFusion::SelectCheck(int nIndex) {
    if (nIndex < 0 || nIndex >= KIND_BUTTONS) return;
    for (int i = 0; i < KIND_BUTTONS; ++i) m_chkKind[i].SetChecked(i == nIndex ? 1 : 0);
    m_nCheckIndex = nIndex;
}

void CDlgBestionFusion::ShowKindTitle() {
    m_staTitle.ShowWindow(SW_HIDE);
    for (CKvStatic& title : m_staTitleKind) title.ShowWindow(SW_HIDE);
    if (m_nKind >= KIND_SECOND_GROWTH && m_nKind <= KIND_IDENTITY)
        m_staTitleKind[m_nKind - 1].ShowWindow(SW_SHOW);
    else if (m_nKind != KIND_LUCK_COMPOSE)
        m_staTitle.ShowWindow(SW_SHOW);
}

void CDlgBestionFusion::Reset() {
    m_roleMain.ResetLook();
    m_roleSecond.ResetLook();
    for (CKvStatic* p : {&m_staMainName, &m_staSecondName, &m_staMainStar, &m_staSecondStar}) p->SetWindowTextA("");
    m_barExp.ResetValue(0, 100);
    m_bMainChosen = m_bSecondChosen = 0;
    m_idMain = m_idSecond = 0;
    m_nPicking = 0;
    m_bRequirement = 0;
    m_bStarWarning = 0;
    m_nExpPercent = 0;
    KillTimer(TIMER_SHOW_MAIN);
}

void CDlgBestionFusion::ClearCompose() {
    m_idComposeItem = m_idComposeMain = 0;
    m_bSecondChosen = 0;
    m_bComposeMain = 0;
}

void CDlgBestionFusion::Close() {
    ClearCompose();
    ShowWindow(SW_HIDE);
}

void CDlgBestionFusion::OnBtnCancel() {
    Reset();
    Close();
}

// --- drops ------------------------------------------------------------------------

void CDlgBestionFusion::StartDrop(int nPicking, DWORD dwMode) {
    if (!fw::HoldsObject()) return;
    m_nPicking = nPicking;
    PostCmd(fw::kCmdDrop, dwMode);
}
void CDlgBestionFusion::OnBtnMainHead() { StartDrop(PICK_MAIN, fw::kDropFusion); }
void CDlgBestionFusion::OnBtnSecondHead() { StartDrop(PICK_SECOND, fw::kDropFusion); }
void CDlgBestionFusion::OnBtnComposeHead() { StartDrop(PICK_MAIN, fw::kDropCompose); }
void CDlgBestionFusion::OnBtnComposeItem() { StartDrop(PICK_SECOND, fw::kDropCompose); }

int CDlgBestionFusion::PickCompose(DWORD idItem) {
    if (m_nPicking == PICK_MAIN) {
        g_objHero.CallOutPetChecked(idItem);
        CPlayer* pRole = g_objHero.FindPetRoleByItemId(idItem, 0);
        CItem* pItem = fw::OwnBestion(idItem);
        // Just called out: it can be dropped again once its role is there.
        if (!pRole || !pItem || !g_objHero.GetPetByItemId(idItem)) return 0;
        DWORD idRefusal = 0;
        if (pItem->TestProperty(64)) {
            PostCmd(fw::kCmdMessageBox, 127332);
            return 0;
        }
        if (!pRole->IsCreature())
            idRefusal = 140081;
        else if (bv::Luck(*pItem) < 70)
            idRefusal = 140080;
        else if (bv::Luck(*pItem) >= 120)
            idRefusal = 140092;
        else if (bv::Level(*pItem) < fw::PetLevel("LuckCombine_MinLevel", 70))
            idRefusal = 140083;
        else if (pItem->GetTypeID() % 10 == 0 && bv::Rebirths(*pItem) < 1)
            idRefusal = 140084;
        else if (pItem->GetPetInfo() && bv::DeadFlag(*pItem) && bv::Life(*pItem) == 0)
            idRefusal = 140405;
        if (idRefusal) {
            fw::Refuse(idRefusal);
            return 0;
        }
        m_staComposeName.SetWindowTextA(pItem->GetName());
        m_bComposeMain = 1;
        m_idComposeMain = idItem;
        return 1;
    }
    if (m_nPicking == PICK_SECOND) {
        if (!m_bComposeMain) {
            fw::Refuse(140085);
            return 0;
        }
        const CItem* pMain = fw::OwnBestion(m_idComposeMain);
        const int nLuck = pMain ? bv::Luck(*pMain) : 0;
        const CItem* pItem = fw::OwnBestion(idItem);
        if (pItem && pItem->IsShootingStar()) {
            if (nLuck > 109) return fw::RefuseWithTypeName(140086, fw::kTypeShootingStar), 0;
            if (nLuck <= 69) return fw::Refuse(140087), 0;
        } else if (pItem && pItem->IsDragonHeart()) {
            if (nLuck <= 69) return fw::Refuse(140087), 0;
            if (nLuck <= 109) return fw::RefuseWithTypeName(140088, fw::kTypeDragonHeart), 0;
        } else {
            return fw::Refuse(140089), 0;
        }
        m_bSecondChosen = 1;
        m_idComposeItem = idItem;
        return 1;
    }
    return 1;
}

int CDlgBestionFusion::Pick(DWORD idItem) {
    if (m_nPicking == PICK_MAIN) return PickMain(idItem);
    if (m_nPicking == PICK_SECOND) return PickSecond(idItem);
    return 1;
}

int CDlgBestionFusion::PickMain(DWORD idItem) {
    if (idItem == m_idSecond) return 0;
    const BOOL bOut = fw::OutRole(idItem) != nullptr;
    if (!bOut) g_objHero.CallOutPetChecked(idItem);
    CItem* pItem = fw::OwnBestion(idItem);
    if (!pItem) return 0;
    if (bv::IsDead(*pItem)) return fw::Refuse(140091), 0;
    const int nStar = bv::StarScore(*pItem), nLevel = bv::Level(*pItem);
    DWORD idRefusal = 0;
    switch (m_nKind) {
    case KIND_MAIN_GROWTH:
        if (bv::SpeciesDigits(*pItem) == 7 || bv::TypeClass(*pItem) == 86) {
            PostCmd(fw::kCmdSpecialType, pItem->GetTypeID());
            return 0;
        }
        if (nStar >= 10000 && nLevel < 70)
            idRefusal = 140045;
        else if (nStar >= 5000 && nStar < 10000 && nLevel < 50)
            idRefusal = 161364;
        else if (nStar < 5000 && nLevel < 40)
            idRefusal = 140006;
        break;
    case KIND_SECOND_GROWTH:
        if (nLevel < 70) idRefusal = 140005;
        break;
    case KIND_INITIAL_GROWTH:
        if (nLevel < 70) idRefusal = 140035;
        break;
    case KIND_LUCK_RATE:
        if (nLevel < 70) idRefusal = 140077;
        break;
    case KIND_IDENTITY:
        if (nLevel < 70)
            idRefusal = 140077;
        else if (bv::Identity(*pItem) == 0)
            idRefusal = 141355;
        break;
    default:
        break;
    }
    if (idRefusal) return fw::Refuse(idRefusal), 0;
    m_bMainChosen = 1;
    m_idMain = idItem;
    m_nMainStar = nStar;
    m_nMainLuck = bv::Luck(*pItem);
    if (bOut)
        ShowMain();
    else
        SetTimer(TIMER_SHOW_MAIN, 200);
    PostCmd(fw::kCmdTutorial, 1003);
    return 1;
}

int CDlgBestionFusion::PickSecond(DWORD idItem) {
    if (m_nKind == KIND_MAIN_GROWTH && !m_bRequirement) return 0;
    if (!m_bMainChosen) return fw::Refuse(140007), 0;
    if (idItem == m_idMain) return 0;
    if (!fw::OutRole(idItem)) g_objHero.CallOutPetChecked(idItem, m_idMain);
    CItem* pMain = fw::OwnBestion(m_idMain);
    CItem* pSecond = fw::OwnBestion(idItem);
    if (!pMain || !pSecond) return 0;
    if (pSecond->TestProperty(64)) return PostCmd(fw::kCmdMessageBox, 127311), 0;
    if (m_nKind != KIND_IDENTITY) {
        if (pSecond->GetTotemValue() != 0) return fw::Refuse(129313), 0;
        if (const CCounsellorRecord* pRecord = GetCounsellorManager()->FindCounsellorByItem(idItem))
            return PostCmd(fw::kCmdCounsellor, pRecord->nPosCode / 10), 0;
    }
    if (bv::IsDead(*pSecond)) return fw::Refuse(140091), 0;
    if (m_nKind == KIND_IDENTITY) {
        if (bv::Level(*pSecond) < fw::PetLevel("AssistantPetCanReborn_MinLevel", 70)) return fw::Refuse(141350), 0;
        if (bv::Identity(*pSecond) == 0) return fw::Refuse(141355), 0;
    } else {
        if (CheckSecond(*pMain, *pSecond) != 0) return 0;
        const int nStar = bv::StarScore(*pSecond);
        const int nRequiredStar = static_cast<int>(g_objHero.GetRebuildCondition(1));
        if (nStar > 99 && !pSecond->InTypeClassSetA() &&
            (m_nKind != KIND_MAIN_GROWTH || static_cast<long long>(nStar) * 10 >= static_cast<long long>(nRequiredStar) * 15))
            m_bStarWarning = 1;
        m_nSecondStar = nStar;
        if (pSecond->TestPetBits(2)) return PostCmd(fw::kCmdLockedBestion, idItem), 0;
        if (pSecond->TestPetBits(8)) return PostCmd(fw::kCmdContractBestion, 0), 0;
    }
    m_idSecond = idItem;
    m_bConfirmed = 0;
    CheckWarnings();
    OnSecondChosen();
    PostCmd(fw::kCmdTutorial, 1004);
    return 1;
}

// Shows its own refusal and answers its text id; 0 when the secondary passes.
DWORD CDlgBestionFusion::CheckSecond(const CItem& main, const CItem& second) {
    const auto refuse = [](DWORD idText) { return fw::Refuse(idText), idText; };
    const auto refuseWith = [](DWORD idText, int nValue) { return fw::RefuseFormatted(idText, {nValue}), idText; };
    if (m_nKind == KIND_MAIN_GROWTH) {
        const int nLevel = static_cast<int>(g_objHero.GetRebuildCondition(0));
        const int nStar = static_cast<int>(g_objHero.GetRebuildCondition(1));
        const int nIntimacy = static_cast<int>(g_objHero.GetRebuildCondition(2));
        const int nAffinity = static_cast<int>(g_objHero.GetRebuildCondition(3));
        if (bv::Level(second) < nLevel) return refuseWith(140050, nLevel);
        if (bv::Intimacy(second) < nIntimacy) return refuseWith(140051, nIntimacy);
        if (nStar != 0 && bv::StarScore(second) < nStar) return refuseWith(140052, nStar);
        if (nAffinity != 0 && nAffinity != bv::Affinity(second) && nAffinity != 5 && bv::Affinity(second) != 5)
            return refuse(140053);
    }
    const BOOL bSame = bv::SpeciesDigits(main) == bv::SpeciesDigits(second);
    if (m_nKind == KIND_SECOND_GROWTH || m_nKind == KIND_INITIAL_GROWTH) {
        if (!bSame && !(main.InTypeClassSetC() && second.InTypeClassSetA())) return refuse(140009);
    } else if (m_nKind == KIND_MAIN_GROWTH || m_nKind == KIND_LUCK_RATE) {
        if (second.InTypeClassSetA()) {
            if (main.InTypeClassSetA() && main.GetTypeID() != second.GetTypeID() && !main.TestTypeFlag(2)) {
                fw::RefuseFormatted(140046, {second.GetTypeName()});
                return 140046;
            }
        } else if (!bSame) {
            return refuse(140009);
        }
    }
    const int nLevel = bv::Level(second);
    switch (m_nKind) {
    case KIND_SECOND_GROWTH:
        if (nLevel < 40) return refuse(140034);
        break;
    case KIND_INITIAL_GROWTH: {
        if (nLevel < 40) return refuse(140036);
        const unsigned uMainAttack = bv::Packed(main, bv::ATTR_INIT_ATTACK), uSecondAttack = bv::Packed(second, bv::ATTR_INIT_ATTACK);
        const unsigned uMainDefence = bv::Packed(main, bv::ATTR_INIT_DEFENCE),
                       uSecondDefence = bv::Packed(second, bv::ATTR_INIT_DEFENCE);
        const bool bHigher = bv::ExtValue(second, bv::ATTR_INIT_LIFE) > bv::ExtValue(main, bv::ATTR_INIT_LIFE) ||
                             bv::PackedHigh(uSecondAttack) > bv::PackedHigh(uMainAttack) ||
                             bv::PackedLow(uSecondAttack) > bv::PackedLow(uMainAttack) ||
                             bv::PackedHigh(uSecondDefence) > bv::PackedHigh(uMainDefence) ||
                             bv::PackedLow(uSecondDefence) > bv::PackedLow(uMainDefence);
        if (bHigher) break;
        if (main.InTypeClassSetB()) return refuse(129356);
        const unsigned uMainMagic = bv::Packed(main, bv::ATTR_INIT_MAGIC), uSecondMagic = bv::Packed(second, bv::ATTR_INIT_MAGIC);
        if (bv::PackedHigh(uSecondMagic) <= bv::PackedHigh(uMainMagic) && bv::PackedLow(uSecondMagic) <= bv::PackedLow(uMainMagic))
            return refuse(140044);
        break;
    }
    case KIND_LUCK_RATE:
        if (nLevel < 40) return refuse(140078);
        if (m_nMainLuck >= bv::Luck(second)) return refuse(140079);
        break;
    default:
        break;
    }
    return 0;
}

void CDlgBestionFusion::CheckWarnings() {
    if (m_bStarWarning) {
        m_bStarWarning = 0;
        PostCmd(fw::kCmdWarning, 1);
        return;
    }
    const CItem* pMain = fw::OwnBestion(m_idMain);
    const CItem* pSecond = fw::OwnBestion(m_idSecond);
    if (pMain && pSecond && !m_bConfirmed && bv::StarScore(*pMain) < bv::StarScore(*pSecond) && m_nKind != KIND_IDENTITY) {
        for (int i = 0; i < g_objHero.GetPackageAmount(fw::kPackageBestions); ++i) {
            const CItem* pItem = g_objHero.GetPackageItem(i, fw::kPackageBestions);
            if (pItem && pItem->GetID() == m_idSecond) {
                PostCmd(fw::kCmdStarDiscard, static_cast<DWORD>(i + 1));
                return;
            }
        }
    }
    m_bConfirmed = 1;
}

void CDlgBestionFusion::OnSecondChosen() {
    m_bSecondChosen = 1;
    ShowSecond();
}

void CDlgBestionFusion::ClearSecond() {
    m_bSecondChosen = 0;
    m_idSecond = 0;
    m_nSecondStar = 0;
    m_staSecondName.SetWindowTextA("");
    m_staSecondStar.SetWindowTextA("");
    m_bStarWarning = 0;
}

// --- request ---------------------------------------------------------------------

void CDlgBestionFusion::FindGrass() {
    m_bLuckGrass = m_bCurseGrass = 0;
    if (m_nKind != KIND_MAIN_GROWTH) return;
    for (int i = 0; i < g_objHero.GetPackageAmount(fw::kPackageMain); ++i) {
        const CItem* pItem = g_objHero.GetPackageItem(i, fw::kPackageMain);
        if (!pItem) continue;
        if (pItem->IsRebuildLuckGrass()) {
            m_strLuckGrass = pItem->GetTypeName();
            m_bLuckGrass = 1;
            return;
        }
        if (pItem->IsRebuildCurseGrass()) {
            m_strCurseGrass = pItem->GetTypeName();
            m_bCurseGrass = 1;
        }
    }
}

void CDlgBestionFusion::OnBtnOk() {
    if (m_nKind == KIND_LUCK_COMPOSE) {
        if (!m_bComposeMain) return fw::Refuse(160753);
        if (!m_bSecondChosen) return fw::Refuse(160755);
        // The request names the role the hero deals with; without one it
        // would go out empty, so the window stays open.
        if (g_objHero.GetInteractRoleId() == 0) {
            LogMsg("luck compose: no interacting role, nothing sent");
            return;
        }
        g_objHero.SendLuckCompose(m_idComposeMain, m_idComposeItem);
        ShowWindow(SW_HIDE);
        return;
    }
    if (!m_bConfirmed) return;
    if (!m_bMainChosen || !m_bSecondChosen) return fw::Refuse(160752);
    FindGrass();
    if (m_bLuckGrass) {
        m_strGrass = m_strLuckGrass;
        PostCmd(fw::kCmdWarning, 101);
    } else if (m_bCurseGrass) {
        m_strGrass = m_strCurseGrass;
        PostCmd(fw::kCmdWarning, 103);
    } else {
        SendFusion();
        Close();
    }
}

void CDlgBestionFusion::SendFusion() {
    CPlayer* pMain = fw::OutRole(m_idMain);
    if (!pMain) return fw::Refuse(140003);
    CPlayer* pSecond = g_objHero.GetPetByItemId(m_idSecond);
    if (!pSecond) return fw::Refuse(140008);
    g_objHero.SendFusionAction(pMain->GetID(), pSecond->GetID(), m_nKind);
}

// --- display -------------------------------------------------------------------

void CDlgBestionFusion::ShowBestion(DWORD idItem, CKvStatic& name, CKvStatic& star) {
    const CItem* pItem = fw::OwnBestion(idItem);
    if (!pItem) return;
    name.SetWindowTextA(pItem->GetName());
    if (m_nKind == KIND_IDENTITY) {
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(141351), {bv::Identity(*pItem)});
        star.SetWindowTextA(szText);
    } else if (bv::Rebirths(*pItem) > 0 || pItem->GetTypeID() % 10 != 0) {
        star.SetWindowTextA(pItem->GetStarText());
    }
}

void CDlgBestionFusion::ShowMain() {
    ShowBestion(m_idMain, m_staMainName, m_staMainStar);
    if (m_nKind != KIND_MAIN_GROWTH || !fw::OwnBestion(m_idMain)) return;
    if (CPlayer* pRole = fw::OutRole(m_idMain)) g_objHero.SendFusionAction(pRole->GetID(), 0, 6);
}

void CDlgBestionFusion::ShowSecond() { ShowBestion(m_idSecond, m_staSecondName, m_staSecondStar); }

RECT CDlgBestionFusion::CtrlRect(const CJxBaseWindow& ctrl) const {
    RECT rc;
    ctrl.GetWindowRect(&rc);
    ScreenToClient(&rc);
    return rc;
}

BOOL CDlgBestionFusion::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    RECT rcDlg;
    GetWindowRect(&rcDlg);
    const int x = rcDlg.left, y = rcDlg.top;
    if (m_nKind == KIND_LUCK_COMPOSE) {
        if (!m_bComposeMain) return TRUE;
        if (m_idComposeItem != 0 && g_objHero.FindItem(m_idComposeItem, 1)) ShowComposeIcon(x, y);
        if (const CItem* pItem = fw::OwnBestion(m_idComposeMain)) {
            const RECT rc = CtrlRect(m_staComposeModel);
            m_roleCompose.SetPetLook(fw::Look(*pItem, x + rc.left, y + rc.top));
        }
    } else {
        ShowFusionBestions(x, y);
    }
    ShowKindHelp();
    return TRUE;
}

void CDlgBestionFusion::ShowComposeIcon(int x, int y) {
    const CItem* pItem = g_objHero.FindItem(m_idComposeItem, 1);
    IRoleData* pRole = RoleDataQuery();
    platform::data::IDataAni* pAni = pRole && pItem ? pRole->QueryAni68(pItem->GetTypeID(), 0) : nullptr;
    int w = 0, h = 0;
    if (!pAni || !pAni->GetSize(0, w, h)) return;
    const RECT rc = CtrlRect(m_imgComposeItem);
    pAni->Show(0, x + rc.left + (rc.right - rc.left) / 2 - w / 2, y + rc.top + (rc.bottom - rc.top) / 2 - h / 2, 0,
               0);
}

void CDlgBestionFusion::ShowFusionBestions(int x, int y) {
    if (m_bSecondChosen)
        if (const CItem* pSecond = fw::OwnBestion(m_idSecond))
            m_roleSecond.SetPetLook(fw::Look(*pSecond, x + m_ptSecondHead.x, y + m_ptSecondHead.y));
    const CItem* pMain = m_bMainChosen ? fw::OwnBestion(m_idMain) : nullptr;
    if (!pMain) return;
    m_roleMain.SetPetLook(fw::Look(*pMain, x + m_ptMainHead.x, y + m_ptMainHead.y));
    const long long nNeeded = g_objHero.CheckLevelData(bv::LevelDataKind(*pMain), bv::Level(*pMain));
    const long long q =
        nNeeded > 0 ? static_cast<long long>(static_cast<long double>(bv::Experience(*pMain)) * 100000 / nNeeded) : 0;
    m_barExp.ResetValue(0, 100);
    m_barExp.ShowWindow(SW_SHOW);
    m_nExpPercent = static_cast<int>(q / 1000);
    m_barExp.CJxProgress::Show(m_nExpPercent, m_nExpPercent, 0);
    if (m_bShowExpText) {
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(140015),
                       {static_cast<int>(bv::Level(*pMain) + (nNeeded != 0 ? q / 100000 : 0))});
        const RECT rc = CtrlRect(m_barExp);
        const int tx = x + rc.right, ty = y + rc.top + 20;
        CMySize font;
        CMyBitmap::GetFontSize(font);
        IGameDataSet* pData = GameDataSetQuery();
        if (platform::data::IDataAni* pBox = pData ? pData->GetDataAni(fw::ControlAni(*this), "DialogNorMsg", 1, 30000) : nullptr)
            pBox->ShowEx(0, tx - 2, ty - 2, nullptr, static_cast<int>(std::strlen(szText)) * font.iWidth + 4,
                         font.iHeight + 4, 255, 0);
        CMyBitmap::ShowString(tx, ty, m_nSecondStar > m_nMainStar ? 0xFFFF0000 : 0xFFFFFFFF, szText);
    }
    if (m_nKind == KIND_MAIN_GROWTH && m_bRequirement) ShowRequirement(x, y);
}

void CDlgBestionFusion::ShowRequirement(int x, int y) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(160015), {static_cast<int>(g_objHero.GetRebuildCondition(4))});
    m_staRequirement.SetWindowTextA(szText);
    m_staRequirement.SetFontColor(0xFF0000);
    if (m_bSecondChosen) return;
    const int an[4] = {static_cast<int>(g_objHero.GetRebuildCondition(0)),
                       static_cast<int>(g_objHero.GetRebuildCondition(1)),
                       static_cast<int>(g_objHero.GetRebuildCondition(2)),
                       static_cast<int>(g_objHero.GetRebuildCondition(3))};
    char aszLine[5][256] = {};
    SafeStrCopy(aszLine[0], sizeof aszLine[0], GameText(140070));
    FormatGameText(aszLine[1], sizeof aszLine[1], GameText(140071), {an[0]});
    if (an[1] == 0)
        SafeStrCopy(aszLine[2], sizeof aszLine[2], GameText(140075));
    else
        FormatGameText(aszLine[2], sizeof aszLine[2], GameText(140072), {an[1]});
    FormatGameText(aszLine[3], sizeof aszLine[3], GameText(140073), {an[2]});
    if (an[3] == 0)
        SafeStrCopy(aszLine[4], sizeof aszLine[4], GameText(140076));
    else
        FormatGameText(aszLine[4], sizeof aszLine[4], GameText(140074), {GameText(140119 + static_cast<DWORD>(an[3]))});
    const RECT rc = CtrlRect(m_btnSecondHead);
    const int nStep = (rc.bottom - rc.top - 10) / 5;
    for (int i = 0; i < 5; ++i)
        CMyBitmap::ShowString(x + rc.left + 15, y + rc.top + 10 + i * nStep, 0xFFFFFFFF, aszLine[i]);
}

void CDlgBestionFusion::ShowKindHelp() {
    for (int i = 0; i < KIND_BUTTONS; ++i) {
        if (!m_chkKind[i].IsWindowVisible() || !m_chkKind[i].IsMouseIntersect()) continue;
        char szText[1024] = "";
        SafeStrCopy(szText, sizeof szText, GameText(fw::kKindHelp[i]));
        FormatText(szText, 0);
        m_staKindHelp.SetWindowTextA(szText);
        m_staKindHelp.SetFontColor(0xC69608);
        m_staKindHelp.ShowWindow(SW_SHOW);
        m_staRequirement.ShowWindow(SW_HIDE);
        return;
    }
    m_staKindHelp.ShowWindow(SW_HIDE);
    m_staRequirement.ShowWindow(SW_SHOW);
}

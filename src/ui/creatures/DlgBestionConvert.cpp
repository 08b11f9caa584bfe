/*
 * Previews the conversion of one bestion item and asks the player to confirm it. A click on the
 * portrait while an item icon is held runs TryPlace, which checks the candidate set from outside,
 * stores its id in m_idBestion and lets Fill and FillRows write the comparison. Confirming looks
 * that id up again and passes it to the confirm box. OnConvertDone later starts a timed effect,
 * and Show watches the clock and hides the dialog once the effect is gone. Hiding resets
 * m_idBestion and the effect flag in WindowProc, so the next opening starts empty.
 */
#include "ui/creatures/DlgBestionConvert.h"

#include <cstdio>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "creatures/BestionConvertData.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"
#include "ui/system/ConfirmRequests.h"

namespace bestion_convert {

constexpr int kChannel = 2005;
constexpr unsigned kRed = 0xFF0000;
constexpr int kBestions = 1;
constexpr const char* kEffect = "bst_conversion";
// One run of the effect: its frames at 100 ms each (16 for an effect the
// control animation file lacks).
constexpr DWORD kFrameMs = 100;
constexpr int kFramesWithoutPicture = 16;

// The length in milliseconds is the frame count times kFrameMs, so 12 frames give 1200. A missing
// data set, a missing animation or a frame count of zero falls back to 16 frames, which is 1600,
// so the result is above zero in those cases too.
DWORD EffectLength(const CJxBaseWindow& wnd) {
    IGameDataSet* pData = GameDataSetQuery();
    CDiZarMgr* pMgr = wnd.GetGuiMgr();
    const char* pszAni = pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(pszAni, kEffect, 1, 30000) : nullptr;
    const int nFrames = pAni && pAni->GetFrameAmount() > 0 ? pAni->GetFrameAmount() : kFramesWithoutPicture;
    return static_cast<DWORD>(nFrames) * kFrameMs;
}

void Line(const char* pszText) { g_objChatMsgManager.AddMsg(pszText, kChannel, kRed, 0, 0, 0); }
void Line(DWORD idText) { Line(GameText(idText)); }
void NamedLine(DWORD idText, const char* pszName) {
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), {pszName ? pszName : ""});
    Line(szText);
}

// A row: its unchanged text when the values stay, else its changed text
// with the current and then the converted values.
void SetRow(CKvStatic& row, DWORD idSame, DWORD idChanged, bool bSame, std::initializer_list<GameTextArg> args) {
    char szText[1024] = "";
    if (bSame)
        SafeStrCopy(szText, sizeof szText, GameText(idSame));
    else
        FormatGameText(szText, sizeof szText, GameText(idChanged), args);
    row.SetWindowTextA(szText);
}
// A growth in thousandths as the rows show it.
double Growth(int nValue) { return nValue * 0.001; }

}  // namespace bestion_convert

namespace cv = bestion_convert;

const int CDlgBestionConvert::ROW_IDS[ROWS] = {5547, 5550, 5553, 5556, 5559, 5562,
                                               5565, 5568, 5571, 5574, 5577, 5580};

void CDlgBestionConvert::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INTRO, m_staIntro);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_ARROW, m_staArrow);
    DDX_Control(pDX, IDC_NEW_NAME, m_staNewName);
    DDX_Control(pDX, IDC_PORTRAIT, m_imgPortrait);
    DDX_Control(pDX, IDC_CONFIRM, m_btnConfirm);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, ROW_IDS[i], m_staRow[i]);
        // These pointers are null until this point, which is why Clear tests them before use.
        m_pRow[i] = &m_staRow[i];
    }
}

void CDlgBestionConvert::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgPortrait.SetIconStyle(nullptr, 9, -1, nullptr);
}

void CDlgBestionConvert::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CONFIRM, [this] { OnBtnConfirm(); });
    // Cancel just hides the dialog; the hide branch of WindowProc then forgets the bestion.
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBestionConvert::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staIntro, &m_staName, &m_staArrow, &m_staNewName,
                                                       &m_imgPortrait, &m_btnConfirm, &m_btnCancel})
        AddCtrl(p, 1);
    for (CKvStatic& row : m_staRow) AddCtrl(&row, 1);
    m_staIntro.SetMutiLine(TRUE);
    m_staIntro.SetWindowTextA(GameText(300403));
    return TRUE;
}

BOOL CDlgBestionConvert::CanConvert(DWORD idItem) {
    const CItem* pItem = g_objHero.FindItem(idItem, cv::kBestions);
    // The type id must lie in 10700000 to 10799999, since 10712345 / 100000 gives 107. Another
    // type, or an id that is not found, is refused without a chat line.
    if (!pItem || pItem->GetTypeID() / 100000 != 107) return FALSE;
    // The low byte of attribute 45 is split by 10 below: a quotient of 2 or a remainder of 1
    // refuses, so 20 and 31 fail while 32 passes that part of the test.
    const int nOrigin = static_cast<int>(pItem->GetBstAttr(45) & 0xFF);
    if (bestion::DeadFlag(*pItem)) {
        cv::Line(300404);
        return FALSE;
    }
    if (nOrigin / 10 == 2 || nOrigin % 10 == 1 || CBestionConvertData::GetTargetType(pItem->GetTypeID()) == 0) {
        cv::Line(300405);
        return FALSE;
    }
    if (g_objHero.FindPetId(pItem->GetID())) {
        cv::Line(340189);
        return FALSE;
    }
    return TRUE;
}

// Returns TRUE only after the bestion is stored and drawn; PreTranslateMessage relies on that to
// decide whether to post its follow-up command.
BOOL CDlgBestionConvert::TryPlace() {
    if (!g_bHoldingIcon || m_idCandidate == 0) return FALSE;
    // A bestion out in the world is found by its item id among the hero's
    // called-out roles; the player set keys its roles by role id.
    if (CPet* pRole = g_objHero.GetPetByItemId(m_idCandidate)) {
        cv::NamedLine(300432, pRole->GetName());
        return FALSE;
    }
    if (!CanConvert(m_idCandidate)) return FALSE;
    // Fill finds the item through m_idBestion, so the id must be stored first.
    m_idBestion = m_idCandidate;
    Fill();
    // Command 912 carries the id of the placed bestion; WindowProc posts it with 0 when the dialog
    // is shown or hidden.
    PostCmd(912, m_idBestion);
    return TRUE;
}

void CDlgBestionConvert::Clear() {
    m_imgPortrait.ClearIcon();
    m_staName.SetWindowTextA("");
    m_staNewName.SetWindowTextA("");
    for (CKvStatic* pRow : m_pRow)
        if (pRow) pRow->SetWindowTextA("");
    m_staArrow.ShowWindow(SW_HIDE);
}

void CDlgBestionConvert::Fill() {
    // Clearing first means that a missing item or a null record leaves an empty form with the
    // arrow hidden, not the values of the bestion shown before.
    Clear();
    const CItem* pItem = g_objHero.FindItem(m_idBestion, cv::kBestions);
    const BestionConvertRecord* pRecord = pItem ? GetBestionConvertData().Compute(pItem) : nullptr;
    if (!pRecord) return;
    m_imgPortrait.SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 1, 0);
    // Kept as a copy because OnConvertDone names the bestion from it without looking the item up
    // again.
    m_strName = pItem->GetName();
    m_staName.SetWindowTextA(m_strName.c_str());
    const char* pszNewName = GetItemTypeData()->GetTypeName(pRecord->idType);
    m_staNewName.SetWindowTextA(pszNewName ? pszNewName : "");
    m_staArrow.ShowWindow(SW_SHOW);
    FillRows(*pItem, *pRecord);
}

void CDlgBestionConvert::FillRows(const CItem& item, const BestionConvertRecord& r) {
    namespace bv = bestion;
    // Attack and magic each pack two values into one attribute. The defence attribute holds
    // defence in its high part and magic defence in its low part.
    const unsigned uAttack = bv::Packed(item, bv::ATTR_INIT_ATTACK), uMagic = bv::Packed(item, bv::ATTR_INIT_MAGIC);
    const unsigned uDefence = bv::Packed(item, bv::ATTR_INIT_DEFENCE);
    const auto ext = [&item](int nAttr) { return bv::ExtValue(item, nAttr); };
    const int nLife = ext(bv::ATTR_INIT_LIFE), nAttack1 = bv::PackedHigh(uAttack), nAttack2 = bv::PackedLow(uAttack);
    const int nDefence = bv::PackedHigh(uDefence), nMagic1 = bv::PackedHigh(uMagic), nMagic2 = bv::PackedLow(uMagic);
    // Just the low 16 bits of attributes 48 and 49 count, so their upper halves cannot disturb the
    // comparison with the record.
    const int nMagicDefence = bv::PackedLow(uDefence), nAgility = ext(48) & 0xFFFF, nAgilityGrowth = ext(49) & 0xFFFF;
    using cv::Growth;
    cv::SetRow(m_staRow[0], 300435, 300419, nLife == r.nInitLife, {nLife, r.nInitLife});
    cv::SetRow(m_staRow[1], 300436, 300420, nAttack1 == r.nInitAttack1 && nAttack2 == r.nInitAttack2,
               {nAttack1, nAttack2, r.nInitAttack1, r.nInitAttack2});
    cv::SetRow(m_staRow[2], 300437, 300421, nDefence == r.nInitDefence, {nDefence, r.nInitDefence});
    cv::SetRow(m_staRow[3], 300438, 300422, nMagic1 == r.nInitMagic1 && nMagic2 == r.nInitMagic2,
               {nMagic1, nMagic2, r.nInitMagic1, r.nInitMagic2});
    cv::SetRow(m_staRow[4], 300439, 300423, nMagicDefence == r.nInitMagicDefence,
               {nMagicDefence, r.nInitMagicDefence});
    cv::SetRow(m_staRow[5], 300440, 300424, nAgility == r.nInitAgility, {nAgility, r.nInitAgility});
    // Growths are compared as raw integers and scaled only for the text, so rounding plays no part
    // in choosing it. A stored 1250 against 1300 passes 1.25 and 1.3.
    cv::SetRow(m_staRow[6], 300441, 300425, ext(30) == r.nGrowth30, {Growth(ext(30)), Growth(r.nGrowth30)});
    cv::SetRow(m_staRow[7], 300442, 300426, ext(31) == r.nGrowth31 && ext(32) == r.nGrowth32,
               {Growth(ext(31)), Growth(ext(32)), Growth(r.nGrowth31), Growth(r.nGrowth32)});
    cv::SetRow(m_staRow[8], 300443, 300427, ext(35) == r.nGrowth35, {Growth(ext(35)), Growth(r.nGrowth35)});
    cv::SetRow(m_staRow[9], 300444, 300428, ext(33) == r.nGrowth33 && ext(34) == r.nGrowth34,
               {Growth(ext(33)), Growth(ext(34)), Growth(r.nGrowth33), Growth(r.nGrowth34)});
    cv::SetRow(m_staRow[10], 300445, 300429, ext(36) == r.nGrowth36, {Growth(ext(36)), Growth(r.nGrowth36)});
    cv::SetRow(m_staRow[11], 300446, 300430, nAgilityGrowth == r.nAgilityGrowth,
               {Growth(nAgilityGrowth), Growth(r.nAgilityGrowth)});
}

// Looks the item up again because it may have gone since it was placed; in that case nothing is
// asked.
void CDlgBestionConvert::OnBtnConfirm() {
    const CItem* pItem = g_objHero.FindItem(m_idBestion, cv::kBestions);
    if (!pItem) return;
    m_strName = pItem->GetName();
    const char* pszNewName = GetItemTypeData()->GetTypeName(CBestionConvertData::GetTargetType(pItem->GetTypeID()));
    m_strNewName = pszNewName ? pszNewName : "";
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(300406), {m_strName.c_str()});
    // The member keeps the text alive after this method returns, since GetConfirmText hands out a
    // pointer into it.
    m_strConfirm = szText;
    ShowConfirmBox(4263, m_strConfirm.c_str(), static_cast<int>(m_idBestion), 0, 0, 0);
}

void CDlgBestionConvert::OnConvertDone() {
    cv::NamedLine(300431, m_strName.c_str());
    if (!IsWindowVisible()) return;
    AddWindowEffect(&m_imgPortrait, cv::kEffect, 1, false);
    m_bEffectRunning = TRUE;
    m_dwEffectEnd = timeGetTime() + cv::EffectLength(*this);
}

// TryPlace stands last in the condition because it changes state and may write a chat line; it
// must run only for a left click on the visible portrait. The message goes on to the base class
// either way.
BOOL CDlgBestionConvert::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && IsCursorInWindow(&m_imgPortrait) && TryPlace())
        PostCmd(19, 60);
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgBestionConvert::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            Clear();
            m_strName.clear();
            PostCmd(912, 0);
            // With the flag still set and no effect on the portrait, Show would hide the dialog
            // again straight after it opened.
            m_bEffectRunning = FALSE;
            PostCmd(650, 0);
        } else {
            m_idBestion = 0;
            m_bEffectRunning = FALSE;
            m_strName.clear();
            PostCmd(912, 0);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The signed difference keeps the end test right when timeGetTime wraps to 0. With an end time of
// 16 and a clock still at 0xFFFFFFF0, the difference is -32, so the effect goes on.
BOOL CDlgBestionConvert::Show() {
    CKvDialog::Show();
    // The GUI library's window effects loop: the dialog ends this one after
    // a run of its frames.
    if (m_bEffectRunning && static_cast<int>(timeGetTime() - m_dwEffectEnd) >= 0)
        DelWindowEffect(&m_imgPortrait, cv::kEffect);
    // The flag is left set here; the hide branch of WindowProc clears it.
    if (m_bEffectRunning && !HasWindowEffect(&m_imgPortrait, cv::kEffect) && IsWindowVisible()) ShowWindow(SW_HIDE);
    return TRUE;
}

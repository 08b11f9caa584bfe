/*
 * Shows one of the hero's creatures in two linked dialogs: a panel with the turning figure, star
 * and level digits and a column of marks, and a card with attributes, talents and a description on
 * two tabs. Both keep an index and a pack kind and fetch the item afresh when they need it, so an
 * emptied slot is noticed. The panel's SetBestion drives both and hands the same pair to the card.
 * The card fills itself when it receives WM_SHOWWINDOW, so its index must be set before it is
 * shown. Description lines are split once in FillAttributes and drawn by the card's Show on each
 * frame.
 */
#include "ui/creatures/DlgBestionInfoPanel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/CounsellorManager.h"
#include "gui/ControlPicture.h"
#include "gui/PageMouse.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgTalentCooldown.h"

namespace bestion_info {

namespace bv = bestion;

constexpr DWORD kCmdUseHeldItem = 80;
constexpr DWORD kCmdSoulPact = 616;
// Indexed by the digit's value in ShowStars, so the order must stay zero to nine. The level digits
// below follow the same rule.
constexpr const char* kStarDigit[10] = {"Pet_zeroPic", "Pet_onePic",   "Pet_twoPic", "Pet_threePic", "Pet_fourPic",
                                        "Pet_fivePic", "Pet_sixPic",   "Pet_sevenPic", "Pet_eightPic", "Pet_nightPic"};
constexpr const char* kLevelDigit[10] = {"Pet_SzeroPic", "Pet_SonePic",   "Pet_StwoPic",   "Pet_SthreePic",
                                         "Pet_SfourPic", "Pet_SfivePic",  "Pet_SsixPic",   "Pet_SsevenPic",
                                         "Pet_SeightPic", "Pet_SnightPic"};

// The attribute card's value and title statics, in table order, with the titles' texts.
constexpr int kValueId[CDlgBestionAttribCard::VALUES] = {3587, 1543, 1544, 1545, 1546, 1547, 1548,
                                                         1549, 1550, 1551, 1552, 1553, 1554};
// The value ids, title ids, title texts and the rows of aszValue in FillAttributes share one
// index. Row 2 is value 1544, title 1555 and text 290143, filled with the life. A row moved in one
// table must move in all of them.
constexpr int kTitleId[CDlgBestionAttribCard::VALUES] = {3588, 1561, 1555, 1562, 1556, 1563, 1557,
                                                         1564, 1558, 1565, 1559, 1566, 1560};
constexpr DWORD kTitleText[CDlgBestionAttribCard::VALUES] = {290142, 290149, 290143, 290150, 290144, 290151, 290145,
                                                             290152, 290146, 290153, 290147, 290154, 290148};
constexpr int kTalentBackId[5] = {3605, 3606, 3607, 3608, 3609};
constexpr DWORD kDescribeColour = 0xFF9600;

// Draws frame 0 at a screen position. A title without a picture draws nothing.
void ShowPicture(const char* pszTitle, int x, int y) {
    if (platform::data::IDataAni* pAni = ControlPicture(pszTitle))
        pAni->Show(0, x, y, 0, 0);
}

// GetWindowRect gives screen coordinates, while PlaceColumn moves its icons in the dialog's own,
// so the rectangle is converted here.
RECT RectIn(const CJxBaseWindow& dlg, const CJxBaseWindow& ctrl) {
    RECT rc;
    ctrl.GetWindowRect(&rc);
    dlg.ScreenToClient(&rc);
    return rc;
}

}  // namespace bestion_info

namespace binf = bestion_info;

// --- the info panel ------------------------------------------------------------------------

CItem* CDlgBestionInfoPanel::GetBestion() const { return g_objHero.GetItem(m_nIndex, m_nPackKind); }

void CDlgBestionInfoPanel::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BACKGROUND, m_imgBackground);
    DDX_Control(pDX, IDC_MODEL, m_staModel);
    DDX_Control(pDX, IDC_STARS, m_staStars);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, 3600, m_staStarTitle);
    DDX_Control(pDX, 3032, m_staLevelTitle);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_COLUMN_TOP, m_staColumnTop);
    DDX_Control(pDX, 3602, m_staAnchor);
    DDX_Control(pDX, IDC_RANKING, m_imgRanking);
    DDX_Control(pDX, IDC_CRYSTAL, m_imgCrystal);
    DDX_Control(pDX, IDC_COUNSELLOR, m_imgCounsellor);
    DDX_Control(pDX, IDC_TOTEM, m_imgTotem);
    DDX_Control(pDX, IDC_SOUL_PACT, m_imgSoulPact);
    DDX_Control(pDX, IDC_LOCK, m_imgLock);
    DDX_Control(pDX, 3590, m_imgPill);
    DDX_Control(pDX, IDC_INTIMACY, m_imgIntimacy);
    DDX_Control(pDX, IDC_WILD, m_staWild);
    DDX_Control(pDX, IDC_UNTRADABLE, m_staUntradable);
    DDX_Control(pDX, IDC_SUSPICIOUS, m_staSuspicious);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnRight);
}

void CDlgBestionInfoPanel::PreSetParam() {
    CKvDialog::PreSetParam();
    // The background has no picture yet because Refresh picks it by class, and the ranking has
    // none because PlaceColumn gives it an effect instead.
    const struct {
        CKvImage* pImage;
        const char* pszPicture;
    } kPictures[] = {{&m_imgBackground, nullptr}, {&m_imgRanking, nullptr},           {&m_imgCrystal, "Petbststone"},
                     {&m_imgCounsellor, "counsellor-but-b"}, {&m_imgTotem, "register"}, {&m_imgSoulPact, "PetAnimalocked"},
                     {&m_imgLock, "PetLock"},   {&m_imgPill, nullptr},              {&m_imgIntimacy, "Mood"}};
    for (const auto& picture : kPictures) picture.pImage->SetIconStyle(picture.pszPicture, 2, -1, nullptr);
}

void CDlgBestionInfoPanel::MessageMap() {
    CKvDialog::MessageMap();
    // The commands do nothing because turning lasts as long as the button is held:
    // PreTranslateMessage starts it on the press and ends it on the release.
    PushMsgMap(WM_COMMAND, IDC_TURN_LEFT, [] {});
    PushMsgMap(WM_COMMAND, IDC_TURN_RIGHT, [] {});
}

BOOL CDlgBestionInfoPanel::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The statics for the stars, the level and the column top are left out: only their rectangles
    // are read, as places to draw or to start from.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_imgBackground, &m_staModel, &m_staStarTitle, &m_staLevelTitle, &m_staName, &m_imgRanking, &m_imgCrystal,
             &m_imgCounsellor, &m_imgTotem, &m_imgSoulPact, &m_imgLock, &m_imgIntimacy, &m_staWild, &m_staUntradable,
             &m_staSuspicious, &m_btnLeft, &m_btnRight})
        AddCtrl(p, 1);
    return TRUE;
}

LRESULT CDlgBestionInfoPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // Each showing starts with the figure at angle 0 and at rest. Hiding the panel takes the
        // card with it.
        if (wParam) {
            m_nRotate = 0;
            m_nAngle = 0;
            m_objPreview.ResetLook();
        } else {
            m_dlgAttribCard.ShowWindow(SW_HIDE);
        }
    }
    // A click's command also ends the turning, as a second stop beside WM_LBUTTONUP.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDC_TURN_LEFT || LOWORD(wParam) == IDC_TURN_RIGHT)) m_nRotate = 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Watches the raw mouse messages and passes them on to the base in every case. The background is
// tested last, so that a press on a turn button or on a visible soul pact mark does not also post
// the background's command.
BOOL CDlgBestionInfoPanel::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        if (pMsg->message == WM_LBUTTONDOWN) {
            const CItem* pItem = GetBestion();
            if (IsCursorInWindow(&m_btnLeft)) {
                m_nRotate = 1;
            } else if (IsCursorInWindow(&m_btnRight)) {
                m_nRotate = 2;
            } else if (pItem && m_imgSoulPact.IsWindowVisible() && IsCursorInWindow(&m_imgSoulPact)) {
                PostCmd(binf::kCmdSoulPact, pItem->GetID());
            } else if (pItem && IsCursorInWindow(&m_imgBackground)) {
                PostCmd(binf::kCmdUseHeldItem, pItem->GetID());
            }
        } else if (pMsg->message == WM_LBUTTONUP) {
            // The cursor is not tested here: it may have left the button before the release, and
            // the figure would then go on turning.
            m_nRotate = 0;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgBestionInfoPanel::OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // A message taken here does not reach the base dialog.
    if (PreTranslatePageMouse(*this, message, wParam, lParam)) return TRUE;
    return CKvDialog::OnMouseMsg(message, wParam, lParam);
}

void CDlgBestionInfoPanel::SetBestion(int nIndex, int nPackKind) {
    // WM_SHOWWINDOW is only sent when the visibility changes, so a panel already open is hidden
    // first. Without that, the angle and the preview would not be reset for the new creature. The
    // hide also closes the card, which its own SetBestion opens again below.
    ShowWindow(SW_HIDE);
    m_nIndex = nIndex;
    ShowWindow(SW_SHOW);
    // Refresh is what stores the new pack kind. Until then GetBestion pairs the new index with the
    // old kind.
    Refresh(nPackKind);
    m_dlgAttribCard.SetBestion(nIndex, nPackKind);
}

// Can also be called alone to update the creature at the current index. If the slot is empty, the
// pack kind is stored but the old picture, name and marks stay.
void CDlgBestionInfoPanel::Refresh(int nPackKind) {
    m_nPackKind = nPackKind;
    const CItem* pItem = GetBestion();
    if (!pItem) return;
    IClientDataMgr* pData = QueryClientDataMgr();
    // Without client data the class is 0, which gives the same background as any class other than
    // 1, 3 and 4.
    const int nClass = pData ? pData->GetTable11()->GetClass(pItem->GetTypeID()) : 0;
    m_imgBackground.ClearIcon();
    m_imgBackground.SetIcon(nClass == 1 ? "Pet_HHBG" : nClass == 3 ? "Pet_JGBG" : nClass == 4 ? "Pet_XLBG" : "Pet_HDBG", 0, 0,
                            0, 0);
    PlaceColumn(*pItem);
    m_staName.SetWindowTextA(pItem->GetName());
}

void CDlgBestionInfoPanel::PlaceColumn(const CItem& item) {
    const ItemPetInfo* pInfo = item.GetPetInfo();
    // The top for the next mark. A shown mark is moved there and pushes it down by its height plus
    // the gap; a hidden one takes no room. From 40, a shown ranking 24 high with gap 20 puts the
    // crystal at 84, a hidden one leaves it at 40.
    int c = binf::RectIn(*this, m_staColumnTop).top;
    auto place = [&](CJxBaseWindow& icon, bool bShown, int nGap) {
        if (!bShown) {
            icon.ShowWindow(SW_HIDE);
            return;
        }
        const RECT rc = binf::RectIn(*this, icon);
        icon.MoveWindow(rc.left, c, rc.right - rc.left, rc.bottom - rc.top);
        icon.ShowWindow(SW_SHOW);
        c += rc.bottom - rc.top + nGap;
    };
    // Only the low 16 bits of the code decide: 0x00010000 counts as unranked.
    const bool bRanked = pInfo && (pInfo->dwRankCode & 0xFFFF) != 0;
    // Removed before the test, so that the effect of the creature shown before does not stay on an
    // unranked one.
    m_imgRanking.DeleteFgEffect(nullptr);
    if (bRanked) {
        IRoleData* pRole = RoleDataQuery();
        const platform::data::CTextListInfo* pRecord = pRole ? pRole->QueryInfo57(pInfo->dwRankEffect, 0) : nullptr;
        if (pRecord && !pRecord->vecText.empty()) m_imgRanking.AddFgEffect(pRecord->vecText.front().c_str(), TRUE, TRUE);
    }
    place(m_imgRanking, bRanked, 20);
    // The gray stone starts at five crystals. The icon is set even when the mark is about to be
    // hidden, which happens for pack kinds other than 0.
    m_imgCrystal.SetIcon(bestion::ExtValue(item, bestion::ATTR_CRYSTALS) > 4 ? "PetbstGraystone" : "Petbststone", 0, 0, 0,
                         0);
    place(m_imgCrystal, m_nPackKind == 0, 10);
    place(m_imgCounsellor, GetCounsellorManager()->FindCounsellorByItem(item.GetID()) != nullptr, 20);
    place(m_imgTotem, item.GetTotemValue() != 0, 10);
    place(m_imgSoulPact, item.TestPetBits(8) != FALSE, 10);
    place(m_imgLock, item.TestPetBits(2) != FALSE, 10);
    m_imgIntimacy.SetFrame(bestion::MoodFrame(bestion::Intimacy(item)));
    // The mood icon is shown for each creature, so it is placed by hand. It goes to the current
    // top but leaves c alone, so the next mark shown starts at the same height.
    const RECT rcMood = binf::RectIn(*this, m_imgIntimacy);
    m_imgIntimacy.MoveWindow(rcMood.left, c, rcMood.right - rcMood.left, rcMood.bottom - rcMood.top);
    m_imgIntimacy.ShowWindow(SW_SHOW);
    // Only values from 10 to 19 give 1 here and show the mark.
    place(m_staWild, bestion::Value(item, bestion::ATTR_WILD) / 10 == 1, 10);
    // The not-tradable mark is placed twice, so it ends one step lower.
    const bool bLocked = bestion::Untradable(item) != 0;
    place(m_staUntradable, bLocked, 10);
    place(m_staUntradable, bLocked, 10);
    place(m_staSuspicious, item.TestProperty(64) != FALSE, 10);
}

// The level comes in as an int, so the decimals are zeros: 57 gives 57.000. A text too long for
// the buffer is cut, not overrun.
void CDlgBestionInfoPanel::FormatLevel(int nLevel, char* pszText, int nSize) {
    std::snprintf(pszText, static_cast<size_t>(nSize), "%0.3f", static_cast<double>(nLevel));
}

void CDlgBestionInfoPanel::ShowStars(int nStars) {
    char szDigits[16] = "";
    std::snprintf(szDigits, sizeof szDigits, "%d", nStars);
    RECT rc;
    m_staStars.GetWindowRect(&rc);
    int x = rc.left;
    for (const char* p = szDigits; *p; ++p) {
        if (*p < '0' || *p > '9') continue;
        binf::ShowPicture(binf::kStarDigit[*p - '0'], x, rc.top);
        // The static's height serves as the digit width. With a static 20 high, 12 stars draw the
        // 1 at the left edge and the 2 at 20 beyond it.
        x += rc.bottom - rc.top;
    }
}

// Draws the text of FormatLevel picture by picture. The point sits 5 lower than the digits and
// takes a full step like them; other characters, such as a minus sign, are skipped without a step.
void CDlgBestionInfoPanel::ShowLevel(int nLevel) {
    char szText[24] = "";
    FormatLevel(nLevel, szText, sizeof szText);
    RECT rc;
    m_staLevel.GetWindowRect(&rc);
    int x = rc.left;
    for (const char* p = szText; *p; ++p) {
        if (*p >= '0' && *p <= '9')
            binf::ShowPicture(binf::kLevelDigit[*p - '0'], x, rc.top);
        else if (*p == '.')
            binf::ShowPicture("Pet_pointPic", x, rc.top + 5);
        else
            continue;
        x += rc.bottom - rc.top;
    }
}

BOOL CDlgBestionInfoPanel::Show() {
    const CItem* pItem = IsWindowVisible() ? GetBestion() : nullptr;
    // A hidden panel or an empty slot returns before the base draws, so the controls are not drawn
    // by this call either.
    if (!pItem) return TRUE;
    CJxDialog::Show();
    // Moves the angle on once per frame according to the button held: 1 for left, 2 for right, 0
    // for none. The speed of turning therefore depends on the frame rate.
    m_nAngle = bestion::TurnAngle(m_nAngle, m_nRotate);
    // The star count is the score in whole thousands: 12999 still shows 12.
    ShowStars(bestion::StarScore(*pItem) / 1000);
    ShowLevel(bestion::Level(*pItem));
    if (pItem->IsNotExpired(timeGetTime())) {
        // Tested first because this runs on each frame: the effect is to be added once, not again
        // with every drawing.
        if (!m_staModel.TestFgEffect("bsteat_smeed")) {
            m_staModel.DeleteFgEffect(nullptr);
            m_staModel.AddFgEffect("bsteat_smeed", TRUE, TRUE);
        }
    } else {
        m_staModel.DeleteFgEffect(nullptr);
    }
    RECT rc;
    m_staModel.GetWindowRect(&rc);
    m_objPreview.SetPetLook(DSimpleRole{static_cast<int>(pItem->GetTypeID() % 100000), rc.left, rc.top, m_nAngle, 0, 0,
                                        1.0f});
    return TRUE;
}

// --- the attribute card ---------------------------------------------------------------------

CItem* CDlgBestionAttribCard::GetBestion() const { return g_objHero.GetItem(m_nIndex, m_nPackKind); }

void CDlgBestionAttribCard::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < VALUES; ++i) {
        DDX_Control(pDX, binf::kValueId[i], m_staValue[i]);
        DDX_Control(pDX, binf::kTitleId[i], m_staTitle[i]);
    }
    DDX_Control(pDX, IDC_TAB_ATTRIB, m_btnAttrib);
    DDX_Control(pDX, IDC_TAB_INTRO, m_btnIntro);
    DDX_Control(pDX, IDC_TALENTS, m_gridTalent);
    DDX_Control(pDX, 3603, m_staTalentIcon);
    for (int i = 0; i < 5; ++i) DDX_Control(pDX, binf::kTalentBackId[i], m_staTalentBack[i]);
    DDX_Control(pDX, IDC_DESCRIBE, m_staDescribe);
}

void CDlgBestionAttribCard::PreSetParam() {
    CKvDialog::PreSetParam();
    m_gridTalent.PreSetParam(5, 1, 266);
}

void CDlgBestionAttribCard::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB_ATTRIB, &CDlgBestionAttribCard::OnBtnAttrib);
    PushMsgMap(WM_COMMAND, IDC_TAB_INTRO, &CDlgBestionAttribCard::OnBtnIntro);
}

BOOL CDlgBestionAttribCard::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < VALUES; ++i) {
        AddCtrl(&m_staValue[i], 1);
        AddCtrl(&m_staTitle[i], 1);
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnAttrib, &m_btnIntro, &m_gridTalent, &m_staTalentIcon,
                                                       &m_staDescribe})
        AddCtrl(p, 1);
    for (CKvStatic& back : m_staTalentBack) AddCtrl(&back, 1);
    m_btnAttrib.SetAdjustStatus(1);
    m_btnIntro.SetAdjustStatus(1);
    return TRUE;
}

LRESULT CDlgBestionAttribCard::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each showing returns to the attribute tab. The check marks must be set before
    // FillAttributes, which reads them to choose the tab again.
    if (message == WM_SHOWWINDOW && wParam == 1) {
        m_btnAttrib.SetChecked(1);
        m_btnIntro.SetChecked(0);
        ShowTab(0);
        FillAttributes();
        FillTalents();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The index and kind are set between the hide and the show because the show triggers the filling
// in WindowProc. Hiding first makes sure that WM_SHOWWINDOW comes even if the card was already
// open.
void CDlgBestionAttribCard::SetBestion(int nIndex, int nPackKind) {
    ShowWindow(SW_HIDE);
    m_nIndex = nIndex;
    m_nPackKind = nPackKind;
    ShowWindow(SW_SHOW);
}

// A click on the tab already open does nothing. Otherwise the checks change first, since
// FillAttributes takes the tab from m_btnIntro; ShowTab alone would leave the description without
// lines.
void CDlgBestionAttribCard::OnBtnIntro() {
    if (m_btnIntro.GetCheckValue()) return;
    m_btnAttrib.SetChecked(0);
    m_btnIntro.SetChecked(1);
    ShowTab(1);
    FillAttributes();
}

void CDlgBestionAttribCard::OnBtnAttrib() {
    if (m_btnAttrib.GetCheckValue()) return;
    m_btnIntro.SetChecked(0);
    m_btnAttrib.SetChecked(1);
    ShowTab(0);
    FillAttributes();
}

void CDlgBestionAttribCard::ShowTab(int nTab) {
    const int nShow = nTab == 0 ? SW_SHOW : SW_HIDE;
    for (int i = 0; i < VALUES; ++i) {
        m_staValue[i].ShowWindow(nShow);
        m_staTitle[i].ShowWindow(nShow);
    }
    m_gridTalent.ShowWindow(nShow);
    m_staTalentIcon.ShowWindow(nShow);
    for (CKvStatic& back : m_staTalentBack) back.ShowWindow(nShow);
    m_staDescribe.ShowWindow(nTab == 0 ? SW_HIDE : SW_SHOW);
    // Switching drops the description lines, so FillAttributes has to follow to split them again.
    m_arrDescribe.clear();
}

void CDlgBestionAttribCard::FillAttributes() {
    const CItem* pItem = GetBestion();
    if (!pItem) return;
    // Besides choosing the tab, this empties the line list, so a second filling does not append to
    // the first.
    ShowTab(m_btnIntro.GetCheckValue() ? 1 : 0);
    const CItem& item = *pItem;
    using namespace bestion;
    char aszValue[VALUES][64] = {};
    IdentityText(item, aszValue[0], sizeof aszValue[0]);
    FormatGameText(aszValue[1], sizeof aszValue[1], GameText(140047), {Rebirths(item)});
    std::snprintf(aszValue[2], sizeof aszValue[2], "%d/%d", Life(item), Value(item, ATTR_MAX_LIFE));
    std::snprintf(aszValue[3], sizeof aszValue[3], "%d", ExtValue(item, ATTR_INIT_LIFE));
    std::snprintf(aszValue[4], sizeof aszValue[4], "%d/%d", AttackFirst(item), AttackSecond(item));
    const unsigned nAttack = Packed(item, ATTR_INIT_ATTACK), nMagic = Packed(item, ATTR_INIT_MAGIC);
    // This packed value feeds two rows that lie apart: its high part goes to row 7 and its low
    // part to row 11, after the magic defence.
    const unsigned nDefence = Packed(item, ATTR_INIT_DEFENCE);
    std::snprintf(aszValue[5], sizeof aszValue[5], "%d/%d", PackedHigh(nAttack), PackedLow(nAttack));
    std::snprintf(aszValue[6], sizeof aszValue[6], "%d", Defence(item));
    std::snprintf(aszValue[7], sizeof aszValue[7], "%d", PackedHigh(nDefence));
    std::snprintf(aszValue[8], sizeof aszValue[8], "%d/%d", MagicFirst(item), MagicSecond(item));
    std::snprintf(aszValue[9], sizeof aszValue[9], "%d/%d", PackedHigh(nMagic), PackedLow(nMagic));
    std::snprintf(aszValue[10], sizeof aszValue[10], "%d", MagicDefence(item));
    std::snprintf(aszValue[11], sizeof aszValue[11], "%d", PackedLow(nDefence));
    std::snprintf(aszValue[12], sizeof aszValue[12], "%d", Luck(item));
    for (int i = 0; i < VALUES; ++i) {
        m_staValue[i].SetWindowTextA(aszValue[i]);
        m_staTitle[i].SetWindowTextA(GameText(binf::kTitleText[i]));
    }
    // Must come before GetPetDescribe, which is given the kind chosen here.
    SelectDescribe(item);
    char szDescribe[256] = "";
    item.GetPetDescribe(m_nDescribeKind, szDescribe);
    // The literal text NULL stands for no description, and the line list stays empty.
    if (std::strcmp(szDescribe, "NULL") == 0) return;
    // Lines end at each backslash-b pair.
    std::string line;
    for (const char* p = szDescribe; *p; ++p) {
        const unsigned char uc = static_cast<unsigned char>(*p);
        // A double-byte character is copied whole, because its second byte can be 0x5C, the code
        // of a backslash, and would otherwise be taken for the start of a line end. Testing p[1]
        // keeps a lone lead byte at the end from stepping over the terminator.
        if (uc >= 0x81 && uc <= 0xFE && p[1]) {
            line += *p;
            line += *++p;
        } else if (*p == '\\' && p[1] == 'b') {
            // The pair itself is dropped: one\btwo gives the lines one and two.
            m_arrDescribe.push_back(line);
            line.clear();
            ++p;
        } else {
            line += *p;
        }
    }
    // The last line has no pair behind it, so it is added here, even when empty.
    m_arrDescribe.push_back(line);
}

// Later tests override earlier ones, so their order is the ranking. Intimacy gives 1 below 80 and
// 5 from 80 up, a creature without life may replace that by 3 or 4, and a nonzero state replaces
// all of them by 2.
void CDlgBestionAttribCard::SelectDescribe(const CItem& item) {
    m_nDescribeKind = bestion::Intimacy(item) < 80 ? 1 : 5;
    // The limit comes from a game text. One that does not start with a positive number gives 0 or
    // less from atoi, and 10 is used.
    int nStarLimit = std::atoi(GameText(290180));
    if (nStarLimit <= 0) nStarLimit = 10;
    const DWORD idType = item.GetTypeID();
    // With no life, a score of 8500 and a limit of 10, 8 is below the limit: a type ending in 1
    // then gives kind 4, one ending in 2 to 9 gives 3. A type ending in 0 keeps the kind from the
    // intimacy.
    if (bestion::Life(item) == 0 && bestion::StarScore(item) / 1000 < nStarLimit && idType % 10 != 0)
        m_nDescribeKind = idType % 10 == 1 ? 4 : 3;
    if (bestion::State(item) != 0) m_nDescribeKind = 2;
}

void CDlgBestionAttribCard::FillTalents() {
    m_gridTalent.RemoveItem(0, 0, TRUE);
    const CItem* pItem = GetBestion();
    if (!pItem) {
        m_nIndex = 0;
        m_gridTalent.SetUserData(0);
        return;
    }
    BYTE aucTalent[talent_strip::POSITIONS];
    talent_strip::GetTalents(*pItem, aucTalent);
    int nPut = 0;
    // Two passes put the talents first and the 255 entries behind them, each group in its own
    // order. If 7 and 9 are talents and 0 is not, then 255, 7, 0, 9 becomes 7, 9, 255, and the 0
    // is left out.
    for (int nPass = 0; nPass < 2; ++nPass)
        for (BYTE ucTalent : aucTalent)
            if (nPass == 0 ? talent_strip::IsTalent(ucTalent) : ucTalent == 255) {
                m_gridTalent.AddItem(0, nPut, ucTalent, ucTalent, talent_strip::KIND_TALENT, FALSE);
                ++nPut;
            }
    // The grid's user data holds the number of entries put in, 0 when there is no creature.
    m_gridTalent.SetUserData(nPut);
}

BOOL CDlgBestionAttribCard::Show() {
    CJxDialog::Show();
    // The describe static is visible only on the intro tab, so its state decides whether the lines
    // are drawn.
    if (!IsWindowVisible() || !m_staDescribe.IsWindowVisible()) return TRUE;
    RECT rc;
    m_staDescribe.GetWindowRect(&rc);
    CMySize cell{};
    CMyBitmap::GetFontSize(cell);
    int y = rc.top;
    for (const std::string& line : m_arrDescribe) {
        CMyBitmap::ShowString(rc.left, y, binf::kDescribeColour, line.c_str());
        // An empty line still moves down by the font height, so two line ends in a row leave a
        // gap.
        y += cell.iHeight;
    }
    return TRUE;
}

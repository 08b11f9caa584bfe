// The bestion detail panel: background by kind, the status icon and button
// columns, the digit pictures, the turning model and the icon tips.
#include "ui/creatures/DlgBestionMenu.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/NormalMsgBox.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/BestionValues.h"

namespace bv = bestion;

namespace bestion_menu {

// The package number passed to GetPackageItem wherever the hero's own bestions are meant, whatever
// source the panel is showing.
constexpr int kBestions = 1;
constexpr DWORD kCmdDeposit = 425, kCmdCompare = 351, kCmdEvolve = 175, kCmdSoulContract = 378, kCmdPurchase = 1252,
                kCmdTotem = 1421, kCmdTrade = 310, kCmdItemOnBestion = 80, kCmdSoulIcon = 616;
constexpr UINT kMsgRename = 1125;
constexpr int kAttrWild = 45;
// These are single bits of the pet record's usBits, to be tested with &. A value of 10 has both
// set.
constexpr WORD kStateLocked = 2, kStateSoulContract = 8;
// Indexed by the digit itself, so the order of the names must stay 0 to 9. The level uses its own
// set below.
const char* const kStarDigit[10] = {"Pet_zeroPic", "Pet_onePic", "Pet_twoPic", "Pet_threePic", "Pet_fourPic",
                                    "Pet_fivePic", "Pet_sixPic", "Pet_sevenPic", "Pet_eightPic", "Pet_nightPic"};
const char* const kLevelDigit[10] = {"Pet_SzeroPic", "Pet_SonePic", "Pet_StwoPic", "Pet_SthreePic", "Pet_SfourPic",
                                     "Pet_SfivePic", "Pet_SsixPic", "Pet_SsevenPic", "Pet_SeightPic", "Pet_SnightPic"};

// Only the low byte counts. Refresh divides it by 10, so values from 10 to 19 show the wild mark.
int WildOrigin(const CItem& item) { return static_cast<int>(item.GetBstAttr(kAttrWild) & 0xFF); }
// An item without a pet record reads as having no state bits, so callers need no test of their
// own.
WORD StateBits(const CItem& item) { return item.GetPetInfo() ? item.GetPetInfo()->usBits : 0; }
void Show(CJxBaseWindow& wnd, bool bShow) { wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }
// Turns screen coordinates into coordinates relative to the parent, which MoveWindow needs. A
// control at x 340 in a dialog at x 300 gives 40.
RECT ClientRect(CJxBaseWindow& parent, CJxBaseWindow& wnd) {
    RECT rcParent, rc;
    parent.GetWindowRect(&rcParent);
    wnd.GetWindowRect(&rc);
    return RECT{rc.left - rcParent.left, rc.top - rcParent.top, rc.right - rcParent.left, rc.bottom - rcParent.top};
}
const char* ControlAni(const CJxBaseWindow& wnd) {
    CDiZarMgr* pMgr = wnd.GetGuiMgr();
    return pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
}

}  // namespace bestion_menu

namespace bn = bestion_menu;

void CDlgBestionMenu::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BACKGROUND, m_imgBackground);
    DDX_Control(pDX, IDC_MODEL, m_staModel);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_RENAME, m_btnRename);
    DDX_Control(pDX, IDC_STARS, m_staStars);
    DDX_Control(pDX, 3600, m_staStarTitle);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, 3032, m_staLevelTitle);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_ICON_TOP, m_staIconTop);
    DDX_Control(pDX, IDC_RANKING, m_imgRanking);
    DDX_Control(pDX, IDC_CRYSTAL, m_imgCrystal);
    DDX_Control(pDX, IDC_PILL, m_imgPill);
    DDX_Control(pDX, IDC_POST, m_imgPost);
    DDX_Control(pDX, IDC_TOTEM, m_imgTotem);
    DDX_Control(pDX, IDC_SOUL, m_imgSoul);
    DDX_Control(pDX, IDC_CONTRACT, m_imgContract);
    DDX_Control(pDX, IDC_LOCK, m_imgLock);
    DDX_Control(pDX, IDC_INTIMACY, m_imgIntimacy);
    DDX_Control(pDX, IDC_WILD, m_staWild);
    DDX_Control(pDX, IDC_UNTRADABLE, m_staUntradable);
    DDX_Control(pDX, IDC_SUSPICIOUS, m_staSuspicious);
    DDX_Control(pDX, IDC_BUTTON_TOP, m_staButtonTop);
    DDX_Control(pDX, IDC_TOTEM_REGISTER, m_btnTotemRegister);
    DDX_Control(pDX, IDC_PURCHASE, m_btnPurchase);
    DDX_Control(pDX, IDC_TRADE, m_btnTrade);
    DDX_Control(pDX, IDC_DEPOSIT, m_btnDeposit);
    DDX_Control(pDX, IDC_COMPARE, m_btnCompare);
    DDX_Control(pDX, IDC_EVOLVE, m_btnEvolve);
    DDX_Control(pDX, IDC_SECOND_EVOLVE, m_btnSecondEvolve);
}

void CDlgBestionMenu::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage* p : {&m_imgBackground, &m_imgRanking, &m_imgCrystal, &m_imgPill}) p->SetIconStyle("", 2, -1, nullptr);
    // These five icons keep one picture for good, and Refresh only shows or hides them. The
    // background, crystal and intimacy pictures depend on the bestion and are set in Refresh.
    m_imgPost.SetIconStyle("counsellor-but-b", 2, -1, nullptr);
    m_imgTotem.SetIconStyle("register", 2, -1, nullptr);
    m_imgSoul.SetIconStyle("PetAnimalocked", 2, -1, nullptr);
    m_imgContract.SetIconStyle("PetAnimalocked", 2, -1, nullptr);
    m_imgLock.SetIconStyle("PetLock", 2, -1, nullptr);
    m_imgIntimacy.SetIconStyle(nullptr, 2, -1, nullptr);
}

// The turn buttons have no entry here. They act while the mouse button is held, so
// PreTranslateMessage starts the turn and WindowProc and the button release end it.
void CDlgBestionMenu::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_DEPOSIT, [this] { PostForBestion(bn::kCmdDeposit); });
    PushMsgMap(WM_COMMAND, IDC_COMPARE, &CDlgBestionMenu::OnBtnCompare);
    PushMsgMap(WM_COMMAND, IDC_EVOLVE, &CDlgBestionMenu::OnBtnEvolve);
    PushMsgMap(WM_COMMAND, IDC_PURCHASE, &CDlgBestionMenu::OnBtnBuyRequest);
    PushMsgMap(WM_COMMAND, IDC_RENAME, &CDlgBestionMenu::OnBtnRename);
    PushMsgMap(WM_COMMAND, IDC_TOTEM_REGISTER, [this] { PostForBestion(bn::kCmdTotem); });
    PushMsgMap(WM_COMMAND, IDC_TRADE, [this] { PostForBestion(bn::kCmdTrade); });
}

BOOL CDlgBestionMenu::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The two column tops and the star and level anchors are left out of this list: the code reads
    // only their rectangles, to place or draw other things.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_imgBackground, &m_staModel, &m_staName, &m_btnRename, &m_staStarTitle, &m_staLevelTitle, &m_btnTurnLeft,
             &m_btnTurnRight, &m_imgRanking, &m_imgCrystal, &m_imgPost, &m_imgTotem, &m_imgSoul, &m_imgContract,
             &m_imgLock, &m_imgIntimacy, &m_staWild, &m_staUntradable, &m_staSuspicious, &m_btnTotemRegister,
             &m_btnPurchase, &m_btnTrade, &m_btnDeposit, &m_btnCompare, &m_btnEvolve})
        AddCtrl(p, 1);
    // The pill icon and the second evolve button are not registered above and are hidden here;
    // Refresh hides them again each time.
    m_imgPill.ShowWindow(SW_HIDE);
    m_btnSecondEvolve.ShowWindow(SW_HIDE);
    return TRUE;
}

// Looks a control up by its id. An id that is not in the list gives the model control, so the
// result is a valid reference but not proof that the id was known.
CJxBaseWindow& CDlgBestionMenu::Ctrl(int nId) {
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_imgBackground, &m_imgRanking, &m_imgCrystal, &m_imgPill, &m_imgPost, &m_imgTotem, &m_imgSoul,
             &m_imgContract, &m_imgLock, &m_imgIntimacy, &m_staName, &m_staWild, &m_staUntradable, &m_staSuspicious,
             &m_btnRename, &m_btnTotemRegister, &m_btnPurchase, &m_btnTrade, &m_btnDeposit, &m_btnCompare, &m_btnEvolve,
             &m_btnSecondEvolve})
        if (p->GetID() == nId) return *p;
    return m_staModel;
}

// m_idBestion is used as a position in the list of the current source, not as an item id. The item
// is looked up again on each call, so nothing keeps a pointer to an item that may go away; the
// result can be null and every caller tests it.
CItem* CDlgBestionMenu::Bestion() { return g_objHero.GetItem(static_cast<int>(m_idBestion), m_nSource); }

// The panel is hidden and shown again so that the WM_SHOWWINDOW branch of WindowProc also runs
// when it was already open, which turns the model back to the front. The key is stored before
// Refresh, which reads the bestion through it.
void CDlgBestionMenu::SetBestion(DWORD idKey, int nSource) {
    ShowWindow(SW_HIDE);
    m_idBestion = idKey;
    ShowWindow(SW_SHOW);
    Refresh(nSource);
    m_dlgAttrib.SetBestion(idKey, nSource);
}

void CDlgBestionMenu::ResetRotation() {
    m_nRotate = 0;
    m_nAngle = 0;
    m_roleModel.ResetLook();
}

// Looks in the hero's own package whatever m_nSource is, so the key must be a position there. An
// empty position counts as not able to evolve.
BOOL CDlgBestionMenu::CanEvolve(DWORD idKey) {
    const CItem* pItem = g_objHero.GetPackageItem(static_cast<int>(idKey), bn::kBestions);
    return pItem && bv::CanEvolve(*pItem);
}

// Class 0, which Refresh passes when the class table is missing, takes the default picture like
// any other class not listed.
const char* CDlgBestionMenu::BackgroundOf(int nClass) {
    switch (nClass) {
    case 1: return "Pet_HHBG";
    case 3: return "Pet_JGBG";
    case 4: return "Pet_XLBG";
    default: return "Pet_HDBG";
    }
}

// --- refresh -------------------------------------------------------------------------------

void CDlgBestionMenu::PlaceColumn(int idTop, const std::vector<std::pair<CJxBaseWindow*, int>>& column) {
    RECT rcTop;
    // Only two columns exist: any id other than IDC_ICON_TOP means the button column.
    CJxBaseWindow* pTop = idTop == IDC_ICON_TOP ? static_cast<CJxBaseWindow*>(&m_staIconTop) : &m_staButtonTop;
    pTop->GetWindowRect(&rcTop);
    RECT rcDlg;
    GetWindowRect(&rcDlg);
    // The column starts at the top of its anchor, measured from the dialog's own top.
    int y = rcTop.top - rcDlg.top;
    for (const auto& entry : column) {
        CJxBaseWindow& wnd = *entry.first;
        // Hidden controls take no room, so visibility must be settled before this call. From y 60,
        // a control 30 high with a gap of 20 puts the next visible one at 110, however many hidden
        // ones lie between.
        if (!wnd.IsWindowVisible()) continue;
        const RECT rc = bn::ClientRect(*this, wnd);
        wnd.MoveWindow(rc.left, y, rc.right - rc.left, rc.bottom - rc.top, FALSE);
        // The second value of a pair is the gap below that control, so it has no effect on the
        // last visible one.
        y += rc.bottom - rc.top + entry.second;
    }
}

// Brings all controls in line with the bestion in three steps: background, icon column, button
// column. The source is stored first because Bestion() reads it. If no bestion is found, only the
// rename button has been updated and the rest stays as it was.
void CDlgBestionMenu::Refresh(int nSource) {
    m_nSource = nSource;
    bn::Show(m_btnRename, nSource == 0);
    CItem* pItem = Bestion();
    if (!pItem) return;
    const ItemPetInfo* pExt = pItem->GetPetInfo();

    if (m_imgBackground.HasIcon()) m_imgBackground.ClearIcon();
    IClientDataMgr* pData = QueryClientDataMgr();
    const int nClass = pData && pData->GetTable11() ? pData->GetTable11()->GetClass(pItem->GetTypeID()) : 0;
    m_imgBackground.SetIcon(BackgroundOf(nClass), 0, 0, 0, 0);

    m_imgPill.ShowWindow(SW_HIDE);
    // Only the low 16 bits say whether the bestion is ranked: 0x00030000 counts as unranked,
    // 0x00030005 as ranked.
    const BOOL bRanked = pExt && (pExt->dwRankCode & 0xFFFF) != 0;
    bn::Show(m_imgRanking, bRanked);
    if (bRanked) {
        IRoleData* pRoleData = RoleDataQuery();
        // The ranking icon gets its look from an effect named by the first text of the entry. If
        // the entry is missing or empty, the icon is shown without a new effect.
        const platform::data::CTextListInfo* pRank = pRoleData ? pRoleData->QueryInfo57(pExt->dwRankEffect, 0) : nullptr;
        if (pRank && !pRank->vecText.empty()) AddWindowEffect(&m_imgRanking, pRank->vecText.front().c_str(), 1, true);
    }
    bn::Show(m_imgCrystal, nSource == 0);
    // Five crystals or more give the gray stone. IconTip uses the same limit for its text, so the
    // two must be changed together.
    m_imgCrystal.SetIcon(bv::Crystals(*pItem) >= 5 ? "PetbstGraystone" : "Petbststone", 0, 0, 0, 0);
    CCounsellorManager* pCounsellors = GetCounsellorManager();
    bn::Show(m_imgPost, pCounsellors && pCounsellors->FindCounsellorByItem(pItem->GetID()));
    bn::Show(m_imgTotem, pExt && pExt->dwTotem != 0);
    bn::Show(m_imgSoul, (bn::StateBits(*pItem) & bn::kStateSoulContract) != 0);
    bn::Show(m_imgContract, pExt && pExt->dwContractEnd != 0);
    bn::Show(m_imgLock, (bn::StateBits(*pItem) & bn::kStateLocked) != 0);
    m_imgIntimacy.ShowWindow(SW_SHOW);
    m_imgIntimacy.SetIcon("Mood", 0, 0, 0, 0);
    m_imgIntimacy.SetFrame(bv::MoodFrame(bv::Intimacy(*pItem)));
    bn::Show(m_staWild, bn::WildOrigin(*pItem) / 10 == 1);
    bn::Show(m_staUntradable, bv::Untradable(*pItem) != 0);
    bn::Show(m_staSuspicious, pItem->TestProperty(64) != FALSE);
    // Comes after the last icon has been shown or hidden, because PlaceColumn closes the gaps by
    // visibility.
    PlaceColumn(IDC_ICON_TOP, {{&m_imgRanking, 20}, {&m_imgCrystal, 10}, {&m_imgPost, 20}, {&m_imgTotem, 10},
                               {&m_imgSoul, 10}, {&m_imgContract, 10}, {&m_imgLock, 10}, {&m_imgIntimacy, 10},
                               {&m_staWild, 10}, {&m_staUntradable, 10}, {&m_staSuspicious, 0}});

    m_staName.SetWindowTextA(pItem->GetName());

    m_btnSecondEvolve.ShowWindow(SW_HIDE);
    // The action buttons are for the hero's own bestions. For any other source they are all
    // hidden, and there is no column to place.
    if (nSource != 0) {
        for (CKvButton* p : {&m_btnTotemRegister, &m_btnPurchase, &m_btnTrade, &m_btnDeposit, &m_btnCompare, &m_btnEvolve})
            p->ShowWindow(SW_HIDE);
        return;
    }
    m_btnTotemRegister.ShowWindow(SW_SHOW);
    // The button needs both a sale offer on the item and a bestion that may be traded.
    bn::Show(m_btnPurchase, pItem->GetSaleOffer() && bv::Untradable(*pItem) == 0);
    // The select mode decides which of these three shows, at most one at a time; any other mode
    // shows none.
    bn::Show(m_btnTrade, m_nSelectMode == 1);
    bn::Show(m_btnDeposit, m_nSelectMode == 2);
    bn::Show(m_btnCompare, m_nSelectMode == 3);
    bn::Show(m_btnEvolve, CanEvolve(m_idBestion) != FALSE);
    PlaceColumn(IDC_BUTTON_TOP, {{&m_btnTotemRegister, 10}, {&m_btnPurchase, 10}, {&m_btnTrade, 10},
                                 {&m_btnDeposit, 10}, {&m_btnCompare, 10}, {&m_btnEvolve, 10}});
}

// --- buttons -------------------------------------------------------------------------------

void CDlgBestionMenu::PostForBestion(DWORD dwCmd) {
    // The command carries the item's id, not the list position held in m_idBestion. If the bestion
    // is gone by now, nothing is posted.
    if (const CItem* pItem = Bestion()) PostCmd(dwCmd, pItem->GetID());
}

void CDlgBestionMenu::OnBtnCompare() {
    if (!Bestion()) return;
    const CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    // The shown bestion itself is used when the source is 1 and a viewed id is set. In every other
    // case the same position is looked up in the hero's package.
    const CItem* pItem = m_nSource == 1 && pKeyed && pKeyed->GetViewedId() != 0
                             ? Bestion()
                             : g_objHero.GetPackageItem(static_cast<int>(m_idBestion), bn::kBestions);
    if (pItem) PostCmd(bn::kCmdCompare, pItem->GetID());
}

void CDlgBestionMenu::OnBtnEvolve() {
    // The condition is tested again on the click, since the bestion may have changed after Refresh
    // showed the button.
    if (!Bestion() || !CanEvolve(m_idBestion)) return;
    if (const CItem* pItem = g_objHero.GetPackageItem(static_cast<int>(m_idBestion), bn::kBestions))
        PostCmd(bn::kCmdEvolve, pItem->GetID());
}

void CDlgBestionMenu::OnBtnBuyRequest() {
    const CItem* pItem = Bestion();
    if (!pItem) return;
    // A bestion with the soul contract bit leads to the contract command, which takes no item id;
    // all others go to the purchase command with their id.
    if (bn::StateBits(*pItem) & bn::kStateSoulContract)
        PostCmd(bn::kCmdSoulContract, 0);
    else
        PostCmd(bn::kCmdPurchase, pItem->GetID());
}

void CDlgBestionMenu::OnBtnRename() {
    if (!Bestion()) return;
    // The panel does not rename anything itself. It sends the parent a message without arguments,
    // so the parent has to know which bestion is meant.
    if (CJxBaseWindow* pParent = GetParentWnd()) pParent->PostMessageA(bn::kMsgRename, 0, 0);
}

// --- show, hide, the mouse ---------------------------------------------------------------------

LRESULT CDlgBestionMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The attribute panel follows this one: it opens and closes with it. Each showing also starts
    // with the model unturned. The message still goes on to the base class below.
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            m_nRotate = m_nAngle = 0;
            m_roleModel.ResetLook();
            if (!m_dlgAttrib.IsWindowVisible()) m_dlgAttrib.ShowWindow(SW_SHOW);
        } else if (m_dlgAttrib.IsWindowVisible()) {
            m_dlgAttrib.ShowWindow(SW_HIDE);
        }
    } else if (message == WM_COMMAND && (LOWORD(wParam) == IDC_TURN_LEFT || LOWORD(wParam) == IDC_TURN_RIGHT)) {
        // The click of a turn button is reported once it is complete, so the turn stops here even
        // if the button release was not seen by PreTranslateMessage.
        m_nRotate = 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Catches the mouse before the child controls get it, because turning depends on the button being
// held and not on a finished click. Pressing sets m_nRotate to 1 for left or 2 for right, Show
// turns the model while it is set, and a release anywhere resets it. The message is passed on in
// every case.
BOOL CDlgBestionMenu::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        if (pMsg->message == WM_LBUTTONDOWN) {
            if (IsCursorInWindow(&m_btnTurnLeft))
                m_nRotate = 1;
            else if (IsCursorInWindow(&m_btnTurnRight))
                m_nRotate = 2;
            // These two tests do not depend on the turn test or on each other, so one press can
            // post both commands where the areas overlap.
            if (IsCursorInWindow(&m_imgBackground)) PostForBestion(bn::kCmdItemOnBestion);
            if (m_imgSoul.IsWindowVisible() && IsCursorInWindow(&m_imgSoul)) PostForBestion(bn::kCmdSoulIcon);
        } else if (pMsg->message == WM_LBUTTONUP) {
            m_nRotate = 0;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// --- drawing ------------------------------------------------------------------------------------

std::vector<std::string> CDlgBestionMenu::StarDigitPictures(int nStarScore) {
    char szDigits[16];
    // Only whole thousands are shown: 12345 gives 12 and thus the pictures for one and two, while
    // 850 gives 0 and a single zero.
    std::snprintf(szDigits, sizeof szDigits, "%d", nStarScore / 1000);
    std::vector<std::string> vec;
    for (const char* p = szDigits; *p; ++p)
        if (*p >= '0' && *p <= '9') vec.push_back(bn::kStarDigit[*p - '0']);
    return vec;
}

std::vector<std::string> CDlgBestionMenu::LevelDigitPictures(int nLevel) {
    char szDigits[32];
    // The level is a whole number printed with three decimals, so 120 becomes "120.000" and gives
    // seven pictures, the point included.
    std::snprintf(szDigits, sizeof szDigits, "%0.3f", static_cast<double>(nLevel));
    std::vector<std::string> vec;
    for (const char* p = szDigits; *p; ++p) {
        if (*p >= '0' && *p <= '9')
            vec.push_back(bn::kLevelDigit[*p - '0']);
        else if (*p == '.')
            vec.push_back("Pet_pointPic");
    }
    return vec;
}

// The base class draws the controls first, so the digit pictures lie on top of them. The angle
// moves on once per call, which ties the speed of turning to the frame rate.
BOOL CDlgBestionMenu::Show() {
    CItem* pItem = IsWindowVisible() ? Bestion() : nullptr;
    if (!pItem) return FALSE;
    CKvDialog::Show();
    RECT rcDlg;
    GetWindowRect(&rcDlg);
    RECT rcModel;
    m_staModel.GetWindowRect(&rcModel);
    m_nAngle = bestion::TurnAngle(m_nAngle, m_nRotate);

    IGameDataSet* pData = GameDataSetQuery();
    auto draw = [&](const std::vector<std::string>& pictures, CJxBaseWindow& anchor, bool bLevel) {
        RECT rc;
        anchor.GetWindowRect(&rc);
        // The step between digits is the height of the anchor control, not the width of a picture.
        // With an anchor 16 high, the digits stand at 0, 16 and 32 pixels from its left edge.
        // Resizing the anchor changes the spacing.
        const int nStep = rc.bottom - rc.top;
        int x = rc.left;
        for (const std::string& title : pictures) {
            platform::data::IDataAni* pAni = pData ? pData->GetDataAni(bn::ControlAni(*this), title.c_str(), 1, 30000) : nullptr;
            // The point is drawn 5 pixels lower than the digits. A picture that cannot be loaded
            // leaves a blank of the same width, so the digits after it keep their places.
            if (pAni) pAni->Show(0, x, rc.top + (bLevel && title == "Pet_pointPic" ? 5 : 0), 0, 0);
            x += nStep;
        }
    };
    draw(StarDigitPictures(bv::StarScore(*pItem)), m_staStars, false);
    draw(LevelDigitPictures(bv::Level(*pItem)), m_staLevel, true);

    if (pItem->IsFeedEffectActive()) {
        // The test keeps the effect from being added anew on every frame while the feeding lasts.
        if (!m_staModel.TestFgEffect("bsteat_smeed")) m_staModel.AddFgEffect("bsteat_smeed", FALSE, TRUE);
    } else {
        m_staModel.DeleteFgEffect(nullptr);
    }
    // The look comes from the last five digits of the type id: 1230045 gives 30045. It is set on
    // every call, since the angle and the panel's position may have changed.
    m_roleModel.SetPetLook(
        DSimpleRole{static_cast<int>(pItem->GetTypeID() % 100000), rcModel.left, rcModel.top, m_nAngle, 0, 0, 1.0f});
    return TRUE;
}

std::string CDlgBestionMenu::IconTip(int nId, CItem& item) {
    char szText[512] = "";
    const ItemPetInfo* pExt = item.GetPetInfo();
    switch (nId) {
    case IDC_RANKING: return GameText(290195);
    case IDC_CRYSTAL: return GameText(bv::Crystals(item) >= 5 ? 200175 : 200174);
    case IDC_POST: {
        CCounsellorManager* pManager = GetCounsellorManager();
        const CCounsellorRecord* pRecord = pManager ? pManager->FindCounsellorByItem(item.GetID()) : nullptr;
        if (!pRecord) return "";
        // The position code without its last digit selects the rank text, so 62 asks for rank 6.
        // The text may be null and is then replaced by an empty one.
        const char* pszRank = pManager->GetRankText(static_cast<int>(pRecord->nPosCode / 10));
        if (CCounsellorManager::IsCounsellorType(pRecord, 6)) {
            CCounsellorShow show{};
            if (!pManager->ShowCounsellorInfo(pRecord, &show, 0)) return "";
            // For type 6 the fraction is cut off and the sign dropped, so -3.7 is shown as 3.
            // Other types use the manager's own formatting.
            FormatGameText(szText, 256, GameText(161286), {pszRank ? pszRank : "", std::fabs(std::trunc(show.fValue))});
        } else {
            FormatGameText(szText, 256, GameText(127424), {pszRank ? pszRank : "", pManager->FormatValue(pRecord)});
        }
        return szText;
    }
    case IDC_TOTEM: FormatGameText(szText, 256, GameText(290196), {static_cast<int>(pExt ? pExt->dwTotem : 0)}); return szText;
    case IDC_SOUL: return GameText(160240);
    case IDC_CONTRACT: {
        // The end is one decimal number cut into three parts: 1234567890 gives 1234, 56 and 78,
        // and the last two digits are not shown. Without a pet record all three are 0.
        const unsigned uEnd = pExt ? pExt->dwContractEnd : 0;
        FormatGameText(szText, 256, GameText(160310),
                       {item.GetName(), static_cast<int>(uEnd / 1000000), static_cast<int>(uEnd % 1000000 / 10000),
                        static_cast<int>(uEnd % 10000 / 100)});
        return szText;
    }
    case IDC_LOCK: return GameText(290112);
    case IDC_INTIMACY: std::snprintf(szText, 32, "%d", bv::Intimacy(item)); return szText;
    case IDC_WILD: return GameText(290160);
    case IDC_UNTRADABLE: {
        // The text is copied into the local buffer first, so the '#' characters are removed from a
        // copy and the item keeps its own text.
        SafeStrCopy(szText, sizeof szText, item.GetFlagText(7));
        std::string str = szText;
        str.erase(std::remove(str.begin(), str.end(), '#'), str.end());
        return str;
    }
    case IDC_SUSPICIOUS: return GameText(127329);
    default: return "";
    }
}

// At most one tip is shown: the loop ends at the first visible icon under the cursor. Hidden icons
// are passed over, since they keep a rectangle from an earlier layout that could still lie under
// the cursor.
void CDlgBestionMenu::ShowFlyTip() {
    CItem* pItem = Bestion();
    if (!pItem) return;
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_imgRanking, &m_imgCrystal, &m_imgPost, &m_imgTotem, &m_imgSoul, &m_imgContract, &m_imgLock,
             &m_imgIntimacy, &m_staWild, &m_staUntradable, &m_staSuspicious}) {
        if (!p->IsWindowVisible() || !IsCursorInWindow(p)) continue;
        const std::string strTip = IconTip(p->GetID(), *pItem);
        RECT rc;
        p->GetWindowRect(&rc);
        // The suspicious mark uses a narrower box, 12 instead of 21, the same width the main
        // window uses for this text.
        if (p == &m_staSuspicious)
            ShowNormalMsgBox(strTip.c_str(), rc.left, rc.top, 12, 0xFFFFFF, 0);
        else
            ShowNormalMsgBox(strTip.c_str(), rc.left, rc.top, 21, 0xFFFFFF, 0);
        return;
    }
}

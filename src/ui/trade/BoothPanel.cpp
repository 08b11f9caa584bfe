/*
 * Binds, fills and draws the parts common to the booth windows, while a derived panel supplies the
 * list through ListAmount and ListItem and the differing control numbers through its Layout. A
 * page is shown by clearing the rows, filling one row per item and writing the page text;
 * ClearRows has to come first because FillRow sets only what departs from the cleared state. The
 * header follows the stall site stored in the hero, and the booth number is painted anew on each
 * visible Show.
 */
#include "ui/trade/BoothPanel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"
#include "ui/trade/AmountEdit.h"

namespace {

constexpr int kPanelCurrencyIds[CBoothPanel::ROWS] = {1290, 1292, 1293, 1294};
constexpr int kPanelStolenIds[CBoothPanel::ROWS] = {1323, 1324, 1325, 1326};
constexpr DWORD kPanelPlainPriceColour = 0xC69608;
constexpr DWORD kPanelStolenColour = 0xFF0000;
constexpr DWORD kPanelTextStolen = 143305, kPanelTextHeaderTitle = 141749;
constexpr DWORD kPanelTextSyndicateAssets = 141771, kPanelTextPersonalAssets = 141770;
constexpr DWORD kPanelTextDigitSpacing = 127266;
constexpr int kPanelDefaultDigitSpacing = 22;
constexpr const char* kPanelGoldIcon = "PublicBtnMoney01";
constexpr const char* kPanelStoneIcon = "PublicBtnMoney04";

}  // namespace

// The bounds are inclusive: 100 is still white and 101 is already cyan. FillRow asks for this
// colour only for prices in stones; other prices keep the plain colour.
DWORD CBoothPanel::GetPriceColor(DWORD dwPrice) {
    if (dwPrice <= 100) return 0xFFFFFFFF;
    if (dwPrice <= 1000) return 0xFF00F0FF;
    if (dwPrice <= 10000) return 0xFFFFCC00;
    return 0xFFFF2626;
}

void CBoothPanel::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, 1315, m_staOwner);
    DDX_Control(pDX, 2287, m_imgGoldPlate);
    DDX_Control(pDX, 2288, m_staGoldName);
    DDX_Control(pDX, 2289, m_staAssets);
    DDX_Control(pDX, 2028, m_staPage);
    DDX_Control(pDX, 1610, m_imgAnchor);
    DDX_Control(pDX, 1297, m_btnNavigation);
    // Numbers taken from m_layout differ between the panels; the literal ones and the two kPanel
    // tables have to exist in every template that uses this class.
    DDX_Control(pDX, m_layout.nClose, m_btnClose);
    DDX_Control(pDX, m_layout.nPageUp, m_btnPageUp);
    DDX_Control(pDX, m_layout.nPageDown, m_btnPageDown);
    DDX_Control(pDX, m_layout.nMerger, m_btnMerger);
    DDX_Control(pDX, m_layout.nHelp, m_btnHelp);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, m_layout.anPicture[i], m_imgPicture[i]);
        DDX_Control(pDX, m_layout.anPrice[i], m_staPrice[i]);
        DDX_Control(pDX, m_layout.anAction[i], m_btnAction[i]);
        DDX_Control(pDX, kPanelCurrencyIds[i], m_imgCurrency[i]);
        DDX_Control(pDX, kPanelStolenIds[i], m_staStolen[i]);
    }
}

BOOL CBoothPanel::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staOwner, &m_imgGoldPlate, &m_staGoldName,
                                                         &m_staAssets, &m_staPage, &m_imgAnchor, &m_btnNavigation,
                                                         &m_btnClose, &m_btnPageUp, &m_btnPageDown, &m_btnMerger,
                                                         &m_btnHelp})
        AddCtrl(pCtrl);
    for (int i = 0; i < ROWS; ++i) {
        m_imgPicture[i].SetIconStyle(nullptr, 8, 0, "PublicSash32");
        m_imgPicture[i].SetKindValue(m_layout.nKindValue);
        m_imgCurrency[i].SetIconStyle(kPanelGoldIcon, 2, 0, nullptr);
        m_staStolen[i].SetWindowTextA(GameText(kPanelTextStolen));
        m_staStolen[i].SetFontColor(kPanelStolenColour);
        m_staStolen[i].ShowWindow(SW_HIDE);
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgPicture[i], &m_staPrice[i], &m_imgCurrency[i],
                                                             &m_staStolen[i], &m_btnAction[i]})
            AddCtrl(pCtrl);
    }
    m_imgAnchor.SetIconStyle(nullptr, 2, 0, nullptr);
    m_staTitle.SetWindowTextA(GameText(TEXT_TITLE));
    m_btnMerger.SetBackGroundOffset(0, -21);
    m_staGoldName.SetFontFormat(0);
    m_staAssets.SetFontFormat(0);
    m_imgGoldPlate.ClearIcon();
    return TRUE;
}

// Puts back everything FillRow may have changed. The gold icon and the plain colour matter most:
// FillRow sets neither for an ordinary price, so without this a row would keep the stone icon and
// colour of the item shown there before.
void CBoothPanel::ClearRows() {
    for (int i = 0; i < ROWS; ++i) {
        m_imgPicture[i].ClearIcon();
        m_imgPicture[i].DeleteFgEffect(nullptr);
        m_imgPicture[i].DeleteBgEffect(nullptr);
        m_staPrice[i].SetWindowTextA("");
        m_staPrice[i].SetFontColor(kPanelPlainPriceColour);
        m_staStolen[i].ShowWindow(SW_HIDE);
        m_imgCurrency[i].SetIconStyle(kPanelGoldIcon, 2, 0, nullptr);
    }
}

// Expects a row from 0 to ROWS - 1 that ClearRows has emptied. The result lets the caller treat
// rows priced in stones differently.
BOOL CBoothPanel::FillRow(int nRow, const CItem& item) {
    char szTitle[32];
    std::snprintf(szTitle, sizeof szTitle, "Item%u", static_cast<unsigned>(item.GetTypeID()));
    m_imgPicture[nRow].SetIcon(szTitle, item.GetID(), item.GetTypeID(), 1, 0);
    const int nStones = item.GetBoothEMoney();
    // A stone price of 1 or more wins over the ordinary price. With 2500 stones the row reads
    // "2,500" in the gold of GetPriceColor under the stone icon, and GetBoothPrice is not asked.
    const BOOL bStones = nStones >= 1;
    const DWORD dwPrice = bStones ? static_cast<DWORD>(nStones) : item.GetBoothPrice();
    m_staPrice[nRow].SetWindowTextA(GroupedAmount(dwPrice).c_str());
    if (bStones) {
        m_imgCurrency[nRow].SetIconStyle(kPanelStoneIcon, 2, 0, nullptr);
        m_staPrice[nRow].SetFontColor(GetPriceColor(dwPrice));
    }
    m_staStolen[nRow].ShowWindow(item.TestProperty(STOLEN_BIT) ? SW_SHOW : SW_HIDE);
    IRoleData* pRoleData = RoleDataQuery();
    const platform::data::CItemTypeRoleInfo* pInfo = pRoleData ? pRoleData->QueryInfo05(item.GetTypeID()) : nullptr;
    // The effect name may be empty or the literal text "NULL", and both mean no effect. Testing
    // the picture first keeps the same effect from being added twice.
    if (pInfo && !pInfo->strEffect.empty() && pInfo->strEffect != "NULL" &&
        !m_imgPicture[nRow].TestFgEffect(pInfo->strEffect.c_str()))
        m_imgPicture[nRow].AddFgEffect(pInfo->strEffect.c_str());
    return bStones;
}

// The row under the pointer is offset by the page's first index: on the second page m_nFirst is 4,
// so the third row gives 6.
int CBoothPanel::GetHotIndex() const {
    for (int i = 0; i < ROWS; ++i)
        if (m_imgPicture[i].IsHovered()) return m_nFirst + i;
    return -1;
}

void CBoothPanel::ShowHeaderPlain() {
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgGoldPlate, &m_staGoldName, &m_staAssets, &m_btnMerger})
        pCtrl->ShowWindow(SW_HIDE);
    m_staOwner.ShowWindow(SW_SHOW);
}

// Hides all five header controls before choosing, so nothing of the previous site type stays
// visible. Types above 4 show just the owner line; 0 to 4 show the plate, name, assets text and
// merger button, with 2 and 3 taking the syndicate wording and 0, 1 and 4 the personal one. The
// title is set in either case, and a null name counts as an empty one.
void CBoothPanel::ApplyHeader(const char* pszName) {
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgGoldPlate, &m_staGoldName, &m_staAssets, &m_btnMerger,
                                                         &m_staOwner})
        pCtrl->ShowWindow(SW_HIDE);
    const CStallSiteRecord& site = g_objHero.m_stallSite;
    if (site.usSiteType > 4) {
        m_staOwner.ShowWindow(SW_SHOW);
    } else {
        m_staGoldName.SetWindowTextA(site.szOwnerName);
        const bool bSyndicate = site.usSiteType == 2 || site.usSiteType == 3;
        m_staAssets.SetWindowTextA(GameText(bSyndicate ? kPanelTextSyndicateAssets : kPanelTextPersonalAssets));
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgGoldPlate, &m_staGoldName, &m_staAssets, &m_btnMerger})
            pCtrl->ShowWindow(SW_SHOW);
    }
    char szTitle[256];
    FormatGameText(szTitle, sizeof szTitle, GameText(kPanelTextHeaderTitle), {pszName ? pszName : ""});
    m_staTitle.SetWindowTextA(szTitle);
}

// m_nPage counts from 0 but the text from 1, capped at the page count: page index 2 of 5 reads
// "3/5", and an empty list with a count of 0 reads "0/0".
void CBoothPanel::DrawPage(int nPageCount) {
    char szPage[32];
    const int nShown = m_nPage + 1 < nPageCount ? m_nPage + 1 : nPageCount;
    std::snprintf(szPage, sizeof szPage, "%d/%d", nShown, nPageCount);
    m_staPage.SetWindowTextA(szPage);
}

void CBoothPanel::DrawBoothNumber() {
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "sz0", 1, 30000) : nullptr;
    // Without frames there is nothing to draw, and the modulo in the loop below would divide by
    // zero.
    if (!pAni || pAni->GetFrameAmount() <= 0) return;
    char szNumber[16];
    std::snprintf(szNumber, sizeof szNumber, "%u", static_cast<unsigned>(g_objHero.m_stallSite.usBooth));
    // The spacing text is read as hexadecimal, so "16" means 22 pixels. A text that yields 0 falls
    // back to the default, as the digits would otherwise lie on top of each other.
    int nSpacing = static_cast<int>(std::strtol(GameText(kPanelTextDigitSpacing), nullptr, 16));
    if (nSpacing == 0) nSpacing = kPanelDefaultDigitSpacing;
    RECT rc{};
    m_imgAnchor.GetWindowRect(&rc);
    // Each digit picks the frame of its own value, and the modulo keeps the frame inside a shorter
    // animation. At a spacing of 22 the third digit starts 44 pixels right of the anchor.
    for (int i = 0; szNumber[i] != '\0'; ++i)
        pAni->Show((szNumber[i] - '0') % pAni->GetFrameAmount(), rc.left + i * nSpacing, rc.top, 255, 0);
}

BOOL CBoothPanel::Show() {
    CKvDialog::Show();
    // The digits are painted directly rather than by a control, so they come after the base has
    // drawn the window; drawn earlier, they could be covered by it.
    if (IsWindowVisible()) DrawBoothNumber();
    return TRUE;
}

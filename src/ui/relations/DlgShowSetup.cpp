/*
 * Lets the hero page through the catalogue for one show slot, preview an entry, pick an owned one
 * or ask to buy another. Open fixes the slot, then FillPage rebuilds the page from the hero's
 * owned ids and the come-go table and leaves the row ids in m_idRows. The button handlers work
 * from that array and the slot, so a row has to be filled before it can be used. A choice is
 * written into the hero's setting object, and the follow-up work is posted as commands.
 */
#include "ui/relations/DlgShowSetup.h"

#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "ui/relations/RelationCardFields.h"
#include "views/ComeGoTable.h"

namespace {

// The picture is also state: OnUseOrBuy compares the button's current picture with kBuyPicture to
// decide what a click does.
constexpr const char* kUsePicture = "Teac_UseBtn";
constexpr const char* kBuyPicture = "Teac_BuyBtn";
constexpr DWORD kConfirmBuy = 100001;
constexpr DWORD kCmdShowMsgText = 1197;

// A catalogue record of either kind, as the rows list it.
struct ShowItem {
    DWORD id = 0;
    const char* pszName = "";
    DWORD dwPrice1 = 0;
    DWORD dwPrice2 = 0;
    DWORD dwState = 0;
};

// Serves both record types because they share these field names. A null record gives an item with
// id 0. The name points into the record, so an item must not outlive it.
template <class Record>
ShowItem ItemOf(const Record* pRecord) {
    ShowItem item;
    if (!pRecord) return item;
    item.id = pRecord->dwKey;
    item.pszName = pRecord->strName.c_str();
    item.dwPrice1 = pRecord->dwPrice1;
    item.dwPrice2 = pRecord->dwPrice2;
    item.dwState = pRecord->dwState;
    return item;
}

// The output is overwritten even when the id is unknown; it then holds id 0 and the result is
// FALSE.
BOOL ItemById(bool bAction, DWORD id, ShowItem& out) {
    const CSpecialComeGoTable& table = *GetSpecialComeGoTable();
    if (bAction) {
        const ComeGoAction* pAction = table.FindAction(id);
        out = ItemOf(pAction);
        return pAction != nullptr;
    }
    const ComeGoEffect* pEffect = table.FindEffect(id);
    out = ItemOf(pEffect);
    return pEffect != nullptr;
}

struct SlotTexts {
    DWORD idTitle;
    DWORD idHeader;
};
// Indexed by slot number less one: slot 3 reads the third pair, 170134 and 170130. Slot 0 would
// read before the array, so the slot range is checked before each use.
constexpr SlotTexts kSlotTexts[4] = {{170132, 170128}, {170133, 170129}, {170134, 170130}, {170135, 170131}};

}  // namespace

CDlgShowSetup::CDlgShowSetup() : CKvDialog(IDD) { ResetRows(); }

void CDlgShowSetup::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& mark : m_imgInUse) mark.SetIconStyle("Teac_YellowPic", 2, 0, nullptr);
}

void CDlgShowSetup::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The control ids of a column are consecutive, so row 3 has its use button at 3525 + 3 = 3528.
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, IDC_NAME + i, m_staName[i]);
        DDX_Control(pDX, IDC_USE + i, m_btnUse[i]);
        DDX_Control(pDX, IDC_PREVIEW + i, m_btnPreview[i]);
        DDX_Control(pDX, IDC_PRICE + i, m_staPrice[i]);
        DDX_Control(pDX, IDC_IN_USE + i, m_imgInUse[i]);
    }
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBound[] = {
        {IDC_TITLE, &m_staTitle}, {IDC_HEADER, &m_staHeader}, {IDC_PAGE, &m_staPage}, {IDC_PREV, &m_btnPrev},
        {IDC_NEXT, &m_btnNext},   {IDC_HELP, &m_btnHelp},     {IDC_CLOSE, &m_btnClose},
    };
    for (const auto& b : kBound) DDX_Control(pDX, b.nId, *b.pCtrl);
}

void CDlgShowSetup::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgShowSetup::OnClose);
    // The row index is captured by value, so each handler keeps its own row after the loop has
    // ended.
    for (int i = 0; i < ROWS; ++i) {
        PushMsgMap(WM_COMMAND, IDC_USE + i, [this, i] { OnUseOrBuy(i); });
        PushMsgMap(WM_COMMAND, IDC_PREVIEW + i, [this, i] { Preview(i); });
    }
    // No range test is needed here: FillPage refuses page 0 and pages past the last, and the
    // current page then stays.
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] { FillPage(m_nPage - 1); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] { FillPage(m_nPage + 1); });
}

BOOL CDlgShowSetup::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i) {
        AddTextCtrl(*this, m_staName[i]);
        AddTextCtrl(*this, m_staPrice[i]);
        AddCtrl(&m_btnUse[i], TRUE);
        AddCtrl(&m_btnPreview[i], TRUE);
        AddCtrl(&m_imgInUse[i], TRUE);
    }
    for (CKvStatic* pSta : {&m_staTitle, &m_staHeader, &m_staPage}) AddTextCtrl(*this, *pSta);
    for (CKvButton* pBtn : {&m_btnPrev, &m_btnNext, &m_btnHelp, &m_btnClose}) AddCtrl(pBtn, TRUE);
    return TRUE;
}

// Slot 0 means that no slot is open; the methods that depend on the slot return early on it.
void CDlgShowSetup::ResetRows() {
    m_nSlot = 0;
    m_nPage = 1;
    m_nPageCount = 1;
    m_nInUseRow = -1;
    for (DWORD& id : m_idRows) id = 0;
}

// An invalid slot leaves the dialog hidden with its old rows. For a valid one ResetRows puts the
// page back to 1 before FillPage reads it, so the dialog opens on the first page.
void CDlgShowSetup::Open(int nSlot) {
    ShowWindow(SW_HIDE);
    if (nSlot < SLOT_ONLINE_ACTION || nSlot > SLOT_OFFLINE_EFFECT) return;
    ResetRows();
    ShowWindow(SW_SHOW);
    m_nSlot = nSlot;
    SetTitles();
    FillPage(m_nPage);
}

// A hidden dialog can be skipped because Open fills the page again.
void CDlgShowSetup::Refresh() {
    if (IsWindowVisible()) FillPage(m_nPage);
}

void CDlgShowSetup::SetTitles() {
    if (m_nSlot < SLOT_ONLINE_ACTION || m_nSlot > SLOT_OFFLINE_EFFECT) return;
    m_staTitle.SetWindowTextA(GameText(kSlotTexts[m_nSlot - 1].idTitle));
    m_staHeader.SetWindowTextA(GameText(kSlotTexts[m_nSlot - 1].idHeader));
}

void CDlgShowSetup::SetPage(unsigned nPage, unsigned nCount) {
    char szPage[32];
    FormatGameText(szPage, sizeof szPage, "%u/%u", {nPage, nCount});
    m_staPage.SetWindowTextA(szPage);
    m_nPage = nPage;
    m_nPageCount = nCount;
}

// The default case stands for the offline effect but also catches slot 0, so callers check the
// slot first.
DWORD CDlgShowSetup::ChosenItem() const {
    const CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
    switch (m_nSlot) {
        case SLOT_ONLINE_ACTION: return static_cast<DWORD>(show.GetAction1());
        case SLOT_ONLINE_EFFECT: return static_cast<DWORD>(show.GetEffect1());
        case SLOT_OFFLINE_ACTION: return static_cast<DWORD>(show.GetAction2());
        default: return static_cast<DWORD>(show.GetEffect2());
    }
}

void CDlgShowSetup::SetChosenItem(DWORD dwKey) {
    CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
    const int nKey = static_cast<int>(dwKey);
    switch (m_nSlot) {
        case SLOT_ONLINE_ACTION: show.SetAction1(nKey, FALSE); break;
        case SLOT_ONLINE_EFFECT: show.SetEffect1(nKey, FALSE); break;
        case SLOT_OFFLINE_ACTION: show.SetAction2(nKey, FALSE); break;
        default: show.SetEffect2(nKey, FALSE); break;
    }
}

// The use button is left to the caller, which sets its picture or hides it.
void CDlgShowSetup::ShowRow(int nRow, DWORD id, const char* pszName) {
    m_idRows[nRow] = id;
    m_staName[nRow].SetWindowTextA(pszName);
    m_btnPreview[nRow].ShowWindow(SW_SHOW);
}

void CDlgShowSetup::FillPage(unsigned nPage) {
    if (m_nSlot < SLOT_ONLINE_ACTION || m_nSlot > SLOT_OFFLINE_EFFECT) return;
    CSpecialComeGoTable& table = *GetSpecialComeGoTable();
    const bool bAction = IsActionSlot();
    const int nMoment = Moment();
    const unsigned nListed =
        static_cast<unsigned>(bAction ? table.GetActionAmount(nMoment) : table.GetEffectAmount(nMoment));
    // Rounds up, with at least one page for an empty list: 21 entries give (21 + 9) / 10 = 3
    // pages. A page outside the range returns before the rows are cleared, so the page on screen
    // is kept.
    const unsigned nPages = nListed == 0 ? 1 : (nListed + ROWS - 1) / ROWS;
    if (nPage == 0 || nPage > nPages) return;
    // Clear all rows first, as a short last page fills only some of them; the others must keep id
    // 0 and hidden buttons.
    for (int i = 0; i < ROWS; ++i) {
        m_imgInUse[i].ShowWindow(SW_HIDE);
        m_staPrice[i].SetWindowTextA("");
        m_staName[i].SetWindowTextA("");
        m_idRows[i] = 0;
        m_btnUse[i].ShowWindow(SW_HIDE);
        m_btnPreview[i].ShowWindow(SW_HIDE);
    }
    m_nInUseRow = -1;
    // Position of the page's first entry, counted from 1: page 2 starts at 2 * 10 - 9 = 11. nAt
    // counts listed entries across both loops below, so with 12 owned entries page 2 holds the
    // last two of them and then eight for sale.
    const unsigned nFirst = nPage * ROWS - (ROWS - 1);
    unsigned nAt = 0;
    int nFilled = 0;
    const CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
    const DWORD idChosen = ChosenItem();
    for (DWORD id : bAction ? show.GetOwnedActions() : show.GetOwnedEffects()) {
        ShowItem item;
        // Entries missing from the table or not shown at this moment are skipped before nAt counts
        // them, so they take up no place on a page.
        if (nFilled >= ROWS || !ItemById(bAction, id, item) || !CSpecialComeGoTable::IsShownAt(item.dwState, nMoment))
            continue;
        if (++nAt < nFirst) continue;
        const int nRow = nFilled++;
        ShowRow(nRow, id, item.pszName);
        // The row in use gets the mark instead of a button. If the chosen entry is on another
        // page, m_nInUseRow stays -1.
        if (id == idChosen) {
            m_imgInUse[nRow].ShowWindow(SW_SHOW);
            m_btnUse[nRow].ShowWindow(SW_HIDE);
            m_nInUseRow = nRow;
        } else {
            m_btnUse[nRow].SetBackGroundAni(kUsePicture);
            m_btnUse[nRow].ShowWindow(SW_SHOW);
        }
    }
    const int nCatalogue = bAction ? table.GetActionAmount(CSpecialComeGoTable::AMOUNT_ALL)
                                   : table.GetEffectAmount(CSpecialComeGoTable::AMOUNT_ALL);
    for (int i = 0; i < nCatalogue && nFilled < ROWS; ++i) {
        const ShowItem item = bAction ? ItemOf(table.GetActionByIndex(i)) : ItemOf(table.GetEffectByIndex(i));
        // Owned entries were already listed by the loop above, so they are passed over here
        // without being counted.
        const BOOL bOwned = bAction ? show.HasAction(item.id) : show.HasEffect(item.id);
        if (!CSpecialComeGoTable::IsShownAt(item.dwState, nMoment) || bOwned) continue;
        if (++nAt < nFirst) continue;
        const int nRow = nFilled++;
        ShowRow(nRow, item.id, item.pszName);
        m_btnUse[nRow].SetBackGroundAni(kBuyPicture);
        m_btnUse[nRow].ShowWindow(SW_SHOW);
        char szPrice[128] = "";
        const std::string strUnit1 = GameText(129026), strUnit2 = GameText(129027);
        if (item.dwPrice1 != 0) {
            FormatGameText(szPrice, sizeof szPrice, "%u%s", {static_cast<unsigned>(item.dwPrice1), strUnit1.c_str()});
            if (item.dwPrice2 != 0) {
                char szSecond[64];
                FormatGameText(szSecond, sizeof szSecond, "%s%u%s",
                               {strUnit1.c_str(), static_cast<unsigned>(item.dwPrice2), strUnit2.c_str()});
                // The limit is the room left in szPrice less one for the terminator, so a long
                // second price is cut instead of overrunning the buffer.
                std::strncat(szPrice, szSecond, sizeof szPrice - std::strlen(szPrice) - 1);
            }
        } else if (item.dwPrice2 != 0) {
            FormatGameText(szPrice, sizeof szPrice, "%u%s", {static_cast<unsigned>(item.dwPrice2), strUnit2.c_str()});
        } else {
            m_staPrice[nRow].SetWindowTextA("0");
            Buy(nRow);
            continue;
        }
        m_staPrice[nRow].SetWindowTextA(szPrice);
    }
    m_staHeader.SetWindowTextA(GameText(kSlotTexts[m_nSlot - 1].idHeader));
    SetPage(nPage, nPages);
}

void CDlgShowSetup::OnUseOrBuy(int nRow) {
    const char* pszPicture = m_btnUse[nRow].GetBackGroundAni();
    if (pszPicture && std::strcmp(pszPicture, kBuyPicture) == 0)
        Buy(nRow);
    else
        Use(static_cast<unsigned>(nRow));
}

// The row is unsigned, so a negative index turns into a large one and fails the range test. The
// mark on the page is not moved here; the next FillPage draws it from the new choice.
void CDlgShowSetup::Use(unsigned nRow) {
    if (nRow >= ROWS || m_nSlot < SLOT_ONLINE_ACTION || m_nSlot > SLOT_OFFLINE_EFFECT) return;
    SetChosenItem(m_idRows[nRow]);
    PostCmd(3036, 0);
    PostCmd(3043, 0);
}

void CDlgShowSetup::Buy(int nRow) {
    if (nRow < 0 || nRow >= ROWS || m_idRows[nRow] == 0) return;
    if (m_nSlot < SLOT_ONLINE_ACTION || m_nSlot > SLOT_OFFLINE_EFFECT) return;
    const bool bAction = IsActionSlot();
    ShowItem item;
    if (!ItemById(bAction, m_idRows[nRow], item)) return;
    const CHero& hero = g_objHero;
    // The prices pair crosswise with the purses: dwPrice1 is compared with GetMoney2 and dwPrice2
    // with GetMoney. Both must be covered.
    if (hero.GetMoney2() >= item.dwPrice1 && hero.GetMoney() >= item.dwPrice2) {
        CMyData request;
        request["PostCmdOkIdCFM"].SetInt(3044);
        // The data is the id plus 99 for an action or plus 199 for an effect, so id 5 goes out as
        // 104 or 204.
        request["PostCmdOkDataCFM"].SetInt(static_cast<int>(item.id) + (bAction ? 99 : 199));
        request["strTextCFM"].SetString(GameText(bAction ? 170140 : 170141));
        PostCmdData1128(request, kConfirmBuy);
        return;
    }
    PostCmd(kCmdShowMsgText, bAction ? 170136 : 170137);
}

// The row supplies one half of the show and the hero's saved choice for the same moment the other.
// In slot 2 a row with id 7 is previewed as effect 7 together with GetAction1 and GetText1.
void CDlgShowSetup::Preview(int nRow) {
    if (nRow < 0 || nRow >= ROWS || m_nSlot < SLOT_ONLINE_ACTION || m_nSlot > SLOT_OFFLINE_EFFECT) return;
    const CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
    const bool bOnline = Moment() == 1;
    const DWORD idRow = m_idRows[nRow];
    const DWORD idAction = static_cast<DWORD>(bOnline ? show.GetAction1() : show.GetAction2());
    const DWORD idEffect = static_cast<DWORD>(bOnline ? show.GetEffect1() : show.GetEffect2());
    CMyData data;
    FillShowPreview(data, IsActionSlot() ? idRow : idAction, !IsActionSlot() ? idRow : idEffect,
                    bOnline ? show.GetText1() : show.GetText2());
    PostCmdData(3041, data);
}

void FillShowPreview(CMyData& data, DWORD idAction, DWORD idEffect, const char* pszWords) {
    CHero& hero = g_objHero;
    data["Action"].SetInt(static_cast<int>(idAction));
    data["Effect"].SetInt(static_cast<int>(idEffect));
    // Packs the last three digits of the face above the last four of the look: face 1234 and look
    // 51003 give 234 * 10000 + 1003 = 2341003.
    data["LookFace"].SetInt(static_cast<int>(hero.GetFace() % 1000 * 10000 + hero.GetLook() % 10000));
    data["Hair"].SetInt(static_cast<int>(hero.GetHair() & 0xffff));
    data["ArmorType"].SetInt(static_cast<int>(hero.GetArmor()));
    data["HelloWords"].SetString(pszWords ? pszWords : "");
    data["FriendName"].SetString(hero.GetName());
    data["DefaultSuit"].SetInt(static_cast<int>(hero.GetMount() & 0xffff));
}

void CDlgShowSetup::OnClose() {
    PostCmd(3036, 0);
    ShowWindow(SW_HIDE);
}

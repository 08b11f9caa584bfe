/*
 * Offers three item types for sale and keeps their ids from one showing to the next. Refresh runs
 * at each showing, looks up the ids and writes the price labels. A buy button goes to OnBuy, which
 * records the chosen type, tests it with CanAfford and either posts CMD_CHOSEN with the id or adds
 * a refusal to the chat. ShowDialog draws the pictures from the same stored ids, so an id of 0
 * means no offer throughout.
 */
#include "ui/tasks/DlgBuyBlessing.h"

#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Messages.h"

namespace {

constexpr DWORD kTextTitle = 300059, kTextStones = 129027, kTextCannotPay = 170101;
constexpr int kIconSize = 64;
// Ordered as the KIND_ values but from 0, so kind 1 is at index 0; lookups by kind subtract 1.
const char* const kKindName[3] = {"GodBless", "MoonBless", "StarBless"};

// The first type id the item-kind table lists for a kind; 0 when none.
DWORD FirstTypeOfKind(const char* pszKind) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable27* pKinds = pData ? pData->QueryItemKindData() : nullptr;
    std::vector<DWORD> vecType;
    // Both the returned count and the list are tested, because front() on an empty vector is
    // undefined.
    if (!pKinds || pKinds->GetTypeList(pszKind, vecType) <= 0 || vecType.empty()) return 0;
    return vecType.front();
}

const ItemTypeInfo* TypeInfo(DWORD idType) {
    CItemTypeData* pTypes = GetItemTypeData();
    return pTypes && idType ? pTypes->GetItemType(idType) : nullptr;
}

}  // namespace

void CDlgBuyBlessing::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    // The three arrays must keep the order god, moon, star, since one index ties picture, price
    // and button together.
    const int kPicture[3] = {IDC_GOD_PICTURE, IDC_MOON_PICTURE, IDC_STAR_PICTURE};
    const int kPrice[3] = {IDC_GOD_PRICE, IDC_MOON_PRICE, IDC_STAR_PRICE};
    const int kBuy[3] = {IDC_BUY_GOD, IDC_BUY_MOON, IDC_BUY_STAR};
    for (int i = 0; i < 3; ++i) {
        DDX_Control(pDX, kPicture[i], m_staPicture[i]);
        DDX_Control(pDX, kPrice[i], m_staPrice[i]);
        DDX_Control(pDX, kBuy[i], m_btnBuy[i]);
    }
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgBuyBlessing::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BUY_GOD, [this] { OnBuy(0); });
    PushMsgMap(WM_COMMAND, IDC_BUY_MOON, [this] { OnBuy(1); });
    PushMsgMap(WM_COMMAND, IDC_BUY_STAR, [this] { OnBuy(2); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBuyBlessing::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle, TRUE);
    for (int i = 0; i < 3; ++i) {
        AddCtrl(&m_staPicture[i], TRUE);
        AddCtrl(&m_staPrice[i], TRUE);
        AddCtrl(&m_btnBuy[i], TRUE);
    }
    AddCtrl(&m_btnClose, TRUE);
    return TRUE;
}

void CDlgBuyBlessing::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (bShow) Refresh();
}

void CDlgBuyBlessing::Refresh() {
    // Zeroed before the lookup so that an offer no longer in the data can't be bought by its old
    // id. The earlier choice is dropped too.
    m_idGodType = m_idMoonType = m_idStarType = m_idChosenType = 0;
    m_staTitle.SetWindowTextA(GameText(kTextTitle));
    DWORD* const pType[3] = {&m_idGodType, &m_idMoonType, &m_idStarType};
    for (int i = 0; i < 3; ++i) {
        const DWORD idType = FirstTypeOfKind(kKindName[i]);
        const ItemTypeInfo* pInfo = TypeInfo(idType);
        // An offer the data lacks keeps its label's last text.
        if (!pInfo) continue;
        char szPrice[64] = "";
        // A price of 27 becomes "27 " followed by the text of kTextStones.
        FormatGameText(szPrice, sizeof szPrice, "%d %s", {static_cast<int>(pInfo->dwPrice), GameText(kTextStones)});
        m_staPrice[i].SetWindowTextA(szPrice);
        *pType[i] = idType;
    }
}

DWORD CDlgBuyBlessing::GetOfferType(int nKind) const {
    switch (nKind) {
    case KIND_GOD: return m_idGodType;
    case KIND_MOON: return m_idMoonType;
    case KIND_STAR: return m_idStarType;
    default: return 0;
    }
}

int CDlgBuyBlessing::GetChosenKind() const {
    // Needed because missing offers also hold 0: without this test, no choice would match the
    // first missing offer.
    if (m_idChosenType == 0) return KIND_NONE;
    for (int nKind = KIND_GOD; nKind <= KIND_STAR; ++nKind)
        if (m_idChosenType == GetOfferType(nKind)) return nKind;
    return KIND_NONE;
}

BOOL CDlgBuyBlessing::CanAfford() const {
    const int nKind = GetChosenKind();
    if (nKind == KIND_NONE) return FALSE;
    // Looks the type up again by kind, so the price compared is the one in the data now, not the
    // one on the label.
    const ItemTypeInfo* pInfo = TypeInfo(FirstTypeOfKind(kKindName[nKind - 1]));
    // A balance equal to the price is enough: 27 pays for 27, 26 does not.
    return !(pInfo && g_objHero.GetEMoney() < pInfo->dwPrice);
}

void CDlgBuyBlessing::OnBuy(int nIndex) {
    // Button index 2 becomes kind 3. A missing offer stores 0, which CanAfford rejects, so the
    // press ends in the refusal and nothing is posted.
    m_idChosenType = GetOfferType(nIndex + 1);
    if (CanAfford())
        PostCmd(CMD_CHOSEN, m_idChosenType);
    else
        GetChatMsgManager().AddRefusalById(kTextCannotPay);
}

void CDlgBuyBlessing::ShowDialog() {
    CKvDialog::ShowDialog();
    if (!IsWindowVisible()) return;
    IRoleData* pRoleData = RoleDataQuery();
    if (!pRoleData) return;
    for (int i = 0; i < 3; ++i) {
        const DWORD idType = GetOfferType(i + 1);
        if (idType == 0) continue;
        platform::data::IDataAni* pAni = pRoleData->QueryAni68(idType, 0);
        if (!pAni) continue;
        int w = 0, h = 0;
        pAni->GetSize(0, w, h);
        RECT rc{};
        m_staPicture[i].GetWindowRect(&rc);
        // The source is the whole of frame 0 at its own size, while the target is kIconSize square
        // at the picture control's top left corner.
        const RECT rcSrc{0, 0, w, h};
        pAni->ShowEx(0, rc.left, rc.top, &rcSrc, kIconSize, kIconSize, 0, 0);
    }
}

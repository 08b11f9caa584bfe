/*
 * Offers up to four goods of one page type and starts the purchase of the one clicked. Showing the
 * window builds the default page and opens the shop list; hiding it closes the list and posts
 * command 755. Rebuild gets the item types of a page from the client data and stores them per
 * slot, where OnBuy reads them. The slots and the shop list are separate sources, so OnBuy goes on
 * only with a type that the list also holds.
 */
#include "ui/trade/DlgShopGuide.h"

#include <vector>

#include "base/PostCmd.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "items/ShopList.h"
#include "platform/data/ClientData.h"

namespace {

// Entry i of each table belongs to slot i, so the four tables must keep the same order.
constexpr int kHeatIds[CDlgShopGuide::SLOTS] = {3460, 3461, 3462, 3463};
constexpr int kGoodsIds[CDlgShopGuide::SLOTS] = {3456, 3457, 3458, 3459};
constexpr int kNameIds[CDlgShopGuide::SLOTS] = {3464, 3465, 3466, 3467};
constexpr int kBuyIds[CDlgShopGuide::SLOTS] = {3468, 3469, 3470, 3471};

// The names are keys for GetTypeList in Rebuild, not text for the player, so they have to match
// the client data exactly.
const char* GuideKindName(int nPageType) {
    switch (nPageType) {
    case 0: return "DragonPearl";
    case 1: return "AdditionPack";
    case 2: return "ShootingStar";
    default: return "";
    }
}

}  // namespace

CDlgShopGuide::CDlgShopGuide(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgShopGuide::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < SLOTS; ++i) {
        DDX_Control(pDX, kHeatIds[i], m_imgHeat[i]);
        DDX_Control(pDX, kGoodsIds[i], m_imgGoods[i]);
        DDX_Control(pDX, kNameIds[i], m_staName[i]);
        DDX_Control(pDX, kBuyIds[i], m_btnBuy[i]);
    }
    DDX_Control(pDX, 3472, m_btnNext);
    DDX_Control(pDX, 3473, m_btnPrev);
}

void CDlgShopGuide::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, kBuyIds[0], &CDlgShopGuide::OnBuy0);
    PushMsgMap(WM_COMMAND, kBuyIds[1], &CDlgShopGuide::OnBuy1);
    PushMsgMap(WM_COMMAND, kBuyIds[2], &CDlgShopGuide::OnBuy2);
    PushMsgMap(WM_COMMAND, kBuyIds[3], &CDlgShopGuide::OnBuy3);
    PushMsgMap(WM_COMMAND, 3472, &CDlgShopGuide::OnNextPage);
    PushMsgMap(WM_COMMAND, 3473, &CDlgShopGuide::OnPrevPage);
}

BOOL CDlgShopGuide::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < SLOTS; ++i) {
        m_imgGoods[i].SetIconStyle(nullptr, 12, 0, nullptr);
        m_imgHeat[i].SetIconStyle("HotPic", 0, 0, nullptr);
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgHeat[i], &m_imgGoods[i], &m_staName[i], &m_btnBuy[i]})
            AddCtrl(pCtrl);
    }
    AddCtrl(&m_btnNext);
    AddCtrl(&m_btnPrev);
    return TRUE;
}

LRESULT CDlgShopGuide::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            Rebuild(PAGE_DEFAULT);
            // The list stays open as long as the window is shown, because OnBuy and GetCurrentItem
            // look their goods up in it.
            g_objShopList.Open(SHOP_ID);
            m_dwKeptData = 0;
        } else {
            g_objShopList.Close();
            PostCmd(755, 0);
        }
    } else if (message == MSG_PAGE) {
        // Lets a sender choose the page by its type in wParam. The message ends here and does not
        // reach the base class.
        Rebuild(static_cast<int>(wParam));
        return 0;
    } else if (message == WM_MY_MESSAGE) {
        // Its controls' commands go on to the main window; the tip request
        // (11) keeps its data and goes as the guide's own (245).
        if (wParam == 11) {
            m_dwKeptData = static_cast<DWORD>(lParam);
            PostCmd(11, 245);
        } else {
            PostCmd(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
        }
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Hides both page buttons, so a caller that wants them must show them afterwards. Slots without a
// type get 0: with two types found, slots 2 and 3 are emptied, and without client data all four
// are. Types past the fourth are not shown.
void CDlgShopGuide::Rebuild(int nPageType) {
    m_btnNext.ShowWindow(SW_HIDE);
    m_btnPrev.ShowWindow(SW_HIDE);
    std::vector<DWORD> vecType;
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::IClientDataTable27* pKinds = pClient ? pClient->QueryItemKindData() : nullptr;
    if (pKinds) pKinds->GetTypeList(GuideKindName(nPageType), vecType);
    for (int i = 0; i < SLOTS; ++i) FillSlot(i, i < static_cast<int>(vecType.size()) ? vecType[static_cast<size_t>(i)] : 0);
}

void CDlgShopGuide::FillSlot(int nSlot, DWORD idType) {
    // The old icon goes first, since a slot with type 0 sets no new one and would keep showing the
    // last goods.
    m_imgGoods[nSlot].ClearIcon();
    m_idSlotType[nSlot] = idType;
    const int nShow = idType ? SW_SHOW : SW_HIDE;
    m_imgHeat[nSlot].ShowWindow(nShow);
    m_btnBuy[nSlot].ShowWindow(nShow);
    if (idType) m_imgGoods[nSlot].SetIcon(nullptr, idType, idType, 0, 0);
    // The name is looked up apart from the icon. A type without item data still shows its icon and
    // buy button, with an empty name.
    const ItemTypeInfo* pInfo = idType ? GetItemTypeData()->GetItemType(idType) : nullptr;
    m_staName[nSlot].SetWindowTextA(pInfo ? pInfo->szName : "");
}

void CDlgShopGuide::OnBuy(int nSlot) {
    const DWORD idType = m_idSlotType[nSlot];
    if (idType == 0) return;
    // Goods the shop does not sell send no command. The current type is cleared too, so
    // GetCurrentItem returns null instead of the goods chosen before.
    if (!g_objShopList.GetItemByType(idType)) {
        m_idCurrentType = 0;
        return;
    }
    // Set before the command is sent, so its handler can already get the goods through
    // GetCurrentItem.
    m_idCurrentType = idType;
    SendCmd(785, idType);
}

CItem* CDlgShopGuide::GetCurrentItem() const {
    // Looked up again on each call instead of keeping a pointer, which could outlive the list. The
    // caller must expect null when nothing is chosen or the list no longer has the type.
    return m_idCurrentType ? g_objShopList.GetItemByType(m_idCurrentType) : nullptr;
}

void CDlgShopGuide::OnNextPage() {
    if (m_nPageMarker != PAGE_DEFAULT) return;
    Rebuild(0);
    // These calls must follow Rebuild, which has just hidden both buttons.
    m_btnNext.ShowWindow(SW_SHOW);
    m_btnPrev.ShowWindow(SW_SHOW);
}

void CDlgShopGuide::OnPrevPage() {
    if (m_nPageMarker == PAGE_DEFAULT) Rebuild(PAGE_DEFAULT);
}

/*
 * Holds an equipment slot and a material slot, previews the item they would make and sends the
 * request to the smith. IsQuality() splits most steps between quality improvement and level
 * upgrade, while the mode record supplies the type step, texts and pictures. WindowProc turns slot
 * messages into PutItem, PutMaterial and TakeOut; once both slots are filled, RebuildPreview makes
 * the preview item. OnAction sends the request and starts an effect, and Show polls
 * CheckEffectEnd, which empties the slots when the effect is over. m_idHeld must be 0 for a slot
 * to be emptied by the remove methods.
 */
#include "ui/trade/DlgEquipCraftBase.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/core/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/data/RoleData.h"
#include "platform/gui/GuiDraw.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "ui/trade/DlgShopGuide.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

// Quality window texts, then the level-up window's.
constexpr DWORD kQNotEquipment = 240093, kQDamaged = 240103, kQBound = 240104, kQCoat = 240105, kQTopQuality = 240106,
                kQNoNextType = 240107, kQPutMaterial = 240094, kQBothPlaced = 240108, kQPutItem = 240096,
                kQNotPearl = 140807, kQLockedPearl = 127303, kQPearlOnly = 230533;
constexpr DWORD kLNotEquipment = 280060, kLDamaged = 280062, kLBound = 280061, kLNoNextType = 280063,
                kLPutMaterial = 280064, kLBothPlaced = 280069, kLPutItem = 280067, kLNotMaterial = 280066;
constexpr DWORD kCraftNoSmith = 240102, kCraftPutHeart = 160041, kCraftPutSoulStone = 141404;
// The two material types the level upgrade accepts; quality mode asks IsDragonPearl instead.
constexpr DWORD kLevelMaterials[] = {2010000, 2010001};
// Refused in both modes, but only quality mode has a text of its own for it.
constexpr int kCoatSort = 110;
// The preview item keeps the equipment's sockets and its third extra byte.
constexpr int kKeptAttrs[] = {0, 1, 4};

BOOL IsLevelMaterial(DWORD idType) { return idType == kLevelMaterials[0] || idType == kLevelMaterials[1]; }

}  // namespace

CDlgEquipCraftBase::CDlgEquipCraftBase(int nIdd, const Mode& mode, CJxBaseWindow* pParent)
    : CKvDialog(nIdd, pParent), m_mode(mode) {}

// Defined here because m_pPreview owns a CItem, and deleting one needs the complete type from
// Item.h.
CDlgEquipCraftBase::~CDlgEquipCraftBase() = default;

void CDlgEquipCraftBase::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ITEM, m_imgItem);
    DDX_Control(pDX, IDC_MATERIAL, m_imgMaterial);
    DDX_Control(pDX, IDC_EFFECT, m_imgEffect);
    DDX_Control(pDX, IDC_PREVIEW, m_imgPreview);
    DDX_Control(pDX, IDC_CONNECT, m_imgConnect);
    DDX_Control(pDX, IDC_TITLE_PICTURE, m_imgTitle);
    DDX_Control(pDX, IDC_ACTION, m_btnAction);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_BAR, m_barGrade);
    DDX_Control(pDX, IDC_PREVIEW_BAR, m_barPreview);
    DDX_Control(pDX, IDC_LEFT_LABEL, m_staLeft);
    DDX_Control(pDX, IDC_RIGHT_LABEL, m_staRight);
    DDX_Control(pDX, IDC_EXP_LINE, m_staExpLine);
    DDX_Control(pDX, IDC_INFO, m_staInfo);
    DDX_Control(pDX, IDC_TIP, m_staTip);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
}

void CDlgEquipCraftBase::MessageMap() {
    CKvDialog::MessageMap();
    // OnAction is virtual, so the button reaches a derived window's own action, as in
    // CDlgEquipCompose.
    PushMsgMap(WM_COMMAND, IDC_ACTION, [this] { OnAction(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { Close(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { Close(); });
}

// These styles are defaults: a derived window can call this first and then set its own, as
// CDlgEquipCompose does.
void CDlgEquipCraftBase::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgItem.SetIconStyle("SmeltSash", m_mode.nIconKind, -1, nullptr);
    m_imgMaterial.SetIconStyle("SmeltSash128", m_mode.nIconKind, -1, nullptr);
    m_imgEffect.SetIconStyle(nullptr, 2, -1, nullptr);
    // The picture itself comes from the mode in OnShown.
    m_imgTitle.SetIconStyle(nullptr, 2, -1, nullptr);
    m_imgPreview.SetIconStyle("SmeltSash", 20, -1, nullptr);
    m_imgConnect.SetIconStyle("ConnectPic", 0, -1, nullptr);
    m_barGrade.PreSetParam(0, 100, 1, 0, nullptr);
    m_barPreview.PreSetParam(0, 100, 1, 0, nullptr);
}

BOOL CDlgEquipCraftBase::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvImage* pImage : {&m_imgItem, &m_imgMaterial, &m_imgPreview}) AddCtrl(pImage);
    // The effect layer lies over the equipment slot and takes no clicks.
    for (CKvImage* pImage : {&m_imgEffect, &m_imgConnect, &m_imgTitle}) AddCtrl(pImage, FALSE);
    for (CKvButton* pButton : {&m_btnAction, &m_btnCancel, &m_btnClose, &m_btnHelp}) AddCtrl(pButton);
    AddCtrl(&m_barGrade);
    AddCtrl(&m_barPreview);
    for (CKvStatic* pText : {&m_staLeft, &m_staRight, &m_staExpLine, &m_staInfo, &m_staTip, &m_staTitle})
        AddCtrl(pText, FALSE);
    // The kind value returns as lParam in slot messages: WindowProc and TakeOut read 1 as the
    // equipment and 2 as the material. The preview's 3 matches neither, so a drop there changes
    // nothing.
    m_imgItem.SetKindValue(1);
    m_imgMaterial.SetKindValue(2);
    m_imgPreview.SetKindValue(3);
    m_imgEffect.SetKindValue(-1);
    m_barGrade.SetBackGround(m_mode.pszBarFrame);
    m_barPreview.SetBackGround("Smelt_EnergyPic");
    return TRUE;
}

// --- small steps ---------------------------------------------------------------------------

void CDlgEquipCraftBase::SetTip(DWORD idText) { m_tipLine.Set(m_staTip, GameText(idText)); }

void CDlgEquipCraftBase::ChatAndTip(DWORD idText) {
    RedLine(idText);
    SetTip(idText);
}

// Both steps belong together: a leftover m_idHeld would make RemoveItem and RemoveMaterial return
// without doing anything.
void CDlgEquipCraftBase::LetGo() {
    m_idHeld = 0;
    craft::LetGo();
}

// Shows the reason and empties the slot of any item placed earlier. A given pszText takes the
// place of the plain text on the tip line. The hand is not released here, so that is the caller's
// part.
void CDlgEquipCraftBase::RefuseItem(DWORD idText, const char* pszText) {
    if (IsQuality()) RedLine(idText);
    if (pszText)
        m_tipLine.Set(m_staTip, pszText);
    else
        SetTip(idText);
    if (m_idItem != 0) {
        m_imgItem.ClearIcon();
        craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
        m_idItem = m_idItemType = m_idItemObject = 0;
        // The preview was derived from the item just removed.
        m_pPreview.reset();
    }
}

// --- slots ---------------------------------------------------------------------------------

void CDlgEquipCraftBase::PutItem() {
    // In quality mode the slots are locked while the effect of a sent request runs, because
    // CheckEffectEnd will empty them afterwards.
    if (IsQuality() && m_bEffectPending) return;
    // Nothing held means the icon was lifted out of the slot.
    if (m_idHeld == 0) {
        if (m_imgItem.HasIcon()) RemoveItem();
        return;
    }
    const CItem* pItem = craft::BagItem(m_idHeld);
    if (!pItem || !pItem->IsEquipment()) return RefuseItem(IsQuality() ? kQNotEquipment : kLNotEquipment);
    // The result is the type this many ids further on: with a step of 1, type 150005 would become
    // 150006. PutItem refuses an item whose next type has no data.
    const DWORD idNewType = pItem->GetTypeID() + m_mode.dwTypeStep;
    DWORD idRefusal = 0;
    if (static_cast<DWORD>(pItem->GetAmount()) != pItem->m_dwAmountLimit)
        idRefusal = IsQuality() ? kQDamaged : kLDamaged;
    else if (pItem->TestProperty(1))
        idRefusal = IsQuality() ? kQBound : kLBound;
    else if (pItem->GetSort() == kCoatSort)
        idRefusal = IsQuality() ? kQCoat : kLNotEquipment;
    if (idRefusal == 0 && IsQuality() && ItemTypeQuality(pItem->GetTypeID()) == 0) {
        // The one refusal that leaves the slot as it was.
        SetTip(kQNotEquipment);
        LetGo();
        return;
    }
    // Quality 5 and above cannot be improved further. The idRefusal test keeps an earlier reason
    // from being replaced by a later one.
    if (idRefusal == 0 && IsQuality() && ItemTypeQuality(pItem->GetTypeID()) >= 5) idRefusal = kQTopQuality;
    if (idRefusal == 0 && !GetItemTypeData()->GetItemType(idNewType)) {
        if (IsQuality()) {
            idRefusal = kQNoNextType;
        } else {
            // The level text names the item, so it has to be formatted and leaves by its own
            // return.
            char szText[256];
            FormatGameText(szText, sizeof szText, GameText(kLNoNextType), {pItem->GetName()});
            RefuseItem(kLNoNextType, szText);
            LetGo();
            return;
        }
    }
    if (idRefusal != 0) {
        RefuseItem(idRefusal);
        LetGo();
        return;
    }
    // A second copy of the item's id, used for the tooltip and the preview. OnAction clears it as
    // soon as the request is sent, while m_idItem stays until the effect ends.
    m_idItemObject = pItem->GetID();
    if (m_bMaterialPlaced) {
        SetTip(IsQuality() ? kQBothPlaced : kLBothPlaced);
    } else {
        SetTip(IsQuality() ? kQPutMaterial : kLPutMaterial);
    }
    // The previous item's mark must go before m_idItem is overwritten, or its id would be lost.
    if (m_idItem != 0) craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
    m_idItem = pItem->GetID();
    m_idItemType = pItem->GetTypeID();
    LetGo();
    m_imgItem.SetIcon(nullptr, m_idItem, IsQuality() ? 17 : m_idItemType, 0, 0);
    craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, TRUE);
    // The slots may be filled in either order; this covers the material coming first,
    // PlaceMaterial the other case.
    if (m_bMaterialPlaced) RebuildPreview();
}

// Checks the held material and hands it over through m_idPending, which PlaceMaterial reads. A
// refusal sets m_idPending back to 0 and releases the hand.
void CDlgEquipCraftBase::PutMaterial() {
    if (IsQuality() && m_bEffectPending) return;
    if (m_idHeld == 0) {
        if (m_imgMaterial.HasIcon()) RemoveMaterial();
        return;
    }
    const CItem* pMaterial = craft::BagItem(m_idHeld);
    if (!pMaterial) return;
    if (IsQuality()) {
        // A refused material is forgotten, so that a later confirmation
        // cannot place it.
        if (!pMaterial->IsDragonPearl()) {
            m_idPending = 0;
            ChatAndTip(kQNotPearl);
            LetGo();
            return;
        }
        m_idPending = pMaterial->GetID();
        // A pearl with property 64 is turned away here with a message, before it reaches the slot.
        if (pMaterial->TestProperty(64)) {
            m_idPending = 0;
            PostCmd(1197, kQLockedPearl);
            LetGo();
            return;
        }
        PlaceMaterial(TRUE);
        return;
    }
    // Level mode accepts the listed types and nothing else.
    if (!IsLevelMaterial(pMaterial->GetTypeID())) {
        SetTip(kLNotMaterial);
        m_idPending = 0;
        LetGo();
        return;
    }
    m_idPending = pMaterial->GetID();
    SetTip(m_idItemObject != 0 && m_pPreview ? kLBothPlaced : kLPutItem);
    PlaceMaterial(TRUE);
}

// Moves the pending material into the slot. Nothing happens without confirmation or when the
// material is no longer in the bag. m_idPending keeps its value afterwards, because GetHoverItem
// finds the material through it.
void CDlgEquipCraftBase::PlaceMaterial(BOOL bConfirmed) {
    const CItem* pMaterial = craft::BagItem(m_idPending);
    if (!bConfirmed || !pMaterial) return;
    // Replacing a material: the old mark is taken off while its id is still known.
    if (m_idMaterial != 0) craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idMaterial, FALSE);
    m_idMaterial = pMaterial->GetID();
    m_idMaterialType = pMaterial->GetTypeID();
    m_imgMaterial.SetIcon(nullptr, m_idMaterialType, m_idMaterialType, 0, 0);
    craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idMaterial, TRUE);
    m_bMaterialPlaced = TRUE;
    LetGo();
    // Without equipment there is nothing to preview yet; PutItem builds the preview when the item
    // arrives.
    if (m_idItem == 0) {
        SetTip(IsQuality() ? kQPutItem : kLPutItem);
        if (!IsQuality()) craft::LetGo();
        return;
    }
    SetTip(IsQuality() ? kQBothPlaced : kLBothPlaced);
    RebuildPreview();
}

// Does nothing on an empty slot or with something in hand. A placed material stays where it is, so
// the player can drop another item beside it.
void CDlgEquipCraftBase::RemoveItem() {
    if (m_idItem == 0 || !m_imgItem.HasIcon() || m_idHeld != 0) return;
    craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
    m_imgItem.ClearIcon();
    m_idItem = m_idItemType = m_idItemObject = 0;
    m_pPreview.reset();
    PostCmd(1003, 0);
    if (!IsQuality() && m_bMaterialPlaced) SetTip(kLPutItem);
}

// Empties the material slot and drops the preview, which stands for both slots together.
void CDlgEquipCraftBase::RemoveMaterial() {
    if (m_idMaterial == 0 || m_idHeld != 0) return;
    m_imgMaterial.ClearIcon();
    craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idMaterial, FALSE);
    m_idMaterial = m_idMaterialType = 0;
    m_bMaterialPlaced = FALSE;
    // Otherwise the tooltip over the empty slot would still find the material.
    m_idPending = 0;
    PostCmd(1003, 0);
    m_pPreview.reset();
    if (IsQuality())
        SetTip(m_idItem != 0 || m_imgItem.HasIcon() ? kQPutMaterial : m_mode.idIdleTip);
    else if (m_idItem != 0)
        SetTip(kLPutMaterial);
}

// Builds the item as it would be after the work: a copy of the equipment, turned into the next
// type by Create. It becomes m_pPreview only when Create succeeds, so a failure leaves the former
// preview in place.
void CDlgEquipCraftBase::RebuildPreview() {
    const CItem* pItem = craft::BagItem(m_idItemObject);
    if (!pItem) return;
    auto pPreview = std::make_unique<CItem>(*pItem);
    if (!pPreview->Create(pItem->GetID(), pItem->GetTypeID() + m_mode.dwTypeStep)) return;
    // Written after Create, so the equipment's own values stand whatever Create puts there.
    for (int i : kKeptAttrs) pPreview->m_ucAttr[i] = pItem->m_ucAttr[i];
    m_pPreview = std::move(pPreview);
}

// Gives the item whose slot lies under the cursor, or null. The preview belongs to this window, so
// its pointer is good only until the preview is rebuilt or reset and must not be kept.
CItem* CDlgEquipCraftBase::GetHoverItem() const {
    if (!IsWindowVisible()) return nullptr;
    if (IsCursorInWindow(const_cast<CKvImage*>(&m_imgItem))) return craft::BagItem(m_idItemObject);
    if (IsCursorInWindow(const_cast<CKvImage*>(&m_imgMaterial))) return craft::BagItem(m_idPending);
    if (IsCursorInWindow(const_cast<CKvImage*>(&m_imgPreview))) return m_pPreview.get();
    return nullptr;
}

// --- the action and its effects ------------------------------------------------------------

void CDlgEquipCraftBase::OnAction() {
    // The smith's id is stored as a game text. strtoul gives 0 for a text without a number, which
    // counts as no smith.
    const OBJID idSmith = static_cast<OBJID>(std::strtoul(GameText(m_mode.idSmithText), nullptr, 10));
    if (idSmith == 0 || !GetPlayerSet().GetPlayer(idSmith, FALSE)) {
        RedLine(kCraftNoSmith);
        Close();
        return;
    }
    const bool bItem = m_imgItem.HasIcon();
    // Both slots are filled: the request goes out, and the icons stay until the effect has run.
    if (bItem && m_idMaterial != 0) {
        const CItem* pMaterial = craft::BagItem(m_idMaterial);
        if (!pMaterial) return;
        if (IsQuality()) {
            const CItem* pItem = craft::BagItem(m_idItem);
            // A pearl with status 64 needs an item that has it too. Otherwise nothing is sent and
            // both slots stay filled.
            if (pMaterial->TestStatus(64) && !(pItem && pItem->TestStatus(64))) {
                PostCmd(1197, kQPearlOnly);
                return;
            }
            g_objHero.ImproveEquipQuality(m_idItem, m_idMaterial);
        } else {
            const CItem* pPending = craft::BagItem(m_idPending);
            // A material flagged as a client item is not sent to the server; the slots remain as
            // they are.
            if (pPending && pPending->m_bClientItem) return;
            g_objHero.UpgradeEquipLevel(m_idItem, m_idMaterial);
        }
        // Clearing these two ids ends the tooltips over the slots. m_idItem, m_idMaterial and the
        // material's type are kept, as the lines below and CheckEffectEnd still need them.
        m_idPending = 0;
        m_idItemObject = 0;
        StartEffect(m_mode.pszWorking);
        // Show stops drawing the material through this flag; CheckEffectEnd draws it instead while
        // the effect lasts.
        m_bMaterialPlaced = FALSE;
        PlaySmithWork();
        craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
        craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idMaterial, FALSE);
        m_tipLine.Clear(m_staTip);
        return;
    }
    // With a material alone, quality mode asks for an item, while level mode picks the text by the
    // kind of material.
    if (!bItem && m_idMaterial != 0) {
        if (IsQuality()) return SetTip(kQPutItem);
        const CItem* pMaterial = craft::BagItem(m_idMaterial);
        if (pMaterial && pMaterial->IsMagicSoulHeart()) return ChatAndTip(kCraftPutHeart);
        if (pMaterial && pMaterial->IsSoulStone()) return ChatAndTip(kCraftPutSoulStone);
        return SetTip(kLPutItem);
    }
    if (bItem) return SetTip(IsQuality() ? kQPutMaterial : kLPutMaterial);
    SetTip(m_mode.idIdleTip);
}

// Remembers the name and the start time, from which CheckEffectEnd works out the end. The name
// must not be null, since it is copied into a string.
void CDlgEquipCraftBase::StartEffect(const char* pszEffect) {
    DelWindowEffect(&m_imgEffect, nullptr);
    AddWindowEffect(&m_imgEffect, pszEffect, 0, true);
    m_strEffect = pszEffect;
    m_dwEffectStart = timeGetTime();
    m_bEffectPending = TRUE;
}

// Purely visual: if the hero interacts with no role, or its player is not found, the request sent
// before is unaffected.
void CDlgEquipCraftBase::PlaySmithWork() {
    const OBJID idRole = g_objHero.GetInteractRoleId();
    CPlayer* pSmith = idRole != 0 ? GetPlayerSet().GetPlayer(idRole, FALSE) : nullptr;
    if (!pSmith) return;
    CGameEffectSet& effects = pSmith->GetBodyEffect();
    if (IsQuality()) {
        // Quality mode clears the smith's body effects first; level mode adds its two to whatever
        // is there.
        effects.Clear();
        effects.Add("QualityL+v_l_arm");
    } else {
        effects.Add("LevelR+v_r_arm");
        effects.Add("LevelL+v_l_arm");
    }
    pSmith->PlayAction(191, -1, 0, 0);
}

// Runs from Show on every frame while an effect is pending. It removes the effect after its length
// has passed, then waits until neither the working nor the success effect is on the layer before
// it empties the slots.
void CDlgEquipCraftBase::CheckEffectEnd() {
    if (!m_bEffectPending) return;
    // The stand-in's window effects loop; this one ends after one run.
    if (!m_strEffect.empty() && timeGetTime() - m_dwEffectStart >= craft::EffectLength(m_strEffect.c_str())) {
        DelWindowEffect(&m_imgEffect, m_strEffect.c_str());
        m_strEffect.clear();
    }
    if (HasWindowEffect(&m_imgEffect, m_mode.pszWorking) || HasWindowEffect(&m_imgEffect, m_mode.pszSuccess)) {
        // The material is still drawn over its slot, since OnAction has already switched off
        // m_bMaterialPlaced.
        if (m_idMaterialType != 0) ShowLargePicture(m_idMaterialType, m_imgMaterial);
        return;
    }
    Reset();
    // From here on quality mode accepts drops again.
    m_bEffectPending = FALSE;
}

// --- showing and drawing -------------------------------------------------------------------

void CDlgEquipCraftBase::Reset() {
    // Returns both slots to empty. The bag marks are removed by id, so those calls stand before
    // the ids are zeroed.
    m_imgItem.ClearIcon();
    m_imgMaterial.ClearIcon();
    craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idMaterial, FALSE);
    craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
    m_bMaterialPlaced = FALSE;
    m_idItem = m_idItemType = m_idItemObject = 0;
    m_idMaterial = m_idMaterialType = 0;
    m_idPending = 0;
    m_staInfo.SetWindowTextA("");
    m_pPreview.reset();
}

// The cancel and close buttons, IDCANCEL and a missing smith lead here. Reset is virtual, so a
// derived window also clears its own state, such as a running animation.
void CDlgEquipCraftBase::Close() {
    Reset();
    PostCmd(40, 0);
    ShowWindow(SW_HIDE);
    GetDlgShopGuide().ShowWindow(SW_HIDE);
}

// Hides every shared control and shows the ones these modes use; the bars, the grade labels, the
// experience line and the info line stay hidden.
void CDlgEquipCraftBase::OnShown() {
    if (!IsQuality()) DelWindowEffect(&m_imgEffect, nullptr);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_imgItem, &m_imgMaterial, &m_imgEffect, &m_imgPreview, &m_imgConnect, &m_imgTitle, &m_btnAction,
             &m_btnCancel, &m_btnClose, &m_btnHelp, &m_barGrade, &m_barPreview, &m_staLeft, &m_staRight, &m_staExpLine,
             &m_staInfo, &m_staTip, &m_staTitle})
        pCtrl->ShowWindow(SW_HIDE);
    Reset();
    // An effect left pending from the last showing would lock the quality slots and later reset
    // the window while the player fills it.
    m_bEffectPending = FALSE;
    m_strEffect.clear();
    m_imgTitle.SetIconStyle(m_mode.pszTitlePicture, 2, -1, nullptr);
    m_btnAction.SetBackGroundAni(m_mode.pszButton);
    SetTip(m_mode.idIdleTip);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnClose, &m_btnHelp, &m_btnAction, &m_btnCancel,
                                                         &m_imgItem, &m_imgMaterial, &m_staTip, &m_imgEffect,
                                                         &m_imgTitle, &m_imgPreview})
        pCtrl->ShowWindow(SW_SHOW);
    CDlgShopGuide& guide = GetDlgShopGuide();
    guide.ShowWindow(SW_SHOW);
    // The guide window picks its page by the mode number.
    guide.PostMessageA(CDlgShopGuide::MSG_PAGE, static_cast<WPARAM>(m_mode.nMode), 0);
    m_idPending = 0;
}

void CDlgEquipCraftBase::OnHidden() {
    m_pPreview.reset();
    DelWindowEffect(&m_imgEffect, nullptr);
    GetDlgShopGuide().ShowWindow(SW_HIDE);
}

// The hand is emptied first because the remove methods refuse to work while something is held.
void CDlgEquipCraftBase::TakeOut(LPARAM nSlot) {
    m_idHeld = 0;
    if (nSlot == 1) RemoveItem();
    if (nSlot == 2) RemoveMaterial();
}

LRESULT CDlgEquipCraftBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam)
            OnShown();
        else
            OnHidden();
        break;
    case WM_COMMAND:
        // Win32 dialogs send IDOK on Enter; it is swallowed here so that it has no effect on the
        // window.
        if (LOWORD(wParam) == IDOK) return 1;
        // Escape arrives as IDCANCEL and takes the same way as the buttons, so the bag marks are
        // removed too.
        if (LOWORD(wParam) == IDCANCEL) {
            Close();
            return 1;
        }
        break;
    case WM_MY_MESSAGE:
        // A drop on a slot (513 empty, 518 filled) or a lift of its icon
        // (515, nothing held): the slot's kind value says which.
        if (wParam == 513 || wParam == 518 || wParam == 515) {
            // With the held id at 0, the put methods below take the message as a lift and empty
            // the slot.
            if (wParam == 515) m_idHeld = 0;
            if (lParam == 1) PutItem();
            if (lParam == 2) PutMaterial();
            return 1;
        }
        // While an icon is in hand the message passes on to CKvDialog instead.
        if (wParam == 516 && !g_bHoldingIcon) {
            TakeOut(lParam);
            return 1;
        }
        break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Draws a type's picture scaled to the slot's width, the height by the same factor. Nothing is
// drawn when the type has no picture.
void CDlgEquipCraftBase::ShowLargePicture(DWORD idType, const CKvImage& slot) const {
    IRoleData* pRole = RoleDataQuery();
    platform::data::IDataAni* pAni = pRole ? pRole->QueryAni68(idType, 0) : nullptr;
    int w = 0, h = 0;
    if (!pAni || !pAni->GetSize(0, w, h)) return;
    RECT rc{};
    slot.GetWindowRect(&rc);
    // The factor is a whole percentage: a slot 128 wide and a picture 64 wide give 200. It is cut,
    // so 50 over 64 gives 78 and a drawn width of 49. A width of 0 falls back to 100.
    const int nFactor = w > 0 ? (rc.right - rc.left) * 100 / w : 100;
    pAni->ShowEx(0, rc.left, rc.top, nullptr, w * nFactor / 100, h * nFactor / 100, 0, 0);
}

// Draws the window and, being called per frame, also drives the tip line and the end of the
// effect. A hidden window does neither.
BOOL CDlgEquipCraftBase::Show() {
    if (!IsWindowVisible()) return FALSE;
    CKvDialog::Show();
    m_tipLine.Update(m_staTip);
    // Comes before the pictures below, so that slots it has just emptied are not drawn again in
    // this frame.
    CheckEffectEnd();
    RECT rcPreview{};
    m_imgPreview.GetWindowRect(&rcPreview);
    if (platform::data::IDataAni* pAni = platform::gui::FindAni(g_szControlAni, m_mode.pszPreviewPicture))
        pAni->Show(0, rcPreview.left + 5, rcPreview.bottom - 30, 0, 0);
    if (m_bMaterialPlaced && m_idMaterialType != 0) ShowLargePicture(m_idMaterialType, m_imgMaterial);
    if (m_pPreview) ShowLargePicture(m_pPreview->GetTypeID(), m_imgPreview);
    // The main shell's tooltip asks GetHoverItem while the cursor is on a slot.
    const bool bOverPreview = IsCursorInWindow(&m_imgPreview) &&
                              (IsQuality() ? m_idItemObject != 0
                                           : m_pPreview && m_bMaterialPlaced && m_idMaterial != 0);
    const bool bHover = IsCursorInWindow(&m_imgItem) || IsCursorInWindow(&m_imgMaterial) || bOverPreview;
    // Commands are posted on a change only: 11 when the cursor enters a slot and 12 when it leaves
    // them. Moving from one slot straight onto another within a frame posts nothing.
    if (bHover && !m_bHover) {
        m_bHover = TRUE;
        PostCmd(11, static_cast<DWORD>(m_mode.nPanelKind));
    } else if (!bHover && m_bHover) {
        m_bHover = FALSE;
        PostCmd(12, 0);
    }
    return TRUE;
}

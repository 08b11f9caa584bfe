/*
 * Draws one icon slot into the game's own frame and turns mouse input on it into commands for the
 * dialog and the main window. SetSkin fixes the kind, and the kind decides nearly everything after
 * it: which picture file is used, what values A and B mean, how the content is drawn and which
 * window hears about the mouse. SetIcon, SetSource and AddEffect then fill the slot. Show works
 * out the draw position each frame, and the drawing helpers and the hover commands rely on that
 * stored position. Mouse messages set the hover flag, while Show clears it once the cursor is
 * outside.
 */
#include "gui/MyImageButton.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "gui/GuiConfig.h"
#include "creatures/PetHandbook.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "items/BoothAssets.h"
#include "items/BoothBusiness.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "map/GameMap.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/mfc/Paint.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/ui/Input.h"
#include "role/Dummy.h"
#include "shell/MyShellDlg.h"
#include "social/SocialManagers.h"

extern CGuiConfig g_objGuiConfig;

namespace {

// The source number is added to this base to get the text id of a slot's name, so source 4 reads
// text 10534.
constexpr DWORD kSlotNameTextBase = 10530;
constexpr DWORD kDarkBlock = 0xac000000;
// Despite the names, OnHover also posts this command to the main window for kinds 8, 18, 25 and
// 26, and the source command below for kinds 5, 13 and 22.
constexpr int kCmdDialogItem = 11;
constexpr int kCmdDialogSource = 15;
constexpr int kCmdMainSource = 17;

// The word "NULL" in any letter case counts as no picture, the same as a null pointer or an empty
// string.
bool SlotIsNull(const char* pszName) { return !pszName || !pszName[0] || strcasecmp(pszName, "NULL") == 0; }

// Returns null for a missing name, a missing file or an unavailable data set, so callers test the
// result before drawing.
platform::data::IDataAni* SlotPicture(const char* pszFile, const char* pszTitle) {
    if (SlotIsNull(pszTitle) || !pszFile || !pszFile[0]) return nullptr;
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni(pszFile, pszTitle, 1, 30000) : nullptr;
}

// The destination must hold 64 bytes. Zeroing it first leaves a terminator after the 63 bytes
// copied at most, and a null source gives an empty string. The source must not lie inside the
// destination, because it would be wiped before the copy.
void SlotCopy63(char* pszDest, const char* pszSrc) {
    std::memset(pszDest, 0, 64);
    if (pszSrc) CopyDBCSString(pszDest, pszSrc, 63);
}

bool KindIn(int nKind, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (k == nKind) return true;
    return false;
}

// The icon file each kind draws from; the kinds without one draw through other objects.
const char* IconFileOfKind(int nKind) {
    switch (nKind) {
    case 0:
    case 2: return g_szControlAni;
    case 5:
    case 13: return "ani/Magic.Ani";
    case 8:
    case 12: return "ani/ItemMinIcon.Ani";
    case 19: return "ani/common.ani";
    case 22: return "ani/LifeSkill.ani";
    default: return "";
    }
}

// The kinds whose slots draw the hero's item of value A.
bool IsHeroItemKind(int nKind) { return KindIn(nKind, {1, 14, 15, 16, 17, 20, 26}); }

// Packs x into the low word and y into the high word: (300, 200) becomes 200 * 65536 + 300 =
// 13107500. The masks keep a negative x from spilling into y, so a reader must sign-extend each
// half to get negative positions back.
LPARAM SlotPoint(int x, int y) { return static_cast<LPARAM>((x & 0xFFFF) | ((y & 0xFFFF) << 16)); }

// The command is queued, not sent, so the receiver handles it after the current mouse or draw code
// has moved on. A null window or one without a handle drops the command.
void PostTo(CWnd* pWnd, int nCmd, LPARAM lData) {
    if (pWnd && pWnd->GetSafeHwnd()) pWnd->PostMessage(WM_MY_MESSAGE, static_cast<WPARAM>(nCmd), lData);
}

}  // namespace

CWnd* CMyImageButton::MainWindow() const {
    CWnd* pDialog = Dialog();
    return pDialog ? pDialog->GetParent() : nullptr;
}

BOOL CMyImageButton::SetSkin(int nDlgX, int nDlgY, const char* pszPicture, int nKind, int nSubKind,
                             const char* pszOverlay) {
    std::string strSkin;
    // The layout is applied before the place is read, so the stored position and size are those
    // the window has after the configuration has had its say.
    g_objGuiConfig.ApplyWindowLayout(this, GetDlgCtrlID(), strSkin);
    TakeCtrlPlace(this, nDlgX, nDlgY, m_nCtrlX, m_nCtrlY, m_nWidth, m_nHeight);
    m_nKind = nKind;
    m_nSubKind = nSubKind;
    SlotCopy63(m_szOverlay, pszOverlay ? pszOverlay : "NULL");
    std::memset(m_szIcon, 0, sizeof m_szIcon);
    SlotCopy63(m_szIconFile, IconFileOfKind(nKind));
    // A picture name from the layout configuration wins over the caller's.
    const char* pszName = strSkin.empty() ? pszPicture : strSkin.c_str();
    if (g_objGuiConfig.IsCreateAll()) g_objGuiConfig.WriteSkinName(this, GetDlgCtrlID(), pszPicture);
    // Without a picture name the call still succeeds, and m_bHasContent stays as it was. A slot
    // that already had content is not emptied here; that takes ClearIcon.
    if (SlotIsNull(pszName)) return TRUE;
    m_bHasContent = TRUE;
    // These kinds draw through item objects found at draw time, so the name just marks the slot as
    // filled and no picture is looked up.
    if (KindIn(nKind, {1, 6, 14, 15, 16, 17, 20, 28})) return TRUE;
    SlotCopy63(m_szIcon, pszName);
    platform::data::IDataAni* pAni = SlotPicture(m_szIconFile, m_szIcon);
    // On this failure the content flag and the icon name are already set and stay set.
    if (!pAni) return FALSE;
    pAni->GetSize(0, m_nPicWidth, m_nPicHeight);
    return TRUE;
}

// Marks the slot as filled whatever the name is, since many kinds draw from values A and B alone.
// A call with an empty name therefore does not clear the slot.
BOOL CMyImageButton::SetIcon(const char* pszName, DWORD dwValueA, DWORD dwValueB, int nLarge, int nAlpha) {
    m_dwValueA = dwValueA;
    m_dwValueB = dwValueB;
    m_nLarge = nLarge;
    m_nAlpha = nAlpha;
    m_bHasContent = TRUE;
    std::memset(m_szIcon, 0, sizeof m_szIcon);
    // The effect is added to those already in the set; the earlier ones are not removed.
    if (m_nKind == 13) {
        if (pszName && pszName[0]) m_objEffect.Add(pszName);
        return TRUE;
    }
    // Kinds outside this list ignore the name, and their icon name stays blank after the reset
    // above.
    const bool bPictureKind = m_nKind == 0 || m_nKind > 29 || KindIn(m_nKind, {2, 5, 8, 19, 21, 22, 23, 25, 26});
    if (!bPictureKind || SlotIsNull(pszName)) return TRUE;
    SlotCopy63(m_szIcon, pszName);
    platform::data::IDataAni* pAni = SlotPicture(m_szIconFile, m_szIcon);
    if (!pAni) return FALSE;
    pAni->GetSize(0, m_nPicWidth, m_nPicHeight);
    return TRUE;
}

// The source number, the icon name and the hover flag survive, so a slot emptied under the cursor
// can still show its name in Show.
void CMyImageButton::ClearIcon() {
    m_bHasContent = FALSE;
    m_dwValueA = m_dwValueB = 0;
    m_objEffect.Clear();
}

void CMyImageButton::SetSource(int nSource) {
    // SetSkin has to come first: the kind starts as 0, which is not in this list, so a source
    // given earlier is dropped.
    if (KindIn(m_nKind, {1, 3, 5, 6, 8, 9, 11, 14, 15, 16, 17, 18, 20, 22, 24, 25, 26, 28})) m_nSource = nSource;
}

void CMyImageButton::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    CWnd::MoveWindow(x, y, nWidth, nHeight, bRepaint);
    // Stored after the base call, so these values replace what the WM_MOVE handler worked out
    // during the move. That handler does not update the size, which is why it is kept here.
    m_nCtrlX = x;
    m_nCtrlY = y;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
}

BOOL CMyImageButton::AddEffect(const char* pszEffect, BOOL /*bLoop*/, BOOL bClearFirst) {
    // The presence test comes before the clear: asking again for an effect already in the set
    // neither restarts it nor drops the others, even with bClearFirst.
    if (!pszEffect || !pszEffect[0] || m_objEffect.Test(pszEffect)) return FALSE;
    if (bClearFirst) m_objEffect.Clear();
    m_objEffect.Add(pszEffect);
    return TRUE;
}

void CMyImageButton::DelEffect(const char* pszEffect) {
    if (!pszEffect || !pszEffect[0])
        m_objEffect.Clear();
    else
        m_objEffect.Del(pszEffect);
}

void CMyImageButton::SetCount(const char* pszText, const char* pszDigits, const char* pszComma, int nStyle) {
    m_strCount = pszText ? pszText : "";
    SlotCopy63(m_szDigits, pszDigits);
    SlotCopy63(m_szComma, pszComma);
    // ShowCount treats 2 as the wide style and every other value as the narrow one.
    m_nCountStyle = nStyle;
}

LPARAM CMyImageButton::HoverPoint() const {
    // A slot of 50 x 50 drawn at (100, 200) gives (118, 218). For a 32 x 32 slot this is the draw
    // point itself.
    if (m_nLarge) return SlotPoint(m_nDrawX + m_nWidth - 32, m_nDrawY + m_nHeight - 32);
    return SlotPoint(m_nDrawX, m_nDrawY);
}

// Has to run every frame while the slot is visible, because effects advance here and the end of a
// hover is noticed here. The draw order is the stacking order: overlay, hover highlight, item
// effect, content, focus effect and at last the count.
void CMyImageButton::Show(int nDlgX, int nDlgY) {
    // Counted before the window check, so a call on a slot without a window counts too.
    ++m_nShowCount;
    m_strShownName.clear();
    if (!GetSafeHwnd()) return;
    if (g_objGuiConfig.IsTitleAid() && g_objGuiConfig.GetTitleAidWnd() == GetSafeHwnd()) {
        char szText[128];
        std::snprintf(szText, sizeof szText, "Image=[%s]", m_szOverlay);
        g_objGuiConfig.SetTitleAidText(szText);
    }
    // The parameters are the dialog's position in the frame. HoverPoint and OnHover reuse this sum
    // between frames, so the points they post are those of the last draw.
    m_nDrawX = nDlgX + m_nCtrlX;
    m_nDrawY = nDlgY + m_nCtrlY;
    if (platform::data::IDataAni* pOverlay = SlotPicture(g_szControlAni, m_szOverlay))
        pOverlay->Show(0, m_nDrawX - m_nImageOffsetX, m_nDrawY - m_nImageOffsetY, 255, 0);
    // The highlight is stretched to the slot and lies under the content, which is drawn further
    // down.
    if (m_nKind == 1 && m_bHover) {
        if (platform::data::IDataAni* pHover = SlotPicture(g_szControlAni, "Image2"))
            pHover->ShowEx(0, m_nDrawX, m_nDrawY, nullptr, m_nWidth, m_nHeight, 255, 0);
        // Source numbers that get no name box; 0 is the value of a slot whose source was not set.
        static const int kUnnamed[] = {0, 30, 55, 75, 76, 105, 246, 247, 248};
        // The name is for an empty slot. OnHover ignores empty slots, so this is reached when the
        // content goes away while the cursor is already on the slot, as after a pick-up in
        // OnLeftPress.
        bool bNamed = !m_bHasContent;
        for (int n : kUnnamed) bNamed = bNamed && m_nSource != n;
        if (bNamed) {
            m_strShownName = GameText(kSlotNameTextBase + static_cast<DWORD>(m_nSource));
            const CMySize size = CMyBitmap::CalcuTextExtent(m_strShownName.c_str());
            // The text ends 6 pixels above the slot and the box adds 3 pixels on each side. With
            // the slot at y 200 and text 12 high, the text starts at 182 and the box covers 179 to
            // 197.
            const int x = m_nDrawX, y = m_nDrawY - size.iHeight - 6;
            if (platform::data::IDataAni* pBox = SlotPicture(g_szControlAni, "DialogNorMsg"))
                pBox->ShowEx(0, x - 3, y - 3, nullptr, size.iWidth + 6, size.iHeight + 6, 255, 0);
            CMyBitmap::ShowString(x, y, 0xffffffff, m_strShownName.c_str());
        }
    }
    // A disabled slot of this kind and source gets a rim, drawn before the content so that the
    // content lies over it.
    if (m_nKind == 18 && m_nSource == 144 && !IsWindowEnabled())
        if (platform::data::IDataAni* pRim = SlotPicture(g_szControlAni, "hatcheryrim04")) pRim->Show(0, m_nDrawX, m_nDrawY, 255, 0);
    if (m_bHasContent) {
        ShowItemEffect();
        ShowContent(m_nDrawX, m_nDrawY);
    }
    // Outside the content test, so these kinds show their effects on an empty slot too, and over
    // the content on a filled one.
    if (KindIn(m_nKind, {2, 3, 9})) {
        m_objEffect.Process();
        m_objEffect.Show(m_nDrawX, m_nDrawY);
    }
    // The cursor left: the tooltip the hover asked for ends.
    if (m_bHover && !CursorOver()) {
        m_bHover = FALSE;
        // Both flags are reset together, so the next mouse move counts as a first one and posts
        // the hover commands again. The check sits in the frame code because the window gets no
        // ordinary mouse moves once the cursor is outside it.
        m_bHoverPosted = FALSE;
        if (m_nKind != 0) PostTo(KindIn(m_nKind, {5, 6, 8, 13, 18, 22, 28}) ? MainWindow() : Dialog(), CMD_LEAVE, 0);
    }
    // Runs after the hover check, so the highlight goes in the same frame in which the cursor is
    // found outside.
    ShowFocusEffect();
    ShowCount(m_nDrawX, m_nDrawY);
}

// Compares screen coordinates with the window rectangle, the right and bottom edges excluded.
// Another window covering the slot does not count as leaving it.
BOOL CMyImageButton::CursorOver() const {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom ? TRUE : FALSE;
}

void CMyImageButton::ShowContent(int x, int y) {
    if (IsHeroItemKind(m_nKind)) {
        // The item is looked up by value A on each draw and no pointer is kept, so an item the
        // hero no longer has draws nothing.
        const CItem* pItem = g_objHero.FindItem(m_dwValueA, 0);
        if (pItem) ShowItem(*pItem, x, y);
        return;
    }
    IRoleData* pRoleData = RoleDataQuery();
    const int w = m_nWidth, h = m_nHeight;
    const RECT rc64{0, 0, 64, 64};
    const RECT rc128{0, 0, 128, 128};
    switch (m_nKind) {
    case 3: {
        platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni69(m_dwValueA, m_dwValueB, 1) : nullptr;
        if (!pAni) return;
        // For kind 3 the large value is a four-way choice, not a flag: 0 and 2 draw frames 1 and 2
        // unscaled, 1 scales a 128-pixel square of frame 0 to the slot, and anything else scales a
        // 64-pixel square of frame 2.
        if (m_nLarge == 0)
            pAni->Show(1, x, y, 255, 0);
        else if (m_nLarge == 1)
            pAni->ShowEx(0, x, y, &rc128, w, h, 255, 0);
        else if (m_nLarge == 2)
            pAni->Show(2, x, y, 255, 0);
        else
            pAni->ShowEx(2, x, y, &rc64, w, h, 255, 0);
        return;
    }
    case 4:
        if (platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni90(m_dwValueA, 1) : nullptr)
            pAni->Show(m_nLarge ? 0 : 1, x, y, 255, 0);
        return;
    case 5:
    case 22: {
        platform::data::IDataAni* pAni = nullptr;
        if (m_nKind == 5) {
            pAni = SlotPicture(m_szIconFile, m_szIcon);
        } else if (pRoleData) {
            // Value B written as a decimal number is the lookup title; 16 bytes hold any 32-bit
            // int with its sign and terminator.
            char szTitle[16];
            std::snprintf(szTitle, sizeof szTitle, "%d", static_cast<int>(m_dwValueB));
            pAni = pRoleData->QueryInfo99(szTitle);
        }
        if (pAni) {
            const RECT rc50{0, 0, 50, 50};
            // For these kinds the large flag selects the reduced drawing: a 50-pixel source
            // squeezed into 32 pixels.
            if (m_nLarge)
                pAni->ShowEx(m_nFrame, x, y, &rc50, 32, 32, 255, 0);
            else
                pAni->Show(m_nFrame, x, y, 255, 0);
        }
        // Darkens a slot whose value B is 0, or one of sub-kind 29 or 68 whose value A is set.
        // OnLeftPress refuses presses under that same sub-kind test, so the two conditions should
        // change together.
        if (m_dwValueB == 0 || ((m_nSubKind == 29 || m_nSubKind == 68) && m_dwValueA != 0))
            CMyBitmap::ShowBlock(x, y, x + 38, y + 38, kDarkBlock);
        // Drawn after the dark block, so effects are not dimmed by it.
        m_objEffect.Process();
        m_objEffect.Show(x, y);
        return;
    }
    case 6:
    case 28: {
        // Kinds 6 and 28 differ in the dummy they read; the source number is the equipment
        // position on it.
        CDummy* pDummy = m_nKind == 6 ? GetEquipViewDummy() : GetEquipViewDummy2();
        const CItem* pItem = pDummy ? pDummy->GetEquipment(m_nSource) : nullptr;
        if (pItem) ShowItemToWidth(*pItem, x, y);
        return;
    }
    case 7:
        if (platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni85(m_dwValueA, 1) : nullptr)
            pAni->Show(0, x, y, 255, 0);
        return;
    case 8: {
        const CItem* pListed = ListedBoothItem();
        // These two item sorts draw their own fill or mark instead of the icon picture. If no
        // listed item is found, the icon set through SetIcon is used.
        if (pListed && (pListed->IsExpBall() || pListed->IsKind("PlantBstSminar"))) {
            const int s = m_nLarge ? w : 0;
            if (pListed->IsExpBall())
                pListed->ShowExpBallFill(x, y, s, s);
            else
                pListed->ShowSeminarMark(x, y, s, s);
            return;
        }
        platform::data::IDataAni* pAni = SlotPicture(m_szIconFile, m_szIcon);
        if (!pAni) return;
        if (m_nLarge)
            pAni->ShowEx(m_nFrame, x, y, nullptr, w, h, m_nAlpha, 0);
        else
            pAni->Show(m_nFrame, x, y, m_nAlpha, 0);
        return;
    }
    case 9:
    case 18:
    case 27: {
        // Takes the digits of value B above the lowest five, after cutting everything from the
        // ninth digit up. Both 10700123 and 310700123 give 107 and are drawn as creatures; kind 9
        // is one whatever its value.
        const bool bCreature = m_nKind == 9 || m_dwValueB % 100000000 / 100000 == 107;
        if (bCreature) {
            if (platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni82(m_dwValueB, 1) : nullptr) {
                if (m_nLarge)
                    pAni->ShowEx(0, x, y, &rc128, w, h, 255, 0);
                else
                    pAni->ShowEx(1, x, y, nullptr, w, h, 255, 0);
            }
        } else if (platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni68(m_dwValueB, 0) : nullptr) {
            ShowFirstFrame(*pAni, x, y, w, h);
        }
        if (m_nKind != 9) {  // kind 9 draws its effect set after the content with kinds 2 and 3
            m_objEffect.Process();
            m_objEffect.Show(x, y);
        }
        return;
    }
    case 10: {
        platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni82(m_dwValueB, 1) : nullptr;
        if (!pAni) return;
        // Frames for large values 0 to 3; a value outside that range uses the first entry, frame
        // 3.
        static const int kFrames[4] = {3, 2, 4, 5};
        pAni->ShowEx(kFrames[m_nLarge >= 0 && m_nLarge <= 3 ? m_nLarge : 0], x, y, &rc64, w, h, 255, 0);
        return;
    }
    case 11: {
        // Two sources find the shop item by its type in value B; the others use value A as a
        // position in the list.
        const CItem* pShopItem = m_nSource == 161 || m_nSource == 224
                                         ? g_objShopList.GetItemByType(m_dwValueB)
                                         : g_objShopList.GetItem(static_cast<int>(m_dwValueA));
        if (pShopItem) ShowItemTypeIcon(pShopItem->GetTypeID(), x, y, FALSE, ITEM_SQUARE, ITEM_SQUARE);
        return;
    }
    case 12:
        if (platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni68(m_dwValueB, 1) : nullptr) {
            int pw = 0, ph = 0;
            pAni->GetSize(0, pw, ph);
            // Passing the picture's own size keeps it unscaled, unlike kinds 18, 24 and 27, which
            // pass the slot's size.
            ShowFirstFrame(*pAni, x, y, pw, ph);
        }
        return;
    case 13:
        m_objEffect.Process();
        m_objEffect.Show(x, y);
        return;
    case 21: {
        // Value B changes meaning with the large flag: a frame number of the default book picture,
        // or the key of a handbook picture drawn at frame 0.
        platform::data::IDataAni* pAni = m_nLarge ? SlotPicture(g_szControlAni, "BookDefault")
                                                  : GetPetHandbook()->GetPicture(m_dwValueB, 1);
        if (pAni) pAni->Show(m_nLarge ? static_cast<int>(m_dwValueB) : 0, x, y, 255, 0);
        return;
    }
    case 23:
        if (platform::data::IDataAni* pAni = GetCastleManager()->GetBuildingRoleRecord(m_dwValueA)) {
            int pw = 0, ph = 0;
            pAni->GetSize(0, pw, ph);
            const RECT rcSrc{0, 0, pw, ph};
            // Value B is passed here as the alpha of the draw, where the other kinds pass 255 or
            // m_nAlpha.
            pAni->ShowEx(0, x, y, &rcSrc, 32, 32, static_cast<int>(m_dwValueB), 0);
            // The tint of the draw is not left on the building's picture.
            if (IMyBitmap* pFrame = pAni->GetFrame(0)) pFrame->SetColor(255, 255, 255, 255);
        }
        return;
    case 24:
        if (platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni68(m_dwValueB, 0) : nullptr)
            ShowFirstFrame(*pAni, x, y, w, h);
        return;
    case 25:
        if (const CItem* pItem = GetEquipBindManager()->GetListItem(static_cast<int>(m_dwValueA)))
            pItem->ShowIcon(x, y, m_nLarge ? TRUE : FALSE, -1, ITEM_SQUARE);
        return;
    case 29:
        if (platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni83(m_dwValueB, 1) : nullptr)
            pAni->ShowEx(m_nLarge == 0 ? 0 : 1, x, y, &rc64, w, h, 255, 0);
        return;
    default:
        break;
    }
    // Kinds 0, 2, 19 and any kind without its own drawing: the icon picture.
    platform::data::IDataAni* pAni = SlotPicture(m_szIconFile, m_szIcon);
    if (!pAni) return;
    // Kinds 2 and 19 keep the picture's own size; the rest are stretched to the slot.
    if (m_nKind == 2 || m_nKind == 19)
        pAni->Show(m_nFrame, x, y, m_nAlpha, 0);
    else
        pAni->ShowEx(m_nFrame, x, y, nullptr, w, h, m_nAlpha, 0);
}

// The hero's item of kinds 1, 14 to 17, 20 and 26.
void CMyImageButton::ShowItem(const CItem& item, int x, int y) const {
    if (m_nKind == 14 || m_nKind == 20) {
        ShowItemToWidth(item, x, y);
        return;
    }
    if (m_nKind == 26) {
        item.ShowIcon(x, y, m_nLarge ? TRUE : FALSE, -1, ITEM_SQUARE);
        return;
    }
    // The edge is 50 for a large slot and 0 otherwise. The last ShowIcon argument still comes to
    // 50 in both cases, and its large flag is passed the other way round from kind 26 above.
    const int nEdge = m_nLarge ? 50 : 0;
    if (item.IsExpBall())
        item.ShowExpBallFill(x, y, nEdge, nEdge);
    else if (item.IsKind("PlantBstSminar"))
        item.ShowSeminarMark(x, y, nEdge, nEdge);
    else
        item.ShowIcon(x, y, m_nLarge ? FALSE : TRUE, -1, nEdge ? nEdge : ITEM_SQUARE);
}

// An item drawn to the window's width: experience ball, seminar mark or icon.
void CMyImageButton::ShowItemToWidth(const CItem& item, int x, int y) const {
    // The width is used for both sides, so the slot's height has no influence on the size.
    if (item.IsExpBall())
        item.ShowExpBallFill(x, y, m_nWidth, m_nWidth);
    else if (item.IsKind("PlantBstSminar"))
        item.ShowSeminarMark(x, y, m_nWidth, m_nWidth);
    else
        item.ShowIcon(x, y, FALSE, m_nWidth, ITEM_SQUARE);
}

// Frame 0 with its whole picture as source, scaled to w x h.
void CMyImageButton::ShowFirstFrame(platform::data::IDataAni& ani, int x, int y, int w, int h) const {
    int pw = 0, ph = 0;
    ani.GetSize(0, pw, ph);
    const RECT rcSrc{0, 0, pw, ph};
    ani.ShowEx(0, x, y, &rcSrc, w, h, 255, 0);
}

// The booth item a kind-8 slot lists (source 40 and 178 the two booth asset
// lists, 39 the booth business list); null for other slots.
const CItem* CMyImageButton::ListedBoothItem() const {
    if (m_nKind != 8) return nullptr;
    switch (m_nSource) {
    case 40: return GetBoothAssets()->GetItem(m_dwValueA);
    case 178: return GetRemoteBoothAssets()->GetItem(m_dwValueA);
    case 39: return GetBoothBusiness()->GetItem(m_dwValueA);
    default: return nullptr;
    }
}

// The effect the item type of value B names: started now and then (one
// chance in five a frame) while the set does not hold it, and drawn.
void CMyImageButton::ShowItemEffect() {
    if (m_nKind == 8) {
        const CItem* pListed = ListedBoothItem();
        // A booth slot shows no item effect when nothing is listed, or when the listed item passes
        // this property test.
        if (!pListed || pListed->TestProperty(1)) return;
    }
    IRoleData* pRoleData = RoleDataQuery();
    const platform::data::CItemTypeRoleInfo* pInfo = pRoleData ? pRoleData->QueryInfo05(m_dwValueB) : nullptr;
    if (!pInfo || SlotIsNull(pInfo->strEffect.c_str())) return;
    const char* pszEffect = pInfo->strEffect.c_str();
    if (!m_objEffect.Test(pszEffect)) {
        // Until the named effect is in the set, the set is emptied every frame, which removes the
        // effect of the item shown before. A focus effect lost here is added back by
        // ShowFocusEffect later in the same frame if the slot is hovered.
        m_objEffect.Clear();
        if (RandomInt(5, FALSE) == 1) {
            m_objEffect.Add(pszEffect);
            if (IGame3DEffect* pEffect = m_objEffect.GetEffect()) pEffect->Clear(-1);
        }
    }
    m_objEffect.Process();
    m_objEffect.Show(m_nDrawX, m_nDrawY, pszEffect);
}

void CMyImageButton::ShowFocusEffect() {
    const char* pszFocus = nullptr;
    // For the equipment kinds the source number picks the highlight: source 4 gets MouseFocus04,
    // source 9 gets MouseFocus05 and source 5 gets none.
    if (KindIn(m_nKind, {6, 14, 28}) && m_nSource >= 1 && m_nSource <= 34 &&
        !KindIn(m_nSource, {5, 10, 11, 16, 17, 18, 19, 24, 29, 30}))
        pszFocus = KindIn(m_nSource, {9, 12, 28, 31}) ? "MouseFocus05" : "MouseFocus04";
    else if (m_nKind == 8)
        pszFocus = "MouseFocus08";
    if (!pszFocus) return;
    // Follows the hover flag: the effect is added once on entry and removed once on leaving. The
    // presence tests keep repeated frames from adding it again.
    if (m_bHover && !m_objEffect.Test(pszFocus)) m_objEffect.Add(pszFocus);
    if (!m_bHover && m_objEffect.Test(pszFocus)) m_objEffect.Del(pszFocus);
    if (!m_objEffect.Test(pszFocus)) return;
    m_objEffect.Process();
    m_objEffect.Show(m_nDrawX, m_nDrawY, pszFocus);
}

// Walks the text from left to right. In style 1 "1,234" puts its digits at offsets 0, 14, 22 and
// 30 with the comma at 8. Characters other than digits and commas are skipped and take no room,
// while a missing picture still takes its room.
void CMyImageButton::ShowCount(int x, int y) {
    if (m_strCount.empty()) return;
    platform::data::IDataAni* pDigits = SlotPicture(g_szControlAni, m_szDigits);
    platform::data::IDataAni* pComma = SlotPicture(g_szControlAni, m_szComma);
    for (char c : m_strCount) {
        if (c >= '0' && c <= '9') {
            // The digit's value is its frame number, so the picture needs frames 0 to 9 in that
            // order.
            if (pDigits) pDigits->Show(c - '0', x, y, 255, 0);
            x += m_nCountStyle == 2 ? 15 : 8;
        } else if (c == ',') {
            if (m_nCountStyle == 2) {
                if (pComma) pComma->Show(0, x + 20, y + 35, 255, 0);
                x += 10;
            } else {
                if (pComma) pComma->Show(0, x, y + 8, 255, 0);
                x += 6;
            }
        }
    }
}

void CMyImageButton::OnHover() {
    if (!m_bHasContent) return;
    // Read before the flag is set, since it tells the first move over the slot from the later
    // ones.
    const bool bFirst = !m_bHover;
    m_bHover = TRUE;
    const LPARAM lPoint = HoverPoint();
    const LPARAM lDraw = SlotPoint(m_nDrawX, m_nDrawY);
    // These kinds post on every mouse move; the others post once per stay, until Show clears the
    // flags.
    if (KindIn(m_nKind, {5, 13, 22})) {
        PostTo(MainWindow(), CMD_HOVER_POINT, lDraw);
        PostTo(MainWindow(), kCmdDialogSource, static_cast<LPARAM>(m_dwValueA));
        if (!g_objHero.HasPendingSelection() && (m_nSubKind == 29 || m_nSubKind == 68))
            PostTo(Dialog(), 1223, static_cast<LPARAM>(m_dwValueB));
        return;
    }
    if (!bFirst || m_bHoverPosted) return;
    // Set before the source is looked at, so a slot with source 0 stays silent for the whole stay.
    m_bHoverPosted = TRUE;
    if (KindIn(m_nKind, {1, 9, 14, 20, 24})) {
        if (!m_nSource) return;
        // The point is posted ahead of the source number, and messages posted to one window keep
        // their order, so the dialog receives the place first.
        PostTo(Dialog(), CMD_HOVER_POINT, lPoint);
        PostTo(Dialog(), kCmdDialogSource, m_nSource);
    } else if (m_nKind == 3) {
        if (!m_nSource) return;
        PostTo(MainWindow(), CMD_HOVER_POINT, lDraw);
        PostTo(MainWindow(), kCmdMainSource, m_nSource);
    } else if (m_nKind == 6 || m_nKind == 28) {
        if (!m_nSource) return;
        PostTo(MainWindow(), CMD_HOVER_POINT, lPoint);
        PostTo(Dialog(), kCmdDialogSource, m_nSource);
    } else if (KindIn(m_nKind, {8, 25, 26})) {
        PostTo(MainWindow(), CMD_HOVER_POINT, lPoint);
        PostTo(MainWindow(), kCmdDialogItem, m_nSource);
    } else if (m_nKind == 12) {
        // Here the item goes ahead of the point, the reverse of the branches above.
        PostTo(Dialog(), kCmdDialogItem, static_cast<LPARAM>(m_dwValueA));
        PostTo(Dialog(), CMD_HOVER_POINT, lPoint);
    } else if (m_nKind == 18) {
        PostTo(Dialog(), kCmdDialogItem, static_cast<LPARAM>(m_dwValueA));
        PostTo(MainWindow(), CMD_HOVER_POINT, lPoint);
        PostTo(MainWindow(), kCmdDialogItem, m_nSource);
    }
}

void CMyImageButton::OnLeftPress() {
    if (KindIn(m_nKind, {1, 14, 20})) {
        // With a selection pending, the press goes to the dialog as a target, with different
        // commands for a filled and an empty slot. It does not pick anything up.
        if (g_objHero.HasPendingSelection()) {
            PostTo(Dialog(), m_bHasContent ? 518 : 513, m_nSource);
        } else if (m_bHasContent && m_nSource != 0 && m_nSource != 161 && m_nSource != 168) {
            PostTo(Dialog(), 515, m_nSource);
            const int nMode = g_pShellDlg ? g_pShellDlg->GetOperateMode() : 0;
            // The slot looks empty at once, before the dialog has handled the posted command. It
            // stays filled if an icon is already held or the shell is in mode 33 or 34. Values A
            // and B are kept, as this is not ClearIcon.
            if (!g_bHoldingIcon && nMode != 33 && nMode != 34) m_bHasContent = FALSE;
        }
        return;
    }
    if ((m_nKind == 5 || m_nKind == 22) && m_bHasContent && !((m_nSubKind == 29 || m_nSubKind == 68) && m_dwValueA)) {
        PostTo(MainWindow(), 24, static_cast<LPARAM>(m_dwValueB));
        PostTo(Dialog(), 1223, static_cast<LPARAM>(m_dwValueB));
        POINT pt{0, 0};
        GetCursorPos(&pt);
        // This is the cursor's screen position, not the slot's draw point that the hover commands
        // carry.
        PostTo(MainWindow(), 25, SlotPoint(pt.x, pt.y));
        PostTo(MainWindow(), 18, m_nSubKind);
    }
}

void CMyImageButton::OnRightPress(WPARAM wParam, LPARAM lParam) {
    if (KindIn(m_nKind, {1, 14, 20})) {
        // On an empty slot, or one with source 0, the right press is turned into a left
        // double-click posted to the slot itself.
        if (m_bHasContent && m_nSource)
            PostTo(Dialog(), 516, m_nSource);
        else
            PostMessage(WM_LBUTTONDBLCLK, wParam, lParam);
    } else if (m_nKind == 9 && m_bHasContent) {
        // The dialog gets an ordinary right-button message whose lParam holds the source number
        // instead of the mouse position.
        if (CWnd* pDialog = Dialog()) pDialog->PostMessage(WM_RBUTTONDOWN, wParam, static_cast<LPARAM>(m_nSource));
    }
}

LRESULT CMyImageButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        // Nothing is drawn, but the begin and end pair marks the area as painted; without it
        // Windows would keep asking for WM_PAINT.
        PAINTSTRUCT ps;
        BeginPaint(GetSafeHwnd(), &ps);
        EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    case WM_DRAWITEM:
    case WM_NCPAINT: return 0;
    // A non-zero result tells Windows the background is done, so it does not wipe what the engine
    // drew.
    case WM_ERASEBKGND: return 1;
    case WM_MOVE: {
        RECT rcWnd{0, 0, 0, 0}, rcParent{0, 0, 0, 0};
        GetWindowRect(&rcWnd);
        if (CWnd* pParent = GetParent()) pParent->GetWindowRect(&rcParent);
        // The place is the distance between the two window corners: a slot at screen x 340 in a
        // dialog at 300 gets 40. Without a parent the screen position itself is stored.
        m_nCtrlX = rcWnd.left - rcParent.left;
        m_nCtrlY = rcWnd.top - rcParent.top;
        break;
    }
    case WM_MOUSEMOVE: OnHover(); break;
    case WM_LBUTTONDOWN: OnLeftPress(); break;
    // Returns without the base class, unlike the mouse move and the left press, which go on to it.
    case WM_RBUTTONDOWN: OnRightPress(wParam, lParam); return 0;
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

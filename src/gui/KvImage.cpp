/*
 * Draws one icon in a window control according to its kind and turns mouse input on it into
 * numbered commands. The kind is set first, because SetIcon and SetKindValue both test it; SetIcon
 * then stores two data values and a mode, and the kind decides what they mean. ShowImage runs on
 * every drawing, looks the shown object up again from those values, and finally polls whether the
 * cursor has left. Mouse messages come in through WindowProc, which runs the handlers here before
 * the base class. The commands go either to the parent dialog or through CKvDialog::PostCmd. The
 * free functions at the end give the same kind of help for other windows: effects, background,
 * position and hit tests.
 */
#include "gui/KvImage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "gui/KvDialog.h"
#include "creatures/PetHandbook.h"
#include "hero/Hero.h"
#include "base/GameTextFormat.h"
#include "hero/HeroItems.h"
#include "items/BoothAssets.h"
#include "items/BoothBusiness.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "platform/data/ClientData.h"
#include "role/Dummy.h"
#include "social/SocialManagers.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/JxDialog.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/BeginnerTaskManager.h"

const char* const g_szMagicIconAni = "ani/Magic.Ani";

namespace {

constexpr DWORD kDarkBlock = 0xac000000;

// Null or empty names give null before the data set is asked, so callers need to test only the
// result. A cell whose title was not set thus draws nothing.
platform::data::IDataAni* ImageAni(const char* pszFile, const char* pszTitle) {
    if (!pszFile || !pszFile[0] || !pszTitle || !pszTitle[0]) return nullptr;
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni(pszFile, pszTitle, 1, 30000) : nullptr;
}

// The text "NULL" stands for no title, as a null pointer does. An empty string passes here and is
// stopped later by ImageAni.
bool IsTitle(const char* pszTitle) { return pszTitle && std::strcmp(pszTitle, "NULL") != 0; }

// Kinds whose title is a foreground effect name rather than a picture.
bool IsEffectTitleKind(int nKind) {
    // For these kinds SetIcon hands the title to AddFgEffect and leaves m_strTitle alone; what
    // they draw as icon comes from the data values.
    switch (nKind) {
    case 1: case 3: case 4: case 6: case 7: case 9: case 10: case 11: case 12: case 13: case 14: case 15:
    case 16: case 17: case 18: case 20: case 24: case 27: case 28: case 29: case 30:
        return true;
    default: return false;
    }
}

// Kinds whose style keeps no title picture.
bool IsStyleWithoutTitle(int nKind) {
    // SetIconStyle marks these kinds as having an icon but does not store the title, since
    // ShowIconOfKind finds their picture through an item instead.
    switch (nKind) {
    case 1: case 6: case 14: case 15: case 16: case 17: case 20: case 28: case 30: return true;
    default: return false;
    }
}

// The other kinds ignore SetKindValue without a sign and keep the value they had, so the kind must
// be set before the value.
bool TakesKindValue(int nKind) {
    switch (nKind) {
    case 1: case 3: case 5: case 6: case 8: case 9: case 11: case 14: case 15: case 16: case 17: case 18:
    case 20: case 22: case 24: case 25: case 26: case 28: case 30:
        return true;
    default: return false;
    }
}

// Kind values for which ShowImage draws no name label over an empty cell, although the hover frame
// still appears.
bool IsNoLabelKindValue(int nValue) {
    switch (nValue) {
    case 0: case 30: case 55: case 75: case 76: case 105: return true;
    default: return false;
    }
}

// Puts y in the high word and x in the low word, the layout of a mouse lParam. The mask keeps a
// negative x from spilling into y: x = -1, y = 2 gives 0x0002ffff, not 0xffffffff.
DWORD PackPoint(int x, int y) { return (static_cast<DWORD>(y) << 16) | (static_cast<DWORD>(x) & 0xffff); }

const char* ControlAni() { return g_szControlAni; }

}  // namespace

// Starts with the control file so that kinds for which SetIconStyle names no file still have one.
CKvImage::CKvImage() { m_strFile = g_szControlAni; }

CKvImage::~CKvImage() = default;

// Sets kind, picture file and owner code, then the title if there is one. FALSE comes back only
// when the title's picture can't be found; by then the kind and title are stored and the icon flag
// is set. Without a title the icon flag stays as it was. Kinds not listed in the switch keep their
// file and owner code.
BOOL CKvImage::SetIconStyle(const char* pszTitle, int nKind, int nOwnerCode, const char* pszBackground) {
    if (pszBackground && IsTitle(pszBackground)) SetBackGroundAni(pszBackground);
    m_nIconKind = nKind;
    switch (nKind) {
    case 0:
    case 2:
        m_strFile = g_szControlAni;
        m_nOwnerCode = nOwnerCode;
        break;
    case 5:
    case 13:
        m_strFile = g_szMagicIconAni;
        m_nOwnerCode = nOwnerCode;
        break;
    case 1: case 6: case 14: case 15: case 16: case 17: case 20: case 24: case 28: case 30:
        m_nOwnerCode = nOwnerCode;
        break;
    case 8:
    case 12: m_strFile = "ani/ItemMinIcon.Ani"; break;
    case 19: m_strFile = "ani/common.ani"; break;
    case 22: m_strFile = "ani/LifeSkill.ani"; break;
    default: break;
    }
    if (!pszTitle || !IsTitle(pszTitle)) return TRUE;
    m_bHasIcon = 1;
    if (IsStyleWithoutTitle(nKind)) return TRUE;
    return TakeTitle(pszTitle);
}

// Stores the title first, so it stays set even when the lookup fails. On success only the right
// and bottom of the source rectangle are replaced, by the size of frame 0; left and top keep what
// SetRect gave them. On failure the whole old rectangle remains.
BOOL CKvImage::TakeTitle(const char* pszTitle) {
    m_strTitle = pszTitle;
    platform::data::IDataAni* pAni = ImageAni(m_strFile, m_strTitle);
    if (!pAni) return FALSE;
    int nWidth = 0, nHeight = 0;
    pAni->GetSize(0, nWidth, nHeight);
    m_rcSource.right = nWidth;
    m_rcSource.bottom = nHeight;
    return TRUE;
}

// Changes the kind without touching title, owner code or icon flag. Only kinds 0, 2, 5, 13 and 22
// switch the file here; the others go on with the current one.
void CKvImage::SetIconKind(int nKind) {
    m_nIconKind = nKind;
    if (nKind == 0 || nKind == 2)
        m_strFile = g_szControlAni;
    else if (nKind == 5 || nKind == 13)
        m_strFile = g_szMagicIconAni;
    else if (nKind == 22)
        m_strFile = "ani/LifeSkill.ani";
}

// Fills the cell. The icon flag is set before the title is looked at, so a null title still makes
// a filled cell; that suits the kinds that draw from the data values alone. FALSE means only that
// a picture title was not found, and the cell counts as filled even then.
BOOL CKvImage::SetIcon(const char* pszTitle, DWORD dwData1, DWORD dwData2, int nMode, BYTE ucExtra) {
    m_nMode = nMode;
    m_ucExtra = ucExtra;
    m_bHasIcon = 1;
    m_dwData1 = dwData1;
    m_dwData2 = dwData2;
    if (IsEffectTitleKind(m_nIconKind)) {
        if (pszTitle) AddFgEffect(pszTitle, TRUE, TRUE);
        return TRUE;
    }
    if (!pszTitle || !IsTitle(pszTitle)) return TRUE;
    return TakeTitle(pszTitle);
}

void CKvImage::SetKindValue(int nValue) {
    if (TakesKindValue(m_nIconKind)) m_nKindValue = nValue;
}

// Sets the part of the picture that is stretched over the control. A later title whose picture is
// found overwrites right and bottom, so this belongs after SetIcon or SetIconStyle.
void CKvImage::SetRect(int nLeft, int nTop, int nRight, int nBottom) { m_rcSource = RECT{nLeft, nTop, nRight, nBottom}; }

void CKvImage::SetFrame(int nFrame) {
    m_usFrame = static_cast<WORD>(nFrame);
    SetCurFrame(nFrame);
}

// Kind, kind value, title and mode survive, so an emptied cell still reports its kind value when
// something is dropped on it.
void CKvImage::ClearIcon() {
    m_bHasIcon = 0;
    m_dwData1 = 0;
    m_dwData2 = 0;
    DeleteFgEffect(nullptr);
}

// Draws at once and stores nothing, so it has to be called again for each drawing in which the
// mask should be seen. Kind 3 gets a picture at natural size, chosen by the mode; other kinds get
// a 100 by 100 area stretched over the control.
void CKvImage::SetTeamMask() {
    if (!m_bHasIcon) return;
    RECT rc{};
    GetWindowRect(&rc);
    if (m_nIconKind == 3) {
        platform::gui::DrawPicture(ControlAni(), m_nMode == 2 ? "TeamRoleInfoMask" : "Image4", 0, rc.left, rc.top);
        return;
    }
    if (platform::data::IDataAni* pAni = ImageAni(ControlAni(), "Image2")) {
        const RECT rcSrc{0, 0, 100, 100};
        pAni->ShowEx(0, rc.left, rc.top, &rcSrc, rc.right - rc.left, rc.bottom - rc.top, 0, 0);
    }
}

// Keeps the value also as text, which is what ShowImage draws. Digit size 2 is drawn 18 high,
// other sizes 12. The longest value, 4294967295, has ten digits and needs three separators, so the
// buffer has ample room for the grouping done in place.
void CKvImage::SetNumber(DWORD dwValue, int nDigitSize, BOOL bComma) {
    m_dwNumber = dwValue;
    m_nDigitSize = nDigitSize;
    m_bComma = bComma;
    char szText[64];
    snprintf(szText, sizeof szText, "%u", dwValue);
    if (bComma) FormatThousands(szText);
    m_strNumber = szText;
    if (nDigitSize == 1) {
        m_strDigitPic = "Bet_SnumPic";
        m_strSeparatorPic = "Bet_DouPic";
    } else if (nDigitSize == 2) {
        m_strDigitPic = "Bet_BnumPic";
        m_strSeparatorPic = "Bet_DouPic";
    }
}

// The empty text is what stops the drawing. A value of 0 set through SetNumber gives the text "0"
// and is still drawn.
void CKvImage::ClearNumber() {
    m_strNumber = "";
    m_dwNumber = 0;
}

// Draws the layers in the numbered order, later ones over earlier ones. An invisible control
// returns at once, which also skips the hover check at the end.
void CKvImage::ShowImage() {
    if (!IsWindowVisible() || m_ucShow == 0 || m_nBgShowMode == 6) return;
    RECT rc{};
    GetWindowRect(&rc);
    // The background offset moves the icon, label and number. The hover frame and the listed
    // amount use the plain window rectangle instead and stay at the control's edges.
    const POINT ptOffset = GetBackGroundOffset();
    const int x = rc.left + ptOffset.x;
    const int y = rc.top + ptOffset.y;
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;

    // 1: the hover frame and the name label of an empty equipment cell.
    if (m_bHover && (m_nIconKind == 1 || m_nIconKind == 30)) {
        if (platform::data::IDataAni* pAni = ImageAni(ControlAni(), "Image2")) {
            const RECT rcSrc{0, 0, 32, 32};
            pAni->ShowEx(0, rc.left, rc.top, &rcSrc, w, h, 0, 0);
        }
        // Only an empty cell of kind 1 names itself; kind 30 gets the hover frame alone. The name
        // is text 10530 plus the kind value, so value 5 shows text 10535.
        if (!m_bHasIcon && m_nIconKind == 1 && !IsNoLabelKindValue(m_nKindValue)) {
            IGameDataSet* pData = GameDataSetQuery();
            const char* pszText = pData ? pData->GetStr(static_cast<DWORD>(10530 + m_nKindValue)) : nullptr;
            if (pszText && pszText[0]) {
                const int fw = 6, fh = 12;
                // The width counts 6 pixels for each byte of text plus 10 for the margins: four
                // characters give 34. The box starts at x - 1, y - 29 and is 23 high, and the text
                // starts at x + 4, y - 24, which is 5 pixels inside it both ways.
                const int nBoxW = fw * static_cast<int>(std::strlen(pszText)) + 10;
                const int nBoxX = x - fw + 5, nBoxY = y - fh - 17;
                if (platform::data::IDataAni* pBox = ImageAni(ControlAni(), "DialogNorMsg")) {
                    int bw = 0, bh = 0;
                    pBox->GetSize(0, bw, bh);
                    const RECT rcSrc{0, 0, bw, bh};
                    pBox->ShowEx(0, nBoxX, nBoxY, &rcSrc, nBoxW, 23, 0, 0);
                } else {
                    // Without the frame picture a plain block of the same size keeps the label
                    // readable.
                    CMyBitmap::ShowBlock(nBoxX, nBoxY, nBoxX + nBoxW, nBoxY + 23, 0xc0000000);
                }
                CMyBitmap::ShowString(x - fw + 10, y - fh - 12, 0xffffff, pszText, nullptr, 0, 0,
                                      _TEXT_STYLE_NORMAL, 0xff000000);
            }
        }
    }
    // 2: the hatchery rim of a disabled creature cell.
    if (m_nIconKind == 18 && m_nKindValue == 144 && !IsWindowEnabled())
        platform::gui::DrawPicture(ControlAni(), "hatcheryrim04", 0, x, y);
    // 3, 4: a listed booth item's amount, then the icon by its kind.
    if (m_bHasIcon) {
        ShowListedAmount(rc);
        ShowIconOfKind(x, y, w, h);
    }
    // 5: a picture number of the bet dialogs, in gold, small or large digits,
    // while the control is enabled.
    if (!m_strNumber.IsEmpty() && IsWindowEnabled()) {
        // The digit height centres the number vertically: in a control 30 high, small digits start
        // (30 - 12) / 2 = 9 pixels below the top.
        const int nSize = m_nDigitSize == 2 ? 18 : 12;
        platform::gui::DrawTextLine(x + 2, y + (h - nSize) / 2, static_cast<const char*>(m_strNumber), 0xffd860, nSize);
    }
    // 6: the hover leaves with the cursor.
    CheckHoverLeave();
}

// Draws the icon for the current kind. Items, pictures and shop entries are looked up on each call
// and not kept, so a thing that can no longer be found simply isn't drawn. The size w by h is that
// of the control; kinds that don't use it draw at natural or fixed size.
void CKvImage::ShowIconOfKind(int x, int y, int w, int h) {
    IRoleData* pRoleData = RoleDataQuery();
    switch (m_nIconKind) {
    case 1: case 15: case 16: case 17: {
        CItem* pItem = g_objHero.FindItem(m_dwData1, 0);
        // Experience balls and seminar plants are drawn by ShowSpecialItem, and its TRUE ends the
        // case so that the normal icon doesn't cover them. The 0 asks for natural size here, while
        // kind 14 passes the control's width.
        if (!pItem || ShowSpecialItem(*pItem, x, y, 0)) return;
        if (m_nMode == 0)
            pItem->ShowIcon(x, y, TRUE, -1, 50);
        else
            pItem->ShowIcon(x, y, FALSE, 50, 50);
        return;
    }
    case 14: {
        CItem* pItem = g_objHero.FindItem(m_dwData1, 0);
        if (pItem && !ShowSpecialItem(*pItem, x, y, w)) pItem->ShowIcon(x, y, FALSE, w, m_usSize);
        return;
    }
    case 20: {
        CItem* pItem = g_objHero.FindItem(m_dwData1, 0);
        if (pItem) pItem->ShowIcon(x, y, FALSE, w, m_usSize);
        return;
    }
    case 26: {
        CItem* pItem = g_objHero.FindItem(m_dwData1, 0);
        if (pItem) pItem->ShowIcon(x, y, m_nMode != 0, -1, m_usSize);
        return;
    }
    case 2:
    case 19: {
        platform::data::IDataAni* pAni = ImageAni(m_strFile, m_strTitle);
        if (pAni) pAni->Show(m_usFrame, x, y, 0, 0);
        return;
    }
    case 3: {
        platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni69(m_dwData1, m_dwData2, 1) : nullptr;
        if (!pAni) return;
        // The mode picks both frame and scaling: 0 is frame 1 and 2 is frame 2 at natural size; 1
        // stretches 128 by 128 of frame 0 over the control, and other modes stretch 64 by 64 of
        // frame 2.
        if (m_nMode == 0) {
            pAni->Show(1, x, y, 0, 0);
        } else if (m_nMode == 1) {
            const RECT rcSrc{0, 0, 128, 128};
            pAni->ShowEx(0, x, y, &rcSrc, w, h, 0, 0);
        } else if (m_nMode == 2) {
            pAni->Show(2, x, y, 0, 0);
        } else {
            const RECT rcSrc{0, 0, 64, 64};
            pAni->ShowEx(2, x, y, &rcSrc, w, h, 0, 0);
        }
        return;
    }
    case 4: {
        platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni90(m_dwData1, 1) : nullptr;
        if (pAni) pAni->Show(m_nMode == 0 ? 1 : 0, x, y, 0, 0);
        return;
    }
    case 5:
    case 22: {
        // The dark block goes down before the picture is looked up, so it lies under the picture
        // and shows even without one. The owner code test is the same one that makes
        // OnKvLButtonDown refuse to lift the icon.
        if (m_dwData2 == 0 || ((m_nOwnerCode == 29 || m_nOwnerCode == 68) && m_dwData1 != 0))
            CMyBitmap::ShowBlock(x, y, x + 38, y + 38, kDarkBlock);
        platform::data::IDataAni* pAni = nullptr;
        // Kind 5 finds its picture by the stored title; kind 22 uses its second data value,
        // written as a decimal number, as the title.
        if (m_nIconKind == 5) {
            pAni = ImageAni(m_strFile, m_strTitle);
        } else if (pRoleData) {
            char szTitle[32];
            snprintf(szTitle, sizeof szTitle, "%u", m_dwData2);
            pAni = pRoleData->QueryInfo99(szTitle);
        }
        if (!pAni) return;
        if (m_nMode != 0) {
            const RECT rcSrc{0, 0, 50, 50};
            pAni->ShowEx(m_usFrame, x, y, &rcSrc, 32, 32, 0, 0);
        } else {
            pAni->Show(m_usFrame, x, y, 0, 0);
        }
        return;
    }
    case 6:
    case 28: {
        // The item comes from what the viewed figure wears, with the kind value as the equipment
        // position. The data values play no part, so these kinds need SetKindValue to show
        // anything sensible.
        CDummy* pDummy = m_nIconKind == 6 ? GetEquipViewDummy() : GetEquipViewDummy2();
        CItem* pItem = pDummy ? pDummy->GetEquipment(m_nKindValue) : nullptr;
        if (pItem && !ShowSpecialItem(*pItem, x, y, w)) pItem->ShowIcon(x, y, FALSE, w, m_usSize);
        return;
    }
    case 7: {
        platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni85(m_dwData1, 1) : nullptr;
        if (pAni) pAni->Show(0, x, y, 0, 0);
        return;
    }
    case 8: {
        // Null when the kind value names none of the booth lists; then only the titled picture is
        // drawn. For a listed item the attack mark comes after the picture, so that it lies on
        // top.
        CItem* pListed = ListedBoothItem();
        if (pListed && ShowSpecialItem(*pListed, x, y, m_nMode != 0 ? w : 0)) return;
        platform::data::IDataAni* pAni = ImageAni(m_strFile, m_strTitle);
        if (pAni) {
            if (m_nMode == 0)
                pAni->Show(m_usFrame, x, y, 0, 0);
            else
                pAni->ShowEx(m_usFrame, x, y, &m_rcSource, w, h, 0, 0);
        }
        if (pListed) ShowAttackMark(pListed->GetTypeID(), x, y);
        return;
    }
    case 9:
    case 18:
    case 27: {
        // Kind 9 is taken as a creature untested; kinds 18 and 27 are tested by type number. The
        // remainder drops digits above the eighth and the division drops the last five: 10700012
        // and 510700012 both give 107, a creature, while 10800012 gives 108 and takes the item
        // picture.
        const bool bCreatureType = m_nIconKind == 9 || m_dwData2 % 100000000 / 100000 == 107;
        if (bCreatureType) {
            platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni82(m_dwData2, 1) : nullptr;
            if (pAni) {
                if (m_nMode == 0) {
                    pAni->Show(1, x, y, 0, 0);
                } else {
                    const RECT rcSrc{0, 0, 128, 128};
                    pAni->ShowEx(0, x, y, &rcSrc, w, h, 0, 0);
                }
            }
            if (m_nIconKind == 9) ShowAttackMark(m_dwData2, x, y);
            if (m_nIconKind == 9) return;
        } else {
            platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni68(m_dwData2, 0) : nullptr;
            // Without an item picture the attack mark is left out too. In the creature branch the
            // mark is drawn even when the picture is missing.
            if (!pAni) return;
            int pw = 0, ph = 0;
            pAni->GetSize(0, pw, ph);
            const RECT rcSrc{0, 0, pw, ph};
            pAni->ShowEx(0, x, y, &rcSrc, w, h, 0, 0);
        }
        ShowAttackMark(m_dwData2, x, y);
        return;
    }
    case 10: {
        platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni82(m_dwData2, 1) : nullptr;
        if (!pAni) return;
        // Frames for modes 0 to 3, so mode 2 shows frame 4. A mode outside that range falls back
        // to the first entry, frame 3, which keeps the index within the table.
        static const int kFrames[4] = {3, 2, 4, 5};
        const RECT rcSrc{0, 0, 64, 64};
        pAni->ShowEx(kFrames[m_nMode >= 0 && m_nMode <= 3 ? m_nMode : 0], x, y, &rcSrc, w, h, 0, 0);
        return;
    }
    case 11: {
        // With kind values 161 and 224 the shop entry is found by the item type in the second data
        // value, otherwise by the first data value.
        const CItem* pShopItem = m_nKindValue == 161 || m_nKindValue == 224
                                         ? g_objShopList.GetItemByType(m_dwData2)
                                         : g_objShopList.GetItem(static_cast<int>(m_dwData1));
        if (pShopItem) ShowItemTypeIcon(pShopItem->GetTypeID(), x, y, FALSE, m_usSize, m_usSize);
        return;
    }
    case 12:
    case 24: {
        platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni68(m_dwData2, m_nIconKind == 12 ? 1 : 0)
                                                   : nullptr;
        if (!pAni) return;
        int pw = 0, ph = 0;
        pAni->GetSize(0, pw, ph);
        const RECT rcSrc{0, 0, pw, ph};
        // Both kinds use the whole of frame 0, but kind 12 keeps the picture's own size and may
        // reach past the control, while kind 24 is stretched to fit it.
        if (m_nIconKind == 12)
            pAni->ShowEx(0, x, y, &rcSrc, pw, ph, 0, 0);
        else
            pAni->ShowEx(0, x, y, &rcSrc, w, h, 0, 0);
        return;
    }
    // Nothing to draw here: SetIcon turned this kind's title into a foreground effect.
    case 13: return;
    case 21: {
        platform::data::IDataAni* pAni = nullptr;
        // In mode 0 the second data value selects a handbook picture; in other modes it is the
        // frame number within one shared picture.
        if (m_nMode == 0) {
            pAni = GetPetHandbook()->GetPicture(m_dwData2, 1);
            if (pAni) pAni->Show(0, x, y, 0, 0);
        } else if ((pAni = ImageAni(ControlAni(), "BookDefault")) != nullptr) {
            pAni->Show(static_cast<int>(m_dwData2), x, y, 0, 0);
        }
        return;
    }
    case 23: {
        platform::data::IDataAni* pAni = GetCastleManager()->GetBuildingRoleRecord(m_dwData1);
        if (!pAni) return;
        int pw = 0, ph = 0;
        pAni->GetSize(0, pw, ph);
        const RECT rcSrc{0, 0, pw, ph};
        pAni->ShowEx(0, x, y, &rcSrc, 32, 32, m_dwData2, 0);
        if (IMyBitmap* pFrame = pAni->GetFrame(0)) pFrame->SetColor(255, 255, 255, 255);
        return;
    }
    case 25: {
        CItem* pItem = GetEquipBindManager()->GetListItem(static_cast<int>(m_dwData1));
        if (pItem) pItem->ShowIcon(x, y, m_nMode != 0, -1, m_usSize);
        return;
    }
    case 29: {
        platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryAni83(m_dwData2, 1) : nullptr;
        if (!pAni) return;
        const RECT rcSrc{0, 0, 64, 64};
        pAni->ShowEx(m_nMode == 0 ? 0 : 1, x, y, &rcSrc, w, h, 0, 0);
        return;
    }
    case 30: {
        const CItem* pShopItem = g_objShopList.GetItemByType(m_dwData2);
        if (!pShopItem) return;
        if (m_nMode == 0)
            ShowItemTypeIcon(pShopItem->GetTypeID(), x, y, TRUE, -1, 50);
        else
            ShowItemTypeIcon(pShopItem->GetTypeID(), x, y, FALSE, 50, 50);
        RECT rcWnd{};
        GetWindowRect(&rcWnd);
        // The mark is placed from the window's corner, not from the offset point of the icon, and
        // text 340196 says how far to the right. A text that doesn't start with a number counts as
        // 0.
        ShowAttackMark(pShopItem->GetTypeID(), rcWnd.left + std::atoi(GameText(340196)), rcWnd.top);
        return;
    }
    default: {
        // Kind 0 and kinds outside 0 to 30: the stretched picture.
        platform::data::IDataAni* pAni = ImageAni(m_strFile, m_strTitle);
        if (pAni) pAni->ShowEx(m_usFrame, x, y, &m_rcSource, w, h, 255, 0);
        return;
    }
    }
}

// The item a booth cell of kind 8 lists (kind values 40 and 178 the two booth
// asset lists, 39 the booth business list); null for other cells.
CItem* CKvImage::ListedBoothItem() const {
    if (m_nIconKind != 8) return nullptr;
    switch (m_nKindValue) {
    case 40: return GetBoothAssets()->GetItem(m_dwData1);
    case 178: return GetRemoteBoothAssets()->GetItem(m_dwData1);
    case 39: return GetBoothBusiness()->GetItem(m_dwData1);
    default: return nullptr;
    }
}

// Experience balls draw their fill gauge and seminar plants their mark at
// edge s (0: natural size); TRUE when the item was one of them.
BOOL CKvImage::ShowSpecialItem(const CItem& item, int x, int y, int s) const {
    if (item.IsExpBall()) {
        item.ShowExpBallFill(x, y, s, s);
        return TRUE;
    }
    if (item.IsKind("PlantBstSminar")) {
        item.ShowSeminarMark(x, y, s, s);
        return TRUE;
    }
    return FALSE;
}

// "BstAttr_Phy" or "BstAttr_Magic" for a physical or magic attack type.
void CKvImage::ShowAttackMark(DWORD idType, int x, int y) const {
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::IAttackTypeTable* pTable = pClient ? pClient->GetTable24() : nullptr;
    if (!pTable) return;
    // Physical is asked first, so a type that answers to both gets the physical mark. A type that
    // is neither gets none.
    const char* pszMark = pTable->IsPhysical(idType) ? "BstAttr_Phy" : pTable->IsMagic(idType) ? "BstAttr_Magic" : nullptr;
    if (!pszMark) return;
    if (platform::data::IDataAni* pAni = ImageAni("ani/control.ani", pszMark)) pAni->Show(0, x, y, 0, 0);
}

// Step 3: the amount of a stackable listed booth item at the cell's bottom right.
void CKvImage::ShowListedAmount(const RECT& rc) const {
    CItem* pItem = ListedBoothItem();
    if (!pItem) return;
    const int nSort = ItemTypeToSort(pItem->GetTypeID());
    const int nSmelt = pItem->GetTypeCode() / 10000;
    // Sort 0 passes as it is; sort 4 only when the type code divided by 10000 is 1 or 2. In sort
    // 4, code 12345 gives 1 and passes, and code 30000 gives 3 and shows no amount.
    if (!(nSort == 0 || (nSort == 4 && (nSmelt == 1 || nSmelt == 2)))) return;
    if (pItem->GetUseClass() == 2 || pItem->m_dwAmountLimit <= 1) return;
    char szAmount[16];
    snprintf(szAmount, sizeof szAmount, "%d", pItem->GetAmount());
    const int nDigits = static_cast<int>(std::strlen(szAmount));
    // Aligned right at 6 pixels a digit: amount 250 has three digits and starts 18 pixels left of
    // the right edge.
    CMyBitmap::ShowString(rc.right - 6 * nDigits, rc.bottom - 11, 0xffffffff, szAmount);
}

// Polls the cursor, because mouse moves stop reaching a control once the cursor is over something
// else. The flag is cleared before command 12 goes out, so each leave is reported once. Kind 0
// stays silent, as it does on entry. Some kinds set the flag for empty cells as well, so the
// receiver can get a 12 without an earlier tooltip command.
void CKvImage::CheckHoverLeave() {
    if (!m_bHover) return;
    POINT pt{0, 0};
    GetCursorPos(&pt);
    if (HitTest(pt)) return;
    m_bHover = 0;
    switch (m_nIconKind) {
    case 0: break;
    case 5: case 6: case 8: case 13: case 18: case 22: case 28: case 30: CKvDialog::PostCmd(12, 0); break;
    default: PostParent(12, 0); break;
    }
}

// Posted, not sent: the dialog handles the command after the current handler has returned. Without
// a parent dialog the command is dropped.
void CKvImage::PostParent(DWORD dwCmd, DWORD dwData) {
    if (CJxDialog* pDlg = GetParentDlg()) pDlg->PostMessageA(WM_MY_MESSAGE, dwCmd, static_cast<LPARAM>(dwData));
}

// The tooltip point is the control's bottom right corner. When bMoved is set and the mode isn't 0,
// it moves 32 pixels up and left: a corner at 300, 200 becomes 268, 168.
DWORD CKvImage::TipAnchor(bool bMoved) const {
    RECT rc{};
    GetWindowRect(&rc);
    int x = rc.right, y = rc.bottom;
    if (bMoved && m_nMode != 0) {
        x -= 32;
        y -= 32;
    }
    return PackPoint(x, y);
}

LRESULT CKvImage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The halves are read as signed 16-bit numbers, so 0xffff is -1 and points left of or above
    // the control keep their sign.
    const int x = static_cast<short>(lParam & 0xffff);
    const int y = static_cast<short>((lParam >> 16) & 0xffff);
    switch (message) {
    case WM_MOUSEMOVE: OnKvMouseMove(x, y); break;
    case WM_LBUTTONDOWN: OnKvLButtonDown(x, y); break;
    case WM_LBUTTONUP: OnKvLButtonUp(x, y); break;
    case WM_RBUTTONDOWN: OnKvRButtonDown(wParam, x, y); break;
    default: break;
    }
    // The base class gets each message too, after the handler here, whether or not the handler
    // acted on it.
    return CJxImage::WindowProc(message, wParam, lParam);
}

// Most kinds report only when the cursor enters: m_bHover is set then and blocks further reports
// until CheckHoverLeave clears it.
void CKvImage::OnKvMouseMove(int, int) {
    const int nKind = m_nIconKind;
    // Kinds 5, 13 and 22 tell the main window at every move.
    if (nKind == 5 || nKind == 13 || nKind == 22) {
        if (!m_bHasIcon) return;
        RECT rc{};
        GetWindowRect(&rc);
        m_bHover = 1;
        // These kinds anchor at the top left corner instead of using TipAnchor.
        CKvDialog::PostCmd(13, PackPoint(rc.left, rc.top));
        CKvDialog::PostCmd(15, m_dwData1);
        // While an icon is being carried the parent isn't told what lies under the cursor.
        if (!g_bHoldingIcon && (m_nOwnerCode == 29 || m_nOwnerCode == 68)) PostParent(1223, m_dwData2);
        return;
    }
    if (m_bHover) return;
    switch (nKind) {
    case 1: case 9: case 14: case 20: case 24:
        // Set for empty cells too, because ShowImage needs the flag to draw the frame and name
        // label of an empty cell of kind 1.
        m_bHover = 1;
        if (m_bHasIcon && m_nKindValue != 0) {
            // The anchor is posted before command 15, so the dialog has the position by the time
            // it learns which cell is meant.
            PostParent(13, TipAnchor(true));
            PostParent(15, static_cast<DWORD>(m_nKindValue));
        }
        break;
    case 6: case 28:
        m_bHover = 1;
        if (m_bHasIcon && m_nKindValue != 0) {
            CKvDialog::PostCmd(13, TipAnchor(true));
            PostParent(15, static_cast<DWORD>(m_nKindValue));
        }
        break;
    case 0:
        if (m_bHasIcon) m_bHover = 1;
        break;
    case 3:
        // The flag is set only when there is something to report, so an empty cell is tested again
        // at the next move and reports as soon as it is filled under the cursor.
        if (m_bHasIcon && m_nKindValue != 0) {
            m_bHover = 1;
            CKvDialog::PostCmd(13, TipAnchor(false));
            CKvDialog::PostCmd(17, static_cast<DWORD>(m_nKindValue));
        }
        break;
    case 8: case 25: case 26: case 30:
        m_bHover = 1;
        if (m_bHasIcon) {
            CKvDialog::PostCmd(13, TipAnchor(true));
            CKvDialog::PostCmd(11, static_cast<DWORD>(m_nKindValue));
        }
        break;
    case 12:
        if (m_bHasIcon) {
            m_bHover = 1;
            CKvDialog::PostCmd(13, TipAnchor(false));
            PostParent(11, m_dwData2);
        }
        break;
    case 18:
        m_bHover = 1;
        if (m_bHasIcon) {
            // Command 11 goes out twice with different contents: the parent gets the first data
            // value, and the other receiver gets the kind value.
            PostParent(11, m_dwData1);
            CKvDialog::PostCmd(13, TipAnchor(true));
            CKvDialog::PostCmd(11, static_cast<DWORD>(m_nKindValue));
        }
        break;
    default: break;
    }
}

void CKvImage::OnKvLButtonDown(int, int) {
    const int nKind = m_nIconKind;
    if (nKind == 1 || nKind == 14 || nKind == 20) {
        // A drop on this cell, or a lift of its icon.
        if (g_bHoldingIcon) {
            // With an icon in hand the press is a drop: 518 for a filled cell, 513 for an empty
            // one. The parent learns the cell from the kind value.
            PostParent(m_bHasIcon ? 518 : 513, static_cast<DWORD>(m_nKindValue));
        } else if (m_bHasIcon && m_nKindValue != 0 && m_nKindValue != 161 && m_nKindValue != 168) {
            PostParent(515, static_cast<DWORD>(m_nKindValue));
            const int nMode = g_pShellDlg ? g_pShellDlg->GetOperateMode() : 0;
            // The cell looks empty as soon as its icon is lifted. Operate modes 33 and 34 leave it
            // in place. Only the flag is cleared; the data values stay. Without a shell dialog the
            // mode counts as 0.
            if (!g_bHoldingIcon && nMode != 33 && nMode != 34) m_bHasIcon = 0;
        }
    } else if ((nKind == 5 || nKind == 22) && m_bHasIcon &&
               !((m_nOwnerCode == 29 || m_nOwnerCode == 68) && m_dwData1 != 0)) {
        CKvDialog::PostCmd(24, m_dwData2);
        // Owner code 29 tells the dialog above its parent, and 68 tells the parent itself; for
        // other owner codes 1223 isn't posted.
        if (m_nOwnerCode == 29) {
            CJxDialog* pDlg = GetParentDlg();
            CJxBaseWindow* pGrand = pDlg ? pDlg->GetParentWnd() : nullptr;
            if (pGrand) pGrand->PostMessageA(WM_MY_MESSAGE, 1223, static_cast<LPARAM>(m_dwData2));
        } else if (m_nOwnerCode == 68) {
            PostParent(1223, m_dwData2);
        }
        POINT pt{0, 0};
        // The cursor is read in screen coordinates, since the point in the message belongs to this
        // control. Icon, point and owner code go out before the closing 906.
        GetCursorPos(&pt);
        CKvDialog::PostCmd(25, PackPoint(pt.x, pt.y));
        CKvDialog::PostCmd(18, static_cast<DWORD>(m_nOwnerCode));
        CKvDialog::PostCmd(906, 0);
    }
    CJxDialog* pDlg = GetParentDlg();
    const int nDlgId = pDlg ? pDlg->GetID() : 0;
    // Reached for all kinds, even when the press did nothing else. The beginner tasks get click
    // and release together here, and OnKvLButtonUp doesn't report to them. Without a parent the
    // dialog id is 0.
    GetBeginnerTaskManager().OnControlClicked(nDlgId, GetCtrlID());
    GetBeginnerTaskManager().OnButtonUp(nDlgId, GetCtrlID());
}

void CKvImage::OnKvLButtonUp(int, int) {
    if (m_nIconKind == 2 && m_bHasIcon) {
        // The owner code travels in wParam, where this message normally has the key flags, so the
        // parent can tell which control was released. It is sent, so the parent has finished with
        // it before the base class sees the message.
        if (CJxDialog* pDlg = GetParentDlg()) pDlg->SendMessageA(WM_LBUTTONUP, static_cast<WPARAM>(m_nOwnerCode), 0);
    } else if (m_nIconKind == 5 || m_nIconKind == 22) {
        POINT pt{0, 0};
        GetCursorPos(&pt);
        // Posted whether or not this cell has an icon, with the cursor's screen point.
        CKvDialog::PostCmd(904, PackPoint(pt.x, pt.y));
    }
}

void CKvImage::OnKvRButtonDown(WPARAM wParam, int x, int y) {
    const int nKind = m_nIconKind;
    CJxDialog* pDlg = GetParentDlg();
    if (!pDlg) return;
    // On a filled cell the parent gets 516 with the kind value. On an empty one the press is
    // passed on as a left double click with its point, sent at once and not posted.
    if (nKind == 1 || nKind == 14 || nKind == 20 || nKind == 30) {
        if (m_bHasIcon && m_nKindValue != 0)
            pDlg->PostMessageA(WM_MY_MESSAGE, 516, static_cast<LPARAM>(m_nKindValue));
        else
            pDlg->SendMessageA(WM_LBUTTONDBLCLK, wParam, static_cast<LPARAM>(PackPoint(x, y)));
    } else if (nKind == 9 && m_bHasIcon) {
        // Here lParam carries the kind value and not a point, so the parent must not read
        // coordinates from it.
        pDlg->SendMessageA(WM_RBUTTONDOWN, wParam, static_cast<LPARAM>(m_nKindValue));
    }
}

// ResetNote restores the background from this name.
CKvNoteImage::CKvNoteImage() { m_strBackName = "PublicSash64"; }

// The null title makes SetIcon store only the data values, with the item type as the second.
// Quality counts from one above the frame index, so quality 6 asks for frame name 5; a null name
// adds no frame.
void CKvNoteImage::SetQualityIcon(DWORD dwData1, DWORD idItemType) {
    SetIcon(nullptr, dwData1, idItemType, 0, 0);
    SetBackGroundAni("PublicSash64");
    const int nQuality = ItemTypeQuality(idItemType);
    if (const char* pszFrame = GetQualityFrameName(nQuality - 1)) AddFgEffect(pszFrame, TRUE, TRUE);
}

// Only switches the note on; ShowImage draws it. The note's size replaces the source rectangle
// that the base class also uses for stretched pictures. A second call changes nothing until
// ResetNote.
void CKvNoteImage::ShowNote() {
    if (m_bNote) return;
    m_bNote = TRUE;
    int w = 0, h = 0;
    platform::gui::GetPictureSize(g_szControlAni, "ROleNote", &w, &h);
    m_rcSource = RECT{0, 0, w, h};
}

// Takes the icon away along with the note, so the cell must be filled again afterwards.
void CKvNoteImage::ResetNote() {
    m_bNote = FALSE;
    ClearIcon();
    SetBackGroundAni(m_strBackName);
}

void CKvNoteImage::ShowImage() {
    // The base class draws first, so the note lies over the icon.
    CKvImage::ShowImage();
    if (!m_bNote) return;
    platform::data::IDataAni* pAni = ImageAni(g_szControlAni, "ROleNote");
    if (!pAni) return;
    RECT rc{};
    GetWindowRect(&rc);
    const int pw = m_rcSource.right - m_rcSource.left;
    const int ph = m_rcSource.bottom - m_rcSource.top;
    // The note is drawn at 80 percent, moved right and down from the centre by the pixels it lost.
    // A 50 by 50 note in a 64 by 64 control becomes 40 by 40 and starts at (64 - 40) / 2 - 40 + 50
    // = 22, ending 2 pixels before the edge.
    const int fw = static_cast<int>(pw * 0.8);
    const int fh = static_cast<int>(ph * 0.8);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    pAni->ShowEx(0, rc.left + (w - fw) / 2 - fw + pw, rc.top + (h - fh) / 2 - fh + ph, &m_rcSource, fw, fh, 0, 0);
}

// An effect already on the window is left to run on, not restarted, and the result is then false.
// True means it was added by this call.
bool AddWindowEffect(CJxBaseWindow* pWnd, const char* pszName, int, bool bClearSame) {
    if (!pWnd || !pszName || !pszName[0] || pWnd->TestFgEffect(pszName)) return false;
    if (bClearSame) pWnd->DeleteFgEffect(pszName);
    pWnd->AddFgEffect(pszName, FALSE, TRUE);
    return true;
}

bool HasWindowEffect(CJxBaseWindow* pWnd, const char* pszName) {
    if (!pWnd || !pszName || !pszName[0]) return false;
    return pWnd->TestFgEffect(pszName) != FALSE;
}

// Tells whether an effect is still in its first pass, at 100 ms a frame, and removes it once the
// pass is over. With 12 frames it is true up to 1199 ms; at 1200 the effect is deleted and the
// result is false. A picture that can't be found counts as 0 frames, so its effect ends at the
// first call.
bool IsWindowEffectInPass(CJxBaseWindow* pWnd, const char* pszName) {
    DWORD dwStart = 0;
    if (!pWnd || !pszName || !pszName[0] || !pWnd->GetFgEffectStart(pszName, &dwStart)) return false;
    constexpr DWORD kFrameMs = 100;
    platform::data::IDataAni* pAni = platform::gui::FindAni(ControlAni(), pszName);
    const int nFrames = pAni ? pAni->GetFrameAmount() : 0;
    // The unsigned difference stays right when the millisecond clock wraps: start 0xfffffff0 and
    // now 0x10 give 32.
    if (timeGetTime() - dwStart < static_cast<DWORD>(nFrames > 0 ? nFrames : 0) * kFrameMs) return true;
    pWnd->DeleteFgEffect(pszName);
    return false;
}

// Hands the name on untested, null included, as ClearIcon does for its own effects. The result is
// 0 in every case.
int DelWindowEffect(CJxBaseWindow* pWnd, const char* pszName) {
    if (pWnd) pWnd->DeleteFgEffect(pszName);
    return 0;
}

// A null name or "NULL" leaves the present background in place. The result is 0 either way and
// doesn't tell whether anything changed.
int SetWindowBackGround(CJxBaseWindow* pWnd, const char* pszName) {
    if (pWnd && pszName && IsTitle(pszName)) pWnd->SetBackGroundAni(pszName);
    return 0;
}

void SetWindowBgOffset(CJxBaseWindow* pWnd, int x, int y) {
    if (pWnd) pWnd->SetBackGroundOffset(x, y);
}

// A null window gives the point 0, 0, which can't be told from a window in the screen's corner.
POINT GetWindowPos(CJxBaseWindow* pWnd) {
    RECT rc{};
    if (pWnd) pWnd->GetWindowRect(&rc);
    return POINT{rc.left, rc.top};
}

void SetWindowPosXY(CJxBaseWindow* pWnd, int x, int y) {
    if (pWnd) pWnd->SetWindowPos(x, y);
}

// The result is 1 even for a null window, so it doesn't show that anything moved.
int MoveWindowRect(CJxBaseWindow* pWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    if (pWnd) pWnd->MoveWindow(x, y, nWidth, nHeight, bRepaint);
    return 1;
}

int MoveWindowRect(CJxBaseWindow* pWnd, const RECT& rect, BOOL bRepaint) {
    // Turns the corners into position and size: 10, 20, 110, 70 becomes a window at 10, 20 that is
    // 100 wide and 50 high.
    return MoveWindowRect(pWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, bRepaint);
}

BOOL IsPointInWindow(const CJxBaseWindow& wnd, POINT pt) {
    RECT rc{};
    wnd.GetWindowRect(&rc);
    // Left and top belong to the window, right and bottom don't, so a point on the border of two
    // adjoining windows falls in just one of them.
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

BOOL IsCursorInWindow(CJxBaseWindow* pWnd) {
    if (!pWnd) return FALSE;
    POINT pt{0, 0};
    GetCursorPos(&pt);
    return IsPointInWindow(*pWnd, pt);
}

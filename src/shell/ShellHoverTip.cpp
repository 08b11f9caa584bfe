// The hover tip of the main window: every frame the tip request of the
// feature windows is looked up again and drawn as the item tooltip, the
// creature tooltip, a link-record tip, a skill tip box or a short hint.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "creatures/Pet.h"
#include "gui/KvGrid.h"
#include "gui/MyDialog.h"
#include "gui/TipBox.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "items/ItemLinkTable.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "shell/HoverTipSource.h"
#include "shell/ItemTip.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"

namespace {

// The last seen tip source kind, process-wide.
int g_nLastTipKind = 0;

// Price mode and creature flag go with a grid id here so that ShowGridHoverTip needs no branch per
// window. A new grid gets its item tip by adding a row.
struct GridTipRow {
    int nId;
    // Handed on to ShowItemTip: 0 brings the buy price lines, -1 the sell price lines and, in
    // repair mode, the repair cost.
    int nPriceMode;
    bool bCreature;  // creature items show the creature tooltip
    bool bAnchored;  // the tip goes left of the tip anchor
    // Added to the y of the creature tooltip. Grids 75 and 76 use -35, which lifts the tooltip 35
    // pixels.
    int nCreatureDy;
};

// The grids whose hovered item the tip shows (kind 11).
const GridTipRow kGridTipRows[] = {
    {3, 0, false, false, 0},     {8, -1, false, false, 0},    {9, 0, false, false, 0},
    {20, 0, false, true, 0},     {21, -1, false, false, 0},   {23, 0, true, false, 0},
    {24, 0, true, false, 0},     {25, 0, false, false, 0},    {30, 0, false, false, 0},
    {39, -1, true, false, 0},    {40, -1, true, false, 0},    {48, 0, false, false, 0},
    {53, -1, false, false, 0},   {55, 0, false, false, 0},    {61, -1, false, false, 0},
    {64, 0, false, false, 0},    {69, 0, false, false, 0},    {71, 0, false, false, 0},
    {74, 0, true, false, 0},     {75, 0, true, false, -35},   {76, 0, true, false, -35},
    {92, 0, false, false, 0},    {93, 0, false, false, 0},    {105, 0, false, false, 0},
    {139, 0, false, true, 0},    {144, 0, true, false, 0},    {159, 0, false, false, 0},
    {160, 0, false, false, 0},   {161, 0, false, false, 0},   {168, 0, false, false, 0},
    {175, 0, false, false, 0},   {176, 0, false, false, 0},   {178, -1, true, false, 0},
    {196, 0, false, false, 0},   {216, 0, true, false, 0},    {224, -1, false, false, 0},
    {225, 0, false, false, 0},   {226, 0, false, false, 0},   {234, 0, false, false, 0},
    {240, 0, false, false, 0},   {241, 0, false, false, 0},   {242, 0, false, false, 0},
    {243, 0, false, false, 0},   {245, 0, false, false, 0},   {246, 0, false, false, 0},
    {247, 0, false, false, 0},   {248, 0, false, false, 0},   {253, -1, false, false, 0},
    {257, 0, false, false, 0},   {258, -1, false, false, 0},  {259, 0, false, false, 0},
};

// Returns the first row with the id, or null for an id that has no row. The caller must test for
// null, since it also lets id 206 through, which is not in the table.
const GridTipRow* FindGridTipRow(int id) {
    for (const GridTipRow& row : kGridTipRows)
        if (row.nId == id) return &row;
    return nullptr;
}

CMySize HoverFont() {
    CMySize size{6, 12};
    CMyBitmap::GetFontSize(size);
    return size;
}

// Integer division keeps the digits above the last five, so types 10700000 to 10799999 count as
// creatures. A null item gives false.
bool IsCreatureItem(const CItem* item) { return item && item->GetTypeID() / 100000 == 107; }

// The windows whose hovered cell names a skill record of a creature.
bool IsSkillRecordRow(int id) { return id == 65 || id == 108 || id == 130 || id == 252 || id == 266; }

}  // namespace

// Fills the texts in drawing order: name, level, the extra XP bar line, description entries,
// cool-down. ShowSkillHoverTip takes its height from their number, so a line added here also moves
// the box up.
void BuildSkillTipTexts(const CMagic& magic, bool bOnXpBar, bool bCooling, DWORD dwSeconds,
                        std::vector<SkillTipText>& texts) {
    texts.clear();
    char line[ItemTipLines::LINE_SIZE];
    auto add = [&texts](const char* pszText, DWORD dwColor, int nSize, bool bRich) {
        texts.push_back(SkillTipText{pszText, dwColor, nSize, bRich});
    };
    add(magic.GetName(), 0xffffffff, 14, false);
    // The stored level counts from 0. Level 0 is shown as 1 and looks up record 1, so the text and
    // the record stay in step.
    const DWORD level = magic.GetLevel() + 1;
    FormatGameText(line, sizeof line, GameText(290365), {static_cast<unsigned>(level)});
    add(line, 0xffffffff, 14, false);
    // Without the data manager or a record for this level the list stays empty, and the tip still
    // shows the name and level.
    std::vector<std::string> entries;
    if (IClientDataMgr* data = QueryClientDataMgr())
        if (const platform::data::CSkillLevelInfo* record = data->GetTable76()->Find(magic.GetType(), level))
            entries = record->vecEntry;
    const DWORD entryColor = ItemTipTextColor(290355);
    if (bOnXpBar) {
        // On the XP bar every entry takes the second format.
        FormatGameText(line, sizeof line, GameText(290363), {""});
        add(line, entryColor, 12, true);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        // Off the XP bar three entries take formats 290363, 290364 and 290364. On the bar all
        // three take 290364, because the 290363 line was already added above with an empty
        // argument.
        const DWORD format = i == 0 && !bOnXpBar ? 290363 : 290364;
        FormatGameText(line, sizeof line, GameText(format), {entries[i].c_str()});
        add(line, entryColor, 12, true);
    }
    if (bCooling) {
        FormatGameText(line, sizeof line, GameText(290359), {static_cast<unsigned>(dwSeconds)});
        add(line, ItemTipTextColor(290360), 12, false);
    }
}

void CMyShellDlg::ShowHoverTip() {
    // A change of kind raises m_bHintChanged, which makes ShowButtonHint start its waiting time
    // afresh when the pointer comes from another sort of tip.
    if (m_nInfoTipKind != g_nLastTipKind) {
        m_bHintChanged = TRUE;
        g_nLastTipKind = m_nInfoTipKind;
    }
    switch (m_nInfoTipKind) {
    case 11: ShowGridHoverTip(static_cast<int>(m_dwInfoTipData)); break;
    case 14: ShowButtonHint(); break;
    case 15: ShowSkillHoverTip(m_dwInfoTipData); break;
    case 736: ShowFixedHint(); break;
    default: break;  // kind 17 is stored and draws nothing
    }
}

// The order of the branches matters: ids 31, 3 and 84 are served before a source is looked up, and
// the record and link windows before the table, since those ids have no row in it and would be
// dropped there.
void CMyShellDlg::ShowGridHoverTip(int nId) {
    const int x = m_nInfoTipX;
    const int y = m_nInfoTipY;
    if (nId == 31) {
        const int fh = HoverFont().iHeight;
        (void)fh;
        CMyBitmap::ShowString(x, y + 20, itemtip::YELLOW, GameText(10068));
        CMyBitmap::ShowString(x, y + 38, 0x0000ff00, GameText(10069));
        ++m_nHoverTipsDrawn;
        return;
    }
    if (nId == 3 || nId == 84) {
        ShowQuickBarHoverTip(nId);
        return;
    }
    IHoverTipSource* source = GetHoverTipSource(nId);
    // An id without a registered source, or one whose window is hidden, draws nothing, even if the
    // request is still set.
    if (!source || !source->IsShown()) return;

    if (IsSkillRecordRow(nId)) {
        DWORD idItem = 0, value = 0;
        if (!source->GetHoveredRecord(idItem, value)) return;
        ShowRecordRowTip(nId, idItem, value);
        return;
    }

    // A link with bDetail gets the text box, otherwise its item gets the normal item tip. A link
    // with neither draws nothing.
    if (nId >= 230 && nId <= 232) {
        const CItemLinkRecord* link = source->GetHoveredLink();
        if (!link) return;
        if (link->bDetail) {
            ShowItemLinkTip(link, x, y);
        } else if (link->pItem) {
            ShowItemTip(link->pItem, 0, 1, 0, -1, -1);
            ++m_nHoverTipsDrawn;
        }
        return;
    }

    const GridTipRow* row = FindGridTipRow(nId);
    CItem* item = source->GetHoveredItem();
    if (!row && nId != 206) return;
    // A cell that shows an item type: a temporary item of it for this tip.
    CItem temporary;
    DWORD idType = 0, dwAmount = 0;
    // An amount of 0 becomes 1 for the temporary item. It lives on this method's stack, so the
    // pointer is good until the tip has been drawn but must not be kept afterwards.
    if (!item && source->GetHoveredItemType(idType, dwAmount) && idType != 0 &&
        temporary.Create(dwAmount > 0 ? dwAmount : 1, idType))
        item = &temporary;
    if (!item) return;
    // For id 206 the row is null, so that test stands first and keeps row from being read. Both
    // ways out of this block return, which is why the code below may use row without a test.
    if (nId == 206 || (row->bCreature && IsCreatureItem(item))) {
        if (!IsCreatureItem(item)) return;
        ShowBestionItemTip(item, x, y + (row ? row->nCreatureDy : 0));
        ++m_nHoverTipsDrawn;
        return;
    }
    POINT pt{-1, -1};
    // The point is set back when the source gives none, because -1, -1 is the value that tells
    // ShowItemTip to use the request's own position.
    if (!source->GetTipPoint(pt)) pt = POINT{-1, -1};
    // A grid whose tip stands beside its window: the window's point is the anchor.
    if (row->bAnchored && pt.x != -1) {
        // ShowItemTip reads these two members when its anchored argument is set, so they must be
        // stored before the call below. If the source gave no point, the last anchor stays in use.
        m_nInfoTipAnchorX = pt.x;
        m_nInfoTipAnchorY = pt.y;
    }
    ShowItemTip(item, row->nPriceMode, 1, row->bAnchored ? 1 : 0, pt.x, pt.y);
    ++m_nHoverTipsDrawn;
}

// Id 3 reads the item bar and any other id the skill bar. Both come straight from the main
// dialog's grids, without a tip source.
void CMyShellDlg::ShowQuickBarHoverTip(int nId) {
    CDlgMain& dlgMain = GetDlgMain();
    CKvGrid& grid = nId == 3 ? dlgMain.m_gridQuick2 : dlgMain.m_gridQuick;
    // The cell test comes last, so the lookups below start from a hovered cell that is in use.
    if (!grid.IsWindowVisible() || !grid.IsHovered() || !grid.IsGridUsed(grid.GetHoverIndex())) return;
    if (nId == 3) {
        // The item bar: the hero's item of the hovered cell.
        CItem* item = g_objHero.FindItem(grid.GetHoverId(), 0);
        if (!item) return;
        ShowItemTip(item, 0, 1, 0, -1, -1);
        ++m_nHoverTipsDrawn;
        return;
    }
    // The skill bar: a creature command entry shows its skill record.
    const HotkeyInfo* entry = dlgMain.FindQuickEntryBySlot(grid.GetHoverIndex());
    if (!entry || entry->nType != 5) return;
    ShowSkillRecordTip(entry->idOwner, entry->idObject);
    ++m_nHoverTipsDrawn;
}

// The value picks between a record tip and a message. With 255, grid 65 shows text 160089, grid
// 266 draws nothing and grid 108 passes the value on unchanged.
void CMyShellDlg::ShowRecordRowTip(int nId, DWORD idItem, DWORD dwValue) {
    if (nId == 266 || nId == 108) {
        if (nId == 266 && (dwValue < 1 || dwValue > 254)) return;
        ShowSkillRecordTip(idItem, dwValue);
    } else if (dwValue == 0) {
        DrawNormalMessage(GameText(160088));
    } else if (dwValue == 255) {
        DrawNormalMessage(GameText(160089));
    } else {
        ShowSkillRecordTip(idItem, dwValue);
    }
    ++m_nHoverTipsDrawn;
}

void CMyShellDlg::ShowButtonHint() {
    // Indexed by m_ucHintIndex. The 0 at index 7 means no hint for that index.
    static const DWORD kHintTexts[10] = {61029, 10732, 61030, 10734, 61028, 61037, 61036, 0, 150003, 300332};
    const int index = m_ucHintIndex;
    if (index != m_ucLastHintIndex) {
        m_bHintChanged = TRUE;
        m_ucLastHintIndex = static_cast<BYTE>(index);
    }
    // The range test must stand before the table access. It also covers 255, the value stored at
    // the end of this method to switch the hint off.
    if (index > 9 || kHintTexts[index] == 0) return;
    if (index == 8 && g_bMouseOnMfcDialog) return;
    const DWORD now = timeGetTime();
    if (m_bHintChanged) {
        // The first frame after a change only records the time.
        m_bHintChanged = FALSE;
        m_dwHintChangeTick = now;
        return;
    }
    // A hint has to rest for half a second: after a change at tick 10000, frames up to 10499
    // return here and the frame at 10500 draws. The unsigned difference stays right when the tick
    // counter wraps.
    if (now - m_dwHintChangeTick < 500) return;

    const std::string text = GameText(kHintTexts[index]);
    std::string first = text, second;
    DWORD secondColor = 0xffffffff;
    bool centred = false;
    // The text may hold two lines. A '#' gives a white second line at the left edge; a '$' gives a
    // yellow one centred on the first. '$' is looked for just when there is no '#', so "A#B$C"
    // splits into "A" and "B$C".
    size_t cut = text.find('#');
    if (cut == std::string::npos) {
        cut = text.find('$');
        if (cut != std::string::npos) {
            secondColor = itemtip::YELLOW;
            centred = true;
        }
    }
    if (cut != std::string::npos) {
        first = text.substr(0, cut);
        second = text.substr(cut + 1);
    }
    const CMySize firstSize = CMyBitmap::CalcuTextExtent(first.c_str());
    const CMySize secondSize = CMyBitmap::CalcuTextExtent(second.c_str());
    const int width = std::max(firstSize.iWidth, secondSize.iWidth) + 10;
    // With a font height of 12 the box is 22 pixels high for one line and 36 for two.
    const int height = (second.empty() ? 1 : 2) * (HoverFont().iHeight + 2) + 8;
    int px = m_nInfoTipX, py = m_nInfoTipY;
    if (index == 8 || index == 9) {
        px = m_ptLastMouse.x + 16;
        py = m_ptLastMouse.y - 24;
    }
    // The box is centred on the point but starts no further left than 5: a 100 pixel box at x 40
    // would begin at -10 and is moved to 5.
    const int left = std::max(5, px - width / 2);
    const int top = py - height / 2;
    ShowTipBackground(left, top, width, height);
    CMyBitmap::ShowString(left + 5, top + 4, 0xffffffff, first.c_str());
    if (!second.empty()) {
        const int sx = centred ? left + 5 + (firstSize.iWidth - secondSize.iWidth) / 2 : left + 5;
        CMyBitmap::ShowString(sx, top + 4 + HoverFont().iHeight + 2, secondColor, second.c_str());
    }
    // Keeps the uncut text, with its marker.
    SafeStrCopy(m_szLastHint, sizeof m_szLastHint, text.c_str());
    ++m_nHoverTipsDrawn;
    if (index == 8) return;
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    // Outside the lower left area (x up to 760, y from 668) the index is cleared after drawing, so
    // the hint ends unless the index is set again. Index 8 has returned before this and keeps its
    // value.
    if (!(cursor.x <= 760 && cursor.y >= 668)) m_ucHintIndex = 255;
}

// The number is tried in three ways: 1 to 10 is a slot key, then a magic of the hero, then
// whatever the hovered quick-bar entry stands for. The hero's own magic wins over a creature's of
// the same type.
void CMyShellDlg::ShowSkillHoverTip(DWORD dwSource) {
    const int fh = HoverFont().iHeight;
    if (dwSource >= 1 && dwSource <= 10) {
        // A slot shows its key.
        char text[64];
        FormatGameText(text, sizeof text, GameText(60012), {static_cast<unsigned>(dwSource)});
        const int length = static_cast<int>(std::strlen(text));
        CTipBox box;
        // Characters count 6 pixels each and the text is centred on a 26 pixel slot: three
        // characters take 18, so the box starts 4 pixels in.
        box.AddSection(CMyPos{m_nInfoTipX + (26 - length * 6) / 2, m_nInfoTipY - fh - 18}, 0x80000000,
                       length * 6 + 10, 0, 1);
        box.AddText(text, 0xffffffff, 0, 14, FALSE);
        box.Layout(FALSE);
        ++m_nHoverTipsDrawn;
        return;
    }
    // The hero's magic of the type, else the creature magic of the hovered quick-bar entry.
    CHero& hero = g_objHero;
    const DWORD now = timeGetTime();
    DWORD coolSeconds = 0;
    bool cooling = false;
    CMagic* magic = hero.GetMagic(dwSource);
    if (magic) {
        cooling = hero.IsInCoolDown(dwSource, now, &coolSeconds) != FALSE;
    } else {
        CDlgMain& dlgMain = GetDlgMain();
        const HotkeyInfo* entry = dlgMain.FindQuickEntryBySlot(dlgMain.m_gridQuick.GetHoverIndex());
        if (!entry) return;
        // Entries of this type are drawn by the action panel, so nothing is built or counted here.
        if (entry->nType == 7) {
            GetDlgEmoteSelect().m_dlgActionPanel.ShowActionTip(dwSource, m_nInfoTipX, m_nInfoTipY);
            return;
        }
        // The cast gives null for a missing role as well as for one that is not a CPet. The magic
        // is then null too, so the return below also guards the use of pet after it.
        CPet* pet = dynamic_cast<CPet*>(hero.FindPetRoleByItemId(entry->idOwner, 0));
        magic = pet ? hero.GetPetMagic(dwSource) : nullptr;
        if (!magic) return;
        cooling = pet->IsCooling(dwSource, now, &coolSeconds) != FALSE;
    }

    CDlgMain& dlgMain = GetDlgMain();
    const RECT& xpBar = dlgMain.m_rcXpBar;
    // Left and top belong to the bar, right and bottom do not.
    const bool onXpBar = dlgMain.m_bXpBarShown && m_nInfoTipX >= xpBar.left && m_nInfoTipX < xpBar.right &&
                         m_nInfoTipY >= xpBar.top && m_nInfoTipY < xpBar.bottom;
    std::vector<SkillTipText> texts;
    BuildSkillTipTexts(*magic, onXpBar, cooling, coolSeconds, texts);
    // n counts the description entries, the name and the level line, and the cool-down.
    const int n = static_cast<int>(texts.size()) - (onXpBar ? 1 : 0);

    CTipBox box;
    // Five counted texts at font height 12 put the box 111 pixels above the point. The extra XP
    // bar line is left out of n.
    box.AddSection(CMyPos{m_nInfoTipX, m_nInfoTipY - n * fh - 51}, 0x80000000, 155, 0, 1);
    for (const SkillTipText& text : texts) {
        if (text.bRich)
            box.AddRichText(text.strText.c_str(), text.dwColor, 0, text.nSize);
        else
            box.AddText(text.strText.c_str(), text.dwColor, 0, text.nSize, FALSE);
    }
    // Left of the point when there is room, else right of it; kept 15 pixels above the bottom.
    int width = 0, height = 0;
    box.GetSectionSize(0, width, height);
    // A reference, so the changes below move the section itself. They have to be done before
    // Layout.
    CTipBoxSection& section = box.GetSection(0);
    // At a width of 155, a point at x 176 still fits on the left and the box goes to 16. At 175 it
    // goes to the right, to 210.
    if (m_nInfoTipX - width - 21 >= 0)
        section.nX -= width + 5;
    else
        section.nX += 35;
    const int overBottom = section.nY + height - (CMyBitmap::GetScreenHeight() - 15);
    if (overBottom > 0) section.nY -= overBottom;
    box.Layout(FALSE);
    m_ptLastTip = POINT{section.nX, section.nY};
    ++m_nHoverTipsDrawn;
}

void CMyShellDlg::ShowFixedHint() {
    const char* text = GameText(240087);
    const int length = static_cast<int>(std::strlen(text));
    const CMySize font = HoverFont();
    const int x = m_nInfoTipX;
    const int y = m_nInfoTipY;
    // The background reaches 5 pixels beyond the text on each side, reckoning 6 pixels for each
    // byte of text.
    ShowTipBackground(x - 5, y - font.iHeight - 17, length * 6 + 10, font.iHeight + 10);
    CMyBitmap::ShowString(x, y - font.iHeight - 12, 0xffffffff, text);
    ++m_nHoverTipsDrawn;
}

void CMyShellDlg::ShowItemLinkTip(const CItemLinkRecord* pLink, int x, int y) {
    if (!pLink) return;
    char lines[3][ItemTipLines::LINE_SIZE] = {};
    int amount = 0;
    if (pLink->nKind == 1) {
        SafeStrCopy(lines[0], sizeof lines[0], GameText(190032));
        FormatGameText(lines[1], sizeof lines[1], GameText(190034), {pLink->strName.c_str()});
        SafeStrCopy(lines[2], sizeof lines[2], GameText(190035));
        amount = 3;
    } else if (pLink->nKind == 2) {
        FormatGameText(lines[0], sizeof lines[0], GameText(190036), {pLink->dwValue});
        FormatGameText(lines[1], sizeof lines[1], GameText(190037), {pLink->strName.c_str()});
        amount = 2;
    } else {
        return;
    }
    int width = 0;
    for (int i = 0; i < amount; ++i) width = std::max(width, static_cast<int>(std::strlen(lines[i])));
    // One more than the longest line, so DrawWrappedText leaves each line in one piece. The fixed
    // row step below depends on that.
    width += 1;
    const CMySize font = HoverFont();
    ShowTipBackground(x - 3, y - 3, width * font.iWidth + 5, amount * (font.iHeight + 2) + 10);
    for (int i = 0; i < amount; ++i) {
        // DrawWrappedText may change the width it is given, so each line gets a fresh copy.
        int w = width;
        DrawWrappedText(lines[i], x, y + i * (font.iHeight + 2), w, TRUE, i < 2 ? itemtip::RED : itemtip::YELLOW);
    }
    m_nLinkTipsDrawn++;
}

// The item tooltip of the main window: the line table, the description block,
// wrapped texts, placement beside the cursor and the creature tooltip.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "gui/BestionTip.h"
#include "gui/ColorTextLayout.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemLinkTable.h"
#include "items/ItemTypeData.h"
#include "items/ShopList.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "views/MonsterFace.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/HoverTipSource.h"
#include "shell/ItemTip.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"

namespace {

// Keeps qualities 1 to 5 and turns all others into 0, so BuildItemTipLines can index its four
// prefixes after testing for 2 or more.
int TipQuality(DWORD idType) {
    const int q = ItemTypeQuality(idType);
    return q >= 1 && q <= 5 ? q : 0;
}

// Shop flags of the loaded shop list (0 when none).
DWORD TipShopFlags() {
    return g_objShopList.GetType();
}

// The blink counter of the countdown lines, shared by all calls.
struct TipBlink {
    // The first use sets the clock; until then dwLast holds no usable tick.
    bool bStarted = false;
    DWORD dwLast = 0;
    int nCount = 0;
};
// One static counter, so tips drawn in the same frame blink together. It counts steps of time and
// not calls.
TipBlink& Blink() {
    static TipBlink blink;
    return blink;
}

// Cuts a text into pieces of at most `width` bytes (a double-byte character
// is never split; at most 63 pieces); in English the cut moves back to the
// last `breakChar` of the piece.
std::vector<std::string> CutPieces(const std::string& text, int width, char breakChar) {
    std::vector<std::string> pieces;
    // A width of 0 or less would leave no room for any character, so it counts as 1.
    if (width <= 0) width = 1;
    const bool english = IsGameLanguage("English");
    size_t start = 0;
    // Text beyond the 63rd piece is dropped. Both the measuring and the drawing pass come through
    // here and so drop the same part.
    while (start < text.size() && pieces.size() < 63) {
        size_t i = start;
        size_t bytes = 0;
        while (i < text.size()) {
            const bool pair = CMyBitmap::IsDBCSLeadByte(text.c_str(), static_cast<int>(i));
            const size_t step = pair ? 2 : 1;
            // The first character is taken even if it is too wide, such as a double-byte one at
            // width 1. Without the test for bytes the piece would be empty and start would not
            // move on. At width 5, two pairs give 4 bytes and a third pair starts the next piece.
            if (bytes + step > static_cast<size_t>(width) && bytes > 0) break;
            bytes += step;
            i += step;
        }
        size_t end = i;
        // The last piece is not cut back. At width 8 with a space as break, "red sword blade"
        // becomes "red ", "sword " and "blade": the break character stays at the end of its piece.
        // With no break found after the first byte, the cut stays where the width ended.
        if (english && end < text.size()) {
            for (size_t j = end; j-- > start + 1;) {
                if (text[j] == breakChar) {
                    end = j + 1;
                    break;
                }
            }
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

// The width rule of the description: a width of at most 16 characters that
// is shorter than the text becomes min(text length, 16).
int AdjustTipWidth(int width, int length) {
    // Width 10 becomes 16 for a text of 30 bytes and 12 for one of 12 bytes. Width 20 is left
    // alone.
    if (width <= 16 && width < length) width = std::min(length, 16);
    return width;
}

CMySize TipFont() {
    CMySize size{6, 12};
    CMyBitmap::GetFontSize(size);
    return size;
}

// Font name, size and style of the client's set-up record.
struct TipSetupFont {
    const char* pszName = nullptr;
    int nSize = 0;
    RENDER_TEXT_STYLE nStyle = _TEXT_STYLE_NORMAL;
};
// The size stays 0 and is passed to the drawing and measuring calls like that; just the font name
// and the shadow style come from the settings.
TipSetupFont ReadTipFont() {
    const TextSettings settings = ReadTextSettings();
    TipSetupFont font;
    font.pszName = settings.pszFont;
    font.nStyle = settings.bFlag ? _TEXT_STYLE_SHADOW : _TEXT_STYLE_NORMAL;
    return font;
}

}  // namespace

void ShowTipBackground(int x, int y, int width, int height) {
    IGameDataSet* data = GameDataSetQuery();
    // Without the data set or the dialog picture the ani is null and the plain box below is drawn
    // instead, so a tip has a background either way.
    platform::data::IDataAni* ani = data ? data->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr;
    if (ani) {
        ani->ShowEx(0, x, y, nullptr, width, height, 0, 0);
        return;
    }
    // The role-data library's plain box.
    CMyBitmap::ShowBlock(x, y, x + width, y + height, 0xc0000000);
    // The border's far edges are pulled in by one pixel so that it lies on the block and not
    // beside it.
    CMyBitmap::ShowRect(x, y, x + width - 1, y + height - 1, 0xff808080);
}

ItemTipLines::ItemTipLines() {
    for (DWORD& c : dwColor) c = itemtip::WHITE;
}

// A full table refuses the line and returns FALSE. A null text still takes a row, as an empty
// line. The text is cut to LINE_SIZE.
BOOL ItemTipLines::Add(const char* pszText, DWORD color) {
    if (nAmount >= MAX_LINES) return FALSE;
    SafeStrCopy(szLine[nAmount], LINE_SIZE, pszText ? pszText : "");
    dwColor[nAmount] = color;
    ++nAmount;
    return TRUE;
}

BOOL ItemTipLines::AddText(DWORD idText, DWORD color, std::initializer_list<GameTextArg> args) {
    char buffer[LINE_SIZE];
    FormatGameText(buffer, sizeof buffer, GameText(idText), args);
    return Add(buffer, color);
}

DWORD ItemTipTextColor(DWORD idText) {
    // The text is read as a hexadecimal number, so "ff8000" gives 0xffff8000 with full alpha. A
    // text without hex digits gives 0, which turns into white; black written as zeros therefore
    // comes out white too.
    const DWORD value = static_cast<DWORD>(std::strtoul(GameText(idText), nullptr, 16));
    return value == 0 ? 0xffffffff : (value | 0xff000000);
}

// Appends lines in their display order and draws nothing. The name's index and the two tags are
// returned beside the lines, because ShowItemTip draws the tags behind the name on the same row.
// The lines are expected to be empty at the start. Time limit, description and link texts are
// added by ShowItemTip.
void BuildItemTipLines(const CItem& item, int nPriceMode, BOOL bPriceWindow, int nRepairMode, ItemTipLines& lines) {
    using namespace itemtip;
    const ItemTipValues& v = item.m_objTip;
    // The general value G1, read as the item's kind wants it.
    const DWORD g1 = static_cast<DWORD>(item.m_nData1);
    const DWORD sort = item.GetSort();
    const bool equipment = item.IsEquipment() != FALSE;

    // 1. The status tag.
    if (item.TestStatus(0x1 | 0x1000000))
        SafeStrCopy(lines.szStatusTag, sizeof lines.szStatusTag, GameText(170031));
    else if (item.TestStatus(0x2 | 0x2000000))
        SafeStrCopy(lines.szStatusTag, sizeof lines.szStatusTag, GameText(170032));
    // 2. Property 0x40.
    if (item.m_ucProperty & 0x40) {
        lines.Add(GameText(143308), RED);
        lines.Add(GameText(143309), RED);
        lines.Add(GameText(143310), RED);
    }
    // 3. The name line.
    lines.nNameLine = lines.nAmount;
    const int quality = TipQuality(item.GetTypeID());
    // Quality 2 takes the first prefix and colour, quality 5 the last. An item with property bit 1
    // set shows its bare name, so its quality stays hidden.
    if (equipment && !(item.m_ucProperty & 1) && quality >= 2) {
        static const DWORD kPrefix[4] = {10130, 10131, 10132, 10133};
        static const DWORD kColor[4] = {GREEN, BLUE, RED, ORANGE};
        char name[ItemTipLines::LINE_SIZE];
        FormatGameText(name, sizeof name, "%s%s", {GameText(kPrefix[quality - 2]), item.GetName()});
        lines.Add(name, kColor[quality - 2]);
    } else {
        lines.Add(item.GetName());
    }
    // 4. Progress.
    if (v.bProgress) {
        if (v.bProgressComplete) {
            lines.Add(v.strProgress.c_str(), YELLOW);
        } else {
            // The ratio is shown in tenths of a percent: 0.625 gives 625, which the text receives
            // as 62 and 5.
            const int ratio = static_cast<int>(1000 * v.fProgressRatio);
            lines.AddText(260090, YELLOW, {ratio / 10, ratio % 10});
        }
    }
    // 5. Growth level.
    if (equipment && item.m_dwData2 > 0) {
        // The level is the cube root of half the growth value, rounded down: 60 gives 30 and level
        // 3. A value of 2100 gives level 10, which is out of range and adds no line.
        const int level = static_cast<int>(std::pow(static_cast<float>(static_cast<int>(item.m_dwData2 * 0.5)), 0.33333334f));
        if (level >= 1 && level <= 9) lines.AddText(10120, MAGENTA, {level});
    }
    // 6. The linked type.
    if (equipment && item.m_dwData3 != 0) {
        const ItemTypeInfo* linked = GetItemTypeData()->GetItemType(item.m_dwData3);
        if (linked) lines.AddText(10118, GREEN, {linked->szName});
    }
    // 7. Profession and sex.
    const int heroSex = g_objHero.m_ucSex;
    const int heroProfession = g_objHero.GetProfession();
    if (v.ucProfession != 0) {
        // An unknown profession leaves its name empty but keeps the line. With a sex required as
        // well, a mismatch in either one colours the whole line red.
        const ProfessionInfo* info = g_objHero.GetProfessionInfo(v.ucProfession);
        const char* profession = info ? info->szName : "";
        char line[ItemTipLines::LINE_SIZE];
        if (v.ucSex != 0) {
            FormatGameText(line, sizeof line, "%s%s%s",
                           {GameText(10081), GameText(v.ucSex == 1 ? 10031 : 10030), profession});
            lines.Add(line, heroSex != v.ucSex || heroProfession != v.ucProfession ? RED : WHITE);
        } else {
            FormatGameText(line, sizeof line, "%s%s", {GameText(10081), profession});
            lines.Add(line, heroProfession != v.ucProfession ? RED : WHITE);
        }
    } else if (v.ucSex != 0) {
        const char* sex = v.ucSex == 1 ? GameText(10031) : v.ucSex == 2 ? GameText(10030) : "";
        lines.AddText(10085, heroSex != v.ucSex ? RED : WHITE, {sex});
    }
    // 8. An unidentified item shows nothing more.
    if (item.m_ucProperty != 0 && (item.m_ucProperty & 1)) {
        // Returns here, so requirements, prices, the addition tag and the wide icon column are not
        // set for such an item. Of the later lines just the four for lock state 2 are repeated, as
        // they apply here too.
        lines.Add(GameText(10412), RED);
        if (equipment && item.GetLock() == 2) {
            const DWORD color = ItemTipTextColor(161480);
            for (DWORD id = 161424; id <= 161427; ++id) lines.Add(GameText(id), color);
        }
        return;
    }
    // 9. Chips.
    if (item.IsKind("ChipItem")) lines.AddText(10519, YELLOW, {g1});
    // 10 to 12. Requirements.
    if (v.ucLevel != 0) lines.AddText(10084, g_objHero.GetLevel() < v.ucLevel ? RED : WHITE, {v.ucLevel});
    // A hero without a spirit counts as below the required level and gets the red line.
    if (v.ucSpiritLevel != 0) {
        CPlayer* spirit = g_objHero.GetHolySpirit();
        lines.AddText(300284, !spirit || spirit->GetLevel() < v.ucSpiritLevel ? RED : WHITE, {v.ucSpiritLevel});
    }
    // The index picks text, limit and hero value together: entry 2 uses text 10088 and
    // m_nRequireValue[2]. The order of the four must stay the same in all three.
    for (int i = 0; i < 4; ++i) {
        if (v.usRequire[i] == 0) continue;
        lines.AddText(10086 + i, g_objHero.m_nRequireValue[i] < v.usRequire[i] ? RED : WHITE,
                      {static_cast<unsigned>(v.usRequire[i])});
    }
    // 13 to 19. Attribute values.
    if (v.dwValue240110 != 0 && !item.IsInvitation()) lines.AddText(240110, WHITE, {v.dwValue240110});
    // The text takes the second value first, while the first decides whether there is a line. The
    // 10094 pair below is the other way round: in stored order, decided by the second.
    if (v.usPair10090[0] != 0) lines.AddText(10090, WHITE, {v.usPair10090[1], v.usPair10090[0]});
    if (v.usValue10091 != 0) lines.AddText(10091, WHITE, {v.usValue10091});
    if (v.usPair10094[1] != 0) lines.AddText(10094, BLUE, {v.usPair10094[0], v.usPair10094[1]});
    if (v.usValue10093 != 0) lines.AddText(10093, BLUE, {v.usValue10093});
    if (v.dwValue10097 != 0 && !item.IsDistillate()) lines.AddText(10097, WHITE, {v.dwValue10097});
    if (v.usValue10098 != 0) lines.AddText(10098, WHITE, {v.usValue10098});
    if (v.sValue340000 >= 1) lines.AddText(340000, WHITE, {v.sValue340000});
    // 20. Sockets.
    if (equipment && (item.m_ucAttr[0] != 0 || item.m_ucAttr[1] != 0)) {
        // The comparisons count as 0 or 1, so the sum is the number of sockets. The value 255
        // counts as a socket but is skipped below, as it names no gem.
        lines.AddText(10138, AMBER, {(item.m_ucAttr[0] != 0) + (item.m_ucAttr[1] != 0)});
        for (int s = 0; s < 2; ++s) {
            const BYTE gem = item.m_ucAttr[s];
            if (gem == 0 || gem == 255) continue;
            // The same number serves as item type and as text id: gem 12 gives 1038110, whose type
            // name and text fill the two lines. A gem of unknown type adds neither.
            const DWORD idGem = gem * 10u + 1037990u;
            const ItemTypeInfo* type = GetItemTypeData()->GetItemType(idGem);
            if (!type) continue;
            lines.AddText(10139, AMBER, {s + 1, type->szName});
            lines.Add(GameText(idGem), AMBER);
        }
    }
    // 21 to 25.
    if (v.dwValue10145 != 0) lines.AddText(10145, WHITE, {v.dwValue10145});
    if ((equipment || item.IsKind("KnowledgeGained")) && !v.strInscription.empty())
        lines.AddText(10140, WHITE, {v.strInscription.c_str()});
    if (v.usValue10096 != 0) lines.AddText(10096, WHITE, {v.usValue10096});
    if (v.dwValue10119 != 0 && v.dwValue10119 / 100000 != 108) lines.AddText(10119, WHITE, {v.dwValue10119});
    if (sort == 104 && v.usValue10100 != 0 && v.usValue10100 != 800) {
        // Measured against 800 in steps of ten, a smaller value being the better one: 700 shows
        // +10 and 900 shows -10. Exactly 800 adds no line.
        const int d = (800 - static_cast<int>(v.usValue10100)) / 10;
        char line[ItemTipLines::LINE_SIZE];
        if (d < 1)
            FormatGameText(line, sizeof line, "%s-%d", {GameText(10100), std::abs(d)});
        else
            FormatGameText(line, sizeof line, "%s+%d", {GameText(10100), d});
        lines.Add(line);
    }
    if (v.usValue10099 != 0) lines.AddText(10099, WHITE, {v.usValue10099});
    // 26. Amount or durability.
    const int current = item.m_nDurability;
    const int maximum = item.m_nMaxDurability;
    const int amount = item.GetAmount();
    if (sort == 0 || (sort == 4 && item.GetTypeCode() / 10000 == 1)) {
        if (amount >= 2)
            lines.AddText(310058, WHITE, {amount});
        else if (amount == 1)
            lines.Add(GameText(310057));
    } else if (item.GetTypeID() == 820200) {
        if (current != 0) lines.AddText(310074, WHITE, {current});
    } else if (sort != 105 && maximum / 100 != 0) {
        // Durability is stored in hundredths. What is left below 100 still shows as 1, so 0 is
        // shown just for an item with nothing left.
        int shown = current / 100;
        if (current > 0 && shown < 1) shown = 1;
        DWORD color = WHITE;
        // With a maximum of 3000 the colours start below 600: 550 is lime, 450 is purple because
        // it is under 500, and 0 is red. With 10000 the start is capped at 1000 and not 2000.
        const int a = maximum / 5;
        if (current < std::min(a, 1000)) {
            color = current <= 0 ? RED : LIME;
            if (current > 0 && (current < maximum / 10 || current < 500)) color = PURPLE;
        }
        lines.AddText(10101, color, {shown, maximum / 100});
    }
    // 27. Distillates.
    if (item.IsDistillate()) {
        lines.AddText(240266, WHITE, {v.dwValue10097});
        // The seconds were valid at m_dwLeftTick, so the time since then is taken off on each
        // call. With 95 seconds left the text gets 1 and 35.
        const int left = item.m_nSecondsLeft - static_cast<int>((timeGetTime() - item.m_dwLeftTick) / 1000);
        if (item.m_nSecondsLeft > 0 && left > 0)
            lines.AddText(240267, WHITE, {left / 60, left % 60});
        else
            lines.Add(GameText(240268));
    }
    // 28. State 2 equipment.
    if (equipment && item.GetLock() == 2) {
        const DWORD color = ItemTipTextColor(161480);
        for (DWORD id = 161424; id <= 161427; ++id) lines.Add(GameText(id), color);
    }
    // 29. Prices.
    if (bPriceWindow) {
        const DWORD flags = TipShopFlags();
        // Mode 0 shows what buying costs. Modes from -1 up, other than 0, show what selling
        // brings. Anything lower shows no price at all.
        if (nPriceMode == 0) {
            if (!(flags & 0x4)) lines.AddText(10102, YELLOW, {v.dwBuyPrice});
            if (g_objHero.GetToggleState() && !(flags & 0x8)) {
                // Seven tenths of the price. Above 0x8000000 the division comes first so that the
                // product cannot overflow 32 bits; this drops the last digit, so 200000005 gives
                // 140000000.
                const DWORD price = v.dwBuyPrice <= 0x8000000 ? v.dwBuyPrice * 7 / 10 : v.dwBuyPrice / 10 * 7;
                lines.AddText(120128, CYAN, {price});
            }
        } else if (nPriceMode >= -1) {
            // Any one of these hides the sell price: shop flag 0x4 or 0x10, item flags, or
            // monopoly bit 32.
            if (!(flags & (0x4 | 0x10)) && item.m_dwFlags == 0 && !(item.m_ucMonopoly & 32)) {
                lines.AddText(10103, YELLOW, {v.dwSellPrice});
                if (g_objHero.GetToggleState()) lines.AddText(120129, CYAN, {v.dwSellPrice * 13 / 10});
            }
        }
        // Takes the place of the sell price: it appears just when one of the two shop flags that
        // hide that price is set.
        if (nPriceMode >= -1 && v.dwValue141103 != 0 && (flags & (0x4 | 0x10)))
            lines.AddText(141103, WHITE, {v.dwValue141103});
    }
    // 30. Repair.
    if (nPriceMode == -1 && nRepairMode != 0 && equipment && sort != 0 && current > 0)
        lines.AddText(10104, GOLD, {v.dwRepairCost});
    // 31. Monopoly and property.
    const BYTE monopoly = item.m_ucMonopoly;
    if (monopoly == 2 || monopoly == 3 || (monopoly & 16)) lines.Add(GameText(10095), YELLOW);
    // Both bits together have a text of their own, so this pair must be tested before the single
    // bits.
    if ((monopoly & 32) && (monopoly & 1))
        lines.Add(GameText(10675), YELLOW);
    else if (monopoly & 32)
        lines.Add(GameText(290412), YELLOW);
    else if (monopoly & 1)
        lines.Add(GameText(290411), YELLOW);
    if (item.m_ucProperty != 0) {
        if (item.m_ucProperty & 2)
            lines.Add(GameText(10413), VIOLET);
        else if (item.m_ucProperty & 4)
            lines.Add(GameText(10414), GREEN);
    }
    // 32. The addition level.
    if (item.m_ucAdditionLevel != 0) {
        // Kept apart from the lines since it is drawn behind the name. It is set even when there
        // is no addition record, which just leaves out the lines below.
        FormatGameText(lines.szAdditionTag, sizeof lines.szAdditionTag, GameText(10122), {item.m_ucAdditionLevel});
        if (v.bAdditionRecord) {
            // Entries 1 and 2 and entries 4 and 5 are pairs, passed to the text with the later one
            // first. Entries 1 and 4 decide whether their pair has a line.
            const int* r = v.nAddition;
            if (r[0]) lines.AddText(10123, VIOLET, {r[0]});
            if (r[1]) lines.AddText(10124, VIOLET, {r[2], r[1]});
            if (r[3]) lines.AddText(10125, VIOLET, {r[3]});
            if (r[4]) lines.AddText(10126, VIOLET, {r[5], r[4]});
            if (r[6]) lines.AddText(10127, VIOLET, {r[6]});
            if (r[7]) lines.AddText(10128, VIOLET, {r[7]});
            if (r[8]) lines.AddText(10129, VIOLET, {r[8]});
        }
    }
    // 33. Broken.
    if (maximum / 100 != 0 && current == 0) lines.Add(GameText(110006), RED);
    // 34. One kind line.
    if (item.IsExpBall()) {
        lines.AddText(140305, WHITE, {g1 * 0.001});
    } else if (item.IsExpCrystal()) {
        lines.AddText(140870, WHITE, {g1});
    } else if (item.IsMemoryStone() && g1 != 0) {
        // The stored place, G2 and G3, shown with the map's name.
        CGameMap* map = GetGameMap();
        if (const MapInfo* info = map ? map->GetMapInfo(g1) : nullptr) {
            int first = 0, second = 0;
            map->ConvertMapPos(g1, item.m_dwData2, item.m_dwData3, first, second);
            lines.AddText(141410, LILAC, {info->strName.c_str(), first, second});
        }
    } else if (item.IsMagicWafer()) {
        lines.AddText(129005, LILAC, {g1});
    } else if (item.IsKind("PlantBstSminar") && g1 != 0) {
        // G1 is the short number of the type: 12 stands for type 10705120. An unknown type adds no
        // line.
        const ItemTypeInfo* type = GetItemTypeData()->GetItemType(g1 * 10 + 10705000);
        if (type) lines.AddText(142309, LILAC, {type->szName});
    } else if (item.IsKind("ChatEffect")) {
        const int date = static_cast<int>(item.m_dwData4);
        lines.AddText(142403, item.IsChatEffectExpired() ? DARK_RED : DATE_GREEN, {date / 10000, date / 100 % 100, date % 100});
    } else if (item.IsKillCounting()) {
        // The monster kind G2, the kills since the start count G1, the target G4.
        IRoleData* roleData = RoleDataQuery();
        IRoleDataEx* roleDataEx = RoleDataQueryEx();
        const platform::data::CMonsterTypeInfo* monster = roleData ? roleData->QueryInfo10(item.m_dwData2) : nullptr;
        if (monster && roleDataEx && roleDataEx->QueryInfo25(static_cast<DWORD>(monster->nNameId))) {
            // The result -1 means there is no count, so the start count is used and the kills come
            // out as 0. Otherwise a start of 40, a count of 95 and a target of 50 give 55, shown
            // as 50.
            int count = GetMonsterFace()->GetFaceValue(static_cast<DWORD>(monster->nNameId), 0);
            if (count == -1) count = static_cast<int>(g1);
            const int target = static_cast<int>(item.m_dwData4);
            lines.AddText(142521, WHITE, {monster->strName.c_str()});
            lines.AddText(142522, WHITE, {std::min(count - static_cast<int>(g1), target)});
            lines.AddText(142523, WHITE, {target});
        }
    }
    // 35. Invitations.
    if (item.IsInvitation()) {
        if (v.bInviteDetails) {
            char line[128];
            FormatGameText(line, sizeof line, GameText(230185),
                           {item.GetInviteText(0).c_str(), item.GetInviteText(1).c_str(), v.nInviteDate / 10000,
                            v.nInviteDate / 100 % 100, v.nInviteDate % 100});
            lines.Add(line, RED);
        } else {
            lines.Add(GameText(230188), RED);
        }
    }
    // Castle buildings take the wide icon column.
    if (sort == 5) {
        const DWORD type = item.GetTypeID() % 100000;
        const DWORD kind = type >= 100000 ? 6 : type / 10000;
        // ShowItemTip widens the icon column from 84 to 130 pixels for this and looks up the
        // building's own look. The kind is the ten-thousands digit, so a type ending in 40001 is
        // kind 4.
        lines.bWideIcon = kind >= 3 && kind <= 5;
    }
}

// Called twice for a tip: with bDraw FALSE to count the rows and settle nWidth, then with TRUE to
// draw. Both passes must count the same rows, or the box and the blocks below it no longer fit the
// text.
int CMyShellDlg::DrawItemDescription(CItem* pItem, int x, int y, int& nWidth, BOOL bDraw) {
    if (!pItem) return 0;
    const std::string& desc = pItem->m_objTip.strDesc;
    // An empty description or the placeholder text 100122 takes no rows, and the two lock lines
    // further down are left out with it.
    if (desc.empty() || desc == GameText(100122)) return 0;
    nWidth = AdjustTipWidth(nWidth, static_cast<int>(desc.size()));
    const CMySize font = TipFont();
    int count = 0;
    for (const std::string& piece : CutPieces(desc, nWidth, '~')) {
        if (piece.empty()) continue;
        if (bDraw) {
            char buffer[ItemTipLines::LINE_SIZE];
            // FormatText works on the buffer in place, so each piece is copied first. Rows are
            // counted from the pieces and not from the formatted text.
            SafeStrCopy(buffer, sizeof buffer, piece.c_str());
            FormatText(buffer, 1);
            CMyBitmap::ShowString(x, y + 2 + count * (font.iHeight + 2), itemtip::YELLOW, buffer);
        }
        ++count;
    }
    if (pItem->IsEquipment() && pItem->GetLock() == 4) {
        if (bDraw) {
            DWORD color = ItemTipTextColor(161479);
            char line[ItemTipLines::LINE_SIZE];
            FormatGameText(line, sizeof line, GameText(161447), {pItem->GetName(), pItem->m_objTip.dwStateValue[0]});
            CMyBitmap::ShowString(x, y + 2 + count * (font.iHeight + 2), color, line);
            FormatGameText(line, sizeof line, GameText(161448),
                           {pItem->m_objTip.dwStateValue[1], pItem->m_objTip.dwStateValue[2]});
            CMyBitmap::ShowString(x, y + 2 + (count + 1) * (font.iHeight + 2), color, line);
        }
        // Outside the drawing test, so the measuring pass makes room for the two lock lines as
        // well.
        count += 2;
    }
    return count;
}

// Follows the same two-pass rule as DrawItemDescription: measure first, then draw with the width
// that came back. Returns the number of rows, or 0 for a null text.
int CMyShellDlg::DrawWrappedText(const char* pszText, int x, int y, int& nWidth, BOOL bDraw, DWORD dwColor) {
    if (!pszText) return 0;
    // At most 511 bytes are kept, which fits the 512 byte buffer below. The '#' signs are taken
    // out before the width is settled, so they count neither for it nor for the cuts.
    std::string text(pszText, std::min<size_t>(std::strlen(pszText), 511));
    text.erase(std::remove(text.begin(), text.end(), '#'), text.end());
    nWidth = AdjustTipWidth(nWidth, static_cast<int>(text.size()));
    const CMySize font = TipFont();
    int count = 0;
    for (const std::string& piece : CutPieces(text, nWidth, ' ')) {
        if (piece.empty()) continue;
        if (bDraw) {
            char buffer[512];
            SafeStrCopy(buffer, sizeof buffer, piece.c_str());
            FormatText(buffer, 1);
            CMyBitmap::ShowString(x, y + 2 + count * (font.iHeight + 2), dwColor | 0xff000000, buffer);
        }
        ++count;
    }
    return count;
}

void CMyShellDlg::ShowBestionItemTip(CItem* pItem, int x, int y) {
    if (!pItem || pItem->GetTypeID() / 100000 != 107) return;
    // Made on the first creature tip and kept for later ones; SetBestion fills it anew on each
    // call.
    if (!m_pBestionTip) m_pBestionTip = std::make_unique<CBestionTip>();
    m_pBestionTip->SetBestion(pItem, FALSE, 0, 0);
    const CMySize size = m_pBestionTip->GetSize();
    m_nTipWidth = size.iWidth;
    m_nTipHeight = size.iHeight;
    // The point -10000, -10000 asks for the size alone. It is already stored in the two members
    // above, so the call can end here.
    if (x == -10000 && y == -10000) return;
    int left = x - size.iWidth;
    // The tip goes to the left of the point if it fits: 200 pixels at x 150 would start at -50 and
    // so moves to 180, right of the point.
    if (left < 0) left = x + 30;
    int top = y;
    const int screenH = CMyBitmap::GetScreenHeight();
    // With a screen of 768, a 300 pixel tip at 500 would pass the bottom and moves up to 438. A
    // tip taller than the screen starts at 0.
    if (top + size.iHeight > screenH) top = std::max(0, screenH - size.iHeight - 30);
    m_pBestionTip->Show(left, top);
}

// Clears the list first, so an item without a link number from 1 to 4, or without a record, leaves
// it empty. ShowItemTip measures and draws whatever it returns.
void BuildItemLinkLines(const CItem& item, std::vector<std::pair<std::string, DWORD>>& lines) {
    lines.clear();
    const int nLink = item.GetLinkNumber();
    if (nLink < 1 || nLink > 4) return;
    const CItemLinkRecord* pRecord = GetItemLinkTable()->FindByItem(nLink, &item);
    if (!pRecord) return;
    auto add = [&lines](DWORD idText, std::initializer_list<GameTextArg> args, DWORD dwColor) {
        char szLine[ItemTipLines::LINE_SIZE];
        FormatGameText(szLine, sizeof szLine, GameText(idText), args);
        lines.emplace_back(szLine, dwColor);
    };
    const int nCount = pRecord->nCount;
    const bool bFirstOnly = pRecord->bFlag1 && !pRecord->bFlag2;
    const char* pszName = pRecord->strName.c_str();
    // Numbers 1 and 3 share one set of texts, 2 and 4 the other. A count of 5 shows 2 as the
    // number still to go. From 8 on, a line appears just when the first flag is set and the second
    // is not.
    if (nLink == 1 || nLink == 3) {
        if (nCount >= 8 && bFirstOnly) {
            add(190042, {pszName}, itemtip::YELLOW);
            add(pRecord->bMark ? 190046 : 190043, {}, itemtip::YELLOW);
        } else if (nCount < 8) {
            add(190038, {7 - nCount}, itemtip::RED);
            add(190042, {pszName}, itemtip::YELLOW);
            add(pRecord->bMark ? 190046 : 190044, {}, itemtip::YELLOW);
        }
        return;
    }
    // From a count of 8 the flags decide between two endings: first flag alone, or no first flag.
    // With both flags set no line is added.
    if (nCount < 8) {
        add(190038, {7 - nCount}, itemtip::RED);
        add(190036, {pRecord->dwValue}, itemtip::WHITE);
        add(190039, {pszName}, itemtip::YELLOW);
    } else if (bFirstOnly) {
        add(190033, {nCount}, itemtip::RED);
        add(190034, {pszName}, itemtip::YELLOW);
        add(190041, {}, itemtip::YELLOW);
    } else if (!pRecord->bFlag1) {
        add(190033, {nCount}, itemtip::RED);
        add(190040, {}, itemtip::YELLOW);
    }
}

// Builds the lines, settles width and rows in a measuring pass, places the box and then draws. Two
// points are special: -1, -1 takes the position of the tip request, and -10000, -10000 stores the
// size in m_nTipWidth and m_nTipHeight without drawing. The blocks must be drawn in the order in
// which they were measured.
void CMyShellDlg::ShowItemTip(CItem* pItem, int nPriceMode, int /*nSpare*/, int bAnchored, int x, int y) {
    if (!pItem) return;
    const bool measureOnly = x == -10000 && y == -10000;
    // Remembered before x and y are replaced, because the rules for single source windows below
    // apply just to a tip at the request's own position.
    const bool pointGiven = !(x == -1 && y == -1);
    if (!pointGiven) {
        x = m_nInfoTipX;
        y = m_nInfoTipY;
    }
    const int source = static_cast<int>(m_dwInfoTipData);
    const CMySize font = TipFont();
    const int fw = font.iWidth;
    const int fh = font.iHeight;
    // Widths are counted in characters until the end and multiplied by the font width for pixels.
    // English tips are at least 21 wide.
    const int minWidth = IsGameLanguage("English") ? 21 : 0;
    const int useClass = pItem->GetUseClass();

    ItemTipLines lines;
    if (useClass == 1 || useClass == 2) {
        // The use-class tooltip of creature and egg items.
        if (source == 144 && useClass == 1 && !pointGiven) {
            ShowBestionItemTip(pItem, x, y);
            return;
        }
        if (pItem->m_ucProperty & 0x40) {
            lines.Add(GameText(143308), itemtip::RED);
            lines.Add(GameText(143309), itemtip::RED);
            lines.Add(GameText(143310), itemtip::RED);
        }
        lines.nNameLine = lines.nAmount;
        lines.Add(pItem->GetName());
        // While the creature face window or the brood window is shown.
        if (useClass == 2 && (IsHoverSourceShown(69) || IsHoverSourceShown(61) || IsHoverSourceShown(64))) {
            const int left = static_cast<int>(pItem->m_dwData4) -
                             static_cast<int>((timeGetTime() - pItem->m_dwCountTick) / 1000);
            // Beyond 25 hours, or once the time has run out, the countdown is left out.
            if (left >= 0 && left < 25 * 3600) {
                TipBlink& blink = Blink();
                if (!blink.bStarted) {
                    blink.bStarted = true;
                    blink.dwLast = GetTickCount();
                }
                // The counter moves on at most once in 201 milliseconds, however many frames are
                // drawn in between. In the last minute odd counts turn the line red. With 3725
                // seconds left the text gets 1, 2 and 5.
                if (GetTickCount() - blink.dwLast >= 201) {
                    blink.dwLast = GetTickCount();
                    ++blink.nCount;
                }
                lines.Add(GameText(10134));
                const DWORD color = left < 60 && (blink.nCount % 2) == 1 ? itemtip::RED : itemtip::WHITE;
                lines.AddText(10135, color, {left / 3600, left / 60 % 60, left % 60});
            }
        }
        int width = minWidth;
        for (int i = 0; i < lines.nAmount; ++i) width = std::max(width, static_cast<int>(std::strlen(lines.szLine[i])));
        // May raise width, which is passed by reference. The size and position below use the
        // raised value.
        const int desc = DrawItemDescription(pItem, 0, 0, width, FALSE);
        int status = 0;
        if (pItem->m_dwFlags != 0) status = DrawWrappedText(pItem->GetFlagText(6), 0, 0, width, FALSE, itemtip::RED);
        const int n = lines.nAmount + desc + status;
        int left = 0, top = 0;
        // Three placements: above the point for an item with m_dwData4, beside it by default, and
        // a closer one for window 39.
        if (pItem->m_dwData4 != 0) {
            left = (source == 144 && !pointGiven) ? x + 20 - 25 : x - 25;
            top = y - (lines.nAmount + desc) * (fh + 2) - 35;
        } else if (!(source == 39 && !pointGiven)) {
            left = x - width * fw - 14 + 6;
            if (left < 0) left = x + 6;
            top = y + 4;
        } else {
            top = y - 1;
            left = x - width * fw - 12;
            // The shift turns the left side into x + 40 when there is no room: at a text width of
            // 120 and x 130 the box would start at -2 and goes to 170 instead.
            if (width * fw - x + 16 >= 0) left += width * fw + 52;
        }
        m_nTipWidth = width * fw + 9;
        m_nTipHeight = n * (fh + 2) + 12;
        if (measureOnly) return;
        m_ptLastTip = POINT{left, top};
        ShowTipBackground(left - 5, top - 5, m_nTipWidth, m_nTipHeight);
        const TipSetupFont tipFont = ReadTipFont();
        for (int i = 0; i < lines.nAmount; ++i)
            CMyBitmap::ShowString(left, top + i * (fh + 2) + 2, lines.dwColor[i], lines.szLine[i], tipFont.pszName,
                                  tipFont.nSize, 0, tipFont.nStyle, 0xff000000);
        int yBlock = top + lines.nAmount * (fh + 2);
        // A copy, so that width itself stays as measured.
        int w = width;
        yBlock += DrawItemDescription(pItem, left, yBlock, w, TRUE) * (fh + 2);
        if (pItem->m_dwFlags != 0) DrawWrappedText(pItem->GetFlagText(6), left, yBlock, w, TRUE, itemtip::RED);
        return;
    }

    BuildItemTipLines(*pItem, nPriceMode, IsPriceWindowShown(), m_nRepairMode, lines);
    m_nLastTipLines = lines.nAmount;
    const int iconWidth = lines.bWideIcon ? 130 : 84;

    int width = minWidth;
    for (int i = 0; i < lines.nAmount; ++i) {
        int length = static_cast<int>(std::strlen(lines.szLine[i]));
        // Both tags are drawn on the name's row, so their length counts for it. Otherwise a long
        // name would push them out of the box.
        if (i == lines.nNameLine)
            length += static_cast<int>(std::strlen(lines.szStatusTag) + std::strlen(lines.szAdditionTag));
        width = std::max(width, length);
    }
    // From here on each block adds its rows to extra. A block added to this pass needs its partner
    // in the drawing part at the end, and the other way round.
    int extra = DrawItemDescription(pItem, 0, 0, width, FALSE);
    if (pItem->m_dwFlags != 0) extra += DrawWrappedText(pItem->GetFlagText(6), 0, 0, width, FALSE, itemtip::RED);
    std::vector<std::pair<std::string, DWORD>> linkLines;
    BuildItemLinkLines(*pItem, linkLines);
    for (const auto& line : linkLines) extra += DrawWrappedText(line.first.c_str(), 0, 0, width, FALSE, line.second);

    // The time limit (not for distillates).
    char timeLine[260] = {};
    DWORD timeColor = itemtip::RED;
    if (!pItem->IsDistillate()) {
        // A positive value counts down from m_dwLeftTick, a negative one is shown as run out, and
        // 0 means no limit unless nRemainMinutes is set.
        const int lifetime = pItem->m_nSecondsLeft;
        const int left = lifetime - static_cast<int>((timeGetTime() - pItem->m_dwLeftTick) / 1000);
        if (lifetime > 0 && left > 0) {
            // The two largest units are shown: 90000 seconds as 1 day and 1 hour, 3725 as 1 hour
            // and 2 minutes, 125 as 2 minutes and 5 seconds.
            if (left >= 86400)
                FormatGameText(timeLine, sizeof timeLine, GameText(290017), {left / 86400, left / 3600 % 24});
            else if (left >= 3600)
                FormatGameText(timeLine, sizeof timeLine, GameText(290018), {left / 3600, left / 60 % 60});
            else
                FormatGameText(timeLine, sizeof timeLine, GameText(290019), {left / 60, left % 60});
        } else if (lifetime < 0 || (lifetime > 0 && left <= 0)) {
            FormatGameText(timeLine, sizeof timeLine, GameText(pItem->IsEquipment() ? 290015 : 290016),
                           {pItem->GetName()});
            timeColor = itemtip::BLUE;
        } else if (lifetime == 0 && pItem->m_objTip.nRemainMinutes > 0) {
            SafeStrCopy(timeLine, sizeof timeLine, GameText(290345));
            timeColor = itemtip::BLUE;
        }
    }
    if (timeLine[0]) extra += DrawWrappedText(timeLine, 0, 0, width, FALSE, timeColor);

    const int n = lines.nAmount + extra;
    m_nTipWidth = iconWidth + width * fw + 14;
    // The box is at least as high as the icon column is wide, so a tip with few lines still has
    // room for the picture.
    m_nTipHeight = std::max(n * (fh + 2) + 10, iconWidth);
    if (measureOnly) return;

    int left = 0, top = 0;
    // The anchor was stored by ShowGridHoverTip. This placement ignores x and y and skips the
    // screen limits of the other branch.
    if (bAnchored) {
        left = m_nInfoTipAnchorX - width * fw - 44;
        top = m_nInfoTipAnchorY - 2;
    } else {
        const int screenH = CMyBitmap::GetScreenHeight();
        // The left edge if the tip stands left of the point. At x 300 with 20 characters of 6
        // pixels and the 84 pixel icon column it is 82. At x 200 it is -18, so the tip goes to the
        // right, to 240.
        const int v = x - width * fw - iconWidth - 14;
        const int bottom = y + std::max(n * (fh + 2) + 12, iconWidth);
        if (bottom < screenH - 40 && v >= 0) {
            if (pointGiven) {
                left = v + 5, top = y + 5;
            } else if (source == 30 || source == 75 || source == 246 || source == 247 || source == 248) {
                left = v - 30, top = y - 30;
            } else if (source == 39) {
                left = v - 3, top = y - 2;
            } else {
                left = v + 5, top = y + 5;
            }
        } else if (bottom < screenH - 40) {
            left = x + 40;
            top = !pointGiven && source == 39 ? y - 2 : y + 5;
        } else {
            left = v >= 0 ? v + 5 : x + 40;
            // Too close to the bottom, so the tip grows upwards from the point. The limits below
            // keep the start of a long tip on the screen.
            top = y - n * (fh + 2) + 28;
        }
        left = std::max(left, 0);
        top = std::max(top, 0);
    }
    m_ptLastTip = POINT{left, top};

    ShowTipBackground(left - 5, top - 5, m_nTipWidth, m_nTipHeight);
    if (pItem->IsExpBall()) {
        pItem->ShowExpBallFill(left + 5, top + 5, 64, 64);
    } else if (pItem->IsKind("PlantBstSminar")) {
        pItem->ShowSeminarMark(left + 5, top + 5, 64, 64);
    } else if (lines.bWideIcon) {
        // A castle building shows its look, at its own size.
        IClientDataMgr* pData = QueryClientDataMgr();
        // The last digit of the type is dropped and the three before it are the key: 540123 looks
        // up 12. Without the data or the record the icon column stays empty.
        const DWORD dwKey = pItem->GetTypeID() / 10 % 1000;
        const platform::data::CBuildingLookInfo* pLook =
            pData && pData->GetTable21() ? pData->GetTable21()->Find(dwKey) : nullptr;
        if (pLook)
            m_objTipRole.SetNpcLook(DSimpleRole{static_cast<int>(pLook->idLook), left + 5, top + 5, 0, 0, 0, 1.0f});
    } else {
        IRoleData* roleData = RoleDataQuery();
        // The 64 pixel icon of the item itself is the fallback when the role data has no picture
        // for the type.
        platform::data::IDataAni* icon = roleData ? roleData->QueryAni68(pItem->GetTypeID(), 1) : nullptr;
        if (icon)
            icon->Show(0, left + 5, top + 5, 0, 0);
        else
            pItem->ShowIcon(left + 5, top + 5, FALSE, -1, 64);
    }
    const TipSetupFont tipFont = ReadTipFont();
    const int textX = left + iconWidth + 2;
    for (int i = 0; i < lines.nAmount; ++i) {
        const int ty = top + i * (fh + 2) + 2;
        CMyBitmap::ShowString(textX, ty, lines.dwColor[i], lines.szLine[i], tipFont.pszName, tipFont.nSize, 0,
                              tipFont.nStyle, 0xff000000);
        if (i != lines.nNameLine) continue;
        // The tag position is measured with the font used for the name, not by character count, so
        // the tags follow directly behind the drawn text. The status tag comes first, and the
        // addition tag moves right by its width.
        int tagX = textX + CMyBitmap::CalcuTextExtent(lines.szLine[i], tipFont.pszName, tipFont.nSize).iWidth;
        if (lines.szStatusTag[0]) {
            CMyBitmap::ShowString(tagX, ty, itemtip::YELLOW, lines.szStatusTag, tipFont.pszName, tipFont.nSize);
            tagX += CMyBitmap::CalcuTextExtent(lines.szStatusTag, tipFont.pszName, tipFont.nSize).iWidth;
        }
        if (lines.szAdditionTag[0])
            CMyBitmap::ShowString(tagX, ty, itemtip::VIOLET, lines.szAdditionTag, tipFont.pszName, tipFont.nSize);
    }
    // Each block returns its number of rows, and the next one starts that much lower. A block that
    // draws nothing returns 0 and leaves no gap.
    int yBlock = top + lines.nAmount * (fh + 2);
    int w = width;
    yBlock += DrawItemDescription(pItem, textX, yBlock, w, TRUE) * (fh + 2);
    if (pItem->m_dwFlags != 0)
        yBlock += DrawWrappedText(pItem->GetFlagText(6), textX, yBlock, w, TRUE, itemtip::RED) * (fh + 2);
    for (const auto& line : linkLines)
        yBlock += DrawWrappedText(line.first.c_str(), textX, yBlock, w, TRUE, line.second) * (fh + 2);
    if (timeLine[0]) DrawWrappedText(timeLine, textX, yBlock, w, TRUE, timeColor);
}

// One shown window of the five is enough, and it need not be the one the hovered item belongs to:
// a bag item gets its price lines while the trade window is shown.
BOOL CMyShellDlg::IsPriceWindowShown() const {
    // The sell-items window, the trade window, the item mall, the change-coat window and the shop guide.
    for (int id : {20, 23, 139, 161, 245})
        if (IsHoverSourceShown(id)) return TRUE;
    return FALSE;
}

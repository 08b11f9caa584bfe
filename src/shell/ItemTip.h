// The item tooltip's line table: at most 32 lines of 256 bytes with a colour
// each, the name line's status and addition-level tags, built in one call
// from the item and the hero and drawn beside the cursor by the main window.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/GameTextFormat.h"
#include "platform/core/Types.h"

class CItem;
class CMagic;

struct ItemTipLines {
    enum { MAX_LINES = 32, LINE_SIZE = 256 };
    char szLine[MAX_LINES][LINE_SIZE] = {};
    DWORD dwColor[MAX_LINES] = {};
    int nAmount = 0;
    int nNameLine = 0;
    char szStatusTag[512] = {};
    char szAdditionTag[32] = {};
    // TRUE while the icon column is the wide one of castle buildings.
    BOOL bWideIcon = FALSE;

    ItemTipLines();
    // Appends a line cut to 256 bytes; a 33rd line is dropped. FALSE when dropped.
    BOOL Add(const char* pszText, DWORD dwColor = 0xffffffff);
    // Formats a numbered text with the checked formatter and appends it.
    BOOL AddText(DWORD idText, DWORD dwColor, std::initializer_list<GameTextArg> args);
};

// Tooltip colours (ARGB).
namespace itemtip {
constexpr DWORD WHITE = 0xffffffff;
constexpr DWORD YELLOW = 0xffffff00;
constexpr DWORD RED = 0xffff0000;
constexpr DWORD GREEN = 0xff00ff00;
constexpr DWORD BLUE = 0xff0080ff;
constexpr DWORD ORANGE = 0xffff8040;
constexpr DWORD MAGENTA = 0xffff00ff;
constexpr DWORD AMBER = 0xffff9600;
constexpr DWORD CYAN = 0xff01ddf1;
constexpr DWORD GOLD = 0xffe8a900;
constexpr DWORD VIOLET = 0xfff600ff;
constexpr DWORD LILAC = 0xffbe04f3;
constexpr DWORD LIME = 0xfff6ff00;
constexpr DWORD PURPLE = 0xff700084;
constexpr DWORD DARK_RED = 0xfffa0000;
constexpr DWORD DATE_GREEN = 0xff0ac134;
}  // namespace itemtip

// The lines of the standard tooltip (items not of use class 1 or 2), in the
// order the tooltip shows them. bPriceWindow: one of the windows that show
// prices is open; nRepairMode: the main window's repair mode.
void BuildItemTipLines(const CItem& item, int nPriceMode, BOOL bPriceWindow, int nRepairMode, ItemTipLines& lines);
// The colour of a data-set text holding hexadecimal digits (alpha forced; 0 is white).
DWORD ItemTipTextColor(DWORD idText);
// The background of a tip box: the "DialogNorMsg" frame stretched over it,
// the plain box when the frame is missing.
void ShowTipBackground(int x, int y, int width, int height);

// The lines an item's link record adds to its tooltip (link numbers 1 to
// 4), with their colours; none without a record.
void BuildItemLinkLines(const CItem& item, std::vector<std::pair<std::string, DWORD>>& lines);

// The lines of a creature skill record's hover tip for the creature item of
// idItem (0: none) at the tick dwNow. FALSE when the record is unknown.
BOOL BuildSkillRecordTipLines(DWORD idItem, DWORD idRecord, DWORD dwNow, ItemTipLines& lines);

// One text of a magic's hover tip box: its colour, font size and whether it
// is laid out as rich text.
struct SkillTipText {
    std::string strText;
    DWORD dwColor;
    int nSize;
    bool bRich;
};

// The texts of a magic's tip: name, level, the level's description entries
// (the first in its own format unless the tip is on the XP bar, which adds an
// empty first entry), and the seconds of a running cool-down.
void BuildSkillTipTexts(const CMagic& magic, bool bOnXpBar, bool bCooling, DWORD dwSeconds,
                        std::vector<SkillTipText>& texts);

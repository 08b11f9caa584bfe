/*
 * Builds the tip of a creature item as columns of text, icons and rules inside one box, which then
 * gives the size and draws itself. SetBestion resets the box and runs the Fill methods from top to
 * bottom. Each takes the row it starts on and returns the next free one, so a block that has
 * nothing to show returns its row unchanged and the next block moves up. Columns are lined up by
 * blank lines and an indent, while rules and some icons need pixel positions worked out from the
 * same row height, 12 plus the line gap. The owner's kind and id, stored first, decide which
 * magics and level warning appear.
 */
#include "gui/BestionTip.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/GameSetUp.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "items/Item.h"
#include "map/GameMapManager.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"

namespace {

constexpr int kBestionSize = 12;

std::string BestionFormat(DWORD id, std::initializer_list<GameTextArg> args) {
    char buffer[256];
    FormatGameText(buffer, sizeof buffer, GameText(id), args);
    return buffer;
}

// The name text of a magic-type record, cut to 63 bytes; empty without one.
std::string MagicName(DWORD id) {
    // Without role data this acts as if the record were missing.
    IRoleData* roleData = RoleDataQuery();
    const platform::data::CMagicTypeInfo* info = roleData ? roleData->QueryInfo56(id) : nullptr;
    if (!info) return std::string();
    std::string name = info->strName.substr(0, 63);
    // never half a double-byte character
    size_t i = 0;
    // Walks from the start because a second byte can itself lie in the lead range, so the last
    // byte alone does not tell. With 63 bytes of double-byte text, index 62 is a lead without its
    // partner and the name is cut to 62.
    while (i < name.size()) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0x81 && c <= 0xfe) {
            if (i + 1 >= name.size()) {
                name.resize(i);
                break;
            }
            i += 2;
        } else {
            ++i;
        }
    }
    // A record with an empty name gives a space, so that an empty result means only that there is
    // no record. Callers rely on this to skip an id.
    return name.empty() ? std::string(" ") : name;
}

}  // namespace

// Moves down by nRow blank lines, so that the first text of the new column stands level with row
// nRow of the others.
void CBestionTip::StartColumn(int nRow, int nIndent) {
    m_objBox.NextColumn();
    m_objBox.AddBlankLines(nRow, kBestionSize);
    m_objBox.m_nIndent = nIndent;
}

void CBestionTip::AddLine(const char* pszText, DWORD dwColor, BYTE ucFlag, int nSize) {
    m_objBox.AddText(pszText, dwColor, ucFlag, nSize, TRUE);
}

WORD CBestionTip::SetBestion(CItem* pItem, BOOL bBottomRight, int nOwnerKind, OBJID idOwner) {
    // Stored before any filling, since FillSkills and FillNotes read them.
    m_nOwnerKind = nOwnerKind;
    m_idOwner = idOwner;
    CGameSetUp* setUp = GetGameSetUp();
    m_nOffsetLeft = setUp ? setUp->GetMonsterTipOffset("OffsetLeft") : 0;
    m_nOffsetMiddle = setUp ? setUp->GetMonsterTipOffset("OffsetMiddle") : 0;
    m_nOffsetRight = setUp ? setUp->GetMonsterTipOffset("OffsetRight") : 0;
    m_nOffsetMiddleLeft = setUp ? setUp->GetMonsterTipOffset("OffsetMiddleLeft") : 0;

    // The box is reused, so old content goes first. The gap has to be set before the Fill methods
    // run, because they compute pixel positions from it.
    m_objBox.Clear();
    m_objBox.m_nBgStyle = 1;
    m_objBox.m_bBottomRight = bBottomRight;
    m_objBox.m_nMargin = 2;
    m_objBox.m_nLineGap = 4;
    m_objBox.m_nIndent = 0;
    m_objBox.AddSection(CMyPos{0, 0}, 0x80000000, 305, 0, 20);
    m_objBox.m_strBgTitle = "AttributeM_TipBG";
    // The box keeps its section and background but gets no rows.
    if (!pItem) return 0;

    int rows = FillHead(*pItem);
    // Without this block the rest moves up: the special heading starts on row 10 instead of 17.
    if (!pItem->TestProperty(1)) rows = FillAttributes(*pItem, rows);
    rows = FillSpecialHeading(rows);
    rows = FillTraits(*pItem, rows);
    rows = FillSkills(*pItem, rows);
    rows = FillNotes(*pItem, rows);
    return static_cast<WORD>(rows);
}

int CBestionTip::FillHead(CItem& item) {
    // An item without attributes is shown with the default values, so the code below needs no null
    // checks.
    const CItemBestionAttr attr = item.GetBestionAttr() ? *item.GetBestionAttr() : CItemBestionAttr();
    const int gap = m_objBox.m_nLineGap;
    // Keeps the last five digits of the type: 1012345 gives 12345.
    const DWORD look = item.GetTypeID() % 100000;
    m_objBox.AddIcon(m_nOffsetLeft + 5, gap, "bst_ModelFramePic", 0, 0, "ani/Control.Ani");
    m_objPreview.LoadSimpleRole(look);
    m_objPreview.SetDir(7);
    m_objBox.AddDummy(m_nOffsetLeft, 0, &m_objPreview, look, 0, 0, 0);

    int dx = 100, dy = 40;
    IClientDataMgr* client = QueryClientDataMgr();
    platform::data::IClientDataTable57* strings = client ? client->QueryStrData() : nullptr;
    const char* place = strings ? strings->GetText(340017) : nullptr;
    int rx = 0, ry = 0;
    // Read into separate variables and taken over only as a pair; a text with just one number
    // leaves the default of 100, 40.
    if (place && std::sscanf(place, "%d %d", &rx, &ry) == 2) {
        dx = rx;
        dy = ry;
    }
    platform::data::IAttackTypeTable* attack = client ? client->GetTable24() : nullptr;
    // The physical test comes first and wins; a type that is neither gets no icon.
    if (attack && attack->IsPhysical(item.GetTypeID()))
        m_objBox.AddIcon(m_nOffsetLeft + dx, dy, "BstAttr_Phy", 0, 0, "ani/Control.Ani");
    else if (attack && attack->IsMagic(item.GetTypeID()))
        m_objBox.AddIcon(m_nOffsetLeft + dx, dy, "BstAttr_Magic", 0, 0, "ani/Control.Ani");
    if (attr.usF23 != 0) m_objBox.AddIcon(m_nOffsetLeft + 100, 12, "Suspend_CompositorIco", 0, 0, "ani/Control.Ani");
    if (item.TestStatus(0x2000000) || (attr.ucF18 & 8))
        m_objBox.AddIcon(m_nOffsetLeft + 100, 40, "Suspend_NotTradeIco", 0, 0, "ani/Control.Ani");

    // Leaves room for the picture, so the type name stands under it.
    m_objBox.AddBlankLines(7, kBestionSize);
    int indent = 0;
    std::sscanf(GameText(290372), "%d", &indent);
    // A text that gives no number, or 0, falls back to 50.
    m_objBox.m_nIndent = indent != 0 ? indent : 50;
    AddLine(item.GetTypeName(), BESTION_TIP_BROWN);

    StartColumn(1, m_nOffsetMiddle);
    if (item.TestStatus(0x2000000))
        AddLine(BestionFormat(290162, {item.GetName(), GameText(290077)}).c_str(), BESTION_TIP_BROWN);
    else
        AddLine(BestionFormat(127049, {item.GetName()}).c_str(), BESTION_TIP_BROWN);
    const std::string grade = BestionFormat(290137, {attr.dwF5 * 0.001});
    AddLine(grade.c_str(), 0xfffe5301, 1, 18);
    // Placed behind the grade by counting 7 pixels per byte plus three more places: a text of 5
    // bytes puts the star 56 to the right of the column. With a gap of 4, y is 36.
    m_objBox.AddIcon(m_nOffsetMiddle + 7 * (static_cast<int>(grade.size()) + 3), (gap + 12) * 2 + gap, "bst_StarPic", 0,
                     0, "ani/Control.Ani");
    AddLine(BestionFormat(141002, {item.m_nCreatureLevel}).c_str(), BESTION_TIP_BROWN);
    AddLine(BestionFormat(290092, {attr.dwF3}).c_str(), BESTION_TIP_BROWN);
    AddLine(BestionFormat(290104, {attr.dwF2}).c_str(), BESTION_TIP_BROWN);
    AddLine(BestionFormat(141008, {static_cast<unsigned>(item.m_usI1)}).c_str(), BESTION_TIP_BROWN);
    AddLine(BestionFormat(141009, {item.m_dwExtraValue}).c_str(), BESTION_TIP_BROWN);
    char line[256];
    // Zero is shown as a text instead of a number.
    if (attr.dwF4 == 0)
        FormatGameText(line, sizeof line, "%s%s", {GameText(141001), GameText(140028)});
    else
        FormatGameText(line, sizeof line, "%s%d", {GameText(141001), attr.dwF4});
    AddLine(line, BESTION_TIP_BROWN);
    // Fixed, not counted: eight lines from row 1 reach row 9, and the grade line of size 18 takes
    // 6 pixels more. Adding a line above means raising this.
    return 10;
}

int CBestionTip::FillAttributes(CItem& item, int nRow) {
    const CItemBestionAttr attr = item.GetBestionAttr() ? *item.GetBestionAttr() : CItemBestionAttr();
    const int gap = m_objBox.m_nLineGap;
    // Just below the column titles, which stand on row nRow: with row 10 and a gap of 4 this is 16
    // * 11 + 2 = 178.
    const int lineY = (gap + 12) * (nRow + 1) + gap / 2;
    auto number = [](long long v) {
        char b[32];
        std::snprintf(b, sizeof b, "%lld", v);
        return std::string(b);
    };
    auto real = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%0.3f", v);
        return std::string(b);
    };
    struct Column {
        int indent;
        int lineTo;
        std::string first;
        DWORD firstColor;
        std::vector<std::string> rows;
    };
    // Two values are packed in each number as pairs of decimal digits: 3512 gives 35 and 12.
    // Anything above the fourth digit is dropped.
    const unsigned f7u = attr.dwF7 % 100, f7h = attr.dwF7 / 100 % 100;
    const unsigned f8u = attr.dwF8 % 100, f8h = attr.dwF8 / 100 % 100;
    const unsigned f9u = attr.dwF9 % 100, f9h = attr.dwF9 / 100 % 100;
    // The first column holds the labels and the other three the values, matched by position alone,
    // so a row must be added to or removed from all four together. The space as its title keeps
    // the labels one row down.
    const Column columns[4] = {
        {m_nOffsetLeft, m_nOffsetMiddleLeft, " ", 0xffffff,
         {GameText(290143), GameText(290144), GameText(290145), GameText(290272), GameText(290273), GameText(290276)}},
        {m_nOffsetMiddleLeft, m_nOffsetMiddle, GameText(290274), BESTION_TIP_BROWN,
         {BestionFormat(160460, {item.m_dwI9, item.m_dwI8}),
          BestionFormat(290275, {static_cast<unsigned>(item.m_usI3), static_cast<unsigned>(item.m_usI2)}),
          number(item.m_sI4), BestionFormat(290275, {item.m_dwI7, static_cast<unsigned>(item.m_usI5)}),
          number(item.m_usI6), number(item.GetLevelledValue())}},
        {m_nOffsetMiddle, m_nOffsetRight, GameText(290278), BESTION_TIP_BROWN,
         {number(attr.dwF10), BestionFormat(290275, {f7h, f7u}), number(f9h), BestionFormat(290275, {f8h, f8u}),
          number(f9u), number(attr.usF19)}},
        {m_nOffsetRight, m_nOffsetRight + 50, GameText(290279), BESTION_TIP_BROWN,
         {real(attr.dwF15 * 0.001), BestionFormat(290277, {attr.dwF11 * 0.001, attr.dwF12 * 0.001}),
          real(attr.dwF16 * 0.001), BestionFormat(290277, {attr.dwF13 * 0.001, attr.dwF14 * 0.001}),
          real(attr.dwF17 * 0.001), real(attr.usF20 * 0.001)}},
    };
    for (const Column& column : columns) {
        StartColumn(nRow, column.indent);
        AddLine(column.first.c_str(), column.firstColor);
        // Each piece ends where the next column begins, so the four make one continuous rule.
        m_objBox.AddLine(column.indent, lineY, column.lineTo, lineY, BESTION_TIP_BROWN);
        for (const std::string& row : column.rows) AddLine(row.c_str(), BESTION_TIP_BROWN);
    }
    // One title and six rows.
    return nRow + 7;
}

int CBestionTip::FillSpecialHeading(int nRow) {
    StartColumn(nRow, m_nOffsetLeft);
    AddLine(GameText(290108), BESTION_TIP_GREEN);
    return nRow + 1;
}

int CBestionTip::FillNameColumns(const std::vector<std::string>& vecName, int nRow) {
    const int indents[3] = {m_nOffsetMiddleLeft, m_nOffsetMiddle, m_nOffsetRight};
    // At least one row is used even without names, because the caller's label stands on it.
    int result = nRow + 1;
    for (int c = 0; c < 3; ++c) {
        StartColumn(nRow, indents[c]);
        int lines = 0;
        // Names run across and then down: of five, the first column takes 0 and 3, the second 1
        // and 4, the third 2. An empty name leaves no gap in its column.
        for (size_t i = c; i < vecName.size(); i += 3) {
            if (vecName[i].empty()) continue;
            AddLine(vecName[i].c_str(), BESTION_TIP_BROWN);
            ++lines;
        }
        if (nRow + lines > result) result = nRow + lines;
    }
    return result;
}

int CBestionTip::FillTraits(CItem& item, int nRow) {
    const CItemBestionAttr attr = item.GetBestionAttr() ? *item.GetBestionAttr() : CItemBestionAttr();
    const BYTE ids[5] = {item.m_ucTrait[0], item.m_ucTrait[1], item.m_ucTrait[2], attr.ucF6, attr.ucF22};
    std::vector<BYTE> list;
    // Two passes put the ids of 255 last and keep the order of the rest; 0 is dropped. So 255, 12,
    // 0, 7, 3 becomes 12, 7, 3, 255.
    for (BYTE id : ids)
        if (id >= 1 && id <= 254) list.push_back(id);
    for (BYTE id : ids)
        if (id == 255) list.push_back(id);
    if (list.empty()) return nRow;
    StartColumn(nRow, m_nOffsetLeft);
    AddLine(GameText(290109), BESTION_TIP_GREEN);
    // Ids without a record are skipped: the next entry takes their place.
    std::vector<std::string> names;
    for (BYTE id : list) {
        std::string name = MagicName(id);
        if (!name.empty()) names.push_back(name);
    }
    return FillNameColumns(names, nRow);
}

int CBestionTip::FillSkills(CItem& item, int nRow) {
    std::vector<std::string> names;
    // This test comes before the owner's kind, so a called-out creature lists its real magics in
    // any tip. Otherwise only kind 1 gets a list, worked out from the type and grade.
    if (g_objHero.FindPetRoleByItemId(item.GetID(), 0)) {
        // A called-out creature shows the magics it has.
        const int amount = g_objHero.GetPetMagicAmount(0);
        if (amount <= 0) return nRow;
        for (int i = 0; i < amount; ++i)
            if (const CMagic* magic = g_objHero.GetPetMagicByIndex(i, 0)) names.push_back(magic->GetName());
    } else if (m_nOwnerKind != 1) {
        return nRow;
    } else {
        const CItemBestionAttr* attr = item.GetBestionAttr();
        // The grade is cut to whole units here: 5999 counts as 5.
        const std::vector<DWORD> types = g_objMagicData.CollectBestionMagics(
            item.GetTypeID() / 10, attr ? static_cast<int>(attr->dwF5 / 1000) : 0);
        for (DWORD type : types) {
            std::string name = MagicName(type);
            if (!name.empty()) names.push_back(name);
        }
    }
    // Tested before the label is added, so no heading stands without names.
    if (names.empty()) return nRow;
    StartColumn(nRow, m_nOffsetLeft);
    AddLine(GameText(290110), BESTION_TIP_GREEN);
    return FillNameColumns(names, nRow);
}

int CBestionTip::FillNotes(CItem& item, int nRow) {
    const CItemBestionAttr* pAttr = item.GetBestionAttr();
    const CItemBestionAttr attr = pAttr ? *pAttr : CItemBestionAttr();
    const int gap = m_objBox.m_nLineGap;
    StartColumn(nRow, m_nOffsetLeft);
    // The rule runs along the top of the heading's row, above its text, and ends where the one in
    // the attribute block does.
    const int y = (gap + 12) * nRow + gap / 2;
    m_objBox.AddLine(m_nOffsetLeft, y, m_nOffsetRight + 50, y, BESTION_TIP_BROWN);
    AddLine(GameText(290197), BESTION_TIP_GREEN);
    int rows = nRow + 1;
    // Adds what the box reports for the text, since one note may take more than one row.
    auto note = [&](const char* text) {
        char buffer[256];
        FormatGameText(buffer, sizeof buffer, text, {});
        rows += m_objBox.AddRichText(buffer, BESTION_TIP_BROWN, 0, 12);
    };
    const double grade = attr.dwF5 * 0.001;
    const int level = item.m_nCreatureLevel;
    if (attr.dwF1 != 0) note(GameText(290079));
    if (item.m_usI1 < 50) note(GameText(290081));
    // The level that brings up this note rises with the grade: 50 below 5.1, 70 below 10.1, and 80
    // from there on. A grade of 7.5 gets it at level 70 but not at 69.
    if ((grade < 5.1 && level >= 50) || (grade >= 5.1 && grade < 10.1 && level >= 70) || (grade >= 10.1 && level >= 80))
        note(GameText(290083));
    if ((attr.ucF18 & 8) && attr.dwF21 != 0) {
        // Splits the number by decimal digits: 1203040506 gives 1203, 4 and 5, and the last two
        // digits are not shown.
        note(BestionFormat(160310, {item.GetName(), attr.dwF21 / 1000000, attr.dwF21 % 1000000 / 10000,
                                    attr.dwF21 % 10000 / 100})
                 .c_str());
    }
    if ((attr.ucF18 & 8) && attr.dwF21 == 0) note(GameText(290085));
    if (item.TestProperty(1)) note(GameText(290087));
    if (item.TestStatus(0x2000000)) note(GameText(290089));
    bool tooHigh = false;
    if (m_nOwnerKind == 1) {
        CGameMapManager* maps = GetGameMapManager();
        // An owner with id 0, or one not found on the maps, gives no warning, because there is no
        // level to compare with.
        CPlayer* owner = m_idOwner != 0 && maps ? maps->FindRoleInAllMaps(m_idOwner, FALSE) : nullptr;
        tooHigh = owner && level > owner->GetLevel() + 9;
    } else {
        // Up to nine levels above are accepted: at level 40, a creature of 49 gets no note and one
        // of 50 does.
        tooHigh = level > g_objHero.GetLevel() + 9;
    }
    if (tooHigh) note(GameText(290090));
    // Left out for status 0x2000000, which has its own note above.
    if (item.m_dwFlags != 0 && !item.TestStatus(0x2000000)) note(GameText(290186));
    if (attr.ucF18 & 2) note(GameText(290112));
    return rows;
}

CMySize CBestionTip::GetSize() const { return m_objBox.GetBoxSize(); }

void CBestionTip::Show(int x, int y) { m_objBox.ShowAt(x, y); }

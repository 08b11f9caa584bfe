#include "gui/PetTip.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "creatures/RebornRecord.h"
#include "hero/Hero.h"
#include "items/Item.h"

namespace {

constexpr int kPetSize = 12;
constexpr DWORD kPetWhite = 0xffffff;

std::string PetFormat(DWORD id, std::initializer_list<GameTextArg> args) {
    char buffer[256];
    FormatGameText(buffer, sizeof buffer, GameText(id), args);
    return buffer;
}

}  // namespace

int CPetTip::SetPet(CRebornRecord* pRecord, BOOL bBottomRight) {
    m_objBox.Clear();
    m_objBox.m_bBottomRight = bBottomRight;
    m_objBox.m_nBgStyle = 1;
    m_objBox.m_nMargin = 2;
    m_objBox.m_nLineGap = 4;
    m_objBox.m_nIndent = 0;
    m_objBox.AddSection(CMyPos{0, 0}, 0x80000000, 305, 0, 11);
    m_objBox.m_strBgTitle = "AttributeM_TipBG";
    if (!pRecord) return 0;
    CItem* pItem = g_objHero.FindItem(pRecord->GetItemId(), 1);
    if (!pItem) return 0;
    const CItemBestionAttr attr = pItem->GetBestionAttr() ? *pItem->GetBestionAttr() : CItemBestionAttr();
    auto add = [&](const std::string& text) { m_objBox.AddText(text.c_str(), kPetWhite, 0, kPetSize, TRUE); };

    // Head: the face, then the name, type, level, experience share and rebirths.
    char face[32];
    std::snprintf(face, sizeof face, "Face%u", static_cast<unsigned>(pItem->GetTypeID()));
    m_objBox.AddIcon(16, 12, face, 72, 72, "ani/PetFace.Ani");
    m_objBox.AddBlankLines(6, kPetSize);
    m_objBox.NextColumn();
    m_objBox.AddBlankLines(1, kPetSize);
    m_objBox.m_nIndent = 150;
    int text = 0;
    add(PetFormat(170174, {pRecord->GetName()}));
    const char* desc = pItem->GetTypeDesc();
    char line[256];
    FormatGameText(line, sizeof line, "%s", {desc && desc[0] ? desc : " "});
    add(line);
    add(PetFormat(170170, {pRecord->GetAmount()}));
    const long long need = g_objHero.CheckLevelData(pRecord->GetLevelKind(), pRecord->GetAmount());
    // experience x 100000 / the experience the level needs, as thousandths of a percent
    const double share = need != 0 ? MulDiv64(pRecord->GetExp(), need, 100000) * 0.001 : 0.0;
    add(PetFormat(170173, {share}));
    if (pRecord->GetTimes() != 0)
        add(PetFormat(170171, {pRecord->GetTimes()}));
    else
        add(GameText(170172));
    text = 5;
    const int headRows = std::max(6, text + 1);

    // Attributes: two columns of numbered texts.
    const DWORD f7 = attr.dwF7, f8 = attr.dwF8, f9 = attr.dwF9;
    const struct {
        DWORD id;
        GameTextArg value;
    } left[] = {{170198, attr.dwF5},          {170200, attr.dwF3},          {170202, attr.dwF10},
                {170204, f9 % 100},            {170205, f7 % 100},           {170207, f7 / 100 % 100},
                {170209, attr.dwF15 * 0.001}, {170211, attr.dwF17 * 0.001}, {170212, attr.dwF12 * 0.001},
                {170214, attr.dwF11 * 0.001}},
      right[] = {{170199, attr.dwF2},          {170201, pItem->m_dwExtraValue}, {170203, f9 / 100 % 100},
                 {290315, static_cast<unsigned>(attr.usF19)}, {170206, f8 % 100}, {170208, f8 / 100 % 100},
                 {170210, attr.dwF16 * 0.001}, {290316, attr.usF20 * 0.001}, {170213, attr.dwF14 * 0.001},
                 {170215, attr.dwF13 * 0.001}};
    m_objBox.NextColumn();
    m_objBox.AddBlankLines(headRows, kPetSize);
    m_objBox.m_nIndent = 16;
    for (const auto& row : left) add(PetFormat(row.id, {row.value}));
    m_objBox.NextColumn();
    m_objBox.AddBlankLines(headRows, kPetSize);
    m_objBox.m_nIndent = 150;
    for (const auto& row : right) add(PetFormat(row.id, {row.value}));
    const int rows = headRows + static_cast<int>(std::size(left));

    // Skills: the heading, then an icon per skill type below what is measured so far.
    m_objBox.NextColumn();
    m_objBox.AddBlankLines(rows, kPetSize);
    m_objBox.m_nIndent = 16;
    add(GameText(170169));
    int w = 0, h = 0;
    m_objBox.GetSectionSize(0, w, h);
    int x = 16;
    for (int i = 0; i < CRebornRecord::SKILL_AMOUNT; ++i) {
        const DWORD type = pRecord->GetSkillType(i);
        if (type == 0) continue;
        char title[48];
        std::snprintf(title, sizeof title, "MagicSkillType%u", static_cast<unsigned>(type));
        m_objBox.AddIcon(x, h, title, 26, 26, "ani/Magic.Ani");
        x += 26;
    }
    return rows + 1;
}

CMySize CPetTip::GetSize() const { return m_objBox.GetBoxSize(); }

void CPetTip::Show(int x, int y) { m_objBox.ShowAt(x, y); }

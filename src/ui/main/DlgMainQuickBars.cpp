// The two quick bars of the main panel: the skill bar's entries and the item
// bar's cells are kept as two settings texts on the game server (saved at
// most once in five minutes, and when the player leaves), rebuilt from those
// texts after entering the game; the skill cells' key labels and cool-downs;
// the skills of a recalled creature wait aside until it is called out again.
#undef MY_SOURCE_FILE
// Holds until the last two lines put the RepoSourceName form back, so sources that follow in the
// same compilation unit do not inherit this name.
#define MY_SOURCE_FILE "DlgMain"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/CrashGuard.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Input.h"
#include "role/GameUI.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"

namespace {

// A changed bar waits this long after the last save.
constexpr DWORD kSaveIntervalMs = 300000;
// A settings text travels in a string pack: at most this many bytes.
constexpr size_t kMaxSettingText = 255;
// The longest server text the loader reads.
constexpr size_t kMaxLoadedText = 511;

// Cell kinds of the skill grid by entry type, and the item bar's.
BYTE CellKindOfType(int nType) {
    // Types 1, 2 and 3 share kind 2 through the default. RestoreParkedSkills passes the same 2
    // directly for its entries of type 3, so the two places must change together.
    switch (nType) {
    case 5: return 12;
    case 6: return 3;
    case 7: return 1;
    default: return 2;
    }
}
// SaveHotkeyString2 writes only cells of this kind and LoadHotkeyString creates them with it; a
// different value on one side would leave the loaded cells out of the next save.
constexpr BYTE kItemCellKind = 8;

// Appends a piece to a settings text unless the text would outgrow a
// string pack; FALSE when it did not fit (the later pieces are dropped too).
bool AppendPiece(std::string& strText, const char* pszPiece) {
    // The separator counts as well: a text of 250 bytes still takes a piece of 4 (250 + 1 + 4 =
    // 255) but not one of 5. The text is left unchanged on refusal, so it never ends in half a
    // piece.
    const size_t nLength = strText.size() + (strText.empty() ? 0 : 1) + std::strlen(pszPiece);
    if (nLength > kMaxSettingText) return false;
    if (!strText.empty()) strText += '-';
    strText += pszPiece;
    return true;
}

// The pieces of a settings text between its "-" separators.
std::vector<std::string> SplitPieces(const char* pszText) {
    // A minus sign would split a piece too, so the numbers in it must not be negative. Null gives
    // no pieces, while an empty text or a trailing separator gives an empty piece, which
    // ParseNumbers then refuses.
    std::vector<std::string> vecPiece;
    if (!pszText) return vecPiece;
    std::string strText(pszText, std::min(std::strlen(pszText), kMaxLoadedText));
    size_t nStart = 0;
    while (nStart <= strText.size()) {
        const size_t nEnd = strText.find('-', nStart);
        vecPiece.push_back(strText.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart));
        if (nEnd == std::string::npos) break;
        nStart = nEnd + 1;
    }
    return vecPiece;
}

// Exactly the given count of "|"-separated decimal numbers, nothing else.
bool ParseNumbers(const std::string& strPiece, int* pValues, int nCount) {
    // The numbers are stored as they are read, so after a failure pValues may be partly filled and
    // the caller must drop it. For a count of 3, "2|1001|77" passes, while "2|1001" and
    // "2|1001|77|" fail.
    const char* p = strPiece.c_str();
    for (int i = 0; i < nCount; ++i) {
        if (i > 0) {
            if (*p != '|') return false;
            ++p;
        }
        char* pEnd = nullptr;
        const long lValue = std::strtol(p, &pEnd, 10);
        if (pEnd == p || lValue < INT32_MIN || lValue > INT32_MAX) return false;
        pValues[i] = static_cast<int>(lValue);
        p = pEnd;
    }
    return *p == '\0';
}

// The five talent values of a creature item: three of the item, two of its
// extension (0 without one).
bool HasTalent(const CItem& item, DWORD idTalent) {
    const ItemPetInfo* pExt = item.GetPetInfo();
    const DWORD adwTalent[5] = {item.m_ucGem[0], item.m_ucGem[1], item.m_ucGem[2], pExt ? pExt->ucGem[0] : 0u,
                                pExt ? pExt->ucGem[1] : 0u};
    return std::find(std::begin(adwTalent), std::end(adwTalent), idTalent) != std::end(adwTalent);
}

// The creature of a creature-skill entry that is called out, or null.
CPet* CalledOutCreature(DWORD idItem) { return dynamic_cast<CPet*>(g_objHero.FindPetRoleByItemId(idItem, 0)); }

// The cool-down of an entry's skill: its length (ms) and the seconds left.
// FALSE when the entry's creature or talent record is missing.
bool EntryCoolDown(const HotkeyInfo& entry, DWORD dwNow, DWORD* pTotal, DWORD* pSeconds) {
    *pTotal = 0;
    *pSeconds = 0;
    // Types 1 and 2 ask the hero, types 3 and 5 the creature that the entry's owner id names. Type
    // 5 first needs its talent record and then falls into the branch of type 3, whose own check of
    // the creature's magic it skips. Other types return false with both outputs at 0.
    switch (entry.nType) {
    case 1:
    case 2:
        *pTotal = g_objHero.GetCoolDownTime(entry.idObject);
        g_objHero.IsInCoolDown(entry.idObject, dwNow, pSeconds);
        return true;
    case 5: {
        IRoleData* pRoleData = RoleDataQuery();
        if (!pRoleData || !pRoleData->QueryInfo56(entry.idObject)) return false;
        [[fallthrough]];
    }
    case 3: {
        CPet* pPet = CalledOutCreature(entry.idOwner);
        if (!pPet || (entry.nType == 3 && !g_objHero.GetPetMagic(entry.idObject))) return false;
        *pTotal = pPet->GetCoolDown(entry.idObject);
        pPet->IsInCoolDown(entry.idObject, dwNow, pSeconds);
        return true;
    }
    default: return false;
    }
}

}  // namespace

// --- saving ---------------------------------------------------------------------------

void CDlgMain::SaveHotkeyString() {
    // Each piece is key|cell|value|type|owner: skill 1001 of type 2 in cell 2 without an owner
    // becomes "3|2|1001|2|0". A combined skill (type 1) is written by its index instead of its id,
    // and is skipped when the hero no longer has it. Entries of type 3 are not written at all.
    std::string strText;
    bool bFits = true;
    for (const HotkeyInfo& entry : m_vecQuickSlot) {
        if (!bFits) break;
        if (entry.idObject == 0 || entry.nSlot < 0 || entry.nSlot >= QUICK_SLOT_AMOUNT || entry.nType == 3) continue;
        int nValue = static_cast<int>(entry.idObject);
        if (entry.nType == 1) {
            const CombieSkill* pSkill = g_objHero.FindCombineSkill(entry.idObject);
            if (!pSkill) continue;
            nValue = static_cast<int>(pSkill->dwIndex);
        }
        char szPiece[256];
        std::snprintf(szPiece, sizeof szPiece, "%d|%d|%d|%d|%d", static_cast<int>(entry.nKey), entry.nSlot, nValue,
                      entry.nType, static_cast<int>(entry.idOwner));
        bFits = AppendPiece(strText, szPiece);
    }
    char* pszCache = m_szHotkeyCache[0];
    // An unchanged text is not sent again. An empty one is sent when the cache holds something,
    // which is how a cleared bar reaches the server.
    if (strText == pszCache) return;
    if (IGameUI* pUI = GetGameUI()) pUI->SendStringAction215(SETTING_SKILL_BAR, strText.c_str());
    SetHotkeyCache(strText.c_str(), SETTING_SKILL_BAR);
}

// Each piece is cell|item type|item id, read straight from the grid, as the item bar has no entry
// list here. Unlike the skill bar, a text without pieces is not sent and leaves the cache as it
// was.
void CDlgMain::SaveHotkeyString2() {
    std::string strText;
    for (int i = 0; i < ITEM_SLOT_AMOUNT; ++i) {
        if (!m_gridQuick2.IsGridUsed(i) || m_gridQuick2.CheckIndex(i) != kItemCellKind) continue;
        char szPiece[64];
        std::snprintf(szPiece, sizeof szPiece, "%d|%d|%d", i, static_cast<int>(m_gridQuick2.GetCellId(i)),
                      static_cast<int>(m_gridQuick2.GetCellKey(i)));
        if (!AppendPiece(strText, szPiece)) break;
    }
    if (strText.empty() || strText == m_szHotkeyCache[1]) return;
    if (IGameUI* pUI = GetGameUI()) pUI->SendStringAction215(SETTING_ITEM_BAR, strText.c_str());
    SetHotkeyCache(strText.c_str(), SETTING_ITEM_BAR);
}

void CDlgMain::SaveHotkeyBars() {
    SaveHotkeyString2();
    SaveHotkeyString();
}

// The flags stay set until the interval has passed, so several changes in that time end in one
// save. The time moves on only when a flag was set; after a long quiet spell a change is therefore
// saved at the next call. With both flags set the item text is built twice, but a text equal to
// the cache is not sent again.
void CDlgMain::ProcessSaveHotkey() {
    DEBUG_TRY
    if (timeGetTime() - m_dwLastHotkeySave <= kSaveIntervalMs) return;
    if (m_bSaveBothBars) {
        m_bSaveBothBars = FALSE;
        SaveHotkeyBars();
        m_dwLastHotkeySave = timeGetTime();
    }
    if (m_bSaveItemBar) {
        m_bSaveItemBar = FALSE;
        SaveHotkeyString2();
        m_dwLastHotkeySave = timeGetTime();
    }
    DEBUG_CATCH("CDlgMain::ProcessSaveHotkey")
}

// Every index other than SETTING_ITEM_BAR goes to the skill bar's row. Null empties the row, and a
// longer text is cut to HOTKEY_CACHE_SIZE.
void CDlgMain::SetHotkeyCache(const char* pszText, int nIndex) {
    char* pszCache = m_szHotkeyCache[nIndex == SETTING_ITEM_BAR ? 1 : 0];
    std::snprintf(pszCache, HOTKEY_CACHE_SIZE, "%s", pszText ? pszText : "");
}

// --- loading --------------------------------------------------------------------------

void CDlgMain::PlaceQuickEntry(const HotkeyInfo& entry, int nCellKind) {
    // Keys count from 1 and cells from 0, so key 3 fills cell 2. The callers must pass a key of at
    // least 1.
    m_gridQuick.AddItem(0, static_cast<int>(entry.nKey) - 1, entry.idObject, static_cast<DWORD>(entry.nSlot),
                        static_cast<BYTE>(nCellKind), FALSE);
    ShowKeyLabel(static_cast<int>(entry.nKey) - 1);
}

// Rebuilds both grids from the server's texts and drops each piece that does not parse or no
// longer fits the hero. The grid is emptied but m_vecQuickSlot is not, and a filled entry left
// there blocks its cell below, so a full rebuild needs ClearQueuedItems first.
void CDlgMain::LoadHotkeyString() {
    IGameUI* pUI = GetGameUI();
    CHero& hero = g_objHero;
    m_gridQuick.RemoveItem(0, 0, TRUE);
    HideAllKeyLabels();
    for (const std::string& strPiece : SplitPieces(pUI ? pUI->GetText(SETTING_SKILL_BAR) : nullptr)) {
        int anValue[5];
        if (!ParseNumbers(strPiece, anValue, 5)) continue;
        HotkeyInfo entry;
        entry.nKey = static_cast<DWORD>(anValue[0]);
        entry.nSlot = anValue[1];
        entry.idObject = static_cast<DWORD>(anValue[2]);
        entry.idOwner = static_cast<DWORD>(anValue[4]);
        const unsigned uType = static_cast<unsigned>(anValue[3]);
        // The type may carry the owner in its hundreds, which then replaces the fifth number:
        // 1234505 gives owner 12345 and type 5. A plain 5 leaves the owner as read.
        if (uType / 100 != 0) entry.idOwner = uType / 100;
        entry.nType = static_cast<int>(uType % 100);
        if (entry.nType == 3) {
            if (!CalledOutCreature(entry.idOwner) || !hero.GetPetMagic(entry.idObject)) continue;
        } else if (entry.nType == 5) {
            IRoleData* pRoleData = RoleDataQuery();
            if (!pRoleData || !pRoleData->QueryInfo56(entry.idObject) || !CalledOutCreature(entry.idOwner)) continue;
            // Being called out is not enough for type 5: the creature's item must also still hold
            // the talent among its five values.
            const CItem* pItem = hero.FindItem(entry.idOwner, true);
            if (!pItem || !HasTalent(*pItem, entry.idObject)) continue;
        }
        // The key is always the cell + 1: a piece that says otherwise is not ours.
        if (entry.nSlot < 0 || entry.nSlot >= QUICK_SLOT_AMOUNT || entry.nKey != static_cast<DWORD>(entry.nSlot + 1))
            continue;
        // Only the first piece of a cell counts, and a combined skill that is
        // gone leaves its cell empty: a cell never shows what it would not cast.
        HotkeyInfo* pHeld = FindQuickEntryBySlot(entry.nSlot);
        if (pHeld && pHeld->idObject != 0) continue;
        // The saved index counts from 1 and GetCombineSkill from 0, so a saved 4 asks for 3.
        const CombieSkill* pSkill =
            entry.nType == 1 ? hero.GetCombineSkill(static_cast<int>(entry.idObject) - 1) : nullptr;
        if (entry.nType == 1 && !pSkill) continue;
        PlaceQuickEntry(entry, CellKindOfType(entry.nType));
        // From here on the entry holds the skill's id, which SaveHotkeyString needs to find the
        // index again.
        if (pSkill) entry.idObject = pSkill->idSkill;
        // An emptied entry of the cell takes the piece in its place.
        if (pHeld)
            *pHeld = entry;
        else
            m_vecQuickSlot.push_back(entry);
    }

    m_gridQuick2.RemoveItem(0, 0, TRUE);
    for (const std::string& strPiece : SplitPieces(pUI ? pUI->GetText(SETTING_ITEM_BAR) : nullptr)) {
        int anValue[3];
        if (!ParseNumbers(strPiece, anValue, 3)) continue;
        const int nCell = anValue[0];
        if (nCell < 0 || nCell >= ITEM_SLOT_AMOUNT) continue;
        const DWORD idType = static_cast<DWORD>(anValue[1]);
        const DWORD idItem = static_cast<DWORD>(anValue[2]);
        // The cell is filled only if the bag still has an item with both the saved type and the
        // saved id; another item of the same type does not take its place.
        for (int j = 0; j < hero.GetPackageAmount(0); ++j) {
            const CItem* pItem = hero.GetPackageItem(j, 0);
            if (!pItem || pItem->GetTypeID() != idType || pItem->GetID() != idItem) continue;
            const int nAt = m_gridQuick2.AddItem(0, nCell, idType, 0, kItemCellKind, TRUE);
            // The item's id goes into the cell key, from which SaveHotkeyString2 writes the third
            // number. A negative result of AddItem gives no cell to store it in.
            if (nAt >= 0) m_gridQuick2.SetCellKey(nAt, idItem);
        }
    }
}

// Empties the skill bar only: the item bar and the parked creature skills stay.
void CDlgMain::ClearQueuedItems() {
    m_vecQuickSlot.clear();
    m_gridQuick.RemoveItem(0, 0, TRUE);
    HideAllKeyLabels();
}

// --- key labels and cool-downs ------------------------------------------------------------

void CDlgMain::ShowKeyLabel(int nCell) {
    // Also resets the cooling mark, so a cell must be placed before RefreshCoolDown sets the mark,
    // not after.
    if (nCell < 0 || nCell >= KEY_LABEL_AMOUNT) return;
    m_staKeyLabel[nCell].ShowWindow(SW_SHOW);
    m_aCoolingMark[nCell] = 0;
}

void CDlgMain::HideKeyLabel(int nCell) {
    if (nCell < 0 || nCell >= KEY_LABEL_AMOUNT) return;
    m_staKeyLabel[nCell].ShowWindow(SW_HIDE);
    m_aCoolingMark[nCell] = 0;
}

// Leaves the cooling marks alone; ShowKeyLabel resets a cell's mark when the cell is filled again.
void CDlgMain::HideAllKeyLabels() {
    for (CKvStatic& label : m_staKeyLabel) label.ShowWindow(SW_HIDE);
}

BOOL CDlgMain::IsKeyLabelShown(int nCell) const {
    return nCell >= 0 && nCell < KEY_LABEL_AMOUNT && m_staKeyLabel[nCell].IsWindowVisible() ? TRUE : FALSE;
}

// The pointer goes into m_vecQuickSlot and is no longer valid once an entry is added to the list.
HotkeyInfo* CDlgMain::FindQuickEntryBySlot(int nCell) {
    for (HotkeyInfo& entry : m_vecQuickSlot)
        if (entry.nSlot == nCell) return &entry;
    return nullptr;
}

namespace {

HotkeyInfo* FindEntryOfObject(std::vector<HotkeyInfo>& vecEntry, DWORD id) {
    for (HotkeyInfo& entry : vecEntry)
        if (entry.idObject == id) return &entry;
    return nullptr;
}

}  // namespace

// Brings the grid and the cell's cooling mark in line with the skill's state. With 30000 ms in
// total and 12 seconds left, the grid gets 30000 and 12000, or 30000 and 0 without progress.
void CDlgMain::RefreshCoolDown(DWORD id, BOOL bWithProgress) {
    const HotkeyInfo* pEntry = FindEntryOfObject(m_vecQuickSlot, id);
    if (!pEntry) return;
    const int nCell = pEntry->nSlot;
    DWORD dwTotal = 0, dwSeconds = 0;
    const bool bKnown = EntryCoolDown(*pEntry, timeGetTime(), &dwTotal, &dwSeconds);
    // A creature entry whose creature or record is missing keeps its grid state and mark; the
    // other types go on and have their cool-down cleared.
    if ((pEntry->nType == 3 || pEntry->nType == 5) && !bKnown) return;
    if (dwTotal != 0 && dwSeconds != 0) {
        if (nCell >= 0 && nCell < KEY_LABEL_AMOUNT) m_aCoolingMark[nCell] = 1;
        m_gridQuick.SetCoolDown(id, dwTotal, bWithProgress ? dwSeconds * 1000 : 0, FALSE);
    } else {
        if (nCell >= 0 && nCell < KEY_LABEL_AMOUNT) m_aCoolingMark[nCell] = 0;
        m_gridQuick.ClearCoolDown(id);
    }
}

// Returns the seconds left, or -1 when nothing is running, the skill is not on the bar or its
// creature is missing. It is more than a query: the first call after a cool-down has ended also
// tells the grid.
int CDlgMain::GetRemainingCoolDown(DWORD id) {
    const HotkeyInfo* pEntry = FindEntryOfObject(m_vecQuickSlot, id);
    if (!pEntry) return -1;
    DWORD dwTotal = 0, dwSeconds = 0;
    const DWORD dwNow = timeGetTime();
    bool bRunning = false;
    switch (pEntry->nType) {
    case 1:
    case 2: bRunning = g_objHero.IsInCoolDown(id, dwNow, &dwSeconds) != FALSE; break;
    case 3:
    case 5: {
        if (!EntryCoolDown(*pEntry, dwNow, &dwTotal, &dwSeconds)) return -1;
        CPet* pPet = CalledOutCreature(pEntry->idOwner);
        // EntryCoolDown reports only whether the entry is known, so the creature is asked again
        // whether the cool-down is running.
        bRunning = pPet && pPet->IsInCoolDown(id, dwNow, &dwSeconds);
        break;
    }
    default: break;
    }
    if (bRunning) return static_cast<int>(dwSeconds);
    const int nCell = pEntry->nSlot;
    // The mark makes the final SetCoolDown happen once per cool-down: it is reset here and set
    // again only when RefreshCoolDown finds the skill cooling.
    if (nCell >= 0 && nCell < KEY_LABEL_AMOUNT && m_aCoolingMark[nCell]) {
        m_gridQuick.SetCoolDown(id, 0, 0, TRUE);
        m_aCoolingMark[nCell] = 0;
    }
    return -1;
}

// Only entries of type 3 are compared with the selected creature, and the first one with this id
// decides. A skill without such an entry counts as current.
BOOL CDlgMain::IsSkillOwnerCurrent(DWORD id) {
    for (const HotkeyInfo& entry : m_vecQuickSlot) {
        if (entry.nType != 3 || entry.idObject != id) continue;
        return entry.idOwner == m_pMembers->m_dlgBestionMain.GetSelectedItemId() ? TRUE : FALSE;
    }
    return TRUE;
}

BOOL CDlgMain::IsCursorOnBar() {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    RECT rc;
    m_gridQuick.GetWindowRect(&rc);
    // The right and bottom edges lie outside the bar. Only the skill bar is tested, not the item
    // bar.
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom ? TRUE : FALSE;
}

// --- parked creature skills ------------------------------------------------------------------

void CDlgMain::ParkCurrentCreatureSkills() {
    // Does nothing unless the creature last recalled can still be found as called out, since its
    // id is needed as the owner of the entries to park.
    const DWORD idCreature = m_pMembers->m_dlgBestionBar.GetLastRecall();
    if (!CalledOutCreature(idCreature)) return;
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetPetMagicAmount(0); ++i) {
        const CMagic* pMagic = hero.GetPetMagicByIndex(i, 0);
        if (pMagic && pMagic->m_infoMagicType.dwKind != 8) ParkCreatureSkill(pMagic->GetType(), idCreature);
    }
}

// Takes one creature skill off the bar. A copy is kept only if the grid really shows the skill in
// that cell; otherwise the entry is just emptied. Skill and owner must both match, so the same
// skill of another creature stays.
void CDlgMain::ParkCreatureSkill(DWORD idMagicType, DWORD idOwner) {
    for (HotkeyInfo& entry : m_vecQuickSlot) {
        if (entry.idObject != idMagicType || entry.idOwner != idOwner) continue;
        const int nCell = entry.nSlot;
        if (m_gridQuick.GetCellId(nCell) == idMagicType && m_gridQuick.IsGridUsed(nCell)) {
            // The copy must be made before the entry is reset below, because ParkSkill reads the
            // entry itself.
            ParkSkill(entry);
            m_gridQuick.RemoveItem(0, nCell, FALSE);
            HideKeyLabel(nCell);
        }
        // The element is reset and not erased, so the list keeps its length.
        entry = HotkeyInfo{};
        return;
    }
}

void CDlgMain::ParkSkill(const HotkeyInfo& copy) {
    // The mark is set only while the hero still has the creature; RestoreParkedSkills resumes the
    // creature's command only for a marked owner.
    if (g_objHero.FindPetId(copy.idOwner)) m_mapParkedMark[copy.idOwner] = TRUE;
    m_mapParkedSkill[copy.idOwner].push_back(copy);
}

// Puts the parked skills of one creature back into their former cells; an owner with nothing
// parked is left alone. The parked copies are not removed here, which is the work of
// ClearParkedSkills.
void CDlgMain::RestoreParkedSkills(DWORD idOwner) {
    auto it = m_mapParkedSkill.find(idOwner);
    if (it == m_mapParkedSkill.end()) return;
    // A copy: a restored entry's refresh must not see the list change.
    const std::vector<HotkeyInfo> vecCopy = it->second;
    for (const HotkeyInfo& copy : vecCopy) {
        HotkeyInfo entry;
        entry.nSlot = copy.nSlot;
        entry.nType = 3;
        entry.idOwner = copy.idOwner;
        entry.idObject = copy.idObject;
        entry.nKey = copy.nKey;
        // The order matters: RefreshCoolDown looks the skill up in m_vecQuickSlot, so the entry
        // must be in the list first, and PlaceQuickEntry resets the cooling mark, so it must run
        // before the refresh sets it.
        m_vecQuickSlot.push_back(entry);
        PlaceQuickEntry(entry, 2);
        RefreshCoolDown(entry.idObject, FALSE);
        auto itMark = m_mapParkedMark.find(idOwner);
        if (itMark != m_mapParkedMark.end() && itMark->second) g_objHero.ResumePetCommand(idOwner);
    }
}

void CDlgMain::ClearParkedSkills() {
    m_mapParkedSkill.clear();
    m_mapParkedMark.clear();
}

// Null means that nothing was ever parked for this owner since the last clearing. The pointer
// refers to the map's own list, so it must not be kept across ClearParkedSkills.
const std::vector<HotkeyInfo>* CDlgMain::GetParkedSkills(DWORD idOwner) const {
    auto it = m_mapParkedSkill.find(idOwner);
    return it == m_mapParkedSkill.end() ? nullptr : &it->second;
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)

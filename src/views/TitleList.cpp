/*
 * Keeps a player's owned titles as id and kind pairs, along with the title on show, the one before
 * it and the finished text. Ids that come in as grouped codes are turned into the titles
 * 1001..1008 before entries are added, removed or shown. The title manager decides which ids exist
 * and supplies the names. Removing the title on show also hides it, so code that removes and adds
 * again has to save the shown state first.
 */
#include "views/TitleList.h"

#include "base/GameTextFormat.h"
#include "messages/MsgStringAction.h"
#include "views/TitleManager.h"

namespace {

constexpr WORD kStractShowTitle = 311;
constexpr int kKindTitle = CTitleManager::KIND_TITLE;

// The title a grouped code 251..254 stands for; 0 for any other id.
DWORD MappedTitle(DWORD id) {
    switch (id) {
    case CTitleList::CODE_1007: return 1007;
    case CTitleList::CODE_1008: return 1008;
    case CTitleList::CODE_1005: return 1005;
    case CTitleList::CODE_1006: return 1006;
    default: return 0;
    }
}

bool IsSpecialText(DWORD id) { return id >= 1005 && id <= 1008; }

}  // namespace

DWORD GetServerTitleCode(DWORD dwType) {
    if (dwType >= 1001 && dwType <= 1004) return CTitleList::CODE_GRADE;
    switch (dwType) {
    case 1005: return CTitleList::CODE_1005;
    case 1006: return CTitleList::CODE_1006;
    case 1007: return CTitleList::CODE_1007;
    case 1008: return CTitleList::CODE_1008;
    default: return dwType;
    }
}

void SendShowTitle(int nCode) {
    CMsgStringAction msg;
    if (msg.Create(kStractShowTitle, static_cast<DWORD>(nCode))) msg.Send();
}

// Grouped codes count only for the title kind. Code 257 is owned through an entry 1001..1004 or
// through the last type alone: a last type of 3 is enough without an entry 1003.
BOOL CTitleList::OwnsGrouped(DWORD id, int nKind) const {
    if (nKind != kKindTitle) return FALSE;
    if (const DWORD idMapped = MappedTitle(id)) return OwnsEntry(idMapped, kKindTitle);
    if (id != CODE_GRADE) return FALSE;
    for (DWORD n = 1; n <= 4; ++n)
        if (m_dwLastType == n || OwnsEntry(1000 + n, kKindTitle)) return TRUE;
    return FALSE;
}

// Kind 0 is a wildcard on both sides: asked with 0, an entry of any kind matches, and an entry
// stored with 0 matches any kind asked for.
BOOL CTitleList::OwnsEntry(DWORD id, int nKind) const {
    for (const Entry& e : m_deqEntry)
        if (e.idTitle == id && (e.dwKind == static_cast<DWORD>(nKind) || nKind == 0 || e.dwKind == 0)) return TRUE;
    return FALSE;
}

BOOL CTitleList::HasTitle(DWORD id, int nKind) const {
    // A grouped code that is not owned through its title may still be an entry under its own id,
    // so the plain search follows.
    if (id < 1000 && OwnsGrouped(id, nKind)) return TRUE;
    return OwnsEntry(id, nKind);
}

// Adds a title the table knows, once. A grouped code first refreshes the title behind it: 251
// removes and adds 1007.
void CTitleList::AddTitle(DWORD id, int nKind) {
    if (id < 1000 && nKind == kKindTitle) {
        if (const DWORD idMapped = MappedTitle(id)) {
            // Added again; a shown title stays shown with its text rebuilt.
            const bool bCurrent = m_idCurrent == idMapped;
            const DWORD idPrevious = m_idPrevious;
            RemoveTitle(idMapped, kKindTitle);
            AddTitle(idMapped, kKindTitle);
            if (bCurrent) {
                m_idCurrent = 0;
                SetCurrentTitle(idMapped, kKindTitle);
                // The removal and the new showing both overwrite the previous title; putting the
                // saved one back keeps a refresh from counting as a change of title.
                m_idPrevious = idPrevious;
            }
        } else if (id == CODE_GRADE) {
            // A shown grade is taken before the removals hide it.
            const bool bShownGrade = m_idCurrent == CODE_GRADE || (m_idCurrent >= 1001 && m_idCurrent <= 1004);
            const DWORD idPrevious = m_idPrevious;
            // All four grades go before one is added, so the player ends with a single grade: last
            // type 3 leaves only 1003.
            for (DWORD n = 1001; n <= 1004; ++n) RemoveTitle(n, kKindTitle);
            if (m_dwLastType >= 1 && m_dwLastType <= 4) {
                const DWORD idGrade = 1000 + m_dwLastType;
                AddTitle(idGrade, kKindTitle);
                if (bShownGrade) {
                    m_idCurrent = 0;
                    SetCurrentTitle(idGrade, kKindTitle);
                    m_idPrevious = idPrevious;
                }
                return;
            }
        }
    }
    if (!GetTitleManager()->GetTitleRecord(static_cast<int>(id), nKind)) return;
    // Also ends the path of a mapped code: once 1007 has been added, HasTitle is TRUE for 251 and
    // the code is not stored as a second entry.
    if (HasTitle(id, nKind)) return;
    // Entries stored under these codes get kind 0, which OwnsEntry matches with any kind.
    const bool bAnyKind = id == CODE_1005 || id == CODE_1006 || id == CODE_GRADE;
    m_deqEntry.push_back(Entry{id, bAnyKind ? 0u : static_cast<DWORD>(nKind)});
}

// Takes away the first entry with the record's id and exactly this kind; kind 0 is no wildcard
// here. A grouped code removes the title it stands for, and 257 removes all of 1001..1004. An id
// unknown to the title table changes nothing.
void CTitleList::RemoveTitle(DWORD id, int nKind) {
    if (nKind == kKindTitle) {
        if (const DWORD idMapped = MappedTitle(id)) {
            id = idMapped;
        } else if (id == CODE_GRADE) {
            for (DWORD n = 1001; n <= 1004; ++n) RemoveTitle(n, kKindTitle);
            return;
        }
    }
    const TitleRecord* pRec = GetTitleManager()->GetTitleRecord(static_cast<int>(id), nKind);
    if (!pRec) return;
    const DWORD idRecord = static_cast<DWORD>(pRec->nId);
    for (auto it = m_deqEntry.begin(); it != m_deqEntry.end(); ++it) {
        if (it->idTitle != idRecord || it->dwKind != static_cast<DWORD>(nKind)) continue;
        m_deqEntry.erase(it);
        // A title no longer owned must not stay on show; it becomes the previous one. The shown
        // text is left as it was, so IsShown has to be asked first.
        if (idRecord == m_idCurrent) {
            m_bShown = FALSE;
            m_idPrevious = m_idCurrent;
            m_idCurrent = 0;
        }
        return;
    }
}

// The id must be 1005..1008, as it indexes the four texts: 1007 uses m_strText[2].
std::string CTitleList::FormatSpecial(DWORD id) const {
    char szText[512];
    FormatGameText(szText, sizeof szText, GetTitleManager()->GetTitleName(static_cast<int>(id), kKindTitle),
                   {m_strText[id - 1005].c_str()});
    return szText;
}

BOOL CTitleList::SetCurrentTitle(DWORD dwType, int nKind) {
    if (dwType == 0) {
        m_bShown = FALSE;
        if (m_idCurrent != 0) m_idPrevious = m_idCurrent;
        m_idCurrent = 0;
        return TRUE;
    }
    // Recorded before the ownership check, so it changes even when the call returns FALSE.
    m_dwLastType = dwType;
    if (nKind == kKindTitle)
        if (const DWORD idMapped = MappedTitle(dwType)) {
            // The inner call decides whether the title is shown; its result is dropped, so a
            // mapped code gives TRUE even for a title not owned. It goes one level deep, since
            // 1005..1008 are not codes themselves.
            SetCurrentTitle(idMapped, kKindTitle);
            return TRUE;
        }
    // Codes 253 and 254 get here only with another kind, as the title kind was mapped above; 257
    // is refused for every kind.
    if (!HasTitle(dwType, nKind) || dwType == CODE_1005 || dwType == CODE_1006 || dwType == CODE_GRADE) return FALSE;
    m_strShown = IsSpecialText(dwType) ? FormatSpecial(dwType)
                                       : GetTitleManager()->GetTitleName(static_cast<int>(dwType), nKind);
    m_idPrevious = m_idCurrent;
    m_idCurrent = dwType;
    m_bShown = TRUE;
    return TRUE;
}

// For 257 the name of the lowest owned grade is given, or an empty text. The pointer for
// 1005..1008 leads to a static buffer shared by all lists and is overwritten by the next call for
// the same title.
const char* CTitleList::GetTitleText(DWORD id, int nKind) const {
    if (id == CODE_GRADE && nKind == kKindTitle) {
        for (DWORD n = 1001; n <= 1004; ++n)
            if (OwnsEntry(n, kKindTitle)) return GetTitleManager()->GetTitleName(static_cast<int>(n), kKindTitle);
        return "";
    }
    if (IsSpecialText(id)) {
        // One buffer per title, as the dialog keeps the pointers of all four.
        static char s_szText[4][512];
        char* psz = s_szText[id - 1005];
        FormatGameText(psz, 512, GetTitleManager()->GetTitleName(static_cast<int>(id), kKindTitle),
                       {m_strText[id - 1005].c_str()});
        return psz;
    }
    return GetTitleManager()->GetTitleName(static_cast<int>(id), nKind);
}

// The mask is the full state, not a change: 5 adds titles 1 and 3 and removes the other thirty.
void CTitleList::SetTitleBits(DWORD dwMask) {
    for (DWORD n = 0; n < 32; ++n) {
        if (dwMask & (1u << n))
            AddTitle(n + 1, kKindTitle);
        else
            RemoveTitle(n + 1, kKindTitle);
    }
}

// As with the mask, a clear bit removes. Flags 6 add 254 and 251, that is titles 1006 and 1007,
// and remove 1005 and 1008.
void CTitleList::SetSpecialTitleFlags(DWORD dwFlags) {
    const DWORD codes[4] = {CODE_1005, CODE_1006, CODE_1007, CODE_1008};
    for (int i = 0; i < 4; ++i) {
        if (dwFlags & (1u << i))
            AddTitle(codes[i], kKindTitle);
        else
            RemoveTitle(codes[i], kKindTitle);
    }
}

void CTitleList::SetSpecialText(DWORD id, const char* pszText) {
    m_strText[id - 1005] = pszText ? pszText : "";
    // The shown text was formatted with the old words, so a title on show is built again.
    if (m_idCurrent == id) SetCurrentTitle(id, kKindTitle);
}

// The steps of the organisation windows' least forms that reach the
// syndicate and totem managers or the role data.
#include "ui/organisation/OrganisationDialogs.h"

#include <string>

#include "base/GameTextFormat.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"

namespace {

CSyndicateManager* HeroSyndicate() { return g_objHero.GetSynMgr(); }

}  // namespace

void CDlgCorpsAppoint::DoAppoint() {
    if (CSyndicateManager* pSyn = HeroSyndicate())
        pSyn->AppointMember(m_idMember, static_cast<WORD>(m_nChosenRank == 990 ? 0 : m_nChosenRank));
    ShowWindow(SW_HIDE);
}

void CDlgAssistants::DoAppoint() {
    if (CSyndicateManager* pSyn = HeroSyndicate()) pSyn->AppointMember(m_idMember, static_cast<WORD>(m_nChosenRank));
    ShowWindow(SW_HIDE);
}

void CDlgCorpsAppointChild::SetTextIndex(int nIndex) {
    m_strText.clear();
    if (nIndex >= 0 && nIndex <= 5) {
        // The data text writes its line breaks as a backslash and "n"; a
        // double-byte character is copied whole (its trail byte may be a backslash).
        const std::string strRaw = GameText(161387 + static_cast<DWORD>(nIndex));
        for (size_t i = 0; i < strRaw.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(strRaw[i]);
            if (c >= 0x81 && c <= 0xFE && i + 1 < strRaw.size()) {
                m_strText += strRaw.substr(i, 2);
                ++i;
            } else if (strRaw[i] == '\\' && i + 1 < strRaw.size() && strRaw[i + 1] == 'n') {
                m_strText += '\n';
                ++i;
            } else {
                m_strText += strRaw[i];
            }
        }
    }
}

void CDlgCorpsTotemRank::DoDeregister() {
    CSyndicateManager* pSyn = HeroSyndicate();
    if (!pSyn) return;
    pSyn->ShowTotemEntry(m_nRemovalRow);
    pSyn->QueryTotemList(static_cast<DWORD>(m_nPageIndex));
}


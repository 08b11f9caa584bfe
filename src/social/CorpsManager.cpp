/*
 * Turns what the client holds about the hero's syndicate into a queue of notices that are posted
 * one at a time. Job, text and promotion notices carry an index into their list, so those lists
 * must not be reordered or shortened while such a notice waits. RebuildNotices fills the queue
 * from scratch and posts the first entry; each later PostNextNotice takes one more off the front.
 * The WithNotice methods and CheckPromotionNotice append to the tail instead and post command
 * 1831. CheckPromotion weighs the hero's contributions against the thresholds of the posts and
 * stores what it finds.
 */
#include "social/CorpsManager.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgStringAction.h"
#include "platform/data/ClientData.h"
#include "social/SyndicateManager.h"

namespace {

constexpr int kCorpsChatChannel = 2005;
constexpr unsigned int kCorpsChatColour = 0xFF0000;
// The rank whose title names the syndicate type as a whole.
constexpr int kCorpsWholeSyndicateRank = 9999;

CSyndicateManager* CorpsHeroSyn() { return g_objHero.GetSynMgr(); }
// The cast brings the rank to the unsigned 16-bit width of the usRank values it is compared with.
int CorpsHeroRank() { return static_cast<WORD>(CorpsHeroSyn()->GetRank()); }

// The hero's item of a job, or null when the job raises nothing.
CItem* CorpsJobItem(const CCorpsManager::CJobRecord& job) {
    if (CorpsHeroSyn()->GetSynId() == 0) return nullptr;
    CItem* pItem = g_objHero.FindItem(job.idItem, 1);
    if (!pItem) return nullptr;
    // Takes the hundreds and tens digits of the type: 123985 / 10 is 12398, and mod 100 leaves 98,
    // so that item raises nothing.
    const DWORD dwKind = pItem->GetTypeID() / 10 % 100;
    return dwKind == 98 || dwKind == 99 ? nullptr : pItem;
}

// The requirement of a rank in the rank-requirement table; a rank the table
// does not list cannot be applied for.
bool CorpsRankRequirement(WORD usRank, DWORD* pRequirement) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable50* pTable = pData ? pData->GetTable50() : nullptr;
    const platform::data::CRankRequirementInfo* pInfo = pTable ? pTable->Find(usRank) : nullptr;
    // On false the output is left unset, so callers test the result before they read the
    // requirement.
    if (!pInfo) return false;
    *pRequirement = pInfo->dwRequirement;
    return true;
}

bool CorpsInRange(int nRank, int nLow, int nHigh) { return nRank >= nLow && nRank <= nHigh; }

}  // namespace

CCorpsManager* GetCorpsManager() {
    static CCorpsManager s_objMgr;
    return &s_objMgr;
}

// Notices and the lists they index are emptied together, so no queued index outlives its record.
void CCorpsManager::Reset() {
    m_nTotemValue = 0;
    m_bLoaded = false;
    m_nTotemState = 0;
    m_vecOwnRank.clear();
    m_vecText.clear();
    m_deqNotice.clear();
    m_deqJob.clear();
    m_vecPromotion.clear();
}

BOOL CCorpsManager::PostNextNotice() {
    if (m_deqNotice.empty()) return FALSE;
    // Copied by value because pop_front destroys the element that front refers to.
    const CNotice notice = m_deqNotice.front();
    m_deqNotice.pop_front();
    return PostCmd1125(static_cast<WPARAM>(notice.nKind), static_cast<LPARAM>(notice.nValue));
}

bool CCorpsManager::HoldsJob(DWORD idItem) const {
    return std::any_of(m_deqJob.begin(), m_deqJob.end(), [idItem](const CJobRecord& j) { return j.idItem == idItem; });
}

const CCorpsManager::CJobRecord* CCorpsManager::GetJob(int nIndex) const {
    return nIndex >= 0 && nIndex < static_cast<int>(m_deqJob.size()) ? &m_deqJob[static_cast<size_t>(nIndex)]
                                                                       : nullptr;
}

// The index must be valid, as it is not checked here. A job both signed in and done marks its item
// and queues nothing; one only signed in queues whatever the rank; an unsigned one needs the rank
// and an amount from 1 to 1000.
void CCorpsManager::QueueJobNotice(int nIndex, int nMinRank) {
    const CJobRecord& job = m_deqJob[static_cast<size_t>(nIndex)];
    CItem* pItem = CorpsJobItem(job);
    if (!pItem) return;
    if (job.ucSignIn && job.ucDone) {
        pItem->SetSignFlag(1);
        PostCmd(1003, 1);
    } else if (job.ucSignIn) {
        Queue(NOTICE_SIGNED_JOB, nIndex);
    } else if (CorpsHeroRank() >= nMinRank && job.nAmount >= 1 && job.nAmount <= 1000) {
        Queue(NOTICE_NEW_JOB, nIndex);
    }
}

void CCorpsManager::PostTextLine(const CTextRecord& text) {
    const char* pszTitle = QueryRankName(kCorpsWholeSyndicateRank, CorpsHeroSyn()->GetSynType());
    char szLine[256];
    if (FormatGameText(szLine, sizeof szLine, GameText(160689),
                       {text.strText[0].c_str(), text.strText[1].c_str(), text.strText[2].c_str(), text.nNumber,
                        pszTitle ? pszTitle : ""}))
        g_objChatMsgManager.AddMsg(szLine, kCorpsChatChannel, kCorpsChatColour, 0, 0, 0);
}

// The order of the steps is the order in which the notices appear: totem, jobs, promotion, texts.
// A rank of at least 600 sees one totem value notice at most, as below 1 and 1 to 7 exclude each
// other; from 8 on there is none.
BOOL CCorpsManager::RebuildNotices() {
    m_deqNotice.clear();
    const int R = CorpsHeroRank();
    if (m_nTotemValue < 1 && R >= 600) Queue(NOTICE_TOTEM, 0);
    if (m_nTotemValue >= 1 && m_nTotemValue <= 7 && R >= 600) Queue(NOTICE_TOTEM_LOW, 0);
    if (m_nTotemState == 1) Queue(NOTICE_TOTEM_STATE1, 0);
    if (m_nTotemState == 2 && R >= 920) Queue(NOTICE_TOTEM_STATE2, 0);
    for (int i = 0; i < static_cast<int>(m_deqJob.size()); ++i) QueueJobNotice(i, 900);
    int nPromotion = 0;
    if (CheckPromotion(&nPromotion)) Queue(NOTICE_PROMOTION, nPromotion);
    for (int i = 0; i < static_cast<int>(m_vecText.size()); ++i) {
        // Only numbers 1 to 10 become notices; a text with another number goes straight to the
        // chat.
        if (CorpsInRange(m_vecText[static_cast<size_t>(i)].nNumber, 1, 10))
            Queue(NOTICE_TEXT, i);
        else
            PostTextLine(m_vecText[static_cast<size_t>(i)]);
    }
    return PostNextNotice();
}

// Stores the job silently; RebuildNotices raises its notice later. Null, an item id already held
// and a full list are ignored.
void CCorpsManager::AddJob(const CJobRecord* pJob) {
    if (pJob && !HoldsJob(pJob->idItem) && m_deqJob.size() < MAX_RECORDS) m_deqJob.push_back(*pJob);
}

void CCorpsManager::AddJobWithNotice(const CJobRecord* pJob) {
    if (!pJob || HoldsJob(pJob->idItem) || m_deqJob.size() >= MAX_RECORDS) return;
    m_deqJob.push_back(*pJob);
    const int nIndex = static_cast<int>(m_deqJob.size()) - 1;
    // The record stays stored even when its item is missing now, so a later rebuild can still
    // raise it; only the notice and the command are skipped.
    if (!CorpsJobItem(*pJob)) return;
    // A new job arriving alone needs rank 920 here, against 900 in RebuildNotices.
    QueueJobNotice(nIndex, 920);
    PostCmd(1831, 0);
}

// A text that is out of range or finds the list full is not stored, only written to the chat.
void CCorpsManager::AddTextRecordWithNotice(const CTextRecord& text) {
    if (CorpsInRange(text.nNumber, 1, 10) && m_vecText.size() < MAX_RECORDS) {
        m_vecText.push_back(text);
        Queue(NOTICE_TEXT, static_cast<int>(m_vecText.size()) - 1);
        PostCmd(1831, 0);
        return;
    }
    PostTextLine(text);
}

// The job record itself stays in the list; this only moves the dialog on to the next notice, or
// posts 1833 when none waits.
void CCorpsManager::OnJobDone(DWORD idItem) {
    if (!HoldsJob(idItem)) return;
    if (!m_deqNotice.empty())
        PostNextNotice();
    else
        PostCmd(1833, 0);
}

bool CCorpsManager::HasRank(WORD usRank, int nList) const {
    if (nList == 1)
        return std::any_of(m_vecOtherRank.begin(), m_vecOtherRank.end(),
                           [usRank](const CRankRecord& r) { return r.usRank == usRank; });
    if (nList != 0) return false;
    return std::any_of(m_vecOwnRank.begin(), m_vecOwnRank.end(), [usRank](const CRankRecord& r) {
        // The grouping works one way: asking for 590 accepts a held 593, but asking for 593 needs
        // exactly 593.
        switch (usRank) {
        case 690: return r.usRank == 690 || r.usRank == 650;
        case 590: return CorpsInRange(r.usRank, 590, 597);
        case 490: return CorpsInRange(r.usRank, 490, 497);
        default: return r.usRank == usRank;
        }
    });
}

// Highest rank first; the stable sort keeps records of equal rank in the order they were added.
void CCorpsManager::SortRanks(std::vector<CRankRecord>& vec) {
    std::stable_sort(vec.begin(), vec.end(), [](const CRankRecord& a, const CRankRecord& b) { return a.usRank > b.usRank; });
}

// Empties the own list before asking, because AddOwnRank appends and old ranks would mix with new
// ones. An empty name leaves the list as it was.
void CCorpsManager::SendCorpsQuery(const char* pszSynName) {
    if (!pszSynName || !pszSynName[0]) return;
    m_vecOwnRank.clear();
    CMsgStringAction msg;
    if (msg.Create(118, pszSynName, 0)) msg.Send();
}

// Sends the same action 118 as SendCorpsQuery; the difference is that the other list is emptied.
void CCorpsManager::SendCorpsQuery2(const char* pszSynName) {
    if (!pszSynName || !pszSynName[0]) return;
    m_vecOtherRank.clear();
    CMsgStringAction msg;
    if (msg.Create(118, pszSynName, 0)) msg.Send();
}

void CCorpsManager::CheckPromotionNotice() {
    int nIndex = 0;
    if (!CheckPromotion(&nIndex)) return;
    Queue(NOTICE_PROMOTION, nIndex);
    PostCmd(1831, 0);
}

// Finds the highest post the hero qualifies for above the current rank. Success also appends a
// record to m_vecPromotion, so a repeated call with the same result answers false. The index is
// written only on success and may be null.
bool CCorpsManager::CheckPromotion(int* pIndex) {
    CSyndicateManager* pSyn = CorpsHeroSyn();
    const int R = CorpsHeroRank();
    // Without a syndicate there is no post to apply for.
    if (pSyn->GetSynId() == 0 || pSyn->IsNonPromotableRank()) return false;
    const long long T = pSyn->GetContributionTotal();
    int c[7];
    for (int i = 0; i < 7; ++i) c[i] = pSyn->GetContribution(i);
    int nBest = 0;
    int nText = 0;
    // Highest first, so 890 wins over 690. A threshold of -1 rules the post out, and the total
    // must exceed the threshold, not just equal it.
    for (WORD usRank : {890, 690}) {
        const int nThreshold = pSyn->GetPostValue(usRank, 0);
        if (R < usRank && nThreshold != -1 && T > nThreshold) {
            nBest = usRank;
            nText = 1;
            break;
        }
    }
    // Here meeting the requirement exactly is enough. The maximum keeps a better post from the
    // step above: 690 stays when 650 also fits.
    for (WORD usRank : {650, 590, 490}) {
        DWORD dwRequirement = 0;
        if (R < usRank && CorpsRankRequirement(usRank, &dwRequirement) &&
            static_cast<unsigned long long>(T) >= dwRequirement) {
            nBest = std::max<int>(nBest, usRank);
            break;
        }
    }
    // One contribution for each rank of a group, counted down from its top: index 2 is c[0], which
    // decides 595 and 495.
    const int nGroupValue[7] = {c[4], c[3], c[0], c[3], c[1], c[5], c[6]};
    for (int nTop : {597, 497}) {
        for (int i = 0; i < 7; ++i) {
            const WORD usRank = static_cast<WORD>(nTop - i);
            DWORD dwRequirement = 0;
            if (R < usRank && CorpsRankRequirement(usRank, &dwRequirement) &&
                static_cast<DWORD>(nGroupValue[i]) > dwRequirement) {
                nBest = std::max<int>(nBest, usRank);
                break;
            }
        }
    }
    // Post 850 can be reached through five kinds of contribution, from syndicate level 4 on. Kind
    // 2 reads c[0] and kind 6 reads c[4]; the first that exceeds its threshold also selects the
    // title.
    if (pSyn->GetSynLevel() >= 4) {
        const int nKindValue[5] = {c[0], c[3], c[1], c[2], c[4]};
        for (int nKind = 2; nKind <= 6; ++nKind) {
            const int nThreshold = pSyn->GetPostValueById(static_cast<DWORD>(nKind), 0);
            if (R < 850 && nThreshold != -1 && nKindValue[nKind - 2] > nThreshold) {
                nText = nKind;
                nBest = std::max(nBest, 850);
                break;
            }
        }
    }
    if (nBest == 0) return false;
    // Indexed by nText - 1: 1 is the title for 890 and 690, and 2 to 6 are the kinds of post 850,
    // so kind 6 takes the last entry.
    static const DWORD s_idTitle[6] = {160342, 160343, 160344, 160345, 160353, 190000};
    CPromotion promotion;
    promotion.usRank = static_cast<WORD>(nBest);
    // A promotion of the rank groups alone has no title of its own: it takes the first.
    promotion.strTitle = GameText(s_idTitle[nText >= 1 ? nText - 1 : 0]);
    const char* pszRankTitle = QueryRankName(nBest, pSyn->GetSynType());
    promotion.strRankTitle = pszRankTitle ? pszRankTitle : "";
    // Compared by rank title, not number, so two ranks with the same title count as one promotion.
    for (const CPromotion& held : m_vecPromotion)
        if (held.strRankTitle == promotion.strRankTitle) return false;
    if (m_vecPromotion.size() >= MAX_RECORDS) return false;
    m_vecPromotion.push_back(promotion);
    if (pIndex) *pIndex = static_cast<int>(m_vecPromotion.size()) - 1;
    return true;
}

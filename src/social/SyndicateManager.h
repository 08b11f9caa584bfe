// A player's syndicate membership and the syndicate's own values.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CSyndicateManager {
public:
    // 0 = none.
    DWORD GetSynId() const { return m_idSyn; }
    void SetSynId(DWORD idSyn) { m_idSyn = idSyn; }
    // The syndicate value (15 bits) and its flag as a role announces them.
    void SetSynType(int nType, BOOL bFlag) {
        m_nSynType = nType;
        m_bSynFlag = bFlag;
    }
    int GetSynType() const { return m_nSynType; }
    // The last queried member of this or another syndicate, that syndicate's
    // type and the term value of an envoy post (yyyymmddhh).
    struct QueriedMember {
        int nLevel;
        WORD usRank;
        BYTE ucProfession;
        BYTE ucIdentity;
        DWORD dwLook;
        char szName[16];
        char szSpouse[16];
        DWORD dwBlessing;
        DWORD dwValue1;
        DWORD dwValue2;
    };
    const QueriedMember& GetQueriedMember() const { return m_queriedMember; }
    int GetQueriedSynType() const { return m_nQueriedSynType; }
    DWORD GetTermValue() const { return m_dwTermValue; }
    QueriedMember m_queriedMember{};
    int m_nQueriedSynType = 0;
    DWORD m_dwTermValue = 0;
    // What the main window's questions read besides the pending appointment:
    // the pending name of a question, the date value (yyyymmddhh) and a
    // special rank's price and text.
    // The first fund and the scale value the server reported.
    DWORD GetFund1() const { return m_dwFund1; }
    void SetFund1(DWORD dwFund) { m_dwFund1 = dwFund; }
    DWORD GetScaleValue() const { return m_dwScaleValue; }
    void SetScaleValue(DWORD dwValue) { m_dwScaleValue = dwValue; }
    DWORD m_dwFund1 = 0;
    DWORD m_dwScaleValue = 0;
    // The keyed record list (records added and removed by role id) and the
    // page word the syndicate pages share.
    void AddKeyedRecord(DWORD idRole) { m_setKeyedRecord.insert(idRole); }
    void DelKeyedRecord(DWORD idRole) { m_setKeyedRecord.erase(idRole); }
    int GetKeyedRecordAmount() const { return static_cast<int>(m_setKeyedRecord.size()); }
    std::set<DWORD> m_setKeyedRecord;
    void SetPageWord(int nPage) { m_nPageWord = nPage; }
    int GetPageWord() const { return m_nPageWord; }
    int m_nPageWord = 0;
    // Actions 143 (kind 1) and 144 (kind 2) for the viewed syndicate while
    // its relation is not known yet.
    void RequestRelation(int nKind);
    // The syndicate leader's role id.
    DWORD GetLeaderId() const { return m_idLeader; }
    DWORD m_idLeader = 0;
    const char* GetPendingName() const { return m_strPendingName.c_str(); }
    DWORD GetDateValue() const { return m_dwDateValue; }
    int GetSpecialRankPrice(int nRank) const { return nRank == m_nSpecialRank ? m_nSpecialRankPrice : 0; }
    const char* GetSpecialRankText() const { return m_strSpecialRankText.c_str(); }
    std::string m_strPendingName;
    DWORD m_dwDateValue = 0;
    int m_nSpecialRank = 0;
    int m_nSpecialRankPrice = 0;
    std::string m_strSpecialRankText;
    BOOL GetSynFlag() const { return m_bSynFlag; }
    // The player whose membership this is.
    void SetOwnerId(DWORD idOwner) { m_idOwner = idOwner; }
    DWORD GetOwnerId() const { return m_idOwner; }
    // The names from the player set's syndicate cache: text 100021 for no
    // syndicate; an id the cache lacks is asked for and reads empty.
    const char* GetSynName() const;
    const char* GetSynSecondName() const;
    int GetRank() const { return m_nRank; }
    // A name the manager keeps for its unit's lists (may be empty).
    const char* GetNameText() const { return m_strNameText.c_str(); }
    void SetNameText(const char* pszName) { m_strNameText = pszName ? pszName : ""; }
    std::string m_strNameText;
    // A change of the hero's own rank posts 1034 first.
    void SetRank(int nRank);
    // Every field to its reset value; the identity, the member, information
    // and totem lists and the war report's lines stay.
    void Reset();
    // The viewed syndicate's notice (string actions 133 and 134).
    const char* GetViewedNotice() const { return m_strViewedNotice.c_str(); }
    void SetViewedNotice(const char* pszText) { m_strViewedNotice = pszText ? pszText : ""; }
    // The viewed syndicate's type, leader and announcement time, and the own
    // announcement's time, for the announcement window.
    int GetViewedSynType() const { return m_nViewedSynType; }
    void SetViewedSynType(int nType) { m_nViewedSynType = nType; }
    const char* GetViewedLeaderName() const { return m_strViewedLeader.c_str(); }
    void SetViewedLeaderName(const char* pszText) { m_strViewedLeader = pszText ? pszText : ""; }
    const char* GetViewedNoticeTime() const { return m_strViewedNoticeTime.c_str(); }
    void SetViewedNoticeTime(const char* pszText) { m_strViewedNoticeTime = pszText ? pszText : ""; }
    const char* GetSynNoticeTime() const { return m_strNoticeTime.c_str(); }
    void SetSynNoticeTime(const char* pszText) { m_strNoticeTime = pszText ? pszText : ""; }
    // The title of the owner's rank for its syndicate type; empty when none.
    const char* GetRankName() const;
    // Whether the hero's ally (enemy) list holds the syndicate; its position
    // in the list when asked.
    BOOL IsAllySyn(DWORD idSyn, int* pPosition = nullptr) const { return FindRelation(0, idSyn, pPosition); }
    BOOL IsEnemySyn(DWORD idSyn, int* pPosition = nullptr) const { return FindRelation(1, idSyn, pPosition); }
    int GetAllyAmount() const { return static_cast<int>(m_vecRelation[0][0].size()); }
    // Read as the corps-war marker while the hero has no syndicate.
    BYTE GetWarSwitch() const { return m_ucWarSwitch; }
    void SetWarSwitch(BYTE uc) { m_ucWarSwitch = uc; }
    // The values of message 1106: the fund, the amount, the member amount
    // and the three further values kept for the windows.
    unsigned long long GetFund() const { return m_u64Fund; }
    void SetFund(unsigned long long u64Fund) { m_u64Fund = u64Fund; }
    int GetAmount() const { return m_nAmount; }
    void SetAmount(int nAmount) { m_nAmount = nAmount; }
    int GetMemberAmount() const { return m_nMemberAmount; }
    void SetMemberAmount(int nAmount) { m_nMemberAmount = nAmount; }
    void SetInfoWords(DWORD dw1, DWORD dw2, BYTE uc3) {
        m_dwWord[0] = dw1;
        m_dwWord[1] = dw2;
        m_ucWord = uc3;
    }
    DWORD GetInfoWord(int nIndex) const { return nIndex == 2 ? m_ucWord : m_dwWord[nIndex == 1 ? 1 : 0]; }
    // The war report: lines under 512 bytes, drawn for 60 s after the last one.
    void ClearWarReport() { m_deqWarReport.clear(); }
    void AddWarReport(const char* pszText);
    const std::deque<std::string>& GetWarReport() const { return m_deqWarReport; }
    // Whether the lines still show: 60,000 ms at most since the last one.
    BOOL IsWarReportShown() const;
    // The report's lines at the right of the screen until 60 s after the
    // last one came.
    void ShowSynWarReport();
    // The syndicate notice (at most 255 bytes); posts 1044.
    void SetSynNotice(const char* pszText);
    const char* GetSynNotice() const { return m_strNotice.c_str(); }
    // Every field of a disbanded syndicate: the viewed notice (unless kept)
    // empty, the fund, the further values and the rank 0, no syndicate.
    void ClearSyndicate(BOOL bKeepAnnouncement);
    // The post tables of the own (0) and the viewed (1) syndicate: a rank
    // table of (rank, value) and a kind table of (kind, value) pairs.
    struct CPostEntry {
        DWORD dwKey;
        DWORD dwValue;
    };
    void ClearPostTables(int nWhich);
    void AddRankPost(int nWhich, WORD usRank, DWORD dwValue);
    void AddKindPost(int nWhich, DWORD dwKind, DWORD dwValue);
    const std::vector<CPostEntry>& GetRankPosts(int nWhich) const { return m_vecRankPost[nWhich == 0 ? 0 : 1]; }
    const std::vector<CPostEntry>& GetKindPosts(int nWhich) const { return m_vecKindPost[nWhich == 0 ? 0 : 1]; }
    // The value paired with a rank (a kind) in the own (0) or viewed (1)
    // tables, with its position; none found gives 0 and the table's length,
    // any other table 0.
    int GetPostValue(WORD usRank, int nWhich, int* pPosition = nullptr) const;
    int GetPostValueById(DWORD dwKind, int nWhich, int* pPosition = nullptr) const;
    // The hero's rank is one no promotion starts from.
    BOOL IsNonPromotableRank() const;
    // The hero's seven contribution counters: its values of kinds 2 to 8
    // (message 2056). The total is counters 0 to 4, at most 2147483647.
    int GetContribution(int nIndex) const {
        return nIndex >= 0 && nIndex < 7 ? static_cast<int>(m_dwKindValue[0][nIndex + 2]) : 0;
    }
    long long GetContributionTotal() const;
    BYTE GetSynLevel() const { return m_ucSynLevel; }
    void SetSynLevel(BYTE ucLevel) { m_ucSynLevel = ucLevel; }

    // What the syndicate messages keep. The pending request of another
    // player (its role and syndicate) and the pending value of action 21.
    void SetRequestId(DWORD idRole) { m_idRequest = idRole; }
    DWORD GetRequestId() const { return m_idRequest; }
    void SetRequestSynId(DWORD idSyn) { m_idRequestSyn = idSyn; }
    DWORD GetRequestSynId() const { return m_idRequestSyn; }
    DWORD m_dwPendingValue = 0;
    // The request of syndicate actions 120 and 137: its text, value and
    // 16-bit value; actions 123, 138 and 139 send the value back.
    void SetRequest(const char* pszText, DWORD dwValue, WORD usValue) {
        m_strRequestText = pszText ? pszText : "";
        m_dwRequestValue = dwValue;
        m_usRequestValue = usValue;
    }
    const char* GetRequestText() const { return m_strRequestText.c_str(); }
    DWORD GetRequestValue() const { return m_dwRequestValue; }
    WORD GetRequestValue16() const { return m_usRequestValue; }
    // UpdateMemberRank; for the hero its own rank too.
    void SetMemberRank(DWORD idMember, int nRank);
    // The first member list record of the id takes the rank; when the hero
    // leaves the officer ranks its linked member falls back to 200 and the
    // linked name is emptied.
    void UpdateMemberRank(DWORD idMember, WORD usRank);
    // True for ranks 510, 511, 602, 610, 611, 680, 840, 880 and 980.
    BOOL HasPersonalPost() const;
    // 602 for a leader, else 0.
    WORD GetAppointableRank() const { return m_nRank == 1000 ? 602 : 0; }
    // The limit and holders of a rank: the pair of string action 114 for 602
    // and 603, else the last quota entry of the rank (outputs untouched when
    // there is none). Full: holders at the limit, by the first entry.
    void GetRankQuota(WORD usRank, int& nLimit, int& nHolders) const;
    BOOL IsRankFull(WORD usRank) const;
    // Takes the member out of the member list and the display list.
    void DelMemberEntry(DWORD idMember);
    // Take the syndicate out of the hero's ally (A) or enemy (B) list;
    // DelRelation out of both, or empties both for the own syndicate.
    void DelRelationA(DWORD idSyn) { EraseRelation(m_vecRelation[0][0], idSyn); }
    void DelRelationB(DWORD idSyn) { EraseRelation(m_vecRelation[0][1], idSyn); }
    void DelRelation(DWORD idSyn);
    // The name list (action 110): non-empty names, at most 1,000.
    void AddName(const char* pszName);
    const std::vector<std::string>& GetNames() const { return m_vecName; }
    // YYYYMMDD as "%d-%d-%d".
    void SetOwnDate(DWORD dwDate) { FormatDate(m_szOwnDate, dwDate); }
    void SetViewDate(DWORD dwDate) { FormatDate(m_szViewDate, dwDate); }
    const char* GetOwnDate() const { return m_szOwnDate; }
    const char* GetViewDate() const { return m_szViewDate; }
    // The viewed syndicate's id (message 1114 kind 2).
    void SetViewId(DWORD idSyn) { m_idView = idSyn; }
    DWORD GetViewId() const { return m_idView; }
    // The visited corps' member count: its record of message 1114 holds it at
    // offset 24, as 1106 does for the own syndicate.
    int GetCorpsMemberCount() const { return static_cast<int>(m_synData[1].dwValue[3]); }
    // The visited corps' level: the 16-bit value after the record's five values.
    int GetCorpsLevel() const { return m_synData[1].ucValue[0] | m_synData[1].ucValue[1] << 8; }
    // How many ordinary members the corps has (the post window's rank filter 200).
    int m_nOrdinaryCount = 0;
    // The member holding a personal post under the hero, and the leader's
    // name; at most 15 bytes, null empties.
    void SetLinkedName(const char* pszText) { CopyText16(m_szLinkedName, pszText); }
    void SetLeaderName(const char* pszText) { CopyText16(m_szLeaderName, pszText); }
    const char* GetLinkedName() const { return m_szLinkedName; }
    const char* GetLeaderName() const { return m_szLeaderName; }
    // String actions 114 and 115 (the member lists are cleared first), and
    // the "%d %d" text request of a syndicate action.
    void QuerySynInfo();
    void QuerySynMembers();
    void SendSynText(DWORD idSyn, int nAction, int nValue);
    // The ally (A, 0) and enemy (B, 1) lists of the own (0) and the last
    // queried (1) syndicate, as string actions 100 to 103 fill them.
    struct SynRelationInfo {
        DWORD idSyn;
        char szName[16];
        DWORD dwValue;
        int nValue;
    };
    std::vector<SynRelationInfo>& GetRelationList(int nWhose, int nList) {
        return m_vecRelation[nWhose == 0 ? 0 : 1][nList == 0 ? 0 : 1];
    }
    // "%u %s %u %d"; a name over 15 bytes is kept as "overflow". FALSE when
    // the text does not give all four values.
    static BOOL ScanRelation(const char* pszText, SynRelationInfo& entry);
    // The listed members of string action 115 (member id, value, name).
    struct CListedMember {
        DWORD id;
        int nValue;
        char szName[16];
    };
    void AddListedMember(DWORD id, const char* pszName, int nValue);
    const std::vector<CListedMember>& GetListedMembers() const { return m_vecListedMember; }
    // The first listed member of the id, or null.
    const CListedMember* FindListedMember(DWORD id) const;
    void ClearListedMembers() { m_vecListedMember.clear(); }
    // The quota list of string action 230: a rank, its holders and its limit.
    struct CRankQuota {
        WORD usRank;
        WORD usHolders;
        WORD usLimit;
    };
    void AddRankQuota(WORD usRank, WORD usHolders, WORD usLimit) {
        m_vecRankQuota.push_back(CRankQuota{usRank, usHolders, usLimit});
    }
    const std::vector<CRankQuota>& GetRankQuotas() const { return m_vecRankQuota; }
    // Empties the quota list and asks for the quotas of 990, 980, 880, 840
    // and 680.
    void QueryRankQuotas();
    // The limit and the holders of the counted ranks 602 and 603 (string
    // action 114).
    void SetCountedRankQuota(int nLimit, int nHolders) {
        m_nCountedLimit = nLimit;
        m_nCountedHolders = nHolders;
    }
    // The value that comes with each ranking page (1134); the ranking
    // window reads it when a page arrives.
    void SetRankListValue(DWORD dwValue) { m_dwRankListValue = dwValue; }
    DWORD GetRankListValue() const { return m_dwRankListValue; }
    // The current member page number and the page count (string actions 11
    // and 21); the next page asked for is the current one + 1.
    int m_nMemberPage = 0;
    WORD m_usMemberPages = 0;
    // The member records of string actions 11/21 and 129 (list 0, the
    // member list) and 26 (list 1).
    struct SynMemberInfo {
        BYTE ucMark = 0;
        int nStatus = 0;
        DWORD idMember = 0;
        int nData = 0;
        WORD usRank = 0;
        BYTE ucValue[2] = {};
        WORD usValue = 0;
        char szName[16] = {};
        char szPartnerName[16] = {};
        int nLevel = 0;
        DWORD idSuperior = 0;
        DWORD idLinked = 0;
    };
    using MemberList = std::vector<std::unique_ptr<SynMemberInfo>>;
    // "%u %s %d %d %u %d"; a name over 15 bytes is kept as "overflow" and
    // the partner name is "...". FALSE when it does not scan.
    // At most MAX_LIST_RECORDS records a list (member lists and rosters);
    // further ones are dropped.
    enum { MAX_LIST_RECORDS = 1000 };
    BOOL AddMember(const char* pszRecord, int nList = 0);
    // "%u %s %d %d %u %s %u %u %d %d" into list 0: the syndicate id, 0 when
    // the record does not scan.
    DWORD AddMemberEx(const char* pszRecord);
    const MemberList& GetMemberList(int nList) const { return m_vecMemberList[nList == 1 ? 1 : 0]; }
    // Frees the member list's records and empties the display list.
    void ClearMemberList();
    void ClearMemberList2() { m_vecMemberList[1].clear(); }
    // Both member lists emptied (a fresh member request follows).
    void ResetMemberTables() {
        ClearMemberList();
        ClearMemberList2();
    }
    // Member list lookups: by id, by 0-based index, by name (first match).
    const SynMemberInfo* GetMember(DWORD idMember) const;
    const SynMemberInfo* GetMemberByIndex(int nIndex) const;
    const SynMemberInfo* FindMemberByName(const char* pszName) const;
    BOOL HasMemberName(const char* pszName) const { return FindMemberByName(pszName) != nullptr; }
    // The display list: the members of the chosen rank group in member list
    // order, each followed by its partner (and the partner's linked member),
    // its linked member and, for the leader, the members under the leader.
    // UpdateMemberList builds it again from the member list.
    void SetRankGroup(WORD usGroup) { m_usRankGroup = usGroup; }
    WORD GetRankGroup() const { return m_usRankGroup; }
    void UpdateMemberList();
    int GetDisplayCount() const { return static_cast<int>(m_deqDisplay.size()); }
    const SynMemberInfo* GetDisplayMember(int nIndex) const;
    // The data word of string action 26.
    DWORD m_dwListKey = 0;
    // The information list (string actions 106 and 111, "%s %d %d %d"):
    // name, rank, data and status, the partner name "...", with one page
    // value per action.
    BOOL AddRosterEntry(const char* pszRecord);
    int GetInfoAmount() const { return static_cast<int>(m_vecInfo.size()); }
    const SynMemberInfo* GetInfoByIndex(int nIndex) const;
    void ClearInfoList() { m_vecInfo.clear(); }
    BYTE m_ucRosterFlag[2] = {0, 0};
    // The totem list (string action 107, "%s %d %d %u") and its value; the
    // unsigned value is the one the creature totem manager shows.
    struct SynTotemEntry {
        char szName[16] = {};
        int nValue1 = 0;
        int nValue2 = 0;
        DWORD dwValue = 0;
    };
    BOOL AddRosterEntry2(const char* pszRecord);
    int GetTotemAmount() const { return static_cast<int>(m_vecTotem.size()); }
    const SynTotemEntry* GetTotemByIndex(int nIndex) const;
    void ClearTotemList() { m_vecTotem.clear(); }
    WORD m_usRosterKey = 0;
    DWORD m_dwNoticeValue = 0;
    int m_nReceivedRecords = 0;
    // The requests of the member, information, totem and notice lists
    // (string actions 106 to 111, 129, 132 and 133).
    void SendSynAction(WORD usData1, WORD usData2);
    // Empties the totem list first.
    void QueryTotemList(DWORD dwValue);
    // Stores the tag (the answer's command: 1816 for 0, 1817 for 1) first.
    void SendQuery109(DWORD dwValue, int nTag);
    void SendNameText(const char* pszText);
    void SendValueText(WORD usData1, int nValue, WORD usData2);
    // Sets the received-string counter to 0 first.
    void QueryMemberPageByRank(DWORD dwValue, WORD usRank);
    void SendSynAction132(DWORD dwValue);
    // Empties the viewed notice and its date first; an empty text sends nothing.
    void QueryViewedNotice(const char* pszText);

    // Syndicate actions (1107). Those that need a syndicate send nothing
    // without one; InviteJoin and the donations say why in the chat.
    void ApplyJoin(OBJID idRole);
    void AnswerWithAction1();
    void InviteJoin(OBJID idRole);
    void AnswerWithAction2();
    void SendSynAction3();
    void SendSynAction4(const char* pszText);
    // Action 21 with the value; nothing for 0.
    void SendAction21(DWORD dwValue);
    void DonateAmount(DWORD dwAmount);
    void DonateMoney(DWORD dwAmount);
    void SendSynAction19();
    void SendSynAction21(DWORD dwValue);
    void SendSynAction22(DWORD dwValue);
    void SendSynAction23(const char* pszText);
    void SendSynAction24(const char* pszText);
    void SendSynAction25(const char* pszText);
    // Actions 116 to 118 for kinds 1 to 3.
    void SendSynText116(int nKind, const char* pszText);
    void SendAppointment(DWORD idMember, WORD usRank);
    void SendSynAction122();
    void SendSynAction123();
    void SendSynAction124(DWORD dwValue, const char* pszText);
    void SendSynAction126();
    void SendSynAction136(DWORD dwValue);
    void SendSynAction137(DWORD dwValue, WORD usValue2);
    void SendSynAction138();
    void SendSynAction139();
    void SendSynAction140(DWORD dwValue);
    void SendSynAction141();
    // The incoming request store refuses the last requester (kinds 1 and 2).
    void RefuseWithKind1();
    void RefuseWithKind2();
    // Action messages 9598, 9841, 9848 (for the hero only, after forgetting
    // the viewed syndicate) and 9854; data-array action 210 after emptying the
    // viewed post tables; the notice as a talk line of channel 2111.
    void SendAction9598(DWORD dwValue);
    void SendAction9841();
    void SendAction9848();
    void SendAction9854(DWORD dwValue);
    void SendDataArrayAction(DWORD dwValue);
    // Asks for the details of a points counter of an organisation (string
    // action 111: the id in decimal as the text, the kind and 0).
    void SendPointsDetail(WORD usKind, DWORD idOrg);
    // The organisation the castle scene shows in its mode 1.
    DWORD GetSceneOrgId() const { return m_idSceneOrg; }
    void SetSceneOrgId(DWORD idOrg) { m_idSceneOrg = idOrg; }
    void Talk(const char* pszText);
    // Names the own detail record and asks for that member's record.
    void QueryMemberRecord(const char* pszName);
    const SynMemberInfo& GetOwnRecord() const { return m_ownRecord; }
    // Asks the creature totem manager about a totem list entry's value.
    void ShowTotemEntry(int nIndex);

    // Checks an appointment (rank 0: the default post under the hero) and,
    // when it may go on, keeps it as the pending one and posts 1610.
    void AppointMember(DWORD idMember, WORD usRank);
    DWORD GetPendingMemberId() const { return m_idPendingMember; }
    WORD GetPendingRank() const { return m_usPendingRank; }
    // The records of message 1114 (own 0, viewed 1), the viewed member block
    // of 1112 and the per-kind values of 2056 (own 0, viewed 1; kinds 2..8).
    struct CSynData {
        DWORD idSyn;
        DWORD dwValue[5];
        BYTE ucValue[3];
        char szName[16];
        char szLeaderName[16];
    };
    CSynData m_synData[2] = {};
    struct CMemberBlock {
        WORD usValue4;
        BYTE ucValue[3];
        WORD usValue10;
        DWORD dwValue12;
        char szName[16];
        DWORD dwValue48;
        BYTE ucValue52[2];
    };
    CMemberBlock m_viewedMember = {};
    DWORD m_dwKindValue[2][9] = {};
    DWORD m_idSceneOrg = 0;
    BYTE m_ucSynLevel = 0;

private:
    void SetPendingAppointment(DWORD idMember, WORD usRank);
    SynMemberInfo m_ownRecord;
    DWORD m_idPendingMember = 0;
    WORD m_usPendingRank = 0;
    static void FormatDate(char* pszText, DWORD dwDate);
    static void CopyText16(char* pszField, const char* pszText);
    BOOL FindRelation(int nList, DWORD idSyn, int* pPosition) const;
    static void EraseRelation(std::vector<SynRelationInfo>& list, DWORD idSyn);
    DWORD m_idRequest = 0;
    DWORD m_idRequestSyn = 0;
    std::vector<std::string> m_vecName;
    char m_szOwnDate[64] = {};
    char m_szViewDate[64] = {};
    std::string m_strRequestText;
    DWORD m_dwRequestValue = 0;
    WORD m_usRequestValue = 0;
    DWORD m_idView = 0;
    DWORD m_dwRankListValue = 0;
    char m_szLinkedName[16] = {};
    char m_szLeaderName[16] = {};
    std::vector<CPostEntry> m_vecRankPost[2];
    std::vector<CPostEntry> m_vecKindPost[2];
    DWORD m_idSyn = 0;
    int m_nSynType = 0;
    BOOL m_bSynFlag = FALSE;
    DWORD m_idOwner = 0;
    int m_nRank = 0;
    unsigned long long m_u64Fund = 0;
    int m_nAmount = 0;
    int m_nMemberAmount = 0;
    DWORD m_dwWord[2] = {0, 0};
    BYTE m_ucWord = 0;
    std::string m_strViewedNotice;
    int m_nViewedSynType = 0;
    std::string m_strViewedLeader;
    std::string m_strViewedNoticeTime;
    std::string m_strNoticeTime;
    BYTE m_ucWarSwitch = 0;
    std::deque<std::string> m_deqWarReport;
    DWORD m_dwWarReportTime = 0;
    std::string m_strNotice;
    std::vector<SynRelationInfo> m_vecRelation[2][2];
    std::vector<CListedMember> m_vecListedMember;
    std::vector<CRankQuota> m_vecRankQuota;
    int m_nCountedHolders = 0;
    int m_nCountedLimit = 0;
    MemberList m_vecMemberList[2];
    std::deque<const SynMemberInfo*> m_deqDisplay;
    WORD m_usRankGroup = 0;
    MemberList m_vecInfo;
    std::vector<SynTotemEntry> m_vecTotem;
};

// The request tag of string action 109: its answer posts 1816 for 0, 1817
// for 1.
extern int g_nSynNoticeMode;
// Set while the hero's action 9848 waits for its answer.
extern BOOL g_bSynAnswerAwaited;

// Whether a rank belongs to a rank group: 490 and 590 cover their eight
// grades, 690 covers 680 and 650, 850, 890 and 990 their special forms; any
// other group only itself.
BOOL IsInRankGroup(WORD usRank, WORD usGroup);

// The holders allowed for 980, 880, 840 or 680 (texts 160413 to 160416);
// any other rank logs and gives 0.
int GetSpecialRankLimit(WORD usRank);
// True for the counted posts 602 and 603.
inline BOOL IsCountedRank(WORD usRank) { return usRank == 602 || usRank == 603; }

// The title of a syndicate rank for a syndicate type (the role data's
// "type%d" section, the rank as key); null when there is none.
const char* QueryRankName(int nRank, int nSynType);
// The title of the group a rank belongs to: key 1 for 1000, 2 for 880 and
// 890, 3 for 840 and 850, 4 for the ordinary ranks, else the rank rounded
// down to a hundred.
const char* QueryRankGroupName(int nRank, int nSynType);

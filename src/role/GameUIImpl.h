// The one implementation of IGameUI. Only the bridge's own files and the
// IP-location worker see this class; everyone else uses IGameUI.
#pragma once

#include <deque>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "role/GameUI.h"

// Holds the bridge's state in one object: small values are stored and handed back by inline
// accessors, while lists, sends and larger jobs are defined out of line. Some state steers other
// state: the mode word hides both mode bytes while it is 0, and the retainer owner decides which
// retainer records are kept. Text and record getters return pointers into the object's own
// storage, so use them at once and do not hold them across a change of that member. A few setters
// are not in IGameUI and need the implementation pointer from GetGameUIImpl.
class CGameUI final : public IGameUI {
public:
    CGameUI();
    ~CGameUI();
    // A copy would share the raw retainer pointers in m_dequeRetainer, and both objects would then
    // delete the same records.
    CGameUI(const CGameUI&) = delete;
    CGameUI& operator=(const CGameUI&) = delete;

    BOOL IsBestOfKind(CItem* pItem) override;
    int OpenWindow(unsigned nWndId, DWORD nData) override;
    void Reset() override;
    void Process() override;
    void SetPurchaseFlag(BYTE ucFlag) override { m_ucPurchaseFlag = ucFlag; }
    BYTE GetPurchaseFlag() override { return m_ucPurchaseFlag; }
    void SetWndValue(DWORD dwKey, DWORD dwValueA, DWORD dwValueB) override;
    void RemoveWndValue(DWORD dwKey) override;
    void RemoveMarkedWndValues() override;
    // Valid indexes run from 0 to this amount minus 1. GetWndValueByIndex takes a WORD, so it
    // reaches entries 0 to 65535.
    int GetWndValueAmount() override { return static_cast<int>(m_vecWndValue.size()); }
    const WND_VALUE* GetWndValueByIndex(WORD usIndex) override;
    CMagicFieldManager* GetMagicFieldManager() override;
    BOOL SendStringAction174(const char* pszText, int nData) override;
    int AutoUseOnRegion() override;
    int AutoUseItem() override;
    // Only raises the flag, so arming twice is the same as arming once.
    void ArmAutoUse() override { m_bAutoUseArmed = TRUE; }
    BOOL QueryFriendShare() override;
    void SetValuePair(DWORD dwFirst, DWORD dwSecond) override;
    unsigned long long GetValuePair() override;
    BOOL SendStringAction201() override;
    int GetFriendShareCount() override { return static_cast<int>(m_vecShareRank.size()); }
    const CFriendShareInfo* GetFriendShareRecord(int nIndex) override;
    void BuildFriendShareRank() override;
    BOOL ShouldShowPowerHint() override;
    const char* GetText0() override { return m_strText[0].c_str(); }
    // Null is stored as an empty text, because a std::string must not be assigned a null pointer.
    // GetText0 therefore never returns null.
    void SetText0(const char* pszText) override { m_strText[0] = pszText ? pszText : ""; }
    int GetRemainingAllowance() override;
    BOOL SendText0() override;
    BOOL SendStringAction212() override;
    BOOL SendStringAction213() override;
    BOOL SendStringAction215(int nData, const char* pszText) override;
    BOOL SendStringAction214() override;
    const char* GetText(int n) override;
    void SetText(int n, const char* pszText) override;
    // Goes through TakeIpInfoAnswer instead of reading the member directly, so that a new answer
    // of the worker is picked up here. The same thread rule applies.
    const char* GetIpInfoText() override { return TakeIpInfoAnswer().c_str(); }
    BOOL ComposeLoginNotice() override;
    int SetLoginInfo(DWORD dwPacked1, DWORD dwPacked2, DWORD dwIp, DWORD dwIgnored, int nFlag) override;
    HANDLE QueryIpInfo() override;
    HANDLE QueryIpInfoIfEnabled() override;
    void SetValueTriple(DWORD dw1, DWORD dw2, DWORD dw3) override;
    void GetValueTriple(DWORD& dw1, DWORD& dw2, DWORD& dw3) override;
    BOOL SendCounsellorAction1(DWORD dwFirst, DWORD dwSecond) override;
    BOOL SendCounsellorAction2(DWORD dwFirst, DWORD dwSecond) override;
    BOOL SendCounsellorAction3(DWORD dwFirst) override;
    std::vector<CItem*>& GetCounsellorCandidates() override;
    int BoostCreature(int nKind, DWORD idItem) override;
    BOOL RequestRetainers(WORD usNumber) override;
    int GetRetainerAmount() override { return static_cast<int>(m_dequeRetainer.size()); }
    const RETAINER_INFO* GetRetainerByIndex(int nIndex) override;
    const RETAINER_INFO* FindRetainer(DWORD dwKey) override;
    // Set the owner before the records arrive: AddRetainerRecord compares each record with the
    // owner stored at that moment and does not look again later.
    void SetRetainerOwner(DWORD idOwner) override { m_idRetainerOwner = idOwner; }
    DWORD GetRetainerOwner() override { return m_idRetainerOwner; }
    // Stored apart from the records, so it may differ from GetRetainerAmount, which counts the
    // records held now. RequestRetainers sets it back to 0.
    void SetRetainerTotal(int nTotal) override { m_nRetainerTotal = nTotal; }
    int GetRetainerTotal() override { return m_nRetainerTotal; }
    DWORD AddRetainerRecord(const char* pszData) override;
    // The rows hold item ids, not items, so clearing frees no item.
    void ClearEggSelection() override { m_vecEgg.clear(); }
    void AddEggSelection(DWORD idItem) override;
    DWORD GetEggSelectionId(int nIndex) override;
    // Counts rows, not eggs: three eggs of one type and one of another normally give 2.
    // GetEggSelectionCount gives the eggs of one type.
    int GetEggSelectionAmount() override { return static_cast<int>(m_vecEgg.size()); }
    void SetWordA(DWORD dwValue) override { m_dwWordA = dwValue; }
    DWORD GetWordA() override { return m_dwWordA; }
    int GetEggSelectionCount(DWORD idItemType) override;
    const char* GetLoginNotice() override { return m_strNotice.c_str(); }
    BYTE GetLoginFlag() override { return m_ucLoginFlag; }
    BOOL SendCreatureData227(DWORD dw1, DWORD dw2, DWORD dw3, DWORD dw4, DWORD dw5) override;
    void SetWordB(DWORD dwValue) override { m_dwWordB = dwValue; }
    DWORD GetWordB() override { return m_dwWordB; }
    void SetWordC(DWORD dwValue) override { m_dwWordC = dwValue; }
    DWORD GetWordC() override { return m_dwWordC; }
    void SetWordD(DWORD dwValue) override { m_dwWordD = dwValue; }
    DWORD GetWordD() override { return m_dwWordD; }
    void SetPlayerOnlyMode(BYTE ucMode) override { m_ucPlayerOnlyMode = ucMode; }
    BYTE GetPlayerOnlyMode() override { return m_ucPlayerOnlyMode; }
    void SetUIText(int nNumber, const char* pszText, int nValue1, int nValue2) override;
    void GetUIText(int& nNumber, const char*& pszText, int& nValue1, int& nValue2) override;
    BOOL SendUIText(int nNumber) override;
    void SetConnectionLost(int nValue) override { m_nConnectionLost = nValue; }
    int GetConnectionLost() override { return m_nConnectionLost; }
    BOOL ShouldSimplifyRole(CRole* pRole) override;
    void SetMode(DWORD dwMode) override { m_dwMode = dwMode; }
    DWORD GetMode() override { return m_dwMode; }
    void SetModeByte1(BYTE ucValue) override { m_ucModeByte1 = ucValue; }
    // The stored byte survives while the mode word is 0. A 1 set during that time reads 0 and
    // reads 1 as soon as SetMode stores a non-zero word.
    BYTE GetModeByte1() override { return m_dwMode ? m_ucModeByte1 : 0; }
    void SetModeByte2(BYTE ucValue) override { m_ucModeByte2 = ucValue; }
    BYTE GetModeByte2() override { return m_dwMode ? m_ucModeByte2 : 0; }
    BOOL SendStringAction275() override;
    DWORD GetWordE() override { return m_dwWordE; }
    void SetWordE(DWORD dwValue) override { m_dwWordE = dwValue; }
    BOOL SendCastleAction140() override;
    void SetDigits(DWORD dwValue) override { m_dwDigits = dwValue; }
    int GetDigit(int nPosition) override;
    void AddDigit(int nIgnored, int nPosition) override;
    int BuyVipItem(DWORD dwValue1, DWORD dwIgnored, DWORD dwValue2) override;
    void MaskBannedWords(char* pszText) override;
    void PushNotice(int nNumber1, const char* pszText, int nWord2, int nNumber2, int nWord1,
                    int nNumber3) override;
    BOOL PopNotice(NOTICE_INFO& info, int nRemove) override;
    void SetFlagByte(BYTE ucValue) override { m_ucFlagByte = ucValue; }
    BYTE GetFlagByte() override { return m_ucFlagByte; }
    void SetWordF(DWORD dwValue) override { m_dwWordF = dwValue; }
    DWORD GetWordF() override { return m_dwWordF; }
    int GetLocationCodeByName(const char* pszName) override;
    int GetZero() override { return 0; }
    // A constant answer with no state behind it: callers always take their branch for the feature
    // being off.
    BOOL IsFeatureOn() override { return FALSE; }
    BOOL SendStringAction295() override;
    BOOL SendStringAction288() override;
    BOOL SendCastleAction54(DWORD idCelebrity) override;
    BOOL SendFamilyRankAction287() override;
    // The trip's picked name: the one SetText0 keeps.
    void SetTeleportName(const char* pszName) override { SetText0(pszName); }
    // Recorded in m_vecTargetUse.
    void UseItemOnTarget(DWORD idTarget, DWORD dwValue, DWORD idItem) override {
        // Only appends, so the list keeps the uses in call order with repeats included. Nothing is
        // sent from here.
        m_vecTargetUse.push_back({idTarget, dwValue, idItem});
    }
    DWORD GetTargetId() override { return m_idTarget; }
    DWORD GetTargetValue() override { return m_dwTargetValue; }
    // Sets id and value together, so that GetTargetId and GetTargetValue speak of the same target.
    void SetTarget(OBJID idTarget, DWORD dwValue) {
        m_idTarget = idTarget;
        m_dwTargetValue = dwValue;
    }
    BOOL GetChatIconSwitch() override { return m_bChatIconSwitch; }
    void SetChatIconSwitch(BOOL bOn) { m_bChatIconSwitch = bOn; }
    // Being in the set is the mark, so an id that was never added reads as FALSE.
    BOOL IsItemUnsellable(DWORD idItem) override { return m_setUnsellable.count(idItem) != 0; }
    void SetItemUnsellable(DWORD idItem) { m_setUnsellable.insert(idItem); }
    BOOL IsItemLocked(DWORD idItem) override { return m_setLocked.count(idItem) != 0; }
    // Locks are not counted: the set holds an id once, so a single call with FALSE unlocks an item
    // that was locked several times. Unlocking an id that is not in the set does nothing.
    void SetItemLocked(DWORD idItem, BOOL bLocked) {
        if (bLocked)
            m_setLocked.insert(idItem);
        else
            m_setLocked.erase(idItem);
    }
    // The item uses on the target so far (target, value, item).
    struct CTargetUse {
        OBJID idTarget;
        DWORD dwValue;
        DWORD idItem;
    };
    std::vector<CTargetUse> m_vecTargetUse;

    // The location text, after taking over an answer the IP-location worker
    // left since the last call (interface thread only).
    const std::string& TakeIpInfoAnswer();
    DWORD GetLoginIp() const { return m_dwLoginIp; }

    const char* GetPromptText() override { return m_strPrompt.c_str(); }
    // Null becomes an empty text, which keeps the interface's promise that GetPromptText never
    // returns null.
    void SetPromptText(const char* pszText) override { m_strPrompt = pszText ? pszText : ""; }
    BOOL IsLessonEnabled() override { return m_bLessonEnabled; }
    void SetLessonEnabled(BOOL bEnabled) override { m_bLessonEnabled = bEnabled; }

private:
    std::string m_strPrompt;
    BOOL m_bLessonEnabled = FALSE;
    // One row of the egg selection: idItem is the first egg added of its type and stands for the
    // later ones, which only raise nCount.
    struct EggEntry {
        DWORD idItem;
        int nCount;
    };
    // Owns its text as a std::string, so the caller's buffer need not outlive the call that set
    // it.
    struct UIText {
        int nNumber = 0;
        std::string strText;
        int nValue1 = 0;
        int nValue2 = 0;
    };

    // Frees the records and then empties the deque. Clearing the deque alone would leak them,
    // since it holds plain pointers.
    void DeleteRetainers();

    BYTE m_ucPurchaseFlag = 0;
    // Kept in the order in which the keys were first set. The key is unique only because
    // SetWndValue searches before it adds, so do not push entries from elsewhere.
    std::vector<WND_VALUE> m_vecWndValue;
    CMagicFieldManager* m_pMagicFieldMgr = nullptr;
    std::vector<CFriendShareInfo> m_vecShareRank;
    std::string m_strText[3];  // text 0, then the first two texts of the group
    std::string m_strTextSpare;
    DWORD m_dwPair[2] = {0, 0};
    DWORD m_dwTriple[3] = {0, 0, 0};

    DWORD m_dwPacked1 = 0;
    DWORD m_dwPacked2 = 0;
    DWORD m_dwLoginIp = 0;  // network byte order
    BYTE m_ucLoginFlag = 0;
    std::string m_strIpInfo;
    std::string m_strNotice;
    BOOL m_bNoticePending = FALSE;
    DWORD m_dwNoticeStart = 0;
    BOOL m_bNoticeShown = FALSE;  // a notice was started at least once

    std::vector<CItem*> m_vecCandidate;
    // Owns the records. Appending leaves the record pointers already handed out valid, because
    // each record is allocated by itself; DeleteRetainers makes them all dangle.
    std::deque<RETAINER_INFO*> m_dequeRetainer;
    // Held as a DWORD although a record carries only a WORD, so just the low 16 bits take part in
    // the match.
    DWORD m_idRetainerOwner = 0;
    int m_nRetainerTotal = 0;
    std::vector<EggEntry> m_vecEgg;

    DWORD m_dwWordA = 0;
    DWORD m_dwWordB = 0;
    DWORD m_dwWordC = 0;
    int m_nConnectionLost = 0;
    DWORD m_dwWordD = 0;
    DWORD m_dwWordE = 0;
    DWORD m_dwWordF = 0;
    OBJID m_idTarget = 0;
    DWORD m_dwTargetValue = 0;
    BOOL m_bChatIconSwitch = FALSE;
    std::set<DWORD> m_setUnsellable;
    std::set<DWORD> m_setLocked;
    DWORD m_dwMode = 0;
    BYTE m_ucPlayerOnlyMode = 0;
    BYTE m_ucModeByte1 = 0;
    // Starts at 1, unlike mode byte 1: unless SetModeByte2 changes it, a non-zero mode word is
    // enough to make CanChatInput true, while CanChatManaging's counterpart byte must be set
    // first.
    BYTE m_ucModeByte2 = 1;
    BYTE m_ucFlagByte = 0;
    // Holds its digits as one decimal number. Eight digits fit with room to spare, since 99999999
    // is far below the DWORD limit of 4294967295.
    DWORD m_dwDigits = 0;
    UIText m_uiText;
    // Bounds the memory of the queue: a notice takes about 272 bytes, so 1000 of them come to
    // roughly 272 KB plus the list's own nodes.
    enum { MAX_NOTICES = 1000 };
    // First in, first out: PushNotice adds at the back and PopNotice reads the front.
    std::list<NOTICE_INFO> m_listNotice;
    BOOL m_bAutoUseArmed = FALSE;
    // Sorts the bag and calls out the first creature the hero's test accepts.
    int RunAutoCall();
};

// The singleton as its implementation, or null before it exists.
CGameUI* GetGameUIImpl();

// The bridge through which game logic, message handlers and dialogs share the
// small values that belong to no single feature: values a message delivers
// and a dialog shows later, short requests several dialogs send, lists that
// a message fills and a dialog pages through, and the server's requests to
// open windows. Callers go through GetGameUI and the virtual operations only;
// the order of the operations is fixed (slot numbers in the comments).
#pragma once

#include <vector>

#include "platform/core/Types.h"

class CItem;
class CRole;
class CMagicFieldManager;

// One window value: at most one entry per key.
struct WND_VALUE {
    DWORD dwKey;
    DWORD dwValueA;
    DWORD dwValueB;
};

// One record of the friend share ranking.
// A friend of the share ranking: the experience the friend shares with the hero.
struct CFriendShareInfo {
    DWORD idRole;
    DWORD dwPortrait;
    DWORD dwOnline;
    char szName[16];
    int nValue;
};

// One retainer, parsed from a string-action data text.
struct RETAINER_INFO {
    int nValue1;
    DWORD dwKey;
    WORD usOwnerId;
    BYTE ucFlag;
    char szName[16];
    char szSecondName[16];
    int nValue2;
    DWORD dwValue3;
    DWORD dwValue4;
};

// One queued notice.
struct NOTICE_INFO {
    enum { TEXT_SIZE = 256 };
    int nNumber1;
    char szText[TEXT_SIZE];
    WORD usWord1;
    WORD usWord2;
    int nNumber2;
    int nNumber3;
};

class IGameUI {
public:
    virtual BOOL IsBestOfKind(CItem* pItem) = 0;                                  // 0
    virtual int OpenWindow(unsigned nWndId, DWORD nData) = 0;                      // 1
    // Clears the values that live for one session.
    virtual void Reset() = 0;                                                      // 2
    virtual void Process() = 0;                                                    // 3
    virtual void SetPurchaseFlag(BYTE ucFlag) = 0;                                 // 4
    virtual BYTE GetPurchaseFlag() = 0;                                            // 5
    virtual void SetWndValue(DWORD dwKey, DWORD dwValueA, DWORD dwValueB) = 0;     // 6
    virtual void RemoveWndValue(DWORD dwKey) = 0;                                  // 7
    virtual void RemoveMarkedWndValues() = 0;                                      // 8
    virtual int GetWndValueAmount() = 0;                                           // 9
    virtual const WND_VALUE* GetWndValueByIndex(WORD usIndex) = 0;                 // 10
    virtual CMagicFieldManager* GetMagicFieldManager() = 0;                        // 11
    virtual BOOL SendStringAction174(const char* pszText, int nData) = 0;          // 12
    virtual int AutoUseOnRegion() = 0;                                             // 13
    virtual int AutoUseItem() = 0;                                                 // 14
    virtual void ArmAutoUse() = 0;                                                 // 15
    virtual BOOL QueryFriendShare() = 0;                                           // 16
    virtual void SetValuePair(DWORD dwFirst, DWORD dwSecond) = 0;                  // 17
    virtual unsigned long long GetValuePair() = 0;                                 // 18
    virtual BOOL SendStringAction201() = 0;                                        // 19
    virtual int GetFriendShareCount() = 0;                                          // 20
    virtual const CFriendShareInfo* GetFriendShareRecord(int nIndex) = 0;                   // 21
    virtual void BuildFriendShareRank() = 0;                                          // 22
    virtual BOOL ShouldShowPowerHint() = 0;                                        // 23
    virtual const char* GetText0() = 0;                                            // 24
    virtual void SetText0(const char* pszText) = 0;                                // 25
    virtual int GetRemainingAllowance() = 0;                                       // 26
    virtual BOOL SendText0() = 0;                                                  // 27
    virtual BOOL SendStringAction212() = 0;                                        // 28
    virtual BOOL SendStringAction213() = 0;                                        // 29
    virtual BOOL SendStringAction215(int nData, const char* pszText) = 0;          // 30
    virtual BOOL SendStringAction214() = 0;                                        // 31
    virtual const char* GetText(int n) = 0;                                        // 32
    virtual void SetText(int n, const char* pszText) = 0;                          // 33
    virtual const char* GetIpInfoText() = 0;                                       // 34
    virtual BOOL ComposeLoginNotice() = 0;                                         // 35
    virtual int SetLoginInfo(DWORD dwPacked1, DWORD dwPacked2, DWORD dwIp, DWORD dwIgnored,
                             int nFlag) = 0;                                       // 36
    virtual HANDLE QueryIpInfo() = 0;                                              // 37
    virtual HANDLE QueryIpInfoIfEnabled() = 0;                                     // 38
    virtual void SetValueTriple(DWORD dw1, DWORD dw2, DWORD dw3) = 0;              // 39
    virtual void GetValueTriple(DWORD& dw1, DWORD& dw2, DWORD& dw3) = 0;           // 40
    virtual BOOL SendCounsellorAction1(DWORD dwFirst, DWORD dwSecond) = 0;         // 41
    virtual BOOL SendCounsellorAction2(DWORD dwFirst, DWORD dwSecond) = 0;         // 42
    virtual BOOL SendCounsellorAction3(DWORD dwFirst) = 0;                         // 43
    virtual std::vector<CItem*>& GetCounsellorCandidates() = 0;                    // 44
    virtual int BoostCreature(int nKind, DWORD idItem) = 0;                        // 45
    virtual BOOL RequestRetainers(WORD usNumber) = 0;                              // 46
    virtual int GetRetainerAmount() = 0;                                           // 47
    virtual const RETAINER_INFO* GetRetainerByIndex(int nIndex) = 0;               // 48
    virtual const RETAINER_INFO* FindRetainer(DWORD dwKey) = 0;                    // 49
    virtual void SetRetainerOwner(DWORD idOwner) = 0;                              // 50
    virtual DWORD GetRetainerOwner() = 0;                                          // 51
    virtual void SetRetainerTotal(int nTotal) = 0;                                 // 52
    virtual int GetRetainerTotal() = 0;                                            // 53
    virtual DWORD AddRetainerRecord(const char* pszData) = 0;                      // 54
    virtual void ClearEggSelection() = 0;                                          // 55
    virtual void AddEggSelection(DWORD idItem) = 0;                                // 56
    virtual DWORD GetEggSelectionId(int nIndex) = 0;                               // 57
    virtual int GetEggSelectionAmount() = 0;                                       // 58
    virtual void SetWordA(DWORD dwValue) = 0;                                      // 59
    virtual DWORD GetWordA() = 0;                                                  // 60
    virtual int GetEggSelectionCount(DWORD idItemType) = 0;                        // 61
    virtual const char* GetLoginNotice() = 0;                                      // 62
    virtual BYTE GetLoginFlag() = 0;                                               // 63
    virtual BOOL SendCreatureData227(DWORD dw1, DWORD dw2, DWORD dw3, DWORD dw4, DWORD dw5) = 0;  // 64
    virtual void SetWordB(DWORD dwValue) = 0;                                      // 65
    virtual DWORD GetWordB() = 0;                                                  // 66
    virtual void SetWordC(DWORD dwValue) = 0;                                      // 67
    virtual DWORD GetWordC() = 0;                                                  // 68
    virtual void SetWordD(DWORD dwValue) = 0;                                      // 69
    virtual DWORD GetWordD() = 0;                                                  // 70
    // The star-merge card prompt is on (the word that string action 9676 sets).
    BOOL IsStarCardOn() { return GetWordD() != 0; }
    // While on, the player drawing shows only players and a few special roles.
    virtual void SetPlayerOnlyMode(BYTE ucMode) = 0;                               // 71
    virtual BYTE GetPlayerOnlyMode() = 0;                                          // 72
    // A null text keeps the old text.
    virtual void SetUIText(int nNumber, const char* pszText, int nValue1, int nValue2) = 0;  // 73
    virtual void GetUIText(int& nNumber, const char*& pszText, int& nValue1, int& nValue2) = 0;  // 74
    virtual BOOL SendUIText(int nNumber) = 0;                                      // 75
    // Set by the network pump when the connection breaks while the client
    // waits for the restore confirmation.
    virtual void SetConnectionLost(int nValue) = 0;                                // 76
    virtual int GetConnectionLost() = 0;                                           // 77
    virtual BOOL ShouldSimplifyRole(CRole* pRole) = 0;                             // 78
    virtual void SetMode(DWORD dwMode) = 0;                                        // 79
    virtual DWORD GetMode() = 0;                                                   // 80
    virtual void SetModeByte1(BYTE ucValue) = 0;                                   // 81
    // Mode bytes read 0 while the mode word is 0.
    virtual BYTE GetModeByte1() = 0;                                               // 82
    virtual void SetModeByte2(BYTE ucValue) = 0;                                   // 83
    virtual BYTE GetModeByte2() = 0;                                               // 84
    virtual BOOL SendStringAction275() = 0;                                        // 85
    virtual DWORD GetWordE() = 0;                                                  // 86
    virtual void SetWordE(DWORD dwValue) = 0;                                      // 87
    virtual BOOL SendCastleAction140() = 0;                                        // 88
    virtual void SetDigits(DWORD dwValue) = 0;                                     // 89
    // Decimal digit at positions 0..7 of the digit word; 0 outside.
    virtual int GetDigit(int nPosition) = 0;                                       // 90
    virtual void AddDigit(int nIgnored, int nPosition) = 0;                        // 91
    virtual int BuyVipItem(DWORD dwValue1, DWORD dwIgnored, DWORD dwValue2) = 0;   // 92
    virtual void MaskBannedWords(char* pszText) = 0;                               // 93
    virtual void PushNotice(int nNumber1, const char* pszText, int nWord2, int nNumber2, int nWord1,
                            int nNumber3) = 0;                                     // 94
    virtual BOOL PopNotice(NOTICE_INFO& info, int nRemove) = 0;                    // 95
    virtual void SetFlagByte(BYTE ucValue) = 0;                                    // 96
    virtual BYTE GetFlagByte() = 0;                                                // 97
    virtual void SetWordF(DWORD dwValue) = 0;                                      // 98
    virtual DWORD GetWordF() = 0;                                                  // 99
    // The level at which a bestion can be fed no more (word F).
    DWORD GetPetLevelCap() { return GetWordF(); }
    virtual int GetLocationCodeByName(const char* pszName) = 0;                    // 100
    virtual int GetZero() = 0;                                                     // 101
    virtual BOOL IsFeatureOn() = 0;                                                // 102
    virtual BOOL SendStringAction295() = 0;                                        // 103
    virtual BOOL SendStringAction288() = 0;                                        // 104
    virtual BOOL SendCastleAction54(DWORD idCelebrity) = 0;                        // 105
    virtual BOOL SendFamilyRankAction287() = 0;                                    // 106
    // The world click's requests of the interface: the relation teleport's
    // name, the item use on the current target (id, value, item id), the
    // current target, the second switch of chat icons 2 and 3, and the
    // items the interface marks as unsellable.
    virtual void SetTeleportName(const char* pszName) = 0;                         // 109
    virtual void UseItemOnTarget(DWORD idTarget, DWORD dwValue, DWORD idItem) = 0; // 110
    virtual DWORD GetTargetId() = 0;                                               // 111
    virtual DWORD GetTargetValue() = 0;                                            // 112
    virtual BOOL GetChatIconSwitch() = 0;                                          // 113
    virtual BOOL IsItemUnsellable(DWORD idItem) = 0;                               // 114
    // An item the interface keeps locked gets a message box instead of its use.
    virtual BOOL IsItemLocked(DWORD idItem) = 0;                                   // 115
    // The chat management of the game master's tools: managing while mode
    // byte 1 is set, the input box while mode byte 2 is (both false while
    // the mode word is 0). The mode word's bits 1 report, 2 ban, 4 and 16
    // the report marks of chat areas 3 and 2.
    virtual BOOL IsChatManaging() { return GetModeByte1() != 0; }
    virtual BOOL CanChatInput() { return GetModeByte2() != 0; }
    // Members after the slots: the prompt text the small prompts show (never
    // null) and the lesson switch word.
    virtual const char* GetPromptText() = 0;
    virtual void SetPromptText(const char* pszText) = 0;
    virtual BOOL IsLessonEnabled() = 0;
    virtual void SetLessonEnabled(BOOL bEnabled) = 0;

protected:
    // Destroyed only through DestroyGameUI.
    ~IGameUI() = default;
};

// The singleton, created on first call.
IGameUI* GetGameUI();
// Shut-down: destroys the singleton; the next GetGameUI makes a new one.
void DestroyGameUI();

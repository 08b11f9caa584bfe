// The per-character chat history: one SQLite file a calendar week,
// "<base>_<week>.db", this week's and last week's open together. New lines go
// into this week's file in batches of 21 inserts, and a batch is committed
// at the latest a second after its first line, so a killed client loses at
// most that second; pages run over this week's rows and then last week's.
// Every statement binds its values. A file that cannot be written (a full
// disk) is logged, recording into it stops until the next Open, and the
// player is told once with a system line.
#pragma once

#include <list>
#include <string>

#include "items/SqliteDB.h"
#include "platform/core/Types.h"

struct ChatRecord {
    int nId = 0;
    int nTime = 0;
    int nChannel = 0;
    std::string strSender;
    std::string strReceiver;
    std::string strMsg;
};

using ChatRecordList = std::list<ChatRecord>;

class IChatRecordStore {
public:
    virtual const ChatRecordList* GetSystemPage(int nCount, int nOffset) = 0;
    virtual const ChatRecordList* GetNormalPage(int nCount, int nOffset) = 0;
    virtual const ChatRecordList* GetChannelPage(int nChannel, int nCount, int nOffset) = 0;
    // Sender A or receiver B (callers pass one name twice).
    virtual const ChatRecordList* GetPersonPage(const std::string& strA, const std::string& strB, int nCount,
                                                int nOffset) = 0;
    virtual const ChatRecordList* GetSenderChannelPage(const std::string& strSender, int nChannel, int nCount,
                                                       int nOffset) = 0;
    virtual const ChatRecordList* GetConversationPage(const std::string& strA, const std::string& strB, int nChannel,
                                                      int nCount, int nOffset) = 0;
    // The sender's normal records newer than the time, at most 1000 a file.
    virtual const ChatRecordList* GetSenderSince(const char* pszSender, int nTime) = 0;
    // The distinct senders, then the distinct receivers, of each open file.
    virtual void GetNameLists(std::list<std::string>& lstName) = 0;
    virtual void DeleteByTime(int nTime) = 0;
    // System records, or normal ones: mode 0 all, 1 of the person, else of the channel `nMode`.
    virtual void DeleteRecords(BOOL bSystem, const std::string& strName, int nMode) = 0;
    virtual void DeleteById(int nId, BOOL bSystem) = 0;
    // Into file 0 or 1 while it is open and recording.
    virtual void AddRecord(const ChatRecord* pRecord, BOOL bSystem, int nIndex) = 0;
    virtual void Open(const std::string& strBase) = 0;
    virtual void Close() = 0;
    virtual void SetRecording(BOOL bOn, int nIndex) = 0;
    virtual void SetTargetName(const char* pszName) = 0;
    virtual std::string GetTargetName() = 0;
    virtual int CountSenderSince(const char* pszSender, int nTime) = 0;
    virtual ~IChatRecordStore() = default;
};

class CChatRecordStore : public IChatRecordStore {
public:
    enum { DB_AMOUNT = 2, BATCH_INSERTS = 21, SENDER_SINCE_LIMIT = 1000, SCHEMA_VERSION = 1, MAX_PATH_BYTES = 255 };
    // The longest a line waits in an open batch, on the process clock.
    static constexpr DWORD BATCH_MAX_MS = 1000;
    // A week is 604,800 seconds of the wall clock since 1970.
    static int WeekNumber();
    // "<base>_<week>.db".
    static std::string FileName(const std::string& strBase, int nWeek);

    const ChatRecordList* GetSystemPage(int nCount, int nOffset) override;
    const ChatRecordList* GetNormalPage(int nCount, int nOffset) override;
    const ChatRecordList* GetChannelPage(int nChannel, int nCount, int nOffset) override;
    const ChatRecordList* GetPersonPage(const std::string& strA, const std::string& strB, int nCount,
                                        int nOffset) override;
    const ChatRecordList* GetSenderChannelPage(const std::string& strSender, int nChannel, int nCount,
                                               int nOffset) override;
    const ChatRecordList* GetConversationPage(const std::string& strA, const std::string& strB, int nChannel,
                                              int nCount, int nOffset) override;
    const ChatRecordList* GetSenderSince(const char* pszSender, int nTime) override;
    void GetNameLists(std::list<std::string>& lstName) override;
    void DeleteByTime(int nTime) override;
    void DeleteRecords(BOOL bSystem, const std::string& strName, int nMode) override;
    void DeleteById(int nId, BOOL bSystem) override;
    void AddRecord(const ChatRecord* pRecord, BOOL bSystem, int nIndex) override;
    void Open(const std::string& strBase) override;
    void Close() override;
    void SetRecording(BOOL bOn, int nIndex) override;
    void SetTargetName(const char* pszName) override;
    std::string GetTargetName() override { return m_strTarget; }
    int CountSenderSince(const char* pszSender, int nTime) override;
    ~CChatRecordStore() override { Close(); }

    BOOL IsOpen(int nIndex) const { return nIndex >= 0 && nIndex < DB_AMOUNT && m_db[nIndex].bOpen; }
    // Commits every batch open for BATCH_MAX_MS or longer (the frame calls it).
    void CommitDueBatches();

private:
    struct CDatabase {
        CSqliteDB conn;
        BOOL bOpen = FALSE;
        BOOL bRecording = FALSE;
        int nBatch = 0;
        DWORD dwBatchBegin = 0;
        std::string strFile;  // UTF-8, for the log
    };
    bool OpenDatabase(int nIndex, const std::string& strFile);
    void RemoveOldDatabase(const std::string& strBase, int nWeek);
    void CommitBatch(CDatabase& db);
    void WriteFailed(CDatabase& db);
    void TellHistoryLost();
    const ChatRecordList* QueryPage(const char* pszTable, const std::string& strWhere, const SqliteParams& params,
                                    int nCount, int nOffset);
    void AppendRows(SqliteTable& table, bool bSystem, int nLimit);

    CDatabase m_db[DB_AMOUNT];
    ChatRecordList m_lstResult;
    std::string m_strTarget;
    BOOL m_bToldLost = FALSE;
};

// The singleton, made on first use; DestroyChatRecordStore deletes it (its
// open batches are committed).
IChatRecordStore* GetChatRecordStore();
void DestroyChatRecordStore();
// The store's due batches committed, when there is a store.
void CommitDueChatRecords();

// The hero's folders "LOG", "LOG/<server>", "LOG/<server>/<hero>" and its
// "CHAT" folder, each name one folder (UTF-8 on disk); false when a name is
// refused ("", ".", "..").
bool CreateChatFolders();
// The folders, then the store opened on "LOG/<server>/<hero>/<hero id in hex>".
void OpenChatRecordStore();

// The magic fields of the current scene. The bridge object creates it on the
// first request and runs its per-frame step.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Types.h"

// Told which fields act on the hero: a field's kind and id as it starts to
// act (every frame while it does), as it stops, and when all are dropped.
class IMagicFieldListener {
public:
    virtual void OnEnter(DWORD idKind, DWORD idField) = 0;
    virtual BOOL OnLeave(DWORD idKind, DWORD idField) = 0;
    virtual void OnReset() = 0;

protected:
    ~IMagicFieldListener() = default;
};

namespace platform::data {
struct CUseKindInfo;
}

// One magic field the server announced.
struct CMagicField {
    DWORD idField = 0;
    WORD usType = 0;
    DWORD dwValue[6] = {};  // the record's first to sixth values
    DWORD dwSeconds = 0;    // 0: a lasting field
    DWORD dwEndTime = 0;    // millisecond tick
    std::string strName;
    std::string strName2;
    DWORD idLook = 0;       // from the field type's record
    BOOL bVariant = FALSE;  // added through AddFieldB
    BOOL bFirst = FALSE;    // announced for the first time
    // A wide field has no area: it is off the map's marks.
    BOOL IsWide() const { return bVariant; }
    // The centre cell (the record's first two values).
    void GetCenter(int& nX, int& nY) const {
        nX = static_cast<int>(dwValue[0]);
        nY = static_cast<int>(dwValue[1]);
    }
};

class CMagicFieldManager {
public:
    // At most this many fields are kept; further ones are dropped.
    enum { MAX_FIELDS = 256 };
    CMagicFieldManager() = default;
    virtual ~CMagicFieldManager() = default;
    // Per-frame step.
    virtual void Process() { ++m_nFrames; }
    int GetProcessCount() const { return m_nFrames; }
    // The bonus of the fields acting on the hero.
    int GetHeroFieldValue() const { return m_nHeroFieldValue; }
    void SetHeroFieldValue(int nValue) { m_nHeroFieldValue = nValue; }
    // Clears the region-effect state (a new map).
    virtual void Reset() {
        ++m_nResets;
        m_vecField.clear();
        if (m_pListener) m_pListener->OnReset();
    }
    // Keeps a field (plain or variant look); a known id is ignored. The end
    // time is now + its seconds.
    BOOL AddField(const CMagicField& field, const platform::data::CUseKindInfo& type, BOOL bFirst);
    BOOL AddFieldB(const CMagicField& field, const platform::data::CUseKindInfo& type, BOOL bFirst);
    BOOL RemoveField(DWORD idField, BOOL bFlag);
    const CMagicField* FindField(DWORD idField) const;
    int GetFieldAmount() const { return static_cast<int>(m_vecField.size()); }
    // The field at an index, null outside.
    const CMagicField* GetFieldByIndex(int nIndex) const {
        return nIndex >= 0 && nIndex < GetFieldAmount() ? &m_vecField[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetResetCount() const { return m_nResets; }
    // The listener is not owned; null removes it.
    void SetListener(IMagicFieldListener* pListener) { m_pListener = pListener; }
    IMagicFieldListener* GetListener() const { return m_pListener; }
    // The tip of a field at a screen point; nothing for a field it does not keep.
    struct TipRequest {
        DWORD idField;
        int nX, nY;
    };
    void ShowFieldTip(DWORD idField, int nX, int nY) { m_vecTipRequest.push_back({idField, nX, nY}); }
    std::vector<TipRequest> m_vecTipRequest;
    // The field under the mouse (0: none).
    void SetHovered(DWORD idField) { m_idHovered = idField; }
    DWORD GetHovered() const { return m_idHovered; }
    // The region notices of the server (string actions 159-162, 175,
    // 179-181), the newest last, at most MAX_NOTICES.
    enum { MAX_NOTICES = 32 };
    enum NoticeKind { NOTICE_TAKEN, NOTICE_CLEAR, NOTICE_NAMED, NOTICE_LOST, NOTICE_NAMED2, NOTICE_BY_KIND };
    struct CFieldNotice {
        NoticeKind eKind;
        DWORD dwValue1;
        DWORD dwValue2;
        int nNumber;
        std::string strText;
    };
    void NoticeTaken(WORD usData1, WORD usData2, int nNumber, const char* pszName) {
        AddNotice({NOTICE_TAKEN, usData1, usData2, nNumber, pszName ? pszName : ""});
    }
    void NoticeClear(DWORD dwData) { AddNotice({NOTICE_CLEAR, dwData, 0, 0, ""}); }
    void NoticeNamed(DWORD dwData, const char* pszText) { AddNotice({NOTICE_NAMED, dwData, 0, 0, pszText ? pszText : ""}); }
    void NoticeLost(DWORD dwData) { AddNotice({NOTICE_LOST, dwData, 0, 0, ""}); }
    void NoticeNamed2(DWORD dwData, const char* pszText) {
        AddNotice({NOTICE_NAMED2, dwData, 0, 0, pszText ? pszText : ""});
    }
    void NoticeByKind(DWORD dwData, int nKind) { AddNotice({NOTICE_BY_KIND, dwData, 0, nKind, ""}); }
    const std::deque<CFieldNotice>& GetNotices() const { return m_deqNotice; }

private:
    BOOL Keep(const CMagicField& field, const platform::data::CUseKindInfo& type, BOOL bFirst, BOOL bVariant);
    std::vector<CMagicField> m_vecField;
    int m_nHeroFieldValue = 0;
    int m_nFrames = 0;
    int m_nResets = 0;
    DWORD m_idHovered = 0;
    IMagicFieldListener* m_pListener = nullptr;
    void AddNotice(const CFieldNotice& notice) {
        if (m_deqNotice.size() >= MAX_NOTICES) m_deqNotice.pop_front();
        m_deqNotice.push_back(notice);
    }
    std::deque<CFieldNotice> m_deqNotice;
};

// The magic fields the server announces: zones a player raises for a time.
// An area field covers a square of cells, marked on the ground by 24 region
// effects, with a totem next to its centre while the hero is near; a wide
// field acts on every matching role wherever it stands. The bridge object
// creates the manager on the first request and runs its per-frame step.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CGameEffectSet;
class CPlayer;

namespace platform::data {
struct CUseKindInfo;
struct CRegionEffectInfo;
}  // namespace platform::data

// Told which fields act on the hero: every frame for every field, OnEnter
// while it acts and OnLeave while it does not; OnReset when all are dropped.
class IMagicFieldListener {
public:
    virtual void OnEnter(DWORD idKind, DWORD idField) = 0;
    virtual BOOL OnLeave(DWORD idKind, DWORD idField) = 0;
    virtual void OnReset() = 0;

protected:
    ~IMagicFieldListener() = default;
};

// One border mark: a cell and the effect set that draws there.
struct CMagicRegionEffect {
    int nCellX = 0;
    int nCellY = 0;
    std::unique_ptr<CGameEffectSet> pEffect;
};

class CMagicField {
public:
    // Half the side of an area field's square, in cells.
    enum { FIELD_RADIUS = 27 };
    enum { RELATION_ALL = 0, RELATION_SYNDICATE = 1, RELATION_GROUP = 2, RELATION_TEAM = 3 };

    CMagicField();
    ~CMagicField();
    CMagicField(const CMagicField&) = delete;
    CMagicField& operator=(const CMagicField&) = delete;

    void GetCenter(int& nX, int& nY) const {
        nX = m_nCenterX;
        nY = m_nCenterY;
    }
    // Left and top inside, right and bottom outside.
    RECT GetRect() const;
    BOOL IsAffected(CPlayer* pRole) const;
    BOOL IsMember(DWORD idRole) const { return m_setMember.count(idRole) != 0; }
    void AddMember(DWORD idRole) { m_setMember.insert(idRole); }
    void DelMember(DWORD idRole) { m_setMember.erase(idRole); }
    const char* GetOwnerName() const { return m_strOwnerName.c_str(); }
    const char* GetKindName() const { return m_strKindName.c_str(); }
    BOOL IsWide() const { return m_bWide; }

    // The tip: the kind name, owner and number, the time left and the kind's
    // description lines (nothing without the kind record).
    void BuildTip();
    void AddTipLine(const char* pszText);
    void ShowTip(int nX, int nY) const;
    const std::vector<std::string>& GetTipLines() const { return m_vecTipLine; }
    int GetTipWidth() const { return m_nTipWidth; }
    // The box's width and height for the current lines and font.
    void GetTipSize(int& nWidth, int& nHeight) const;

    DWORD m_idField = 0;
    DWORD m_idKind = 0;
    DWORD m_idSerial = 0;
    DWORD m_idOwner = 0;
    int m_nLook = 0;
    int m_nRelation = 0;
    int m_nCenterX = 0;
    int m_nCenterY = 0;
    int m_nBonus = 0;
    std::string m_strOwnerName;
    std::string m_strKindName;
    DWORD m_dwEndTime = 0;
    BOOL m_bWide = FALSE;
    int m_nNumber = 0;
    std::vector<std::string> m_vecTipLine;
    int m_nTipWidth = 0;
    // Members are kept by role id: roles come and go from the player set
    // between frames, so no pointer is held.
    std::set<DWORD> m_setMember;
    std::vector<CMagicRegionEffect> m_vecRegionEffect;
    std::string m_strText;
    DWORD m_idRelation = 0;
};

class CMagicFieldManager {
public:
    // Serials, also the totems' role ids, start here after a reset.
    static constexpr DWORD FIRST_SERIAL = 4001000001u;
    // The hero sees a totem within this many cells of the centre.
    enum { TOTEM_RANGE = 18 };
    enum { TOTEM_ROLE_KIND = 125, TOTEM_VIEW_KIND = 4 };
    enum { CHANNEL = 2005 };
    static constexpr unsigned int NOTICE_COLOUR = 0xFF0000;

    CMagicFieldManager();
    virtual ~CMagicFieldManager();
    CMagicFieldManager(const CMagicFieldManager&) = delete;
    CMagicFieldManager& operator=(const CMagicFieldManager&) = delete;

    // Null when the id is known, the type is missing or its kind is unknown.
    CMagicField* AddAreaField(DWORD idField, int nBonus, int nCenterX, int nCenterY, int nNumber,
                              const char* pszOwnerName, DWORD idOwner, DWORD dwSeconds, DWORD idRelation,
                              const char* pszText, const platform::data::CUseKindInfo* pType, BOOL bAnnounce);
    CMagicField* AddWideField(DWORD idField, int nBonus, int nNumber, const char* pszOwnerName, DWORD idOwner,
                              DWORD dwSeconds, DWORD idRelation, const char* pszText,
                              const platform::data::CUseKindInfo* pType, BOOL bAnnounce);
    void DelField(DWORD idField, BOOL bAnnounce);
    void Reset();
    // Members, totems and the listener, every frame.
    void Process();
    // The border marks of every area field.
    void ShowRegionEffect();

    CMagicField* FindField(DWORD idField) const;
    CMagicField* FindFieldBySerial(DWORD idSerial) const;
    // Wide fields first, then area fields; null outside.
    int GetFieldCount() const { return static_cast<int>(m_vecWideField.size() + m_vecAreaField.size()); }
    CMagicField* GetFieldByIndex(int nIndex) const;
    // The largest positive bonus plus the smallest negative one of the fields
    // acting on the hero.
    int GetHeroBonus() const;
    void SetListener(IMagicFieldListener* pListener) { m_pListener = pListener; }
    IMagicFieldListener* GetListener() const { return m_pListener; }
    // The field under the mouse (0: none).
    void SetHovered(DWORD idField) { m_idHovered = idField; }
    DWORD GetHovered() const { return m_idHovered; }

    // Tips, notices and the raising check.
    void ShowFieldTip(DWORD idField, int nX, int nY);
    BOOL CanCreateField(const platform::data::CUseKindInfo* pType) const;
    void NoticeRelation(DWORD idOwner, int nRelation);
    void NoticeConflict(WORD usFirstType, WORD usSecondType, int nNumber, const char* pszName);
    void NoticeOwnerFields(DWORD idOwner);
    void NoticeOwnerFieldsText(DWORD idOwner, const char* pszText);
    void NoticeKindText(DWORD dwType, const char* pszText);
    void NoticeKind(DWORD dwType);

private:
    CMagicField* NewField(DWORD idField, int nBonus, int nNumber, const char* pszOwnerName, DWORD idOwner,
                          DWORD dwSeconds, DWORD idRelation, const char* pszText,
                          const platform::data::CUseKindInfo* pType, const platform::data::CRegionEffectInfo*& pKind);
    static void PlaceRegionEffects(CMagicField& field);
    void PlaceTotem(const CMagicField& field) const;
    void TellListener(const CMagicField& field) const;
    static void UpdateMembers(CMagicField& field, std::vector<CPlayer*>& vecOwner, std::vector<CPlayer*>& vecNew);
    // The fields of an owner, wide ones first.
    std::vector<CMagicField*> OwnerFields(DWORD idOwner) const;

    std::vector<std::unique_ptr<CMagicField>> m_vecWideField;
    std::vector<std::unique_ptr<CMagicField>> m_vecAreaField;
    DWORD m_idNextSerial = FIRST_SERIAL;
    IMagicFieldListener* m_pListener = nullptr;
    DWORD m_idHovered = 0;
};

// The kind record of a kind id (table 23), or null.
const platform::data::CRegionEffectInfo* FindFieldKind(DWORD idKind);
// The field type record of a type (table 25), or null.
const platform::data::CUseKindInfo* FindFieldType(DWORD dwType);

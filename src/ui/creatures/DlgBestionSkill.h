// The skills page of a creature (dialog 362), a child page of the creature
// main panel, the creature depot and both egg windows: up to eight skill
// icons with names and level lines, learned skills first, then the skills
// the creature could still learn; a tip beside the page for the icon under
// the cursor; forget buttons that start the unlearning of a learned skill.
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CItem;
class CPet;
struct MagicTypeRecord;

class CDlgBestionSkill : public CKvDialog {
public:
    enum {
        IDD = 362,
        SLOT_AMOUNT = 8,
        IDC_BACKGROUND = 2230,
        // The first data value of a skill icon.
        KIND_PASSIVE = 100,
        KIND_AUTO = 200,
        KIND_ACTIVE = 0,
        KIND_LEARNABLE = 300,
        // The creature's sources: the creature bag, another player's viewed
        // creatures, the hero's first store.
        SOURCE_BAG = 0,
        SOURCE_VIEWED = 1,
        SOURCE_STORE = 2
    };
    CDlgBestionSkill();

    // Selects the creature of (index, source); 0 when there is none, else the
    // number of slots Refresh filled.
    int SetBestion(int nIndex, int nSource);
    int Refresh();
    // The forget request for the chosen magic (nothing without its creature
    // role or the magic); the choice is cleared either way.
    void ForgetSkill();
    void CancelForget() { m_idForgetMagic = 0; }
    DWORD GetForgetMagic() const { return m_idForgetMagic; }
    // A background effect on a slot's icon (slot 0 to 7) while it shows a skill.
    BOOL AddSkillEffect(int nSlot, const char* pszName);
    BOOL DelSkillEffect(int nSlot, const char* pszName);
    // The first icon under the cursor (0 to 7), -1 for none; the creature key
    // goes to the out value.
    int GetHoveredSkill(DWORD* pidBestion) const;
    // What a slot's icon holds: its kind (KIND_...) and the real magic type
    // (0 for an empty slot or one outside 0 to 7).
    int GetSkillKind(int nSlot) const;
    DWORD GetSkillMagic(int nSlot) const;
    DWORD GetPendingMagicType() const { return m_idPendingMagic; }
    void SetPendingMagicType(DWORD idMagicType) { m_idPendingMagic = idMagicType; }
    // The picture type of a magic type: 9024 and 90240 swap by the hero's
    // status 0x800000 (shown as 90240 with it, 9024 without).
    static DWORD DisplayedType(DWORD idMagicType);

    // The creature key: the item id (sources 0 and 2) or the list index
    // (source 1); 0 when no creature was found.
    int m_idBestion = 0;
    int m_nIndex = 0;
    int m_nSource = 0;
    DWORD m_idForgetMagic = 0;
    int m_nHoverValue = -1;
    DWORD m_idPendingMagic = 0;
    DWORD m_idPendingOwner = 0;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    int RefreshOther();
    void ClearSkills();
    // The creature item of (index, source), or null.
    static CItem* LookUp(int nIndex, int nSource);
    // The creature role of the current key and source, or null.
    CPet* FindRole() const;
    void BuildLearnableList(const CItem& item);
    void FillLearned(const CPet& role, BOOL bOther);
    void ShowLearnable(int nFirst);
    BOOL HasMagic(DWORD idMagicType) const;
    void OnBtnForget(int nSlot);
    // 1 to 8 for the icon under the cursor, 0 for none.
    int HitTestSkill() const;
    void DrawSkillTip(int x, int y);
    void DrawTip(int nSlot, int x, int y, const char* pszName, const char* pszLine2, DWORD dwLine2Colour,
                 const char* pszDescription);

    CKvImage m_imgBackground;
    CKvImage m_imgSkillIcon[SLOT_AMOUNT];
    CKvStatic m_staName[SLOT_AMOUNT];
    CKvStatic m_staLevel[SLOT_AMOUNT];
    CKvButton m_btnForget[SLOT_AMOUNT];

public:
    CKvImage* m_pImgSkill[SLOT_AMOUNT] = {};
    std::vector<const MagicTypeRecord*> m_setLearnable;
};

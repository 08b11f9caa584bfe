// The hero's companion spirit: a player object of the hero's that follows it
// about the map, with its own level, experience and cultivation stage, and
// panel values from the hero's spirit equipment.
#pragma once

#include "role/Player.h"

class CItem;

class CHolySpirit : public CPlayer {
public:
    CHolySpirit();
    // The spirit's pending count and range of an experience ball.
    int m_nPendingCount = 0;
    int m_nPendingFrom = 0;
    int m_nPendingTo = 0;
    ~CHolySpirit() override;
    // The bottleneck value of the cultivation record for the hero's profession
    // and cultivation level at the spirit's stage; 0 without a record.
    int GetXiuZhenInfo() const;

    // What the hero's commands read of the spirit: its experience-ball item,
    // the balls it took, its base level, experience value and level cap.
    DWORD GetExpBallItemId() const { return m_idExpBallItem; }
    int GetBallCount() const { return m_nBallCount; }
    int GetBaseLevel() const { return m_nBaseLevel; }
    DWORD GetExpValue() const { return m_dwExpValue; }
    DWORD GetLevelCap() const { return m_dwLevelCap; }
    DWORD m_idExpBallItem = 0;
    int m_nBallCount = 0;
    int m_nBaseLevel = 0;
    DWORD m_dwExpValue = 0;
    DWORD m_dwLevelCap = 0;

    // The overrides, in the player table's order.
    void Process(int nParam) override;        // 2
    int ResetJump(int nParam) override;       // 26
    void SetExp(long long i64Exp) override;   // 81
    void SetLevel(int nLevel) override;       // 82
    void SetMaxMana(DWORD dwMana) override;   // 85

    // Panel values over the hero's spirit equipment (positions 20..33).
    int GetDodge();
    int GetMagicAttack();
    int GetDefence();
    int GetMagicDefence();
    // The hero's item at position index + 19 for index 1..14, else null.
    CItem* GetEquipment(int nIndex);
    long long GetLevelExp(int nLevel);
    long long GetNextLevelExp() { return GetLevelExp(GetLevel()); }
    // Experience over the next level's need (divided by 1 below 2; 0 without a need).
    double GetExpRatio();
    // The cultivation stage's last-stage word; 0 without a record.
    int QueryStageInfo();

    void SetOwner(OBJID idOwner) {
        m_idSpiritOwner = idOwner;
        SetCreatorId(idOwner);
    }
    OBJID GetSpiritOwner() const { return m_idSpiritOwner; }
    void RefreshName();
    void UpdateFollowTarget();
    void Follow(int nTolerance);
    void JumpTo(int nPosX, int nPosY);
    void WalkTo(int nPosX, int nPosY, BOOL bForce);
    int AcceptCommand(const CommandInfo& cmd);

    DWORD GetAttack() const { return m_dwAttack; }
    void SetAttack(DWORD dw) { m_dwAttack = dw; }
    DWORD GetSpiritMaxMana() const { return m_dwMaxMana; }
    void SetPanelValue1(DWORD dw) { m_dwPanel1 = dw; }
    DWORD GetPanelValue1() const { return m_dwPanel1; }
    void SetPanelValue2(DWORD dw) { m_dwPanel2 = dw; }
    DWORD GetPanelValue2() const { return m_dwPanel2; }
    void SetPanelValue3(DWORD dw, BOOL bForce) {
        if (dw != m_dwPanel3 || bForce)
            m_dwPanel3 = dw;
    }
    WORD GetNextStageFigure() const { return m_usNextFigure; }
    // The exp-ball values the item answers store for the spirit.
    void SetExpBallValues(BYTE ucSmall, DWORD dwValue) {
        m_ucExpBallSmall = ucSmall;
        m_dwExpBallValue = dwValue;
    }
    BYTE GetExpBallSmall() const { return m_ucExpBallSmall; }
    DWORD GetExpBallValue() const { return m_dwExpBallValue; }
    void SetExpBallUseTimes(BYTE uc) { m_ucExpBallUseTimes = uc; }
    BYTE GetExpBallUseTimes() const { return m_ucExpBallUseTimes; }
    void SetDisplayValue(DWORD dw) { m_dwDisplay = dw; }
    void SetDodgeBase(int n) { m_nDodgeBase = n; }
    CMyPos GetFollowTarget() const { return m_posFollow; }
    void SetFollowTarget(CMyPos pos) { m_posFollow = pos; }
    // The values of the spirit messages: A the look record's fourth value,
    // B the value at 40, and the values kept at 36, 48, 52 and 56.
    void SetValueA(int nValue) { m_nValueA = nValue; }
    int GetValueA() const { return m_nValueA; }
    void SetValueB(DWORD dwValue) { m_dwValueB = dwValue; }
    DWORD GetValueB() const { return m_dwValueB; }
    DWORD m_dwValue36 = 0;
    DWORD m_dwValue48 = 0;
    DWORD m_dwValue52 = 0;
    DWORD m_dwValue56 = 0;
    // The last decimal digit of the owner's look code.
    int m_nLookDigit = 0;

private:
    BYTE m_ucExpBallSmall = 0;
    DWORD m_dwExpBallValue = 0;
    BYTE m_ucExpBallUseTimes = 0;
    DWORD m_dwAttack = 0;
    DWORD m_dwMaxMana = 0;
    DWORD m_dwPanel1 = 0;
    DWORD m_dwPanel2 = 0;
    DWORD m_dwPanel3 = 0;
    WORD m_usFigure = 0;
    WORD m_usNextFigure = 0;
    OBJID m_idSpiritOwner = 0;
    CMyPos m_posOwnerCell{0, 0};
    int m_nNamedLevel = 0;
    DWORD m_dwDisplay = 255;
    int m_nDodgeBase = 0;
    CMyPos m_posFollow{0, 0};
    int m_nValueA = 0;
    DWORD m_dwValueB = 0;
};

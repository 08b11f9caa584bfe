// The flying-sword mount of a player: its presentation while the player flies.
#pragma once

class CPlayer;

class CRideFlySword {
public:
    CRideFlySword() = default;
    virtual ~CRideFlySword() = default;
    CRideFlySword(const CRideFlySword&) = delete;
    CRideFlySword& operator=(const CRideFlySword&) = delete;

    void SetOwner(CPlayer* pOwner) { m_pOwner = pOwner; }
    CPlayer* GetOwner() const { return m_pOwner; }
    // Per frame; acts only for the hero's mount.
    void Process() {}
    // Starts flying with the take-off presentation (variant 0 or 1).
    void TakeOff(int nVariant) {
        m_nState = 1;
        m_nVariant = nVariant;
    }
    // Starts flying at once.
    void Fly(int nVariant) {
        m_nState = 2;
        m_nVariant = nVariant;
    }
    void Land() { m_nState = 0; }
    void StartCloud() { m_bCloud = true; }
    void StopCloud() { m_bCloud = false; }
    // 0 on the ground, 1 taking off, 2 flying.
    int GetState() const { return m_nState; }
    int GetVariant() const { return m_nVariant; }
    bool IsCloud() const { return m_bCloud; }

private:
    CPlayer* m_pOwner = nullptr;
    int m_nState = 0;
    int m_nVariant = 0;
    bool m_bCloud = false;
};

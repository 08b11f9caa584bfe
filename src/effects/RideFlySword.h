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

private:
    CPlayer* m_pOwner = nullptr;
};

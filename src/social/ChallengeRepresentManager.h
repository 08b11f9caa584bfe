// The statue's side of the hero's hall-of-fame challenge: the statue breaks,
// re-forms and holds until the player has chosen a pose, leaves the scene,
// comes back and forms again; the outcome goes to the server.
#pragma once

#include <memory>

#include "platform/core/Types.h"

class CPlayer;

class CChallengeRepresentManager {
public:
    enum { STATE_IDLE = -1, STATE_BREAK = 0, STATE_REFORM = 1, STATE_HOLD = 2, STATE_RETURN = 3 };
    enum { STATUE_MARK = 100 };
    CChallengeRepresentManager();
    virtual ~CChallengeRepresentManager();
    CChallengeRepresentManager(const CChallengeRepresentManager&) = delete;
    CChallengeRepresentManager& operator=(const CChallengeRepresentManager&) = delete;

    // One frame of the challenge.
    void Process();
    void Start(DWORD idChallenger);
    void SetChallengeIndex(int nIndex);
    // Whether the index follows the challenge index given.
    bool IsNextIndex(int nIndex) const;
    // The pose the player chose (0 none); while idle a pose is sent at once.
    void SetResult(DWORD dwPose);
    // Castle action 52 with the pose, or string action 297 without one.
    void SendResult();
    // Keeps a copy of the hall statue of the challenge information.
    void SaveStatue();
    // Puts the kept copy back into the player set.
    void RestoreStatue();
    void ReleaseStatue();
    void Reset();

    int GetState() const { return m_nState; }
    DWORD GetChallengerId() const { return m_idChallenger; }
    int GetChallengeIndex() const { return m_nChallengeIndex; }
    DWORD GetPose() const { return m_dwPose; }
    CPlayer* GetSavedStatue() const { return m_pSavedStatue.get(); }

    // Copies a statue's id, name, view and appearance, marking it a statue.
    static void CopyStatue(CPlayer& target, CPlayer& source);

private:
    void Step();

    int m_nState = STATE_IDLE;
    int m_bIndexSet = 0;
    DWORD m_idChallenger = 0;
    int m_bBreakStarted = 0;
    int m_bReformStarted = 0;
    int m_bHoldStarted = 0;
    int m_bPoseArrived = 0;
    int m_bReturnStarted = 0;
    int m_nChallengeIndex = -1;
    DWORD m_dwPose = 0;
    int m_bSuccessPending = 0;
    DWORD m_dwSuccessStart = 0;
    std::unique_ptr<CPlayer> m_pSavedStatue;
};

CChallengeRepresentManager& GetChallengeRepresentManager();

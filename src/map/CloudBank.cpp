/*
 * Draws drifting clouds in groups of up to four pictures and varies how many groups are in view.
 * CCloudBank::Start creates all groups at once and shows one; each Update then moves m_byShown at
 * random moments towards the target, or down to the end, as m_byState says, and updates that many
 * groups from the front of the queue. A group's Update both draws and moves its clouds, whose
 * positions are kept in world coordinates, and it sends the whole group back to the left once a
 * cloud is far off screen.
 */
#include "map/CloudBank.h"

#include <cstdio>

#include "effects/Weather.h"
#include "map/GameMap.h"
#include "platform/core/Rand.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

namespace {

platform::data::IDataAni* CloudPicture(int nPicture) {
    char szTitle[16];
    std::snprintf(szTitle, sizeof szTitle, "Cloud%d", nPicture);
    IGameDataSet* pDataSet = GameDataSetQuery();
    return pDataSet ? pDataSet->GetDataAni("ani/weather.ani", szTitle, 0, 30000) : nullptr;
}

CMyPos CloudScreen2World(int nX, int nY) {
    CMyPos pos{0, 0};
    GetGameMap()->Screen2World(nX, nY, &pos.x, &pos.y);
    return pos;
}

int CloudScreenHeight() {
    const int nHeight = CMyBitmap::GetScreenHeight();
    // At least 1, because callers use it as the divisor of rand() %.
    return nHeight > 0 ? nHeight : 1;
}

WORD CloudTurnAfter(const CloudInfo& c) {
    // Clouds swaying along y turn after 8 to 17 ticks, the others after 20 to 39.
    return static_cast<WORD>(c.cDy != 0 ? rand() % 10 + 8 : rand() % 20 + 20);
}

}  // namespace

void CCloudGroup::Init(int p0, int p1, int p2, int p3) {
    m_nPicture[0] = p0;
    m_nPicture[1] = p1;
    m_nPicture[2] = p2;
    m_nPicture[3] = p3;
    m_byTick = 0;
    // The group starts 200 to 799 pixels left of the screen, at a random height, and drifts in
    // from there.
    const int nX = -200 - rand() % 600;
    const int nY = rand() % CloudScreenHeight();
    const CMyPos group = CloudScreen2World(nX, nY);
    const int nOffset[4][2] = {{0, 0}, {28, 10}, {-25, 5}, {-10, -8}};
    for (int i = 0; i < 4; ++i) {
        // Picture 0 means an unused place, which Update skips as well.
        if (m_nPicture[i] == 0) continue;
        CloudInfo& c = m_cloud[i];
        c.cTicks = 0;
        c.cAlphaStep = 1;
        c.nAlpha = 1;
        c.nFrame = 0;
        c.nPosX = group.x + nOffset[i][0];
        c.nPosY = group.y + nOffset[i][1];
        if (i == 0) {
            // Cloud 0 carries the group: Update adds its step to all the clouds, and it never
            // turns. The others get a sway of their own along one axis.
            c.cDx = 1;
            c.cDy = 0;
            continue;
        }
        const bool bAcross = rand() % 2 == 1;
        c.cDx = bAcross ? 1 : 0;
        c.cDy = bAcross ? 0 : 1;
        switch (i) {
        case 1: c.usTurnAfter = static_cast<WORD>(bAcross ? rand() % 10 + 20 : rand() % 10 + 5); break;
        case 2: c.usTurnAfter = static_cast<WORD>(bAcross ? rand() % 10 + 30 : rand() % 10 + 10); break;
        default: c.usTurnAfter = static_cast<WORD>(bAcross ? rand() % 20 + 20 : rand() % 10 + 10); break;
        }
    }
}

void CCloudGroup::Reenter() {
    const int nX = -200 - rand() % 600;
    const int nY = rand() % CloudScreenHeight() - 100;
    const CMyPos group = CloudScreen2World(nX, nY);
    CloudInfo& c0 = m_cloud[0];
    c0.nPosX = group.x;
    c0.nPosY = group.y;
    c0.nAlpha = 1;
    c0.cAlphaStep = 1;
    c0.cTicks = 0;
    c0.cDx = 1;
    c0.cDy = 0;
    // The followers keep their axis of sway but reverse it, and are scattered anew up to 49 and 19
    // units from cloud 0.
    for (int i = 1; i < 4; ++i) {
        CloudInfo& c = m_cloud[i];
        c.cTicks = 0;
        c.cDx = static_cast<signed char>(-c.cDx);
        c.cDy = static_cast<signed char>(-c.cDy);
        c.nAlpha = 1;
        c.cAlphaStep = 1;
        c.nFrame = 0;
        c.nPosX = group.x + rand() % 50;
        c.nPosY = group.y + rand() % 20;
        c.usTurnAfter = CloudTurnAfter(c);
    }
}

void CCloudGroup::Update() {
    const int nW = CMyBitmap::GetScreenWidth(), nH = CMyBitmap::GetScreenHeight();
    for (int i = 0; i < 4; ++i) {
        if (m_nPicture[i] == 0) continue;
        platform::data::IDataAni* pAni = CloudPicture(m_nPicture[i]);
        if (!pAni) continue;
        CloudInfo& c = m_cloud[i];
        int sx = 0, sy = 0;
        GetGameMap()->World2Screen(c.nPosX, c.nPosY, &sx, &sy);
        // One cloud outside these margins moves the whole group. This cloud is still drawn at the
        // old sx and sy, with the alpha that Reenter has just set to 1; its new place counts from
        // the next call.
        if (sx < -800 || sy < -300 || sx > nW + 200 || sy > nH + 100) Reenter();
        pAni->Show(c.nFrame, sx, sy, c.nAlpha, 0);
    }
    // Drawing happens on each call, movement on every third.
    if (++m_byTick <= 2) return;
    m_byTick = 0;
    const CloudInfo c0 = m_cloud[0];
    for (int i = 0; i < 4; ++i) {
        if (m_nPicture[i] == 0) continue;
        CloudInfo& c = m_cloud[i];
        if (platform::data::IDataAni* pAni = CloudPicture(m_nPicture[i])) {
            if (++c.nFrame >= pAni->GetFrameAmount()) c.nFrame = 0;
        }
        // Alpha changes on about one movement in eight. A new cloud goes from 1 to 2, is below 100
        // and so jumps to 100; from there it climbs by 1 to 255, turns, and swings between the
        // two.
        if (rand() % 8 == 0) {
            c.nAlpha += c.cAlphaStep;
            if (c.nAlpha >= 255) {
                c.nAlpha = 255;
                c.cAlphaStep = -1;
            } else if (c.nAlpha < 100) {
                c.nAlpha = 100;
                c.cAlphaStep = 1;
            }
        }
        ++c.cTicks;
        if (c0.cDx != 0) c.nPosX += c0.cDx;
        if (c0.cDy != 0) c.nPosY += c0.cDy;
        if (i == 0) continue;
        if (c.cTicks > static_cast<int>(c.usTurnAfter)) {
            c.cTicks = 0;
            c.cDx = static_cast<signed char>(-c.cDx);
            c.cDy = static_cast<signed char>(-c.cDy);
            c.usTurnAfter = CloudTurnAfter(c);
        }
        // This sway comes on top of the group's step: with a group step of 1, a follower at cDx 1
        // moves 2 and one at -1 stands still in x. Movement along y happens about one time in
        // three.
        if (c.cDx != 0) c.nPosX += c.cDx;
        if (c.cDy != 0 && rand() % 3 == 0) c.nPosY += c.cDy;
    }
}

void CCloudBank::Start(int nCount) {
    // Frees the groups of an earlier start before new ones are queued.
    Stop();
    for (int i = 0; i < MAX_GROUP; ++i) {
        auto* pGroup = new CCloudGroup;
        const int p0 = rand() % 9 + 1, p1 = rand() % 9 + 1, p2 = rand() % 9 + 1, p3 = rand() % 9 + 1;
        pGroup->Init(p0, p1, p2, p3);
        m_deqGroup.push_back(pGroup);
    }
    m_byShown = 1;
    m_byTarget = static_cast<BYTE>(nCount < MAX_GROUP ? (nCount < 0 ? 0 : nCount) : MAX_GROUP);
    m_byState = STATE_RISING;
}

void CCloudBank::Update(CWeather& holder) {
    // The number shown changes with a chance of 1 in k per call, so changes come faster the more
    // groups are out: 1 in 189 with one shown, 1 in 149 with five.
    const int k = 199 - 10 * m_byShown;
    // rand() % k for a negative k is still 0 or more; k 0 cannot occur (199 is odd).
    auto draw = [k]() { return k != 0 ? rand() % k : 0; };
    switch (m_byState) {
    case STATE_OFF:
    case 4: return;
    case STATE_RISING:
        if (m_byShown < m_byTarget && draw() == 0) ++m_byShown;
        break;
    case STATE_FADING:
        if (m_byShown < 2) {
            // Stop deletes the groups, so this branch has to return before the drawing loop.
            Stop();
            holder.SetKind(0);
            return;
        }
        if (draw() == 0) --m_byShown;
        break;
    case STATE_ADJUSTING:
        if (draw() == 0 && m_byShown != m_byTarget) m_byShown = static_cast<BYTE>(m_byShown + (m_byShown < m_byTarget ? 1 : -1));
        break;
    default: break;
    }
    // The limit guards the index below: SetTarget changes the state without creating groups, so
    // there may be fewer than m_byShown.
    const int nShown = m_byShown < GetGroupAmount() ? m_byShown : GetGroupAmount();
    for (int i = 0; i < nShown; ++i) m_deqGroup[static_cast<size_t>(i)]->Update();
}

void CCloudBank::SetTarget(int nCount) {
    m_byState = STATE_ADJUSTING;
    m_byTarget = static_cast<BYTE>(nCount < MAX_GROUP ? (nCount < 0 ? 0 : nCount) : MAX_GROUP);
}

// The bank owns its groups through raw pointers and frees them here. The shown and target counts
// stay as they were until Start sets them again.
void CCloudBank::Stop() {
    m_byState = STATE_OFF;
    for (CCloudGroup* pGroup : m_deqGroup) delete pGroup;
    m_deqGroup.clear();
}

// The hero's values that the main panel shows: the XP stage and the power map.
#include "base/GameTextFormat.h"
#include "hero/Hero.h"

int CHero::GetXpStage() const {
    if (m_anXpStageCount[0] == 0 || m_anXpStageCount[1] == 0) return 0;
    const long long llPercent = static_cast<long long>(m_anXpStageCount[0]) * 100 / m_anXpStageCount[1];
    if (llPercent < 20) return 1;
    if (llPercent < 40) return 2;
    if (llPercent < 60) return 3;
    if (llPercent < 80) return 4;
    return llPercent <= 100 ? 5 : 0;
}

BOOL CHero::IsPowerMap(DWORD idMapDoc) {
    return static_cast<int>(idMapDoc) == GameTextNumber(220010) ? TRUE : FALSE;
}

#include "hero/TargetSelector.h"

CTargetSelector& GetTargetSelector() {
    static CTargetSelector s_selector;
    return s_selector;
}

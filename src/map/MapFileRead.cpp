#include "map/MapFileRead.h"

long long MapFileRemaining(FILE* pFile) {
    if (!pFile)
        return 0;
    const long nHere = ftell(pFile);
    if (nHere < 0 || fseek(pFile, 0, SEEK_END) != 0)
        return 0;
    const long nEnd = ftell(pFile);
    fseek(pFile, nHere, SEEK_SET);
    return nEnd > nHere ? nEnd - nHere : 0;
}

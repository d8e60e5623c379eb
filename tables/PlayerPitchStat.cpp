/*
 * Averages the first three values of a filled pitch slot, leaving velocity out: 70, 65 and 62 sum
 * to 197 and give 65.
 */
#include "tables/PlayerPitchStat.h"

int PlayerPitchStat::average() const {
    if (!isValid()) return 0;
    int sum = control() + stuff() + movement();
    return sum > 0 ? sum / 3 : sum;
}

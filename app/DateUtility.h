#pragma once
// Dates written as eight-digit numbers (yyyyMMdd).
#include <string>

class DateUtility {
public:
    // Fewer than 8 decimal characters give 0, 0, 0; characters after the eighth are ignored.
    static void GetDateFromEightDightNumber(int number, int& year, int& month, int& day);
};


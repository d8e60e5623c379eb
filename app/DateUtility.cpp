#include "app/DateUtility.h"

#include "engine/core/Parse.h"

void DateUtility::GetDateFromEightDightNumber(int number, int& year, int& month, int& day) {
    year = month = day = 0;
    const std::string text = std::to_string(number);
    if (text.size() < 8) return;
    // A negative number's sign makes a part unreadable: that part stays 0.
    engine::TryParseInt32(text.substr(0, 4), year);
    engine::TryParseInt32(text.substr(4, 2), month);
    engine::TryParseInt32(text.substr(6, 2), day);
}

/*
 * Reads the engine's clock and formats spans of seconds as text, with the hour and minute
 * arithmetic kept in two helpers so that the formats agree.
 */
#include "state/TimeText.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "state/Constants.h"

#include <algorithm>
#include <ctime>

using namespace engine;

namespace {

// The modulo keeps the field two digits wide, so 100 hours show as 00.
int twoDigitHours(int seconds) {
    return seconds / ONEHOUR % 100;
}

int minutesPastHour(int seconds) {
    return seconds % ONEHOUR / ONEMINUTE;
}

} // namespace

int getTimeSec() {
    return static_cast<int>(engine::clock::nowSeconds());
}

int getToday() {
    return getTimeSec() / ONEDAY;
}

std::string getTodayStr() {
    constexpr int FIRST_TM_YEAR = 1900;
    const std::time_t now = engine::clock::nowSeconds();
    std::tm date{};
    // This follows the local time zone, whereas getToday() divides epoch seconds, so the two can
    // change day at different moments.
    localtime_r(&now, &date);
    return format("%02d/%02d/%04d", date.tm_mday, date.tm_mon + 1, date.tm_year + FIRST_TM_YEAR);
}

std::string getTimeStr(int seconds) {
    return format("%02d:%02d:%02d", twoDigitHours(seconds), minutesPastHour(seconds), seconds % ONEMINUTE);
}

std::string getTimeStrForMagicChest(int seconds) {
    return getTimeStr(seconds);
}

std::string getTimeStrForQuestNewIn(int seconds) {
    return format("New In : %02dh %02dm %02ds", twoDigitHours(seconds), minutesPastHour(seconds),
                  seconds % ONEMINUTE);
}

std::string getDayTimeStr(int seconds) {
    // Only the part of a day goes in, so the hours stay below 24.
    const std::string time = getTimeStr(seconds % ONEDAY);
    return seconds < ONEDAY ? time : format("%dd %s", seconds / ONEDAY, time);
}

std::string getTimeMinSec(int seconds) {
    return format("%02d:%02d", seconds / ONEMINUTE, seconds % ONEMINUTE);
}

std::string getTimeHourMin(int seconds) {
    // Both 7200 and 7230 seconds give "02:01".
    return format("%02d:%02d", twoDigitHours(seconds), std::max(minutesPastHour(seconds), 1));
}

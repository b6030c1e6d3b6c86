#pragma once

#include <string>

/// Whole seconds since the epoch.
int getTimeSec();
/// Whole days since the epoch.
int getToday();
/// The local date: "26/12/2026".
std::string getTodayStr();

/// "01:01:01", the hours modulo 100.
std::string getTimeStr(int seconds);
std::string getTimeStrForMagicChest(int seconds);
/// "New In : 01h 01m 01s".
std::string getTimeStrForQuestNewIn(int seconds);
/// "23:59:59" below one day, then "1d 01:01:01".
std::string getDayTimeStr(int seconds);
/// Minutes and seconds: "62:05".
std::string getTimeMinSec(int seconds);
/// Hours and minutes: "02:01". The minutes never show as 0.
std::string getTimeHourMin(int seconds);

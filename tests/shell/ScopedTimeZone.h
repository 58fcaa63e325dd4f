#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Makes a POSIX TZ rule the process's time zone until destroyed, then puts
// the earlier one back. The rules carry their daylight-saving dates, so the
// tests need no time-zone database:
//   "CST-8"                        UTC+8 all year
//   "CET-1CEST,M3.5.0,M10.5.0/3"   UTC+1, UTC+2 from the last Sunday of March
//                                  to the last Sunday of October
//   "EST5EDT,M3.2.0,M11.1.0"       UTC-5, UTC-4 in summer
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& rule)
    {
        if (const char* old = std::getenv("TZ"))
            previous_ = old;
        setenv("TZ", rule.c_str(), 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

inline constexpr const char* kUtcPlus8 = "CST-8";
inline constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr const char* kUsEastern = "EST5EDT,M3.2.0,M11.1.0";

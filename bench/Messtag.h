// Measurement files of one day of 1-second samples as the logger writes them: one line per
// second, the time of day and 256 values separated by ";". The first `lebendig` signals carry
// changing values with three decimals, the others are 0, as most signals of a plant are unused.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace qvr::bench {

// One day in release builds; debug builds (run-tests runs every benchmark once) take an hour.
#ifdef NDEBUG
inline constexpr int ZeilenProTag = 86400;
#else
inline constexpr int ZeilenProTag = 3600;
#endif

inline std::string Messdatei(int lebendig, bool digital, int zeilen = ZeilenProTag)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(zeilen) * (10 + 256 * 2 + static_cast<std::size_t>(lebendig) * 6));
    char puffer[32];
    for (int s = 0; s < zeilen; ++s) {
        std::snprintf(puffer, sizeof(puffer), "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        text += puffer;
        for (int n = 1; n <= 256; ++n) {
            text += ';';
            if (n > lebendig) {
                text += '0';
            } else if (digital) {
                text += ((s / (60 * n)) % 2 != 0) ? '1' : '0';
            } else {
                const double wert =
                    std::round((20.0 + n + 5.0 * std::sin(s / (300.0 + n))) * 1000.0) / 1000.0;
                text.append(puffer, std::to_chars(puffer, puffer + sizeof(puffer), wert).ptr);
            }
        }
        text += "\r\n";
    }
    return text;
}

} // namespace qvr::bench

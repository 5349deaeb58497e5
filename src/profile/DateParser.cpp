/*
 * Reads dates by trying patterns one after another until one fits the whole text. For each try
 * FirstMatch() makes a new PatternReader, since reading uses up the text and fills the fields. The
 * reader walks along the pattern run by run, takes the matching part off the front of the text,
 * and at the end builds a checked DateTime from the numbers. Parse() tries the game's own forms
 * first, then the longer list, and falls back on the current time.
 */
#include "profile/DateParser.h"

#include <algorithm>
#include <span>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

using engine::Clock, engine::DateTime, engine::TimeSpan;

// The order settles doubtful dates: month-first patterns stand before day-first ones, so
// 03/04/2020 is March 4. 25/12/2020 fails as month-first, having no month 25, and is then read as
// December 25.
const std::array<std::string_view, 23> DateParser::defaultDateTimeFormats{
    "MM/dd/yyyy HH:mm:ss",         "MM/dd/yyyy h:mm:ss tt",
    "MM/dd/yyyy hh:mm:ss tt",      "MM/dd/yyyy",
    "dd/MM/yyyy HH:mm:ss",         "dd/MM/yyyy h:mm:ss tt",
    "dd/MM/yyyy hh:mm:ss tt",      "dd/MM/yyyy",
    "yyyy-MM-ddTHH:mm:ss.FFFFFFZ", "yyyy-MM-ddTHH:mm:ss.FFFFZ",
    "yyyy-MM-ddTHH:mm:ss.FFFZ",    "yyyy-MM-ddTHH:mm:ss.FFZ",
    "yyyy-MM-ddTHH:mm:ssZ",        "yyyy-MM-dd HH:mm:ssZ",
    "yyyy-MM-dd HH:mm:ss.FFFFFF",  "yyyy-MM-dd HH:mm:ss.FFFF",
    "yyyy-MM-dd HH:mm:ss.FFF",     "yyyy-MM-dd HH:mm:ss.FF",
    "yyyy-MM-dd HH:mm:ss",         "yyyy-MM-dd HH:mm.ss.FFFF",
    "yyyy-MM-dd HH:mm.ss.FFF",     "yyyy-MM-dd HH:mm.ss.FF",
    "yyyy-MM-dd HH:mm.ss",
};

namespace {

// The forms that the game writes, month first, with or without leading zeros.
constexpr std::array<std::string_view, 4> kGeneralFormats{"M/d/yyyy h:mm:ss tt", "M/d/yyyy H:mm:ss", "M/d/yyyy",
                                                          "yyyy-MM-ddTHH:mm:ss"};

// find_first_not_of() gives npos when the run reaches the end of the text; min() turns that into
// the length.
size_t RunLength(std::string_view text, char letter) {
    return std::min(text.find_first_not_of(letter), text.size());
}

// Matches one text against one pattern. A run of a pattern letter takes as many digits; a single letter one or two.
class PatternReader {
public:
    explicit PatternReader(std::string_view text) : text(text) {}

    std::optional<DateTime> Read(std::string_view pattern) {
        while (!pattern.empty()) {
            const bool isFraction = pattern.starts_with(".F");
            // Dropping the dot from the pattern leaves it to ReadFraction(), which can then accept
            // a text without any fraction. Other dots, as in "mm.ss", are literals that must be
            // there.
            if (isFraction) pattern.remove_prefix(1);
            const size_t length = RunLength(pattern, pattern.front());
            if (!ReadField(pattern.substr(0, length))) return std::nullopt;
            pattern.remove_prefix(length);
        }
        const auto time = DateTime::TryFrom(year, month, day, hour, minute, second);
        // Left-over text is a mismatch; otherwise a date-only pattern would accept a text with a
        // time and lose the time.
        if (!time || !text.empty()) return std::nullopt;
        // The fraction is added afterwards because TryFrom() takes whole seconds.
        return isUtc ? Clock::ToLocal(*time + fraction) : *time + fraction;
    }

private:
    bool ReadField(std::string_view field) {
        switch (field.front()) {
            case 'y': return ReadNumber(field.size(), year);
            case 'M': return ReadNumber(field.size(), month);
            case 'd': return ReadNumber(field.size(), day);
            case 'H': return ReadNumber(field.size(), hour);
            // The twelve-hour clock has no 0 or 13, so such texts are refused here, before
            // ReadHalfOfDay() changes the hour.
            case 'h': return ReadNumber(field.size(), hour) && hour >= 1 && hour <= 12;
            case 'm': return ReadNumber(field.size(), minute);
            case 's': return ReadNumber(field.size(), second);
            case 't': return ReadHalfOfDay();
            case 'F': return ReadFraction(field.size());
            case 'Z': isUtc = true; return Skip(field);
            default: return Skip(field);
        }
    }

    bool Skip(std::string_view literal) {
        if (!text.starts_with(literal)) return false;
        text.remove_prefix(literal.size());
        return true;
    }

    std::string_view TakeDigits(size_t atMost) {
        // Takes at most the given number of digits, so "yyyy" stops after four; the count is npos
        // when only digits are left, and min() limits that too.
        const std::string_view digits = text.substr(0, std::min(text.find_first_not_of("0123456789"), atMost));
        text.remove_prefix(digits.size());
        return digits;
    }

    bool ReadNumber(size_t width, int& number) {
        // A width of 1 may take two digits, so "M" reads both 3 and 12, while "MM" refuses a lone
        // 3 because fewer digits came than its width.
        const std::string_view digits = TakeDigits(std::max<size_t>(width, 2));
        number = 0;
        for (char digit : digits) number = number * 10 + (digit - '0');
        return digits.size() >= width;
    }

    bool ReadHalfOfDay() {
        // Needs the hour to have been read already. 12 AM becomes 0, 12 PM goes to 0 and back to
        // 12, and 3 PM becomes 15.
        hour %= 12;
        if (Skip("AM")) return true;
        hour += 12;
        return Skip("PM");
    }

    // The dot and its digits may be left out together.
    bool ReadFraction(size_t width) {
        if (!Skip(".")) return true;
        const std::string_view digits = TakeDigits(width);
        std::int64_t unit = TimeSpan::kTicksPerSecond;
        for (char digit : digits) {
            // Each digit is worth a tenth of the one before: ".25" adds two tenths and five
            // hundredths of a second. Fewer digits than the width will do, but a dot without
            // digits fails.
            unit /= 10;
            fraction.ticks += unit * (digit - '0');
        }
        return !digits.empty();
    }

    std::string_view text;  // what is left of it
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TimeSpan fraction;
    bool isUtc = false;
};

std::optional<DateTime> FirstMatch(std::string_view text, std::span<const std::string_view> patterns) {
    for (std::string_view pattern : patterns) {
        if (const auto time = PatternReader(text).Read(pattern)) return time;
    }
    return std::nullopt;
}

}  // namespace

DateTime DateParser::Parse(std::optional<std::string_view> dateTimeString) {
    if (!dateTimeString) engine::Log::Info("DATE TIME STRING IS NULL!!!");
    const std::string_view text = dateTimeString.value_or("");
    if (const auto time = FirstMatch(text, kGeneralFormats)) return *time;
    // A missing or empty text matches no pattern and so gives the current time. A caller that must
    // tell "not set" from "now" has to look at the text first.
    return FirstMatch(text, defaultDateTimeFormats).value_or(Clock::Now());
}

std::optional<DateTime> DateParser::ParseExact(std::string_view text, std::string_view pattern) {
    return PatternReader(text).Read(pattern);
}

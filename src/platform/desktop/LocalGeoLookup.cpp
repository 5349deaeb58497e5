/*
 * Works out the player's country from the machine's time zone and locale and answers in the form
 * of an HTTP lookup with a JSON body. Check passes both to Answer, which tries the zone table
 * first and turns to the locale when the zone names no place. The body holds location.is_eu and,
 * if known, country_code; with nothing to go by, the response carries an error instead.
 */
#include "platform/desktop/LocalGeoLookup.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace platform {
namespace {

using ZoneInTheEU = std::pair<std::string_view, std::string_view>;

// The zones of the EU's members and of their regions within it, with the country code that a lookup service gives.
// The EU has no other zone, so any other zone that names a place lies outside it.
constexpr std::array<ZoneInTheEU, 44> kZonesInTheEU{{
    {"Europe/Vienna", "AT"},
    {"Europe/Brussels", "BE"},
    {"Europe/Sofia", "BG"},
    {"Europe/Zagreb", "HR"},
    {"Asia/Nicosia", "CY"},
    {"Asia/Famagusta", "CY"},
    {"Europe/Nicosia", "CY"},
    {"Europe/Prague", "CZ"},
    {"Europe/Copenhagen", "DK"},
    {"Europe/Tallinn", "EE"},
    {"Europe/Helsinki", "FI"},
    {"Europe/Mariehamn", "AX"},
    {"Europe/Paris", "FR"},
    {"America/Cayenne", "GF"},
    {"America/Guadeloupe", "GP"},
    {"America/Marigot", "MF"},
    {"America/Martinique", "MQ"},
    {"Indian/Reunion", "RE"},
    {"Indian/Mayotte", "YT"},
    {"Europe/Berlin", "DE"},
    {"Europe/Busingen", "DE"},
    {"Europe/Athens", "GR"},
    {"Europe/Budapest", "HU"},
    {"Europe/Dublin", "IE"},
    {"Eire", "IE"},
    {"Europe/Rome", "IT"},
    {"Europe/Riga", "LV"},
    {"Europe/Vilnius", "LT"},
    {"Europe/Luxembourg", "LU"},
    {"Europe/Malta", "MT"},
    {"Europe/Amsterdam", "NL"},
    {"Europe/Warsaw", "PL"},
    {"Poland", "PL"},
    {"Europe/Lisbon", "PT"},
    {"Portugal", "PT"},
    {"Atlantic/Madeira", "PT"},
    {"Atlantic/Azores", "PT"},
    {"Europe/Bucharest", "RO"},
    {"Europe/Bratislava", "SK"},
    {"Europe/Ljubljana", "SI"},
    {"Europe/Madrid", "ES"},
    {"Africa/Ceuta", "ES"},
    {"Atlantic/Canary", "ES"},
    {"Europe/Stockholm", "SE"},
}};
// Searches the codes of the zone table, so a member needs at least one zone there to count. An
// empty country is not found and gives false.
bool InTheEU(std::string_view country) {
    return std::ranges::find(kZonesInTheEU, country, &ZoneInTheEU::second) != kZonesInTheEU.end();
}

// "Etc/UTC", "UTC" or "CET" name no place; "Europe/Stockholm" does.
bool NamesAPlace(std::string_view zone) {
    // A zone without a slash, such as "Poland", counts as a place just by being in the table,
    // which Answer searches first.
    return zone.find('/') != std::string_view::npos && !zone.starts_with("Etc/");
}

// The country of "de_DE.UTF-8" or "sr_RS@latin"; none of "C.UTF-8", "en" or "es_419".
std::string CountryOf(std::string_view locale) {
    const std::size_t start = locale.find_first_of("_-");
    // Ensures two characters after the separator. In "de_DE.UTF-8" start is 2, the code is "DE"
    // and the character at 5 is the dot, so it is accepted.
    if (start == std::string_view::npos || locale.size() < start + 3) return "";
    const std::string_view code = locale.substr(start + 1, 2);
    const bool letters = std::ranges::all_of(code, [](char each) { return each >= 'A' && each <= 'Z'; });
    // The size is compared first, so the index stays inside the string. "en_USA" fails here, as an
    // "A" follows "US".
    const bool ends =
        locale.size() == start + 3 || std::string_view(".@").find(locale[start + 3]) != std::string_view::npos;
    return letters && ends ? std::string(code) : "";
}

std::string MachineLocale() {
    // In the order of precedence that POSIX gives these variables; an empty one counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && value[0]) return value;
    }
    return "";
}

Http::Response Answer(const std::string& zone, const std::string& locale) {
    const auto* found = std::ranges::find(kZonesInTheEU, zone, &ZoneInTheEU::first);
    // "Europe/Paris" gives "FR" whatever the locale. "America/New_York" gives no country, and the
    // locale is not asked. "UTC" with "de_DE.UTF-8" gives "DE".
    const std::string country = found != kZonesInTheEU.end() ? std::string(found->second)
                                : NamesAPlace(zone)          ? ""
                                                             : CountryOf(locale);
    // A place outside the table is still an answer: is_eu is false and country_code is left out.
    if (country.empty() && !NamesAPlace(zone)) return {.error = "neither the time zone nor the locale names a country"};
    nlohmann::json answer{{"location", {{"is_eu", InTheEU(country)}}}};
    if (!country.empty()) answer["country_code"] = country;
    return {.body = answer.dump()};
}

}  // namespace

// A locale in the options wins. A simulated run without one keeps it empty, so its result does not
// vary with the machine's language settings.
LocalGeoLookup::LocalGeoLookup(const DesktopOptions& options)
    : locale(options.locale.empty() && !options.simulated ? MachineLocale() : options.locale) {}

void LocalGeoLookup::Check(std::function<void(const Http::Response&)> onDone) {
    // The answer is worked out now and owned by the posted action, which does not refer to this
    // object.
    engine::Post([onDone, answer = Answer(engine::Clock::TimeZone(), locale)] { onDone(answer); });
}

}  // namespace platform

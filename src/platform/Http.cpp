/*
 * Prepares text for web requests: escaping for queries, and MD5 digests.
 */
#include "platform/Http.h"

#include <array>

#include <fmt/core.h>
#include <md5.h>

namespace platform {

std::string EscapeForQuery(std::string_view text) {
    constexpr std::string_view kReserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string escaped;
    for (const char character : text) {
        // Without the cast, bytes above 127 could be negative where char is signed.
        const auto byte = std::uint8_t(character);
        // "a b&c" becomes "a+b%26c"; a real plus becomes "%2b", so it stays distinct from a blank.
        if (byte < 32 || byte > 126 || kReserved.find(character) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += character == ' ' ? '+' : character;
        }
    }
    return escaped;
}

std::string Md5(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    // The digits are copied into the returned string before the local array goes.
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

}  // namespace platform

#pragma once

#include <functional>
#include <string>

#include "platform/Platform.h"

namespace platform {

class Http {
public:
    struct Response {
        std::string error;  // empty on success; never holds the address
        std::string body;
    };

    virtual ~Http() = default;

    virtual void Get(const std::string& url, std::function<void(const Response&)> onDone) = 0;
};

// For a query: a blank becomes '+', and whatever has a meaning in an address becomes %xx.
std::string EscapeForQuery(std::string_view text);
// 32 lowercase hexadecimal digits.
std::string Md5(std::string_view bytes);

}  // namespace platform

#pragma once

#include <list>
#include <memory>

#include "engine/base/Ref.h"
#include "platform/Http.h"

namespace platform {

// Real HTTP, advanced a little in every frame. Certificates are verified, and time and size are limited.
class CurlHttp : public Http, public engine::Tracked {
public:
    CurlHttp();
    ~CurlHttp() override;

    std::string authorities;  // a file of the certificates to trust instead of the system's; for a test's own server

    void Get(const std::string& url, std::function<void(const Response&)> onDone) override;

private:
    struct Transfer;

    void Advance();

    void* multi_ = nullptr;  // made with the first request, which most runs never make
    std::list<Transfer> transfers_;
};

}  // namespace platform

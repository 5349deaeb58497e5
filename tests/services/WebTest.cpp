#include "WebTest.h"

#include <fstream>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/Desktop.h"

using namespace std::chrono_literals;

namespace {

// For 127.0.0.1, signed by itself, until 2126.
constexpr std::string_view kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUSP1Qrlu0081sPE4Hwc8wzcY7E8swCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTE3NDkxMVoYDzIxMjYxMjA1
MTc0OTExWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATWK9kFQiQcMjrE+rTL1YQoUYTqoTOQUfRm4epdokj4KVfmci6Xnbcj
ak/nFgiWjXiVZLcTlz/IJhCqt48NZeOlo2QwYjAdBgNVHQ4EFgQUh65aim4a2XrV
XBIRq8Zc+FB7hRQwHwYDVR0jBBgwFoAUh65aim4a2XrVXBIRq8Zc+FB7hRQwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQCxbrTo+HP3It7A+FzbxfQmbHc4lsa1srq42CT6aTpetQIgESNw14ADYkfi5p5r
D7aLuK7w9amTEgt95HtHj7d61tE=
-----END CERTIFICATE-----
)";
constexpr std::string_view kPrivateKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgS7yQvqPMU4qNNmP/
wkLtQZ/H0rKcnjR9pGgGHu31lvahRANCAATWK9kFQiQcMjrE+rTL1YQoUYTqoTOQ
UfRm4epdokj4KVfmci6Xnbcjak/nFgiWjXiVZLcTlz/IJhCqt48NZeOl
-----END PRIVATE KEY-----
)";

std::string Write(const std::string& path, std::string_view text) {
    std::ofstream(path) << text;
    return path;
}

}  // namespace

struct WebTest::Server {
    std::unique_ptr<httplib::Server> http;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::jthread thread;

    ~Server() { http->stop(); }
};

WebTest::WebTest() = default;

// The game goes first, or the server would wait for its open connection.
WebTest::~WebTest() {
    GameTest::EndRun();
}

std::string WebTest::Serve(const std::string& body, int status, Scheme scheme) {
    server_ = std::make_unique<Server>();
    Server& server = *server_;
    if (scheme == Scheme::Https) {
        const std::string certificate = Write(folder() + "/server.crt", kCertificate);
        server.http = std::make_unique<httplib::SSLServer>(certificate.c_str(),
                                                           Write(folder() + "/server.key", kPrivateKey).c_str());
        platform::StandIn<platform::CurlHttp>(platform::http()).authorities = certificate;
    } else {
        server.http = std::make_unique<httplib::Server>();
    }
    server.http->set_keep_alive_max_count(1);
    server.http->Get(".*", [&server, body, status](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(server.mutex);
        server.requests.push_back(request.target);
        response.status = status;
        response.set_content(body, "application/json");
    });
    const int port = server.http->bind_to_any_port("127.0.0.1");
    server.thread = std::jthread([&server] { server.http->listen_after_bind(); });
    while (!server.http->is_running()) std::this_thread::sleep_for(1ms);
    return (scheme == Scheme::Https ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
}

std::vector<std::string> WebTest::Requests() const {
    const std::lock_guard lock(server_->mutex);
    return server_->requests;
}

void WebTest::WaitForAnswer(const std::function<bool()>& hasCome) {
    WaitUntil([&] { return std::this_thread::sleep_for(2ms), hasCome(); }, "the server's answer", 120);
}

#include "WebTest.h"

#include <mutex>
#include <thread>

#include <httplib.h>

using namespace std::chrono_literals;

struct WebTest::Server {
    httplib::Server http;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::jthread thread;

    ~Server() { http.stop(); }
};

WebTest::WebTest() = default;

// The game goes first, or the server would wait for its open connection.
WebTest::~WebTest() {
    GameTest::EndRun();
}

std::string WebTest::Serve(const std::string& body, int status) {
    server_ = std::make_unique<Server>();
    Server& server = *server_;
    server.http.set_keep_alive_max_count(1);
    server.http.Get(".*", [&server, body, status](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(server.mutex);
        server.requests.push_back(request.target);
        response.status = status;
        response.set_content(body, "application/json");
    });
    const int port = server.http.bind_to_any_port("127.0.0.1");
    server.thread = std::jthread([&server] { server.http.listen_after_bind(); });
    while (!server.http.is_running()) std::this_thread::sleep_for(1ms);
    return "http://127.0.0.1:" + std::to_string(port);
}

std::vector<std::string> WebTest::Requests() const {
    const std::lock_guard lock(server_->mutex);
    return server_->requests;
}

void WebTest::WaitForAnswer(const std::function<bool()>& hasCome) {
    WaitUntil([&] { return std::this_thread::sleep_for(2ms), hasCome(); }, "the server's answer", 120);
}

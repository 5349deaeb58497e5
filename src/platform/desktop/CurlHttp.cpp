/*
 * Runs HTTP requests through libcurl's multi interface without blocking the game. Get sets up a
 * handle and puts it into transfers_, and Advance, called on each frame, moves the transfers along
 * and hands the results to their callbacks. The multi handle refers to the easy handles in the
 * list, so a transfer has to be removed from it before it is destroyed.
 */
#include "platform/desktop/CurlHttp.h"

#include <algorithm>

#include <curl/curl.h>

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "platform/Device.h"

namespace platform {
namespace {

constexpr long kTimeoutSeconds = 10;
constexpr std::size_t kLargestBody = std::size_t(1) << 20;

std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning a count other than the one offered makes libcurl end the transfer with a write
    // error, so a body of more than 1048576 bytes arrives as an error and not cut short.
    if (body.size() + size * count > kLargestBody) return 0;
    body.append(bytes, size * count);
    return size * count;
}

}  // namespace

struct CurlHttp::Transfer {
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    std::string body;
    std::function<void(const Response&)> onDone;
};

CurlHttp::CurlHttp() {
    engine::Engine::onFrame.Add(this, &CurlHttp::Advance);
}

// Transfers that are still pending end here without a call to their callbacks.
CurlHttp::~CurlHttp() {
    for (const Transfer& transfer : transfers_) curl_multi_remove_handle(multi_, transfer.handle.get());
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

void CurlHttp::Get(const std::string& url, std::function<void(const Response&)> onDone) {
    if (!device().isOnline()) {
        engine::Post([onDone] { onDone({.error = "No network"}); });
        return;
    }
    if (!multi_) multi_ = curl_multi_init();
    // A list keeps its elements in place, which CURLOPT_WRITEDATA below needs: it is given the
    // address of this transfer's body.
    Transfer& transfer = transfers_.emplace_back();
    transfer.onDone = std::move(onDone);
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    if (!authorities.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, authorities.c_str());
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.body);
    curl_multi_add_handle(multi_, handle);
}

void CurlHttp::Advance() {
    if (transfers_.empty()) return;
    int left = 0;
    curl_multi_perform(multi_, &left);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        const auto transfer =
            std::ranges::find(transfers_, message->easy_handle, [](const Transfer& each) { return each.handle.get(); });
        // Removing the handle invalidates the message, so the result is read first. Body and
        // callback are moved out and the transfer is erased before the call, because the callback
        // may itself call Get and change the list.
        const CURLcode result = message->data.result;
        const Response response = result == CURLE_OK ? Response{.body = std::move(transfer->body)}
                                                     : Response{.error = curl_easy_strerror(result)};
        const auto onDone = std::move(transfer->onDone);
        curl_multi_remove_handle(multi_, transfer->handle.get());
        transfers_.erase(transfer);
        engine::Guarded([&] { onDone(response); });
    }
}

}  // namespace platform

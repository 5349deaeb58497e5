/*
 * Answers for the machine that the game runs on: what it reports to be, its time, its id, and the
 * opening of pages and mails. The id and the boot anchor live in the DeviceStore, credentials in
 * memory. OpenURL starts a child process and notes it in openers_, and ReapOpeners, called on each
 * frame, collects its exit status. In a simulated run the address is recorded instead.
 */
#include "platform/desktop/DesktopDevice.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <random>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/render/Window.h"
#include "engine/text/Strings.h"
#include "engine/time/Clock.h"
#include "platform/desktop/DeviceStore.h"

namespace platform {
namespace {

using engine::Clock, engine::DateTime, engine::Log;

// The desktop's opener, with its own output silenced: the log alone says when it fails.
std::optional<pid_t> StartOpener(std::string url) {
    std::string program = "xdg-open";
    // The spawn call takes pointers to writable characters and a closing null, hence the local
    // copy of the name and the url taken by value.
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    posix_spawn_file_actions_t silenced;
    posix_spawn_file_actions_init(&silenced);
    posix_spawn_file_actions_addopen(&silenced, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Has to follow the opening of /dev/null: the actions run in order, and standard error copies
    // whatever standard output points to by then.
    posix_spawn_file_actions_adddup2(&silenced, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &silenced, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&silenced);
    if (failure != 0) {
        Log::Warning("Nothing can be opened, because xdg-open is not installed");
        return std::nullopt;
    }
    return child;
}

// Letters, digits, "/" and "-._~" stand as they are; every other byte is escaped.
std::string FileURL(const std::string& path) {
    std::string url = "file://";
    for (const char c : path) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // may hold.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos) {
            url += c;
        } else {
            url += fmt::format("%{:02X}", byte);
        }
    }
    return url;
}

}  // namespace

// Members are initialised in the order of their declaration: online reads the options before they
// are moved away, and AnchorBoot needs store_ to be set.
DesktopDevice::DesktopDevice(DesktopOptions options, std::shared_ptr<DeviceStore> store)
    : online(!options.offline), options_(std::move(options)), store_(std::move(store)), bootTime_(AnchorBoot()) {
    engine::Engine::onFrame.Add(this, &DesktopDevice::ReapOpeners);
    // The id is made once and then kept: four draws of 32 bits, written as 32 hexadecimal digits.
    if (!store_->Get("id").empty()) return;
    std::random_device random;
    store_->Set("id", fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
}

// The system clock is believed once a boot; from then on only the uptime counts, in this run and in later ones.
DateTime DesktopDevice::AnchorBoot() {
    // The entry holds the boot id and the ticks of the boot time. With the clock at 12:00 and an
    // uptime of 2 hours, the anchor is 10:00. If the clock is then set to 20:00, the stored 10:00
    // still counts until the next boot.
    const std::vector<std::string> anchor = engine::Split(store_->Get("boot"), ' ');
    const DateTime bySystemClock = Clock::UtcNow() - Clock::Uptime();
    // An empty boot id must not match, or an anchor stored without one would pass for that of a
    // later boot.
    if (anchor.size() == 2 && !anchor[0].empty() && anchor[0] == Clock::BootID()) {
        const DateTime stored{std::strtoll(anchor[1].c_str(), nullptr, 10)};
        // strtoll gives 0 for text that is no number and the largest value on overflow. The bounds
        // reject such an entry, and a new one is stored below.
        if (stored > DateTime::UnixEpoch() && stored < DateTime::From(9000, 1, 1)) return stored;
    }
    store_->Set("boot", fmt::format("{} {}", Clock::BootID(), bySystemClock.ticks));
    return bySystemClock;
}

DateTime DesktopDevice::TrustedNow() {
    return Clock::ToLocal(bootTime_ + Clock::Uptime());
}

// A name other than Editor and iOS counts as Android, FireOS included; model() is what tells that
// one apart.
Device::Runtime DesktopDevice::runtime() const {
    if (options_.platform.empty()) return Runtime::Other;
    if (options_.platform == "Editor") return Runtime::Editor;
    return options_.platform == "iOS" ? Runtime::IPhone : Runtime::Android;
}

std::string DesktopDevice::model() const {
    return options_.platform == "FireOS" ? "Amazon tablet on a Linux desktop" : "Linux desktop";
}

std::string DesktopDevice::uniqueID() const {
    return store_->Get("id");
}

std::string DesktopDevice::appVersion() const {
    return TROTWELL_VERSION;
}

// An address with neither a scheme nor a mail prefix names a page that comes with the game, in its content folder.
void DesktopDevice::OpenURL(const std::string& url) {
    std::string address = url;
    if (url.find("://") == std::string::npos && !url.starts_with("mailto:")) {
        const std::filesystem::path page = std::filesystem::absolute(engine::Content::Path(url));
        if (!std::filesystem::is_regular_file(page)) {
            Log::Warning("The page " + url + " cannot be opened, because the game's content lacks it");
            return;
        }
        // The file scheme enters here alone; an address that already comes with it is refused
        // below.
        address = FileURL(page.string());
    } else if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Error("Not a page or a mail address: " + url);
        return;
    }
    if (options_.simulated) {
        openedURLs.push_back(address);
    } else if (const auto child = StartOpener(address)) {
        openers_.push_back({*child, address});
    }
}

void DesktopDevice::ReapOpeners() {
    // waitpid returns 0 while the child still runs, so the entry stays for a later frame and the
    // game does not wait. Collecting the status also lets the system forget the finished process.
    std::erase_if(openers_, [](const Opener& opener) {
        int status = 0;
        if (waitpid(opener.child, &status, WNOHANG) != opener.child) return false;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // Without its query: a mail's body carries the device's details, which the log has no need of.
            const std::string where = opener.address.substr(0, opener.address.find('?'));
            Log::Warning("Nothing opened " + where + ", because the desktop has no program for it");
        }
        return true;
    });
}

void DesktopDevice::MoveToBackground() {
    engine::Window::MinimizeAll();
}

void DesktopDevice::Quit() {
    quitRequested = true;
    engine::Window::CloseAll();
}

// An unknown name gives an empty string, where at() alone would throw.
std::string DesktopDevice::GetCredential(const std::string& name) const {
    return credentials_.contains(name) ? credentials_.at(name) : "";
}

}  // namespace platform

#pragma once

#include "support/GameTest.h"

// The game with a web server on the loopback interface. Both real time and game time pass while it is waited for.
class WebTest : public GameTest {
protected:
    WebTest();
    ~WebTest() override;

    enum class Scheme { Http, Https };

    // Answers every request alike from now on, and returns the server's address. Over HTTPS its certificate is the
    // only one that the game trusts.
    std::string Serve(const std::string& body, int status = 200, Scheme scheme = Scheme::Http);
    // Paths with their queries, as they were sent.
    std::vector<std::string> Requests() const;
    void WaitForAnswer(const std::function<bool()>& hasCome);

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

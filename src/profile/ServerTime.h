#pragma once

// Has no effect: the backend's time comes from the cloud handler.
struct ServerTime {
    void Init() {}
    void TimeReceived() {}
};

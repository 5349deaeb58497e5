#pragma once

// Whether notifications may carry emoji, which old Android versions cannot draw.
class EmojiHandler {
public:
    static int GetSDKInt();
    static bool EmojisShowable();
};

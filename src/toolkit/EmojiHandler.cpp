/*
 * Decides by Android API level: 22 gives false, 23 gives true.
 */
#include "toolkit/EmojiHandler.h"

#include "platform/Device.h"

int EmojiHandler::GetSDKInt() {
    return platform::device().androidApiLevel();
}

bool EmojiHandler::EmojisShowable() {
    constexpr int kLastLevelWithoutEmoji = 22;
    return GetSDKInt() > kLastLevelWithoutEmoji;
}

/*
 * Holds the state shared by the challenge kinds: a count and two flags, of which the first one set
 * closes the challenge until Init. Results go to the handler, which must be assigned before any
 * event arrives.
 */
#include "challenges/Challenge.h"

#include "engine/text/Localization.h"
#include "engine/text/Strings.h"

Challenge::Challenge(Type type, std::string_view term, int targetQuantity, int availableTime)
    : challengeType(type), targetQuantity(targetQuantity), availableTime(availableTime) {
    // A timed kind of 30 seconds gets 30 for both placeholders.
    const int x = type == Type::Time ? availableTime : targetQuantity;
    description =
        engine::Replace(engine::Translate(term, "$x", std::to_string(x)), "$y", std::to_string(availableTime));
}

void Challenge::Init(bool isFinished) {
    currentQuantity = 0;
    challengeFinished = isFinished;
    challengeFailed = false;
}

void Challenge::CountTo(int quantity) {
    if (!IsOpen()) return;
    currentQuantity = quantity;
    challengeHandler->UpdateUI();
    // A count that jumps past the target wins too.
    if (currentQuantity >= targetQuantity) Finish();
}

void Challenge::Finish() {
    if (!IsOpen()) return;
    challengeFinished = true;
    challengeHandler->ChallengeFinished();
}

void Challenge::Fail() {
    if (!IsOpen()) return;
    challengeFailed = true;
    challengeHandler->ChallengeFailed();
}

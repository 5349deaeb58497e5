/*
 * Stores the trophy count and shows it as formatted text.
 */
#include "challenges/TrophyCounter.h"

#include "engine/text/Strings.h"
#include "engine/ui/Text.h"

void TrophyCounter::SetCount(int count) {
    count_ = count;
    amountText->SetText(engine::FormatNumber(count));
}

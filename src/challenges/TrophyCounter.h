#pragma once

#include "engine/Names.h"

// The map's trophy count. It keeps the number itself, so that the text can carry thousands separators while each
// landing trophy raises it by one.
class TrophyCounter : public engine::Component {
public:
    Ref<Text> amountText;

    int count() const { return count_; }
    void SetCount(int count);
    void AddOne() { SetCount(count_ + 1); }

private:
    int count_ = 0;
};

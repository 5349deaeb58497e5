/*
 * Shows one of two objects, and a press scrolls only while off.
 */
#include "toolkit/widgets/SimpleToggle.h"

#include "engine/ui/ScrollView.h"

void SimpleToggle::toggle(bool onoff) {
    isOn = onoff;
    onObject->SetActive(isOn);
    offObject->SetActive(!isOn);
}

void SimpleToggle::TogglePressed() {
    if (!isOn) horizontalScrollSnap->GoToPage(pageID);
}

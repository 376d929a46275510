/*
 * Switches the background and the two state objects together, so they agree.
 */
#include "home/popups/SettingToggle.h"

#include "platform/ui.h"

void SettingToggle::Set(bool isOn) {
    bgImage->SetSprite(isOn ? bgOnSprite : bgOffSprite);
    onObj->SetActive(isOn);
    offObj->SetActive(!isOn);
}

/*
 * Outside the loading scene OK simply closes the popup. In it, OK swaps its text for the loading
 * object, and a routine checks for the network each frame before closing.
 */
#include "shell/connectivity/PopupNoInternet.h"

#include "platform/ui.h"
#include "shell/connectivity/CheckInternetManager.h"
#include "shell/transitions/LoadSceneManager.h"

void PopupNoInternet::Open() {
    AnimatedPopup::Open();
    ShowWaiting(false);
    // An instance is opened again after use, and an earlier wait left its button disabled.
    okButton->SetInteractable(true);
}

void PopupNoInternet::OnClickOk() {
    if (LoadSceneManager::Ins()->CurrentSceneId() != SceneId::Load) {
        Close();
        return;
    }
    okButton->SetInteractable(false);
    ShowWaiting(true);
    StartRoutine(WaitInternetRoutine());
}

void PopupNoInternet::ShowWaiting(bool isWaiting) {
    okTextGo->SetActive(!isWaiting);
    loadingGo->SetActive(isWaiting);
}

Routine PopupNoInternet::WaitInternetRoutine() {
    while (!CheckInternetManager::Ins()->IsInternetAvailable()) co_await NextFrame{};
    ShowWaiting(false);
    Close();
}

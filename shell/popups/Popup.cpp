#include "shell/popups/Popup.h"

#include <utility>

#include "shell/popups/UIManager.h"

void Popup::Open() {
    if (!std::exchange(isCounted, true)) UIManager::Ins()->OnPopupOpen();
    Object().SetActive(true);
    if (myRt) myRt->SetAsLastSibling();
}

void Popup::Close() { CloseImmediately(); }

void Popup::CloseImmediately() {
    // Counted once however often it is closed: a count below the truth would hide open popups from CloseAll.
    if (std::exchange(isCounted, false)) UIManager::Ins()->OnPopupClose();
    Object().SetActive(false);
}

void Popup::OnValidate() {
    if (!myRt) myRt = GetTransform().AsRect();
}

/*
 * Init maps each popup class to its template, so it must run before Open, which otherwise finds
 * none. Open builds an instance on first use and shows the same one again later. The popups
 * themselves report opening and closing, which keeps the count that CloseAll relies on.
 */
#include "shell/popups/UIManager.h"

namespace {

constexpr float ReferenceAspect = 9.0f / 16.0f;

}  // namespace

void UIManager::Init() {
    for (int i = 0; i < popupsContainer.Count(); ++i) {
        const PopupTemplate& entry = *popupsContainer[i];
        popupTemplates[*entry.type] = entry.prefab;
    }
    const Vector2 size = popupParent->Size();
    const float aspect = size.x / size.y;
    // A 9:20 screen has the aspect 0.45, which gives 0.5625 / 0.45 = 1.25. Wider screens and a
    // parent of zero width keep the scale as it is.
    if (aspect > 0.0f && aspect < ReferenceAspect) uiScale = ReferenceAspect / aspect;
}

Popup* UIManager::Open(const std::type_info& type) {
    if (IsOpen(type)) return Instance(type);
    if (!HasInstance(type)) {
        if (!HasTemplate(type)) {
            Log::Error("Prefab not found: " + TypeName(type));
            return nullptr;
        }
        popupInstances[type] = &Instantiate(popupTemplates[type], &PopupParent());
    }
    popupInstances[type]->Open();
    return Instance(type);
}

void UIManager::Close(const std::type_info& type) {
    if (IsOpen(type)) Instance(type)->Close();
}

bool UIManager::IsOpen(const std::type_info& type) const {
    return HasInstance(type) && Instance(type)->Object().ActiveSelf();
}

void UIManager::CloseAll() {
    if (!IsAnyPopupOpen()) return;
    for (const auto& [type, popup] : popupInstances) {
        if (popup && popup->Object().ActiveSelf()) popup->CloseImmediately();
    }
}

void UIManager::EnableBlocker(bool enable) {
    if (inputBlocker) inputBlocker->SetActive(enable);
}

// Null also when the stored reference has become empty, in which case Open builds a new instance
// in its place.
Popup* UIManager::Instance(const std::type_info& type) const {
    const auto found = popupInstances.find(type);
    return found == popupInstances.end() ? nullptr : found->second.Get();
}

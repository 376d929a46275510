#pragma once

#include <map>
#include <typeindex>

#include "core/SingletonComponent.h"
#include "shell/popups/PopupsContainer.h"

// Opens popups by their exact class, keeping one instance of each, and owns the full-screen input blocker.
class UIManager final : public SingletonComponent<UIManager> {
public:
    // Set by the scene builder.
    Ref<RectTransform> popupParent;
    Ref<SceneObject> inputBlocker;
    PopupsContainer popupsContainer;

    // Registers the templates and computes UIScale.
    void Init();

    // Gives a popup that is open or still closing as it is. Empty, with an error line, without a template.
    template <class T>
    Ref<T> Open() {
        return static_cast<T*>(Open(typeid(T)));
    }
    template <class T>
    void Close() {
        Close(typeid(T));
    }
    // True until its close animation has ended.
    template <class T>
    bool IsOpen() const {
        return IsOpen(typeid(T));
    }
    template <class T>
    bool HasInstance() const {
        return HasInstance(typeid(T));
    }
    template <class T>
    bool HasTemplate() const {
        return HasTemplate(typeid(T));
    }

    Popup* Open(const std::type_info& type);
    void Close(const std::type_info& type);
    bool IsOpen(const std::type_info& type) const;
    bool HasInstance(const std::type_info& type) const { return Instance(type) != nullptr; }
    bool HasTemplate(const std::type_info& type) const { return popupTemplates.contains(type); }

    // Hides every open popup at once: no animation, no sound and no completion action.
    void CloseAll();
    bool IsAnyPopupOpen() const { return openedPopupCount > 0; }
    void OnPopupOpen() { ++openedPopupCount; }
    void OnPopupClose() { --openedPopupCount; }

    void EnableBlocker(bool enable);
    RectTransform& PopupParent() const { return *popupParent; }
    // Above 1 on screens narrower than 9:16.
    float UIScale() const { return uiScale; }
    void SetUIScale(float value) { uiScale = value; }

private:
    Popup* Instance(const std::type_info& type) const;

    int openedPopupCount = 0;
    std::map<std::type_index, Prefab<Popup>> popupTemplates;
    std::map<std::type_index, Ref<Popup>> popupInstances;
    float uiScale = 1.0f;
};

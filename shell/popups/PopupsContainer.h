#pragma once

#include <typeinfo>
#include <vector>

#include "shell/popups/Popup.h"

// A popup's template, with the exact class that it builds.
struct PopupTemplate {
    template <class T>
    PopupTemplate(Prefab<T> source)
        : type(&typeid(T)),
          prefab(source.Name(), [source](Transform* parent) -> Popup& { return Instantiate(source, parent); }) {}

    const std::type_info* type;
    Prefab<Popup> prefab;
};

// The templates of the game's popups, one per class.
struct PopupsContainer {
    std::vector<PopupTemplate> templates;

    int Count() const { return static_cast<int>(templates.size()); }
    // Null, with an error line, outside the list.
    const PopupTemplate* operator[](int index) const;
};

/*
 * Looks up a template by index, with separate error texts for an empty list and a bad index.
 */
#include "shell/popups/PopupsContainer.h"

const PopupTemplate* PopupsContainer::operator[](int index) const {
    if (index >= 0 && index < Count()) return &templates[index];
    Log::Error(templates.empty() ? "Prefabs list is empty" : Format("{0} is out of range", index));
    return nullptr;
}

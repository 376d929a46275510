#pragma once

#include "core/SingletonComponent.h"
#include "platform/ui.h"

// Base of the two screens: a singleton component whose canvas is switched on when it wakes.
template <class T>
class SingletonCanvas : public SingletonComponent<T> {
public:
    // Set by the scene builder, or else the canvas on the same object.
    Canvas* canvas = nullptr;

    void SetActive(bool enable) { this->Object().SetActive(enable); }
    // Switches the drawing, and nothing else.
    void SetRender(bool enable) {
        if (canvas) canvas->SetEnabled(enable);
    }

protected:
    void OnValidate() override {
        if (!canvas) canvas = this->Object().template GetComponent<Canvas>();
    }

    void Awake() override {
        SingletonComponent<T>::Awake();
        SetRender(true);
    }
};

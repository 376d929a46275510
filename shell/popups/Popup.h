#pragma once

#include "platform/engine.h"

// Base of every dialog, on the root object of its template. UIManager opens it.
class Popup : public Component {
public:
    // Set by the scene builder, or else the object's own rectangle.
    RectTransform* myRt = nullptr;

    // Counts it, activates it and draws it above the others. An override calls this first.
    virtual void Open();
    // An override plays its close animation, whose end calls CloseImmediately.
    virtual void Close();
    // Uncounts it and hides it.
    void CloseImmediately();

protected:
    Popup() = default;
    void OnValidate() override;

private:
    bool isCounted = false;
};

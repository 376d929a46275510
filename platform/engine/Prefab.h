#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/BuildScope.h"
#include "platform/engine/Transform.h"

// A template: a named factory that builds a fresh tree under a parent (null for a root) and gives its root's T.
// Copies of a Prefab are the same template.
template <class T>
class Prefab {
public:
    using Builder = std::function<T&(Transform* parent)>;

    Prefab() = default;
    Prefab(std::string name, Builder build) : data(std::make_shared<Data>(std::move(name), std::move(build))) {}

    explicit operator bool() const { return data != nullptr; }
    const std::string& Name() const { return Checked().name; }

    // The one Attachment that lives with this template, such as its pool; made on first use.
    template <class Attachment>
    const std::shared_ptr<Attachment>& Attached() const {
        std::any& slot = Checked().attachment;
        if (!slot.has_value()) slot = std::make_shared<Attachment>();
        return std::any_cast<const std::shared_ptr<Attachment>&>(slot);
    }

    // Builds a copy; its hooks have run on return, unless an outer build is still open.
    friend T& Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
        const BuildScope scope;
        return prefab.Checked().build(parent);
    }

private:
    struct Data {
        Data(std::string name, Builder build) : name(std::move(name)), build(std::move(build)) {}

        std::string name;
        Builder build;
        std::any attachment;
    };

    Data& Checked() const {
        if (!data) throw std::runtime_error("Use of a template that was never set");
        return *data;
    }

    std::shared_ptr<Data> data;
};

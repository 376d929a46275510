/*
 * Turns the pointer type of an empty handle into a readable exception.
 */
#include "platform/engine/Ref.h"

#include <stdexcept>

#include "platform/engine/TypeName.h"

void ThrowEmptyReference(const std::type_info& pointerType) {
    throw std::runtime_error("Use of an empty or destroyed " + TypeName(pointerType));
}

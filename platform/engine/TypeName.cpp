/*
 * Demangles a C++ type name and writes its scopes with points.
 */
#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    // The demangler allocates with malloc; freeing null does nothing.
    std::free(readable);
    for (size_t at = name.find("::"); at != name.npos; at = name.find("::", at)) name.replace(at, 2, 1, '.');
    return name;
}

#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace {
// The interface number of the library, unchanged since 2006.
constexpr const char* LibraryFile = "libcurl.so.4";

CurlLibrary Load() {
    // Its own symbols stay out of the global scope, for the same reason it is loaded late.
    void* library = dlopen(LibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("Cannot load the network library: ") + dlerror());
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (!function) throw std::runtime_error(std::string("The network library lacks ") + name);
    };
    CurlLibrary curl{};
    find(curl.GlobalInit, "curl_global_init");
    find(curl.GlobalCleanup, "curl_global_cleanup");
    find(curl.EasyInit, "curl_easy_init");
    find(curl.EasyCleanup, "curl_easy_cleanup");
    find(curl.EasySetopt, "curl_easy_setopt");
    find(curl.EasyGetinfo, "curl_easy_getinfo");
    find(curl.EasyStrerror, "curl_easy_strerror");
    find(curl.EasyNextHeader, "curl_easy_nextheader");
    find(curl.MultiInit, "curl_multi_init");
    find(curl.MultiCleanup, "curl_multi_cleanup");
    find(curl.MultiPerform, "curl_multi_perform");
    find(curl.MultiInfoRead, "curl_multi_info_read");
    find(curl.MultiAddHandle, "curl_multi_add_handle");
    find(curl.MultiRemoveHandle, "curl_multi_remove_handle");
    return curl;
}
}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    // Loaded once for the process, and never unloaded: transfers of later runs use it too.
    static const CurlLibrary curl = Load();
    return curl;
}

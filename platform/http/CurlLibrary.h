#pragma once

#include <curl/curl.h>

// The network library, loaded by the first request that goes over the network: a run that reads only files never
// maps it, nor the dozens of libraries it brings, which also leaves the graphics driver fewer to search at start.
struct CurlLibrary {
    // Throws std::runtime_error when it cannot be loaded.
    static const CurlLibrary& Get();

    decltype(&curl_global_init) GlobalInit;
    decltype(&curl_global_cleanup) GlobalCleanup;
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_cleanup) EasyCleanup;
    decltype(&curl_easy_setopt) EasySetopt;
    decltype(&curl_easy_getinfo) EasyGetinfo;
    decltype(&curl_easy_strerror) EasyStrerror;
    decltype(&curl_easy_nextheader) EasyNextHeader;
    decltype(&curl_multi_init) MultiInit;
    decltype(&curl_multi_cleanup) MultiCleanup;
    decltype(&curl_multi_perform) MultiPerform;
    decltype(&curl_multi_info_read) MultiInfoRead;
    decltype(&curl_multi_add_handle) MultiAddHandle;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle;
};

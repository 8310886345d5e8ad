#pragma once

#include <curl/curl.h>

#include "engine/platform/shared_library.h"

namespace tarnwick {

/// The transfer library's functions, from the library itself, which is loaded with the first address parsed or
/// request made: a run that goes nowhere does not load it, nor everything that it links.
struct CurlFunctions {
    SharedLibrary library{"libcurl.so.4"};
#define TARNWICK_CURL_FUNCTION(name) \
    decltype(&::curl_##name) name = library.Find<decltype(::curl_##name)>("curl_" #name)
    TARNWICK_CURL_FUNCTION(global_init);
    TARNWICK_CURL_FUNCTION(multi_init);
    TARNWICK_CURL_FUNCTION(multi_wakeup);
    TARNWICK_CURL_FUNCTION(easy_setopt);
    TARNWICK_CURL_FUNCTION(easy_strerror);
    TARNWICK_CURL_FUNCTION(slist_append);
    TARNWICK_CURL_FUNCTION(multi_add_handle);
    TARNWICK_CURL_FUNCTION(multi_perform);
    TARNWICK_CURL_FUNCTION(multi_poll);
    TARNWICK_CURL_FUNCTION(multi_info_read);
    TARNWICK_CURL_FUNCTION(multi_remove_handle);
    TARNWICK_CURL_FUNCTION(easy_getinfo);
    TARNWICK_CURL_FUNCTION(slist_free_all);
    TARNWICK_CURL_FUNCTION(multi_cleanup);
    TARNWICK_CURL_FUNCTION(easy_init);
    TARNWICK_CURL_FUNCTION(easy_cleanup);
    TARNWICK_CURL_FUNCTION(free);
    TARNWICK_CURL_FUNCTION(url);
    TARNWICK_CURL_FUNCTION(url_cleanup);
    TARNWICK_CURL_FUNCTION(url_get);
    TARNWICK_CURL_FUNCTION(url_set);
    TARNWICK_CURL_FUNCTION(easy_escape);
#undef TARNWICK_CURL_FUNCTION
};

/// Throws `std::runtime_error` if the library is missing.
inline const CurlFunctions& Curl() {
    static const CurlFunctions functions;
    return functions;
}

}  // namespace tarnwick

#pragma once

#include <curl/curl.h>

namespace orvane {

// The functions of the mail library that sending a mail calls. The library
// is loaded when the first mail goes out, so that the prints that mail
// nothing do not load it and the many libraries it needs.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_mime_type) mime_type;
    decltype(&curl_mime_filename) mime_filename;
    decltype(&curl_mime_encoder) mime_encoder;
    decltype(&curl_mime_free) mime_free;
};

// The mail library, loaded and started on the first call; throws Error when
// it is not installed.
const CurlLibrary& Curl();

}  // namespace orvane

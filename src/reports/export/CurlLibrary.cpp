/*
 * Loads the mail library on first use into a table of function pointers. Load looks up each
 * function the sender calls by name and then starts the library's global state. Curl keeps the
 * result in a function-local static, so this runs once per process.
 */
#include "reports/export/CurlLibrary.h"

#include "reports/export/SharedLibrary.h"

namespace orvane {
namespace {

CurlLibrary Load() {
    const SharedLibrary library("libcurl.so.4", "The mail was not sent");
    CurlLibrary curl{};
    library.Resolve("curl_global_init", curl.global_init);
    library.Resolve("curl_easy_init", curl.easy_init);
    library.Resolve("curl_easy_setopt", curl.easy_setopt);
    library.Resolve("curl_easy_perform", curl.easy_perform);
    library.Resolve("curl_easy_getinfo", curl.easy_getinfo);
    library.Resolve("curl_easy_strerror", curl.easy_strerror);
    library.Resolve("curl_easy_cleanup", curl.easy_cleanup);
    library.Resolve("curl_slist_append", curl.slist_append);
    library.Resolve("curl_slist_free_all", curl.slist_free_all);
    library.Resolve("curl_mime_init", curl.mime_init);
    library.Resolve("curl_mime_addpart", curl.mime_addpart);
    library.Resolve("curl_mime_data", curl.mime_data);
    library.Resolve("curl_mime_type", curl.mime_type);
    library.Resolve("curl_mime_filename", curl.mime_filename);
    library.Resolve("curl_mime_encoder", curl.mime_encoder);
    library.Resolve("curl_mime_free", curl.mime_free);
    // Global start-up comes after every lookup has returned, and only here, since only the static
    // in Curl calls Load.
    curl.global_init(CURL_GLOBAL_DEFAULT);
    return curl;
}

}  // namespace

const CurlLibrary& Curl() {
    // A load that fails throws out of the initialisation, and the next mail
    // tries again.
    static const CurlLibrary curl = Load();
    return curl;
}

}  // namespace orvane

/*
 * Creates libcurl easy handles, translates a ProxySetting into their options and reads back the
 * last response code.
 */
#include "CurlEasy.h"

namespace CurlEasy {

namespace {

void initialiseOnce()
{
    // A function-local static is initialised once even when several threads arrive together; the
    // others wait until it is done.
    static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)initialised;
}

} // namespace

Handle newHandle()
{
    initialiseOnce();
    return Handle(curl_easy_init());
}

void useProxy(CURL *handle, const ProxySetting &proxy)
{
    switch (proxy.route()) {
    case ProxySetting::Route::FromEnvironment:
        return; // libcurl reads the proxy variables itself
    case ProxySetting::Route::Direct:
        // An empty string switches proxies off, including those named in the environment.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
        return;
    case ProxySetting::Route::Through:
        curl_easy_setopt(handle, CURLOPT_PROXY, proxy.curlAddress().constData());
        // The setting overrides no_proxy too.
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "");
        return;
    }
}

long responseCode(CURL *handle)
{
    long code = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

} // namespace CurlEasy

#pragma once

#include "ProxySetting.h"

#include <curl/curl.h>

#include <memory>

// What every libcurl transfer of the program shares: its handles, made only once libcurl is set up,
// and the proxy rule (ProxySetting) applied the one way.
namespace CurlEasy {

struct HandleDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
using Handle = std::unique_ptr<CURL, HandleDeleter>;

struct ListDeleter
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using List = std::unique_ptr<curl_slist, ListDeleter>;

// A fresh easy handle; null when libcurl has no memory for one.
Handle newHandle();
void useProxy(CURL *handle, const ProxySetting &proxy);
// The last response's status (HTTP) or reply code (SMTP); 0 when none came.
long responseCode(CURL *handle);

} // namespace CurlEasy

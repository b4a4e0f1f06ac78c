#pragma once

#include "ProxySetting.h"

#include <QByteArray>
#include <QString>

#include <chrono>

// One POST of a body to an http(s) address, as a webhook takes it: through the program's proxy
// rule, without following redirects, given up when it is not through within the time-out.
struct WebPost
{
    QString url;
    QByteArray body;
    QByteArray contentType = "application/json";
    ProxySetting proxy{};
    std::chrono::milliseconds timeout{10000};
};

// What came back: the status, or why none came.
struct WebPostAnswer
{
    long status = 0; // 0 when no answer came
    bool timedOut = false;
    // libcurl's reason when no answer came; it never holds the address.
    QString failure;
    // The proxy the post went through, as a message may show it; empty when it went direct.
    QString proxy;

    bool succeeded() const { return status >= 200 && status < 300; }
};

WebPostAnswer postToWeb(const WebPost &post);

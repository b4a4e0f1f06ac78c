#pragma once

#include <QByteArray>

// What the site answers to one request, before any fault is applied.
struct SiteResponse
{
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
};

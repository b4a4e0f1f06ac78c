#pragma once

#include "PictureLoader.h"
#include "ReportPictures.h"

#include <QStringList>

#include <functional>

// The pictures of a report had as the window has its thumbnails: through the picture cache, which
// fetches what it lacks (the harvest's proxy rule and request delay), each decoded within the
// pictures' limits and encoded again small, as JPEG or, where it is transparent, PNG. A picture that
// cannot be had is left out; it is no failure. On a worker thread.
namespace ReportPictureFetch {

// The height the pictures are encoded at: twice the height a report shows them at.
constexpr int Height = 96;

// The pictures of the addresses, in any order. dropped: true once they are no longer wanted, and
// then the rest are left out. progress: after each address, how many of them are done.
ReportPictures fetch(const QStringList &addresses, const PictureSettings &settings,
                     const std::function<bool()> &dropped = {},
                     const std::function<void(qsizetype done, qsizetype total)> &progress = {});

} // namespace ReportPictureFetch

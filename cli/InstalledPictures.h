#pragma once

#include "PictureLoader.h"

// The picture cache that an installed window keeps, which the command line shares: the data
// folder's pictures/ (~/.local/share/Vantorel/pictures/), bounded by that window's [SETTINGS]
// PictureCacheMB, fetched through the proxy variables.
PictureSettings installedPictureSettings();

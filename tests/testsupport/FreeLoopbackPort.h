#pragma once

// A port of 127.0.0.1 where nothing listens at this moment, 0 when none was found.
int freeLoopbackPort();

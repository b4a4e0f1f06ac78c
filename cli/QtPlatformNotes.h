#pragma once

// Qt's notes about the offscreen platform, its runtime folder and the system's fonts ("This plugin
// does not support propagateSizeHints()", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to
// ...", "OpenType support missing for ..." while a report's PDF is laid out): a command line user can
// do nothing about them, so they never reach stderr. Every other message of Qt's
// does, as Qt writes it.
namespace QtPlatformNotes {

// Installs the message handler that leaves the notes out; the first thing main() does.
void leaveOut();

} // namespace QtPlatformNotes

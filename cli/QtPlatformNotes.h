#pragma once

// Qt's notes about the offscreen platform and its runtime folder ("This plugin does not support
// propagateSizeHints()", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ..."): a command
// line user can do nothing about them, so they never reach stderr. Every other message of Qt's
// does, as Qt writes it.
namespace QtPlatformNotes {

// Installs the message handler that leaves the notes out; the first thing main() does.
void leaveOut();

} // namespace QtPlatformNotes

// The font every screen and document uses, registered from the system's font files.
#pragma once

#include <QString>

#include <thread>

namespace platform {

// Reads the system's font configuration (fontconfig's files and caches) on a thread of its own,
// begun at the program's start, while the toolkit starts on the main thread: the first font the
// screens ask for then finds it read, where reading it there would hold up the first screen by
// several milliseconds. Does nothing where no fontconfig is loaded. wait() comes before the first
// font is asked for and before the toolkit can be taken down: a font asked for under the read
// reads it all again beside it, and a toolkit taken down under it leaves part of it behind.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

    // Until the configuration is read; whether it was (false without fontconfig, or when it
    // could not be read). Once waited, later calls yield the same at once.
    bool wait();

private:
    std::thread m_thread;
    bool m_read = false;
};

// Registers the four DejaVu Sans faces (regular, bold, oblique, bold oblique) with the application
// and makes DejaVu Sans its default font; safe to call more than once. Yields the family name.
QString registerApplicationFonts();

// The family the documents paint with, its four faces registered. Throws std::runtime_error naming
// the files that are missing: a document must never fall back to whatever the system offers.
QString documentFontFamily();

// DejaVu Sans Mono (regular and bold), the fixed-width face of column-aligned text, registered from
// fonts-dejavu-core like DejaVu Sans. Throws std::runtime_error naming the files that are missing.
QString monospaceFontFamily();

} // namespace platform

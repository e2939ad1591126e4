#pragma once
// The system's font configuration, read while Qt connects to the display.

#include <thread>

// Reading the configuration (its files, then the font caches) takes about as long as Qt's
// connection to the display, and the first page cannot be built without it: begun on a thread
// of its own before the application is made, it is ready by the time the first font is
// asked for. Qt then finds it read and does not read it again.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    // Returns once the configuration is read; call it before the first font is used.
    void wait();

private:
    std::jthread m_reader;
};

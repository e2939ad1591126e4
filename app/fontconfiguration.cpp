#include "app/fontconfiguration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

// fontconfig keeps one configuration for the process and makes it once, whichever thread
// asks first; a failure here leaves Qt to try again, and to report it, as it would without.
// Where no thread can be started, Qt reads the configuration itself, as it always did.
FontConfigurationReader::FontConfigurationReader()
{
    try {
        m_reader = std::jthread([] { FcInit(); });
    } catch (const std::system_error &) {
    }
}

void FontConfigurationReader::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}

#include "app/fontconfiguration.h"

#include <fontconfig/fontconfig.h>

// fontconfig keeps one configuration for the process and makes it once, whichever thread
// asks first; a failure here leaves Qt to try again, and to report it, as it would without.
FontConfigurationReader::FontConfigurationReader()
    : m_reader([] { FcInit(); })
{
}

void FontConfigurationReader::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}

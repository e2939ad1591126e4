#pragma once
// The pages of one test function, for a test class to inherit: a fresh recording platform
// and registry before it, and after it the registry gone with every window of the program.

#include "pages/registry.h"
#include "support/clicks.h"
#include "support/recordingplatform.h"

#include <QApplication>
#include <QTest>

#include <memory>

class RegistryFixture {
protected:
    // From init(): the platform records afresh, the pages are created anew on first use.
    void startPages()
    {
        // A page ignores a press within a double click of its showing where the press that
        // brought it up was; a test presses at once, as a user who has read the page would
        // later. The guard's own tests set theirs.
        setDoubleClickInterval(0);
        m_platform = RecordingPlatform();
        m_registry = std::make_unique<Registry>(m_platform);
    }

    // From cleanup(): the pages go, and with them every window they opened.
    void endPages()
    {
        m_registry.reset();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    Registry &pages() { return *m_registry; }

    RecordingPlatform m_platform;
    std::unique_ptr<Registry> m_registry;
};

// A clinic's day: 100 passes, each two patients, one on each path, each with both reference
// popups, their detailed windows and the calculator opened and put away, from the first page
// (the first pass builds every page). Prints the peak memory after the first pass and after
// each tenth, and the time from each Next to the next page painted (median and 95th
// percentile). It starts as the program does and carries the program's libraries and Qt
// Test's events, which the scripted user clicks with, but no benchmark library. On an X display
// (QT_QPA_PLATFORM=xcb) the figures are what a user's desktop sees; offscreen they leave
// out the display's buffers. Exit status 0 when every pass reached its results.
//   QT_QPA_PLATFORM=xcb build/benchmarks/examens-day
#include "app/accessibility.h"
#include "app/fontconfiguration.h"
#include "app/identity.h"
#include "app/look.h"
#include "app/translations.h"
#include "pages/registry.h"
#include "support/walk.h"

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The process's peak resident size so far, in KiB, as the kernel counts it.
long peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace

int main(int argc, char *argv[])
{
    nameApplication();
    FontConfigurationReader fontConfiguration;
    QApplication app(argc, argv);
    fontConfiguration.wait();
    setApplicationIcon();
    setUpLook();
    loadQtTranslations(app);
    installAccessibility();

    constexpr int passes = 100;
    SilentPlatform platform;
    Registry pages(platform);
    std::vector<double> pageChangeMs;
    const WalkExtras extras{true, &pageChangeMs};
    for (int pass = 1; pass <= passes; ++pass) {
        const bool walked = walkAsa1(pages, extras) && startAgain(pages) && walkAsa23(pages, extras)
            && startAgain(pages);
        if (!walked) {
            std::fprintf(stderr, "examens-day: pass %d did not reach the result page\n", pass);
            return 1;
        }
        if (pass == 1 || pass % 10 == 0)
            std::printf("peak_kib_pass_%d %ld\n", pass, peakResidentKib());
    }
    std::printf("page_changes %zu\n", pageChangeMs.size());
    std::printf("page_change_ms_p50 %.2f\n", percentile(pageChangeMs, 0.50));
    std::printf("page_change_ms_p95 %.2f\n", percentile(pageChangeMs, 0.95));
    if (platform.messages != 0 || platform.ends != 0) {
        std::fprintf(stderr, "examens-day: the day met a message box or ended the program\n");
        return 1;
    }
    return 0;
}

#pragma once
// The default CUPS destination, reached over a connection of the program's own on which
// every wait is bounded: libcups's own connection waits up to a minute for each answer, and
// a stopped or overloaded scheduler then holds the caller for minutes.

#include <QByteArray>
#include <QPageSize>

#include <cups/cups.h>

#include <atomic>
#include <chrono>
#include <memory>

struct CupsLibrary;

class CupsDestination final {
public:
    using Clock = std::chrono::steady_clock;

    // When a wait on the server must give up: at `deadline`, or as soon as `stop` is set.
    struct Bounds {
        Clock::time_point deadline;
        const std::atomic_bool &stop;
        bool expired() const;
    };

    // The default destination and its default paper; null when libcups cannot be loaded,
    // when there is no default destination or its paper cannot be read, or when the server
    // fails or does not answer within the bounds.
    // `bounds` must outlive the destination.
    static std::unique_ptr<CupsDestination> findDefault(const Bounds &bounds);

    ~CupsDestination();
    CupsDestination(const CupsDestination &) = delete;
    CupsDestination &operator=(const CupsDestination &) = delete;

    QPageSize paper() const { return m_paper; }

    // One job with one PDF document, streamed from memory. A job that was created and then
    // failed is cancelled, so that nothing of it is printed.
    bool submitPdf(const QByteArray &pdf, const char *title);

private:
    CupsDestination(const CupsLibrary &cups, const Bounds &bounds);
    void cancelJob(int jobId) const;

    const CupsLibrary &m_cups;
    const Bounds &m_bounds;
    http_t *m_http = nullptr;
    cups_dest_t *m_dest = nullptr;
    QPageSize m_paper;
};

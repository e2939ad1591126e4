#include "print/cupsdestination.h"

#include "print/cupslibrary.h"
#include "print/printing.h"

#include <QSizeF>

#include <cups/cups.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

// A wait on the server is cut into slices of this length; after each, the bounds decide
// whether to wait on. The slice is what ending the program may have to wait for.
constexpr double sliceSeconds = 0.1;
constexpr auto longestConnect = 5s;
// A job created and then failed is cancelled within this time, whatever the bounds.
constexpr auto cancelTime = 1s;

int keepWaiting(http_t * /*http*/, void *bounds)
{
    return static_cast<const CupsDestination::Bounds *>(bounds)->expired() ? 0 : 1;
}

// The server asks for a password: none is given. libcups would otherwise prompt on the
// terminal that the program was started from and wait for it there.
const char *noPassword(const char * /*prompt*/, http_t * /*http*/, const char * /*method*/,
                       const char * /*resource*/, void * /*data*/)
{
    return nullptr;
}

http_t *connectWithin(const CupsLibrary &cups, const CupsDestination::Bounds &bounds)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        bounds.deadline - CupsDestination::Clock::now());
    if (bounds.expired() || left <= 0ms)
        return nullptr;
    const int msec =
        static_cast<int>(std::min<std::chrono::milliseconds>(left, longestConnect).count());
    http_t *http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                                     cups.cupsEncryption(), 1, msec, nullptr);
    if (http)
        cups.httpSetTimeout(http, sliceSeconds, keepWaiting,
                            const_cast<CupsDestination::Bounds *>(&bounds));
    return http;
}

// The size that the paper `name` has at this destination, in hundredths of millimetres. A
// name that the printer does not list is read as a standard one (PWG, legacy or PPD name),
// since lpoptions keeps the name as the user typed it ("Letter", "A4").
bool mediaSize(const CupsLibrary &cups, http_t *http, cups_dest_t *dest, cups_dinfo_t *info,
               const char *name, cups_size_t &size)
{
    if (!name)
        return false;
    if (cups.cupsGetDestMediaByName(http, dest, info, name, CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0)
        return size.width > 0 && size.length > 0;
    const pwg_media_t *standard = cups.pwgMediaForPWG(name);
    if (!standard)
        standard = cups.pwgMediaForLegacy(name);
    if (!standard)
        standard = cups.pwgMediaForPPD(name);
    if (!standard || standard->width <= 0 || standard->length <= 0)
        return false;
    size.width = standard->width;
    size.length = standard->length;
    return true;
}

// The default paper of the destination: the user's choice for it (lpoptions), else the
// printer's default; an invalid size when neither can be read. cupsGetDestMediaDefault is not
// used: it reads only the first and otherwise takes US Letter, whatever the printer has.
QPageSize defaultPaper(const CupsLibrary &cups, http_t *http, cups_dest_t *dest)
{
    cups_dinfo_t *info = cups.cupsCopyDestInfo(http, dest);
    if (!info)
        return {};
    cups_size_t size{};
    bool known = mediaSize(cups, http, dest, info,
                           cups.cupsGetOption("media", dest->num_options, dest->options), size);
    if (!known) {
        ipp_attribute_t *printerDefault = cups.cupsFindDestDefault(http, dest, info, "media");
        known = printerDefault
            && mediaSize(cups, http, dest, info, cups.ippGetString(printerDefault, 0, nullptr),
                         size);
    }
    cups.cupsFreeDestInfo(info);
    if (!known)
        return {};
    // CUPS gives hundredths of millimetres; a size within a rounding of a standard one is it.
    return QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter,
                     QString(), QPageSize::FuzzyMatch);
}

} // namespace

bool CupsDestination::Bounds::expired() const
{
    return stop.load() || Clock::now() >= deadline;
}

CupsDestination::CupsDestination(const CupsLibrary &cups, const Bounds &bounds)
    : m_cups(cups)
    , m_bounds(bounds)
{
}

CupsDestination::~CupsDestination()
{
    if (m_dest)
        m_cups.cupsFreeDests(1, m_dest);
    if (m_http)
        m_cups.httpClose(m_http);
}

std::unique_ptr<CupsDestination> CupsDestination::findDefault(const Bounds &bounds)
{
    const CupsLibrary *cups = CupsLibrary::system();
    if (!cups)
        return nullptr;
    // Per thread in libcups, as are the server and encryption settings read below.
    cups->cupsSetPasswordCB2(noPassword, nullptr);
    std::unique_ptr<CupsDestination> destination(new CupsDestination(*cups, bounds));
    destination->m_http = connectWithin(*cups, bounds);
    if (!destination->m_http)
        return nullptr;
    // No name: the user's default (PRINTER, LPDEST, lpoptions), else the server's.
    destination->m_dest = cups->cupsGetNamedDest(destination->m_http, nullptr, nullptr);
    if (!destination->m_dest || bounds.expired())
        return nullptr;
    destination->m_paper = defaultPaper(*cups, destination->m_http, destination->m_dest);
    if (!destination->m_paper.isValid() || bounds.expired())
        return nullptr;
    return destination;
}

bool CupsDestination::submitPdf(const QByteArray &pdf, const char *title)
{
    if (pdf.isEmpty() || m_bounds.expired())
        return false;
    const char *const queue = m_dest->name;
    const int jobId = m_cups.cupsCreateJob(m_http, queue, title, 0, nullptr);
    if (jobId <= 0)
        return false;
    const bool sent = m_cups.cupsStartDocument(m_http, queue, jobId, title, CUPS_FORMAT_PDF, 1)
            == HTTP_STATUS_CONTINUE
        && m_cups.cupsWriteRequestData(m_http, pdf.constData(), static_cast<size_t>(pdf.size()))
            == HTTP_STATUS_CONTINUE
        && m_cups.cupsFinishDocument(m_http, queue) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (!sent)
        cancelJob(jobId);
    return sent;
}

void CupsDestination::cancelJob(int jobId) const
{
    // On a connection of its own: the job's one may be in the middle of a request.
    const std::atomic_bool never = false;
    const Bounds bounds{Clock::now() + cancelTime, never};
    http_t *http = connectWithin(m_cups, bounds);
    if (!http)
        return;
    m_cups.cupsCancelJob2(http, m_dest->name, jobId, 0);
    m_cups.httpClose(http);
}

void printOnDefaultDestination(const QString &text, std::chrono::steady_clock::time_point deadline,
                               const std::atomic_bool &stop)
{
    const CupsDestination::Bounds bounds{deadline, stop};
    const std::unique_ptr<CupsDestination> destination = CupsDestination::findDefault(bounds);
    if (!destination)
        return;
    PdfPrinterDevice device(destination->paper(), [&destination](const QByteArray &pdf) {
        return destination->submitPdf(pdf, printJobTitle);
    });
    printDocument(device, text);
}

/*
 * Opens a shared library by name and version and fills a table of function pointers from it, all
 * or nothing: the caller gets a complete table or none. open() does the loading, with one
 * resolve() for each symbol. system() calls it once for the whole process and hands out a pointer
 * to that single result.
 */
#include "print/cupslibrary.h"

#include <QLibrary>

namespace {

// The cast takes its type from the member passed in, so the name string and the member must belong
// to the same function; the compiler cannot check that.
template <typename Function> bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

const CupsLibrary *CupsLibrary::system()
{
    // The first outcome is final, a failure included: a library installed later is found only
    // after a restart.
    static const std::optional<CupsLibrary> cups = open(QStringLiteral("cups"), 2);
    return cups ? &*cups : nullptr;
}

std::optional<CupsLibrary> CupsLibrary::open(const QString &name, int version)
{
    // Never unloaded: libcups keeps per-thread data whose destructors live in the library.
    QLibrary library(name, version);
    if (!library.load())
        return std::nullopt;
    CupsLibrary cups;
    // The chain stops at the first missing symbol and leaves the later members null. A member
    // added to the struct needs its own line here, or it stays null in a table that counts as
    // complete.
    const bool complete = resolve(library, "cupsServer", cups.cupsServer)
        && resolve(library, "ippPort", cups.ippPort)
        && resolve(library, "cupsEncryption", cups.cupsEncryption)
        && resolve(library, "cupsSetPasswordCB2", cups.cupsSetPasswordCB2)
        && resolve(library, "httpConnect2", cups.httpConnect2)
        && resolve(library, "httpSetTimeout", cups.httpSetTimeout)
        && resolve(library, "httpClose", cups.httpClose)
        && resolve(library, "cupsGetNamedDest", cups.cupsGetNamedDest)
        && resolve(library, "cupsFreeDests", cups.cupsFreeDests)
        && resolve(library, "cupsGetOption", cups.cupsGetOption)
        && resolve(library, "cupsCopyDestInfo", cups.cupsCopyDestInfo)
        && resolve(library, "cupsFreeDestInfo", cups.cupsFreeDestInfo)
        && resolve(library, "cupsGetDestMediaByName", cups.cupsGetDestMediaByName)
        && resolve(library, "cupsFindDestDefault", cups.cupsFindDestDefault)
        && resolve(library, "ippGetString", cups.ippGetString)
        && resolve(library, "pwgMediaForPWG", cups.pwgMediaForPWG)
        && resolve(library, "pwgMediaForLegacy", cups.pwgMediaForLegacy)
        && resolve(library, "pwgMediaForPPD", cups.pwgMediaForPPD)
        && resolve(library, "cupsCreateJob", cups.cupsCreateJob)
        && resolve(library, "cupsStartDocument", cups.cupsStartDocument)
        && resolve(library, "cupsWriteRequestData", cups.cupsWriteRequestData)
        && resolve(library, "cupsFinishDocument", cups.cupsFinishDocument)
        && resolve(library, "cupsCancelJob2", cups.cupsCancelJob2);
    if (!complete)
        return std::nullopt;
    return cups;
}

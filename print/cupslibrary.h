#pragma once
// libcups, opened at the first print instead of linked: a linked libcups would be loaded at
// every start, with its TLS, Kerberos and Avahi libraries and their initialisation, for a
// button that most runs never press. Only its headers are used at build time, for the types.

#include <QString>

#include <cups/cups.h>

#include <optional>

// The functions of libcups that printing calls, resolved from the library at run time.
// Each member has the name and the type of the function it stands for.
struct CupsLibrary {
    // libcups as the system installs it (libcups.so.2), opened on the first call and kept
    // open until the program ends; null when it is missing or lacks one of the functions.
    // Safe to call from any thread.
    static const CupsLibrary *system();

    // The library `name` of `version` (as QLibrary names it: "cups", 2); none when it cannot
    // be loaded or lacks one of the functions below.
    static std::optional<CupsLibrary> open(const QString &name, int version);

    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::cupsSetPasswordCB2) cupsSetPasswordCB2 = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsGetOption) cupsGetOption = nullptr;
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo = nullptr;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo = nullptr;
    decltype(&::cupsGetDestMediaByName) cupsGetDestMediaByName = nullptr;
    decltype(&::cupsFindDestDefault) cupsFindDestDefault = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
    decltype(&::pwgMediaForPWG) pwgMediaForPWG = nullptr;
    decltype(&::pwgMediaForLegacy) pwgMediaForLegacy = nullptr;
    decltype(&::pwgMediaForPPD) pwgMediaForPPD = nullptr;
    decltype(&::cupsCreateJob) cupsCreateJob = nullptr;
    decltype(&::cupsStartDocument) cupsStartDocument = nullptr;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
    decltype(&::cupsFinishDocument) cupsFinishDocument = nullptr;
    decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;
};

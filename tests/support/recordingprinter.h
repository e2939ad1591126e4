#pragma once
// A printer for tests of the print button: keeps every text printed, prints nothing.

#include "pages/printing.h"

#include <QStringList>

class RecordingPrinter final : public PrinterDevice {
public:
    bool setFontSize(double) override { return true; }
    bool setScaleModeCentimetres() override { return true; }
    bool setCurrentX(double) override { return true; }
    bool setCurrentY(double) override { return true; }
    bool printText(const QString &text) override
    {
        printed << text;
        return true;
    }
    bool endDocument() override { return true; }
    void abortDocument() override { }

    QStringList printed; // one text per print
};

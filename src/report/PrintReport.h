#pragma once

#include <QFont>
#include <QString>
#include <memory>

#include "core/text/CaptionTables.h"
#include "report/PrintSelection.h"

class QPainter;
class QPagedPaintDevice;

namespace tvr7::core {
class Document;
struct ChannelRecord;
}  // namespace tvr7::core

namespace tvr7::report {

// The printed report of the document, drawn on any paged device (a printer, a PDF writer).
// Its texts are the editor windows' own: captions and labels from the caption tables, values
// from the same functions that fill the windows' controls, in the interface language. Printing
// reads the document and changes nothing.
class PrintReport {
public:
    PrintReport(const core::Document& document, const core::CaptionTables& captions);
    ~PrintReport();
    PrintReport(const PrintReport&) = delete;
    PrintReport& operator=(const PrintReport&) = delete;

    // Prints the selected sections in their fixed order onto the device as one job; false when
    // the device cannot be painted on or a page cannot be added.
    bool Print(QPagedPaintDevice& device, const PrintSelection& selection);

private:
    QString Caption(const char* name) const;
    QString OffOn(bool on) const;
    core::UiLanguage Language() const;

    // Page routines: the text cursor runs down the page one printed line at a time.
    void StartPage();
    void PrintPageHeader();
    void PrintPageFooter();
    void PageBreak();
    void NewLine(int count = 1);
    void Put(double xPercent, const QString& text);
    void PutLine(double xPercent, const QString& text);
    // A label at a % and its value at b % on the current line; the value moves right when the
    // label would run into it.
    void Pair(double a, const QString& label, double b, const QString& value);
    void SectionTitle(const QString& caption);
    void SetFont(int pointSize, bool bold);

    void PrintChannels();
    void PrintChannel(int channelNumber);
    void PrintFunctionSetup();
    void PrintKeys();
    void PrintScan();
    void PrintDTMF();
    void PrintEmbeddedMessage();
    void PrintLocalMessage();

    const core::Document& document_;
    const core::CaptionTables& captions_;

    QPagedPaintDevice* device_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    double width_ = 0;
    double height_ = 0;
    double y_ = 0;
    int page_ = 0;
    bool pageOpen_ = false;
    bool breakPending_ = false;
    QFont font_;
    // Channel lines shrink below the report's size where eight channels would not fit a page.
    double lineScale_ = 1.0;
};

}  // namespace tvr7::report

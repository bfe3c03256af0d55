#pragma once

#include <QFont>
#include <QString>
#include <memory>

#include "gui/common/Captions.h"
#include "gui/print/PrintSelection.h"

class QPainter;
class QPagedPaintDevice;
class QWidget;

namespace tvr7::core {
class Document;
}  // namespace tvr7::core

namespace tvr7::gui {

struct ChannelEditState;
class FrmCHInfoEdit;

// The printed report of the document. Apart from the channel frequencies it formats nothing
// itself: each section's editor window is loaded hidden and the report prints the captions,
// labels and texts its controls show, in the interface language. The document, the channel
// edit position and the document's views are as before once the report is done, whatever the
// hidden windows stored while they loaded.
class PrintReport {
public:
    PrintReport(core::Document& document, const CaptionTables& captions, ChannelEditState& state);
    ~PrintReport();
    PrintReport(const PrintReport&) = delete;
    PrintReport& operator=(const PrintReport&) = delete;

    // Prints the selected sections in their fixed order onto the device (a printer or a PDF
    // writer) as one job; false when the device cannot be painted on.
    bool Print(QPagedPaintDevice& device, const PrintSelection& selection);

private:
    struct Restore;

    QString Caption(const char* name) const;
    QString OffOn(bool on) const;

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
    void PrintChannel(FrmCHInfoEdit& detail, int channelNumber);
    void PrintFunctionSetup();
    void PrintKeys();
    void PrintScan();
    void PrintDTMF();
    void PrintEmbeddedMessage();
    void PrintLocalMessage();

    core::Document& document_;
    const CaptionTables& captions_;
    ChannelEditState& state_;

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

}  // namespace tvr7::gui

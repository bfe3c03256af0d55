#pragma once

// The report's pages drawn into a PDF file and read back as text.

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "core/text/CaptionTables.h"
#include "report/PrintReport.h"

namespace tvr7::test {

// The text of a PDF as pdftotext lays it out, blanks collapsed, ligatures spelt out and the
// date and time of each page header masked; pages end with a form feed. Empty when the file
// cannot be read.
inline std::string PdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) return {};
    QString layout = QString::fromUtf8(process.readAllStandardOutput());
    layout.replace(QChar(0xFB00), "ff").replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
    layout.replace(QRegularExpression(" +"), " ");
    QStringList pages = layout.split(u'\f');
    pages.removeLast();  // what follows the last page's form feed
    for (QString& page : pages) {
        QStringList lines = page.split(u'\n');
        if (lines.size() > 1 && lines[0].contains(QStringLiteral("TVR_7 "))) {
            lines[1] = QStringLiteral("<date and time>");
        }
        page = lines.join(u'\n');
    }
    return pages.isEmpty() ? std::string() : (pages.join(u'\f') + u'\f').toStdString();
}

inline std::vector<std::string> PdfPages(const QString& path) {
    std::string text = PdfText(path);
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1) {
        pages.push_back(text.substr(start, end - start));
    }
    return pages;
}

inline report::PrintSelection Only(std::initializer_list<report::PrintSection> sections) {
    report::PrintSelection selection{};
    for (report::PrintSection section : sections) {
        selection[static_cast<std::size_t>(section)] = true;
    }
    return selection;
}

inline report::PrintSelection AllSections() {
    report::PrintSelection selection{};
    selection.fill(true);
    return selection;
}

class ReportFixture : public DocumentFixture {
protected:
    ReportFixture() : captions(core::FillCaptionTables()) { document.fileName = "radio.dat"; }

    QString PdfPath(const char* name = "report.pdf") const { return folder.filePath(name); }

    // Prints into a PDF file; its text.
    std::string PrintText(const report::PrintSelection& selection) {
        {
            QPdfWriter pdf(PdfPath());
            report::PrintReport report(document, captions);
            EXPECT_TRUE(report.Print(pdf, selection));
        }
        return PdfText(PdfPath());
    }
    std::vector<std::string> PrintPages(const report::PrintSelection& selection) {
        PrintText(selection);
        return PdfPages(PdfPath());
    }

    core::CaptionTables captions;
    QTemporaryDir folder;
};

}  // namespace tvr7::test

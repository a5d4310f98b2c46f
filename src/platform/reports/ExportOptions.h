#pragma once

#include <QString>

namespace reports {

// Export destinations, numbered as the bought engine numbered them.
namespace ExportDestination {
constexpr int DiskFile = 1;
}

// Export formats, numbered as the bought engine numbered them (Pdf is this engine's own choice).
namespace ExportFormat {
constexpr int RichText = 4; // RTF: the pages' lines as paragraphs, items on a line separated by tabs
constexpr int Text = 8;     // plain text: the pages laid out on a character grid
constexpr int Excel50 = 21; // written as Excel97: every Excel and LibreOffice since 1997 opens it
constexpr int Excel97 = 29; // a BIFF8 workbook (.xls) with one sheet: the rows of the detail and group bands
constexpr int Pdf = 31;     // the pages as a PDF
} // namespace ExportFormat

// What Report::Export writes and where. A report's options keep their values between exports.
struct ExportOptions
{
    int DestinationType = ExportDestination::DiskFile;
    int FormatType = 0;
    QString DiskFileName; // a relative name is taken from the process's current folder

    // Spreadsheet formats: the first row holds the texts of the page header (the column headings).
    bool ExcelColumnHeadings = false;
    // Plain text: a form feed begins every page after the first, so that a printer ejects the page.
    bool TextPageBreaks = false;
    // Plain text as a file of fixed columns, for a program that reads each field at its place: every text
    // keeps to its field (cut to the field's width, never moved), and the pages run on as one, without their
    // page footers and with the page header on the first only.
    bool TextFixedColumns = false;
};

} // namespace reports

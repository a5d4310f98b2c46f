#pragma once

#include "platform/reports/Expression.h"
#include "platform/reports/ParameterField.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

// A template as read from its file (the format is described in reports/README.md). All lengths are in twips
// (1/1440 inch); object positions are relative to the top left corner of their band.
namespace reports {

struct FontSpec
{
    QString Family = QStringLiteral("Arial");
    double Size = 10.0; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

enum class ObjectKind { Text, Field, Line, Box, Subreport };

struct ReportObject
{
    ObjectKind Kind = ObjectKind::Text;
    QRect Rect;       // Text, Field, Box, Subreport
    QPoint From, To;  // Line
    QString Text;     // Text: the caption
    Expression Value; // Field
    QString Format;   // Field: a text::Format pattern, empty for the plain text
    FontSpec Font;
    Qt::Alignment Align = Qt::AlignLeft;
    bool CanGrow = false;  // Text, Field: wraps at its width and grows downwards
    int LineWidth = 20;    // Line, Box
    QString SubreportName; // Subreport
};

enum class BandKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

struct Band
{
    BandKind Kind = BandKind::Detail;
    int Height = 0;
    QList<ReportObject> Objects;
};

struct GroupDefinition
{
    Expression Key;
    Band Header;
    Band Footer;
};

struct FormulaDefinition
{
    QString Name;
    Expression Body;
};

struct TableDefinition
{
    QString Name;
    QString Location;
};

struct ParameterDefinition
{
    QString Name;
    FieldValueType Type = FieldValueType::String;
};

struct PageSetup
{
    int Width = 12240; // US Letter
    int Height = 15840;
    int LeftMargin = 720;
    int RightMargin = 720;
    int TopMargin = 720;
    int BottomMargin = 720;
};

struct ReportTemplate
{
    QString Name;
    QString FilePath;
    PageSetup Page;
    QList<TableDefinition> Tables;
    QList<ParameterDefinition> Parameters;
    QString Query;
    QString ReportTitle;
    QString ReportComments;
    QList<FormulaDefinition> Formulas;
    Band ReportHeader{BandKind::ReportHeader, 0, {}};
    Band PageHeader{BandKind::PageHeader, 0, {}};
    QList<GroupDefinition> Groups; // outermost first
    Band Detail{BandKind::Detail, 0, {}};
    Band PageFooter{BandKind::PageFooter, 0, {}};
    Band ReportFooter{BandKind::ReportFooter, 0, {}};

    struct Subreport
    {
        QString Name;
        std::shared_ptr<const ReportTemplate> Template;
    };
    QList<Subreport> Subreports;
};

// Reads a template file. Throws ReportError when the file is missing or cannot be read, with the path and, for
// a fault in the file, its line and what is wrong.
std::shared_ptr<const ReportTemplate> ReadTemplate(const QString &path);

// The file a path names on this machine: "\" and "/" both separate folders, and each part of the path is
// matched without regard to case, as on the workstation's file system. Empty when there is no such file.
QString FindFile(const QString &path);

} // namespace reports

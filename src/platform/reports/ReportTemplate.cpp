/*
 * Reads a report template from its XML file into a ReportTemplate, and resolves the file's path
 * without regard to case. ReadTemplate finds the file with FindFile and hands it to a Reader,
 * which checks that the root element is <Report> and passes each child element of <Report> to a
 * section reader for page, tables, parameters, query, formulas, bands, groups and sub-reports. The
 * "units" attribute sets the scale that every length is multiplied by. The report's font is
 * inherited first by each band and then by each object in it. Sub-reports come either from their
 * own file, through a second Reader one level deeper, or from an inline <Report> in the same
 * stream. When all the elements are read, Check verifies the names that formulas, placed
 * sub-reports and the query refer to, and every fault throws ReportError through Fail.
 */
#include "platform/reports/ReportTemplate.h"

#include "platform/reports/QueryText.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

#include <cmath>

namespace reports {

// Separators are made uniform, and a path that already names a file is returned unchanged.
// Otherwise the path is walked one part at a time from a root: a "//server/share" prefix or a "C:"
// drive is taken as written, a leading "/" starts at the file system root, and anything else
// starts at the current folder. Each part is used as written if it exists, or else replaced by the
// first directory entry that equals it ignoring case. For example, "reports\Sales.xml" finds
// "REPORTS/sales.XML". A part with no match, or a path that ends at a folder, gives an empty
// string.
QString FindFile(const QString &path)
{
    QString p = path.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty())
        return {};
    if (QFileInfo(p).isFile())
        return p;

    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    qsizetype first = 0;
    // The server and share of a UNC path are not looked up: they are kept exactly as written.
    if (p.startsWith(QLatin1String("//")) && parts.size() >= 2) { // \\server\share\...
        current = QStringLiteral("//") + parts[0] + QLatin1Char('/') + parts[1];
        first = 2;
    } else if (!parts.isEmpty() && parts[0].size() == 2 && parts[0][1] == QLatin1Char(':')) { // C:\...
        current = parts[0] + QLatin1Char('/');
        first = 1;
    } else {
        current = p.startsWith(QLatin1Char('/')) ? QDir::rootPath() : QDir::currentPath();
    }
    for (const QString &part : parts.mid(first)) {
        if (part == QLatin1String("."))
            continue;
        QDir dir(current);
        if (part == QLatin1String("..")) {
            // ".." takes the parent of the path built so far, without looking at the disk.
            current = QFileInfo(current).path();
            continue;
        }
        // The exact spelling is tried first, so the listing below is read only when the case
        // differs.
        if (QFileInfo::exists(dir.filePath(part))) {
            current = dir.filePath(part);
            continue;
        }
        // The workstation's file system ignores case: find the entry that differs only in case.
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // When several entries differ only in case, the first one in the listing's order is used.
        auto match = std::find_if(entries.begin(), entries.end(),
                                  [&](const QString &entry) { return entry.compare(part, Qt::CaseInsensitive) == 0; });
        if (match == entries.end())
            return {};
        current = dir.filePath(*match);
    }
    return QFileInfo(current).isFile() ? current : QString();
}

namespace {

// One template file being read. Faults throw ReportError with the file and line.
class Reader
{
public:
    // The depth is 0 for a template opened by ReadTemplate and 1 for a sub-report; ReadSubreports
    // refuses to read anything deeper.
    Reader(const QString &path, int depth)
        : m_path(path)
        , m_depth(depth)
    {}

    // The QFile lives only for this call, and the stream reads from it, so all parsing has to
    // finish before Read returns. Leading declarations and comments are skipped up to the first
    // element, which must be <Report>. FilePath is set to the path actually opened. A missing name
    // defaults to the complete base name of the file, so "sales.monthly.xml" gives
    // "sales.monthly".
    std::shared_ptr<ReportTemplate> Read()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            throw ReportError(QStringLiteral("Cannot read report template %1: %2.").arg(m_path, file.errorString()));
        m_xml.setDevice(&file);
        while (!m_xml.atEnd() && !m_xml.isStartElement())
            m_xml.readNext();
        if (m_xml.hasError() || !m_xml.isStartElement())
            Fail(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("the file is not a report template"));
        if (m_xml.name() != QLatin1String("Report"))
            Fail(QStringLiteral("the first element is <%1>, not <Report>").arg(m_xml.name()));
        auto report = ReadReport();
        report->FilePath = m_path;
        if (report->Name.isEmpty())
            report->Name = QFileInfo(m_path).completeBaseName();
        return report;
    }

private:
    // The line is the stream's position at the moment of failure. Being [[noreturn]] lets Flag and
    // Formula end in Fail without returning a value.
    [[noreturn]] void Fail(const QString &what) const
    {
        throw ReportError(QStringLiteral("Cannot read report template %1, line %2: %3.")
                              .arg(m_path)
                              .arg(m_xml.lineNumber())
                              .arg(what));
    }

    // Reports unknown attributes, so that a misspelt one does not pass unnoticed.
    void Allow(std::initializer_list<const char *> names)
    {
        // Attribute names are compared case-sensitively. An empty list means the element may carry
        // no attributes at all.
        for (const QXmlStreamAttribute &a : m_xml.attributes()) {
            bool known = false;
            for (const char *n : names)
                known = known || a.name() == QLatin1String(n);
            if (!known)
                Fail(QStringLiteral("<%1> has no attribute \"%2\"").arg(m_xml.name(), a.name()));
        }
    }

    // A missing attribute reads as empty. Has is what tells a missing attribute apart from an
    // empty one.
    QString Attr(const char *name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }
    bool Has(const char *name) const { return m_xml.attributes().hasAttribute(QLatin1String(name)); }

    // A blank or whitespace-only value counts as missing, but the value returned is untrimmed, so
    // callers that need it trimmed trim it themselves.
    QString Required(const char *name)
    {
        const QString v = Attr(name);
        if (v.trimmed().isEmpty())
            Fail(QStringLiteral("<%1> needs the attribute \"%2\"").arg(m_xml.name(), QLatin1String(name)));
        return v;
    }

    // The value is parsed as a number, may not be negative, is multiplied by m_scale and then
    // rounded. For example, with units="points", "7.5" gives 7.5 × 20 = 150 twips. The fallback is
    // returned as is, without scaling, so callers pass it already in twips.
    int Length(const char *name, int fallback)
    {
        if (!Has(name))
            return fallback;
        bool ok = false;
        const double v = Attr(name).toDouble(&ok);
        if (!ok || v < 0)
            Fail(QStringLiteral("\"%1\" of <%2> is not a length: \"%3\"")
                     .arg(QLatin1String(name), m_xml.name(), Attr(name)));
        return int(std::lround(v * m_scale));
    }

    // The value is trimmed and compared case-insensitively, so "Yes", " TRUE " and "1" all read as
    // true. Any other value fails.
    bool Flag(const char *name, bool fallback)
    {
        if (!Has(name))
            return fallback;
        const QString v = Attr(name).trimmed().toLower();
        if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("1"))
            return true;
        if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("0"))
            return false;
        Fail(QStringLiteral("\"%1\" of <%2> must be true or false").arg(QLatin1String(name), m_xml.name()));
    }

    // The result starts from the inherited font and overrides only the attributes that are
    // present. For example, a band with bold="true" and an object inside it with size="12" give a
    // bold 12-point font in the band's family.
    FontSpec Font(const FontSpec &inherited)
    {
        FontSpec f = inherited;
        if (Has("font"))
            f.Family = Attr("font");
        if (Has("size")) {
            bool ok = false;
            f.Size = Attr("size").toDouble(&ok);
            if (!ok || f.Size <= 0)
                Fail(QStringLiteral("\"size\" is not a font size: \"%1\"").arg(Attr("size")));
        }
        f.Bold = Flag("bold", f.Bold);
        f.Italic = Flag("italic", f.Italic);
        f.Underline = Flag("underline", f.Underline);
        return f;
    }

    // A parse error is rethrown through Fail, so that its message gains the file name and the
    // line.
    Expression Formula(const QString &source)
    {
        try {
            return Expression::Parse(source);
        } catch (const ReportError &e) {
            Fail(e.Message());
        }
    }

    // Expects the stream to be positioned on a <Report> start element, and reads until that
    // element's end. "points" sets a scale of 20 twips per unit, while an empty value or "twips"
    // sets 1. The scale must be set before Font and before any Length is read below. The report's
    // own font becomes m_font, which every band then inherits.
    std::shared_ptr<ReportTemplate> ReadReport()
    {
        Allow({"name", "units", "font", "size", "bold", "italic", "underline"});
        auto report = std::make_shared<ReportTemplate>();
        report->Name = Attr("name");
        const QString units = Attr("units").trimmed().toLower();
        if (units == QLatin1String("points") || units == QLatin1String("pt"))
            m_scale = 20.0;
        else if (units.isEmpty() || units == QLatin1String("twips"))
            m_scale = 1.0;
        else
            Fail(QStringLiteral("units must be twips or points, not \"%1\"").arg(units));
        m_font = Font(FontSpec());

        // Each top-level element may appear only once, except <Group>, which may repeat with one
        // group per occurrence in document order. The duplicate test runs after the repeated
        // element has been read, so the line in the message is at the end of that element.
        QSet<QString> seen;
        while (m_xml.readNextStartElement()) {
            const QString name = m_xml.name().toString();
            if (name == QLatin1String("Page")) {
                Allow({"width", "height", "leftMargin", "rightMargin", "topMargin", "bottomMargin"});
                PageSetup &p = report->Page;
                // Each length that is left out keeps its current value, which is the US Letter
                // default in twips.
                p.Width = Length("width", p.Width);
                p.Height = Length("height", p.Height);
                p.LeftMargin = Length("leftMargin", p.LeftMargin);
                p.RightMargin = Length("rightMargin", p.RightMargin);
                p.TopMargin = Length("topMargin", p.TopMargin);
                p.BottomMargin = Length("bottomMargin", p.BottomMargin);
                // For example, a width of 12240 with left and right margins of 6120 each leaves no
                // room, and reading fails.
                if (p.Width <= p.LeftMargin + p.RightMargin || p.Height <= p.TopMargin + p.BottomMargin)
                    Fail(QStringLiteral("the margins leave no room on the page"));
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("ReportTitle")) {
                Allow({});
                report->ReportTitle = m_xml.readElementText();
            } else if (name == QLatin1String("ReportComments")) {
                Allow({});
                report->ReportComments = m_xml.readElementText();
            } else if (name == QLatin1String("Tables")) {
                ReadTables(*report);
            } else if (name == QLatin1String("Parameters")) {
                ReadParameters(*report);
            } else if (name == QLatin1String("Query")) {
                Allow({});
                report->Query = m_xml.readElementText().trimmed();
            } else if (name == QLatin1String("Formulas")) {
                ReadFormulas(*report);
            } else if (name == QLatin1String("ReportHeader")) {
                report->ReportHeader = ReadBand(BandKind::ReportHeader);
            } else if (name == QLatin1String("PageHeader")) {
                report->PageHeader = ReadBand(BandKind::PageHeader);
            } else if (name == QLatin1String("Group")) {
                report->Groups.append(ReadGroup());
            } else if (name == QLatin1String("Detail")) {
                report->Detail = ReadBand(BandKind::Detail);
            } else if (name == QLatin1String("PageFooter")) {
                report->PageFooter = ReadBand(BandKind::PageFooter);
            } else if (name == QLatin1String("ReportFooter")) {
                report->ReportFooter = ReadBand(BandKind::ReportFooter);
            } else if (name == QLatin1String("Subreports")) {
                ReadSubreports(*report);
            } else {
                Fail(QStringLiteral("unknown element <%1>").arg(name));
            }
            if (name != QLatin1String("Group") && seen.contains(name))
                Fail(QStringLiteral("<%1> appears twice").arg(name));
            seen.insert(name);
        }
        // readNextStartElement also returns false on a parse error, so the stream is checked here
        // to tell a clean end of <Report> from malformed XML.
        if (m_xml.hasError())
            Fail(m_xml.errorString());
        // Every template is checked on its own, including inline sub-reports and sub-reports read
        // from their own files, since those are read through ReadReport as well.
        Check(*report);
        return report;
    }

    // Each <Table> needs a name and a location. Table::IsValidLocation decides whether the
    // location is acceptable. Names must be unique ignoring case, and anything inside a <Table> is
    // skipped.
    void ReadTables(ReportTemplate &report)
    {
        Allow({});
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("Table"))
                Fail(QStringLiteral("unknown element <%1> in <Tables>").arg(m_xml.name()));
            Allow({"name", "location"});
            TableDefinition t{Required("name"), Required("location")};
            if (!Table::IsValidLocation(t.Location))
                Fail(QStringLiteral("\"%1\" is not a table location").arg(t.Location));
            for (const TableDefinition &other : report.Tables) {
                if (other.Name.compare(t.Name, Qt::CaseInsensitive) == 0)
                    Fail(QStringLiteral("the table %1 is declared twice").arg(t.Name));
            }
            report.Tables.append(t);
            m_xml.skipCurrentElement();
        }
    }

    // The name is trimmed before the uniqueness test, so " Year" and "year" count as the same
    // parameter. The type text goes to ParseFieldValueType, and the error message quotes it
    // untrimmed.
    void ReadParameters(ReportTemplate &report)
    {
        Allow({});
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("Parameter"))
                Fail(QStringLiteral("unknown element <%1> in <Parameters>").arg(m_xml.name()));
            Allow({"name", "type"});
            ParameterDefinition p;
            p.Name = Required("name").trimmed();
            if (!ParseFieldValueType(Required("type"), p.Type))
                Fail(QStringLiteral("\"%1\" is not a parameter type").arg(Attr("type")));
            for (const ParameterDefinition &other : report.Parameters) {
                if (other.Name.compare(p.Name, Qt::CaseInsensitive) == 0)
                    Fail(QStringLiteral("the parameter %1 is declared twice").arg(p.Name));
            }
            report.Parameters.append(p);
            m_xml.skipCurrentElement();
        }
    }

    // The body of a formula is the element's text, parsed at once so that a syntax error is
    // reported with this file and line.
    void ReadFormulas(ReportTemplate &report)
    {
        Allow({});
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("Formula"))
                Fail(QStringLiteral("unknown element <%1> in <Formulas>").arg(m_xml.name()));
            Allow({"name"});
            FormulaDefinition f;
            f.Name = Required("name").trimmed();
            f.Body = Formula(m_xml.readElementText());
            report.Formulas.append(f);
        }
    }

    // The kinds are set before reading, so that a group with no <GroupHeader> or <GroupFooter>
    // still has bands of the right kind. A second header or footer replaces the first.
    GroupDefinition ReadGroup()
    {
        Allow({"key"});
        GroupDefinition g;
        g.Key = Formula(Required("key"));
        g.Header.Kind = BandKind::GroupHeader;
        g.Footer.Kind = BandKind::GroupFooter;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("GroupHeader"))
                g.Header = ReadBand(BandKind::GroupHeader);
            else if (m_xml.name() == QLatin1String("GroupFooter"))
                g.Footer = ReadBand(BandKind::GroupFooter);
            else
                Fail(QStringLiteral("unknown element <%1> in <Group>").arg(m_xml.name()));
        }
        return g;
    }

    // The band's font derives from the report font in m_font, and each object's font derives from
    // the band font. Text and Field objects need a positive width and height. Line and Box default
    // to a line width of 20 twips. A placed Subreport's name is only matched to a declaration
    // later, in Check.
    Band ReadBand(BandKind kind)
    {
        Allow({"height", "font", "size", "bold", "italic", "underline"});
        Band band;
        band.Kind = kind;
        band.Height = Length("height", 0);
        const FontSpec bandFont = Font(m_font);
        while (m_xml.readNextStartElement()) {
            const QString name = m_xml.name().toString();
            ReportObject o;
            if (name == QLatin1String("Text") || name == QLatin1String("Field")) {
                const bool isText = name == QLatin1String("Text");
                if (isText)
                    Allow({"x", "y", "width", "height", "font", "size", "bold", "italic", "underline", "align",
                           "canGrow"});
                else
                    Allow({"x", "y", "width", "height", "font", "size", "bold", "italic", "underline", "align",
                           "canGrow", "value", "format"});
                o.Kind = isText ? ObjectKind::Text : ObjectKind::Field;
                o.Rect = QRect(Length("x", 0), Length("y", 0), Length("width", 0), Length("height", 0));
                o.Font = Font(bandFont);
                o.CanGrow = Flag("canGrow", false);
                // An empty align keeps the default of left alignment from ReportObject.
                const QString align = Attr("align").trimmed().toLower();
                if (align == QLatin1String("right"))
                    o.Align = Qt::AlignRight;
                else if (align == QLatin1String("center") || align == QLatin1String("centre"))
                    o.Align = Qt::AlignHCenter;
                else if (!align.isEmpty() && align != QLatin1String("left"))
                    Fail(QStringLiteral("align must be left, center or right, not \"%1\"").arg(align));
                if (isText) {
                    // A Text object's caption is its element text. For a Field, the value comes
                    // from a required formula attribute, and the element's content is skipped.
                    o.Text = m_xml.readElementText();
                } else {
                    o.Value = Formula(Required("value"));
                    o.Format = Attr("format");
                    m_xml.skipCurrentElement();
                }
                // The size is tested after the element's content has been read, so the line
                // reported is at its end.
                if (o.Rect.width() <= 0 || o.Rect.height() <= 0)
                    Fail(QStringLiteral("<%1> needs a width and a height").arg(name));
            } else if (name == QLatin1String("Line")) {
                Allow({"x1", "y1", "x2", "y2", "lineWidth"});
                o.Kind = ObjectKind::Line;
                o.From = QPoint(Length("x1", 0), Length("y1", 0));
                o.To = QPoint(Length("x2", 0), Length("y2", 0));
                o.LineWidth = Length("lineWidth", 20);
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("Box")) {
                Allow({"x", "y", "width", "height", "lineWidth"});
                o.Kind = ObjectKind::Box;
                o.Rect = QRect(Length("x", 0), Length("y", 0), Length("width", 0), Length("height", 0));
                o.LineWidth = Length("lineWidth", 20);
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("Subreport")) {
                Allow({"name", "x", "y", "width", "height"});
                o.Kind = ObjectKind::Subreport;
                o.SubreportName = Required("name").trimmed();
                o.Rect = QRect(Length("x", 0), Length("y", 0), Length("width", 0), Length("height", 0));
                m_xml.skipCurrentElement();
            } else {
                Fail(QStringLiteral("unknown element <%1> in a band").arg(name));
            }
            band.Objects.append(o);
        }
        return band;
    }

    // The depth test limits nesting to a single level. This also stops a template that names
    // itself as a sub-report file: the inner Reader has depth 1 and fails here instead of
    // recursing.
    void ReadSubreports(ReportTemplate &report)
    {
        Allow({});
        if (m_depth > 0)
            Fail(QStringLiteral("a sub-report cannot have sub-reports of its own"));
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("Subreport"))
                Fail(QStringLiteral("unknown element <%1> in <Subreports>").arg(m_xml.name()));
            Allow({"name", "file"});
            ReportTemplate::Subreport sub;
            sub.Name = Required("name").trimmed();
            for (const auto &other : report.Subreports) {
                if (other.Name.compare(sub.Name, Qt::CaseInsensitive) == 0)
                    Fail(QStringLiteral("the sub-report %1 is declared twice").arg(sub.Name));
            }
            if (Has("file")) {
                // The file attribute is taken relative to the folder of the template being read,
                // and FindFile then matches its parts without regard to case.
                const QString wanted = QFileInfo(m_path).dir().filePath(Attr("file"));
                const QString found = FindFile(wanted);
                if (found.isEmpty())
                    Fail(QStringLiteral("the sub-report file %1 does not exist").arg(Attr("file")));
                // The sub-report file is read by a separate Reader with its own stream, and its
                // name is replaced by the name declared here.
                auto inner = Reader(found, m_depth + 1).Read();
                inner->Name = sub.Name;
                sub.Template = inner;
                m_xml.skipCurrentElement();
            } else {
                if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("Report"))
                    Fail(QStringLiteral("the sub-report %1 needs a file or a <Report> inside").arg(sub.Name));
                // ReadInline stops on the inner </Report>, so the skip below consumes the rest of
                // <Subreport>. An inline template records the containing file as its path.
                auto innerTemplate = ReadInline(m_depth + 1);
                innerTemplate->Name = sub.Name;
                innerTemplate->FilePath = m_path;
                sub.Template = innerTemplate;
                m_xml.skipCurrentElement(); // the closing </Subreport>
            }
            report.Subreports.append(sub);
        }
    }

    // Reads an inline <Report> from this reader's stream, one level deeper, with its own units and font.
    std::shared_ptr<ReportTemplate> ReadInline(int depth)
    {
        // ReadReport resets m_scale and m_font from the inner <Report>'s own attributes. They are
        // restored afterwards so that the outer report's remaining bands are read with the outer
        // units and font. After the swap, the local "depth" holds the outer level until it is
        // written back.
        const double scale = m_scale;
        const FontSpec font = m_font;
        std::swap(depth, m_depth);
        auto report = ReadReport();
        m_depth = depth;
        m_scale = scale;
        m_font = font;
        return report;
    }

    // References that can be checked before the report runs: parameters, formulas, tables and sub-reports.
    void Check(const ReportTemplate &report)
    {
        auto hasParameter = [&](const QString &n) {
            return std::any_of(report.Parameters.begin(), report.Parameters.end(), [&](const ParameterDefinition &p) {
                return p.Name.compare(n, Qt::CaseInsensitive) == 0;
            });
        };
        auto hasFormula = [&](const QString &n) {
            return std::any_of(report.Formulas.begin(), report.Formulas.end(),
                               [&](const FormulaDefinition &f) { return f.Name.compare(n, Qt::CaseInsensitive) == 0; });
        };
        auto checkExpression = [&](const Expression &e) {
            for (const QString &p : e.ParameterReferences()) {
                if (!hasParameter(p))
                    Fail(QStringLiteral("the formula \"%1\" names the parameter %2, which is not declared")
                             .arg(e.Source(), p));
            }
            for (const QString &f : e.FormulaReferences()) {
                if (!hasFormula(f))
                    Fail(QStringLiteral("the formula \"%1\" names the formula %2, which is not declared")
                             .arg(e.Source(), f));
            }
        };
        for (const FormulaDefinition &f : report.Formulas)
            checkExpression(f.Body);
        // The group bands are appended below, so a sub-report placed in a group header or footer
        // is checked as well.
        QList<const Band *> bands = {&report.ReportHeader, &report.PageHeader, &report.Detail, &report.PageFooter,
                                     &report.ReportFooter};
        for (const GroupDefinition &g : report.Groups) {
            checkExpression(g.Key);
            bands << &g.Header << &g.Footer;
        }
        for (const Band *band : bands) {
            for (const ReportObject &o : band->Objects) {
                if (o.Kind == ObjectKind::Field)
                    checkExpression(o.Value);
                if (o.Kind != ObjectKind::Subreport)
                    continue;
                const bool known = std::any_of(report.Subreports.begin(), report.Subreports.end(),
                                               [&](const ReportTemplate::Subreport &s) {
                                                   return s.Name.compare(o.SubreportName, Qt::CaseInsensitive) == 0;
                                               });
                if (!known)
                    Fail(QStringLiteral("the sub-report %1 is placed but not declared").arg(o.SubreportName));
                if (band->Kind == BandKind::PageHeader || band->Kind == BandKind::PageFooter)
                    Fail(QStringLiteral("a sub-report cannot be placed in a page header or footer"));
            }
        }
        // ScanQuery's own ReportError is rethrown through Fail to add the file name.
        QList<QueryReference> refs;
        try {
            refs = ScanQuery(report.Query);
        } catch (const ReportError &e) {
            Fail(e.Message());
        }
        for (const QueryReference &ref : refs) {
            if (ref.Parameter && !hasParameter(ref.Name))
                Fail(QStringLiteral("the query names the parameter %1, which is not declared").arg(ref.Name));
            if (!ref.Parameter &&
                std::none_of(report.Tables.begin(), report.Tables.end(), [&](const TableDefinition &t) {
                    return t.Name.compare(ref.Name, Qt::CaseInsensitive) == 0;
                }))
                Fail(QStringLiteral("the query names the table %1, which is not declared").arg(ref.Name));
        }
    }

    // m_path is the resolved path of the file being read.
    QString m_path;
    // m_depth is the current nesting level of sub-reports.
    int m_depth = 0;
    QXmlStreamReader m_xml;
    // m_scale is the number of twips in one unit of the current <Report>'s lengths.
    double m_scale = 1.0;
    // m_font is the current <Report>'s font, inherited by its bands.
    FontSpec m_font;
};

} // namespace

// A missing file is reported with the path as the caller gave it. Faults found inside the file are
// reported with the resolved path.
std::shared_ptr<const ReportTemplate> ReadTemplate(const QString &path)
{
    const QString found = FindFile(path);
    if (found.isEmpty())
        throw ReportError(QStringLiteral("Report template not found: %1").arg(path));
    return Reader(found, 0).Read();
}

} // namespace reports

#include "print/winners_painter.h"

#include "print/winners_pages.h"
#include "print/winners_texts.h"
#include "report/cp932_codec.h"
#include "report/messages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace kasuberu {
namespace {

// Sizes in points (1/72 inch).
constexpr double kTitleSize = 14;
constexpr double kHeadingSize = 12;
constexpr double kBodySize = 10;
constexpr double kSmallSize = 9;
constexpr double kRuleGap = 4;    // between a text line and a rule under or over it
constexpr double kHeadingGap = 8; // above a section heading
constexpr double kRowSpacing = 1.25;
constexpr double kRuleWidth = 0.5;

// Column edges as parts of the page width: row number (right-aligned), name, group, number,
// and with prizes the prize, which takes room from the name.
struct ColumnEdges
{
    double name;
    double group;
    double number;
    double prize; // past the page's edge without prizes
};
constexpr double kColumnGap = 0.02;
constexpr ColumnEdges kColumns{0.09, 0.60, 0.78, 1 + kColumnGap};
constexpr ColumnEdges kColumnsWithPrize{0.09, 0.40, 0.52, 0.66};

// The document asks for IPA P Gothic by name (not through the windows' substitute for the
// original's gothic), so the PDF embeds that font whatever the platform's defaults are.
QFont DocumentFont(double pointSize)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(pointSize);
    return font;
}

class WinnersPainter
{
public:
    WinnersPainter(const WinnersDocument& document, QPagedPaintDevice& device, QPainter& painter)
        : m_document(document), m_device(device), m_painter(painter),
          m_columns(document.withPrizes ? kColumnsWithPrize : kColumns),
          m_unit(device.logicalDpiY() / 72.0), m_width(device.width()),
          m_title(DocumentFont(kTitleSize)), m_heading(DocumentFont(kHeadingSize)),
          m_body(DocumentFont(kBodySize)), m_small(DocumentFont(kSmallSize)),
          m_titleMetrics(m_title, &device), m_headingMetrics(m_heading, &device),
          m_bodyMetrics(m_body, &device), m_smallMetrics(m_small, &device)
    {
        const double text = m_bodyMetrics.height() * kRowSpacing;
        m_heights = {text, m_headingMetrics.height() + Points(kHeadingGap), text + Points(kRuleGap),
                     text, m_device.height() - HeaderHeight() - FooterHeight()};
        m_painter.setPen(QPen(Qt::black, Points(kRuleWidth)));
    }

    const WinnersLineHeights& Heights() const { return m_heights; }

    void PaintPage(const WinnersPage& page, int number, int total)
    {
        PaintHeader();
        double y = HeaderHeight();
        for (const WinnersLine& line : page) {
            y += PaintLine(line, y);
        }
        PaintFooter(number, total);
    }

private:
    double Points(double points) const { return points * m_unit; }
    double HeaderHeight() const { return m_titleMetrics.height() + Points(2 * kRuleGap); }
    double FooterHeight() const { return m_smallMetrics.height() + Points(kRuleGap); }
    double ColumnX(double part) const { return m_width * part; }

    void DrawLeft(const QFont& font, const QFontMetricsF& metrics, double x, double top,
                  const QString& text)
    {
        m_painter.setFont(font);
        m_painter.drawText(QPointF(x, top + metrics.ascent()), text);
    }

    void DrawRight(const QFont& font, const QFontMetricsF& metrics, double right, double top,
                   const QString& text)
    {
        DrawLeft(font, metrics, right - metrics.horizontalAdvance(text), top, text);
    }

    // Cut to the column's width with "…", so a long name never runs into the group.
    void DrawInColumn(double from, double to, double top, const QString& text)
    {
        const double width = ColumnX(to - kColumnGap) - ColumnX(from);
        DrawLeft(m_body, m_bodyMetrics, ColumnX(from), top,
                 m_bodyMetrics.horizontalAdvance(text) <= width
                     ? text
                     : m_bodyMetrics.elidedText(text, Qt::ElideRight, width));
    }

    void PaintHeader()
    {
        const WinnersHeading& heading = m_document.heading;
        QString title = kWinnersListTitle;
        if (!heading.drawTitle.isEmpty()) {
            title += QStringLiteral(u"　") + heading.drawTitle;
        }
        double titleWidth = m_width;
        if (heading.printedOn.isValid()) {
            const QString date = kPrintedOnText.arg(heading.printedOn.toString(kPrintedDateFormat));
            DrawRight(m_body, m_bodyMetrics, m_width,
                      m_titleMetrics.ascent() - m_bodyMetrics.ascent(), date);
            titleWidth -= m_bodyMetrics.horizontalAdvance(date) + ColumnX(kColumnGap);
        }
        // A long draw title is cut short of the date rather than run under it.
        DrawLeft(m_title, m_titleMetrics, 0, 0,
                 m_titleMetrics.elidedText(title, Qt::ElideRight, titleWidth));
        const double ruleY = m_titleMetrics.height() + Points(kRuleGap);
        m_painter.drawLine(QPointF(0, ruleY), QPointF(m_width, ruleY));
    }

    void PaintFooter(int number, int total)
    {
        const QString text = kPageNumber.arg(number).arg(total);
        const double top = m_device.height() - m_smallMetrics.height();
        DrawLeft(m_small, m_smallMetrics, (m_width - m_smallMetrics.horizontalAdvance(text)) / 2,
                 top, text);
    }

    void PaintColumnHeadings(double top)
    {
        DrawRight(m_body, m_bodyMetrics, ColumnX(m_columns.name - kColumnGap), top,
                  kRowNumberColumn);
        DrawLeft(m_body, m_bodyMetrics, ColumnX(m_columns.name), top, kNameColumn);
        DrawLeft(m_body, m_bodyMetrics, ColumnX(m_columns.group), top, kGroupColumn);
        DrawLeft(m_body, m_bodyMetrics, ColumnX(m_columns.number), top, kNumberColumn);
        if (m_document.withPrizes) {
            DrawLeft(m_body, m_bodyMetrics, ColumnX(m_columns.prize), top,
                     m_document.yenPrizes ? kPrizeColumn : kPrizeInKindColumn);
        }
        const double ruleY = top + m_bodyMetrics.height() * kRowSpacing;
        m_painter.drawLine(QPointF(0, ruleY), QPointF(m_width, ruleY));
    }

    void PaintTicket(const WinnersLine& line, double top)
    {
        const WinningTicket& ticket = Section(line).tickets[static_cast<std::size_t>(line.ticket)];
        DrawRight(m_body, m_bodyMetrics, ColumnX(m_columns.name - kColumnGap), top,
                  QString::number(line.ticket + 1));
        DrawInColumn(m_columns.name, m_columns.group, top, ticket.name);
        DrawInColumn(m_columns.group, m_columns.number, top, ticket.group);
        DrawInColumn(m_columns.number, m_columns.prize, top, ticket.number);
        if (m_document.withPrizes) {
            DrawInColumn(m_columns.prize, 1 + kColumnGap, top, ticket.prize);
        }
    }

    // A holder's name where the tickets have theirs, and the holder's total under the prizes.
    void PaintHolder(const WinnersLine& line, double top)
    {
        const HolderTotal& holder = m_document.holders[static_cast<std::size_t>(line.ticket)];
        DrawInColumn(m_columns.name, m_columns.prize, top, holder.name);
        DrawInColumn(m_columns.prize, 1 + kColumnGap, top, holder.prize);
    }

    const WinnerSection& Section(const WinnersLine& line) const
    {
        return m_document.sections[static_cast<std::size_t>(line.section)];
    }

    // The lines of text: on the first page, a class's claim place and the totals.
    QString LineText(const WinnersLine& line) const
    {
        const bool lottery = m_document.yenPrizes;
        switch (line.kind) {
        case WinnersLineKind::ClaimPeriod:
            return kClaimPeriodText.arg(m_document.heading.claimPeriod);
        case WinnersLineKind::ReminderHeading:
            return lottery ? kLotteryReminderHeading : kReminderHeading;
        case WinnersLineKind::ReminderCard:
            return lottery ? kLotteryReminderPlace : kReminderCard;
        case WinnersLineKind::ReminderIdentification:
            return lottery ? kLotteryReminderIdentification : kReminderIdentification;
        case WinnersLineKind::ClaimPlace:
            return kClaimPlaceText.arg(Section(line).claimPlace);
        case WinnersLineKind::Total:
            return m_document.totals[static_cast<std::size_t>(line.ticket)];
        default:
            return QString::fromStdString(Cp932ToUtf8(SearchOutcomeMessage(0)));
        }
    }

    // Paints one line with its top at y; returns its height.
    double PaintLine(const WinnersLine& line, double y)
    {
        const WinnersLineHeights& heights = m_heights;
        switch (line.kind) {
        case WinnersLineKind::SectionHeading:
        case WinnersLineKind::SectionContinued: {
            const WinnerSection& section = Section(line);
            QString text = line.kind == WinnersLineKind::SectionHeading
                               ? kSectionHeading.arg(section.className,
                                                     QString::number(section.tickets.size()))
                               : kSectionContinued.arg(section.className);
            if (!section.prize.isEmpty()) {
                text = kSectionPrize.arg(text, section.prize);
            }
            DrawLeft(m_heading, m_headingMetrics, 0, y + Points(kHeadingGap), text);
            return heights.heading;
        }
        case WinnersLineKind::HoldersHeading:
            DrawLeft(m_heading, m_headingMetrics, 0, y + Points(kHeadingGap), kHoldersHeading);
            return heights.heading;
        case WinnersLineKind::Holder:
            PaintHolder(line, y);
            return heights.ticket;
        case WinnersLineKind::ColumnHeadings:
            PaintColumnHeadings(y);
            return heights.columns;
        case WinnersLineKind::Ticket:
            PaintTicket(line, y);
            return heights.ticket;
        default:
            DrawLeft(m_body, m_bodyMetrics, 0, y, LineText(line));
            return heights.text;
        }
    }

    const WinnersDocument& m_document;
    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    ColumnEdges m_columns;
    double m_unit; // device pixels per point
    double m_width;
    QFont m_title;
    QFont m_heading;
    QFont m_body;
    QFont m_small;
    QFontMetricsF m_titleMetrics;
    QFontMetricsF m_headingMetrics;
    QFontMetricsF m_bodyMetrics;
    QFontMetricsF m_smallMetrics;
    WinnersLineHeights m_heights;
};

} // namespace

int PaintWinners(const WinnersDocument& document, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    WinnersPainter pagePainter(document, device, painter);
    const std::vector<WinnersPage> pages = PaginateWinners(document, pagePainter.Heights());
    const int total = static_cast<int>(pages.size());
    for (int p = 0; p < total; ++p) {
        if (p > 0) {
            device.newPage();
        }
        pagePainter.PaintPage(pages[static_cast<std::size_t>(p)], p + 1, total);
    }
    painter.end();
    return total;
}

} // namespace kasuberu

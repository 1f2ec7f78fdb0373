// Pagination and the PDF writer. The writer paints at 72 dots per inch, so its units are the
// points the layout measured in; fonts resolve at that resolution on both sides.
#include "documents/pdf/page_flow.h"

#include "documents/pdf/blocks.h"
#include "documents/pdf/table.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace pdf {

namespace {

constexpr double kSlack = 1e-6;

QString points(double value) {
    return QString::number(value, 'f', 2);
}

// Some of a table's body rows, with or without its head row, placed as one piece.
class TablePart final : public Element {
public:
    TablePart(std::shared_ptr<const Table> table, qsizetype from, qsizetype to, bool withHead)
        : m_table(std::move(table)), m_from(from), m_to(to), m_withHead(withHead) {}
    double naturalWidth() const override { return m_table->naturalWidth(); }
    double heightFor(double width) const override {
        return m_table->partHeight(width, m_from, m_to, m_withHead);
    }
    void paint(QPainter& painter, const QPointF& at, double width) const override {
        m_table->paintPart(painter, at, width, m_from, m_to, m_withHead);
    }

private:
    std::shared_ptr<const Table> m_table;
    qsizetype m_from, m_to;
    bool m_withHead;
};

class Paginator {
public:
    Paginator(const PageSetup& setup, PageMode mode) : m_setup(setup), m_mode(mode) {
        if (setup.runningHead) {
            m_headHeight = setup.runningHead->heightFor(width());
            if (m_headHeight > setup.contentBottom() - setup.contentTop() + kSlack)
                throw LayoutError(QStringLiteral("a running head %1 pt tall does not fit in a page")
                                      .arg(points(m_headHeight))
                                      .toStdString());
        }
        startPage();
    }

    void add(const Node& node) {
        const double height = node->heightFor(width());
        makeRoomFor(height, "a piece");
        place(node, height);
    }

    void addTable(const std::shared_ptr<const Table>& table) {
        if (table->bodyRows() == 0) {
            add(table);
            return;
        }
        qsizetype row = 0;
        bool first = true;
        while (row < table->bodyRows()) {
            const bool withHead = table->hasHead() && (first || table->repeatsHead());
            double height = table->partHeight(width(), row, row, withHead);
            qsizetype end = row;
            while (end < table->bodyRows() && height + table->bodyRowHeight(end, width()) <= left() + kSlack)
                height += table->bodyRowHeight(end++, width());
            if (end == row) {
                if (pageHoldsOnlyItsHead())
                    throw LayoutError(QStringLiteral("table row %1 does not fit in a page's %2 pt")
                                          .arg(QString::number(row + 1), points(pageRoom()))
                                          .toStdString());
                newPage();
                continue;
            }
            place(std::make_shared<TablePart>(table, row, end, withHead), height);
            row = end;
            first = false;
        }
    }

    // The pieces after a flexible space end at the bottom margin: of this page when they fit
    // under what is already on it, else of the next.
    void addAtFoot(const QList<Node>& trailing) {
        double height = 0.0;
        for (const Node& n : trailing)
            height += n->heightFor(width());
        makeRoomFor(height, "the foot");
        m_y = m_setup.contentBottom() - height;
        for (const Node& n : trailing)
            place(n, n->heightFor(width()));
    }

    QList<Page> pages() const { return m_pages; }

private:
    double width() const { return m_setup.contentWidth(); }
    double pageRoom() const { return m_setup.contentBottom() - m_setup.contentTop() - m_headHeight; }
    bool pageHoldsOnlyItsHead() const { return m_pages.last().size() == (m_setup.runningHead ? 1 : 0); }
    double left() const { return m_setup.contentBottom() - m_y; }

    // Opens the next page when `height` does not fit on this one; refuses what no page holds.
    void makeRoomFor(double height, const char* what) {
        if (height > pageRoom() + kSlack)
            throw LayoutError(QStringLiteral("%1 %2 pt tall does not fit in a page's %3 pt")
                                  .arg(QLatin1String(what), points(height), points(pageRoom()))
                                  .toStdString());
        if (height > left() + kSlack)
            newPage();
    }

    void place(const Node& node, double height) {
        m_pages.last().append(Placement{node, QPointF(m_setup.margins.left(), m_y), width()});
        m_y += height;
    }

    void newPage() {
        if (m_mode == PageMode::singlePage)
            throw LayoutError("the content does not fit on one page");
        startPage();
    }

    void startPage() {
        m_pages.append(Page());
        m_y = m_setup.contentTop();
        if (m_setup.runningHead)
            place(m_setup.runningHead, m_headHeight);
    }

    PageSetup m_setup;
    PageMode m_mode;
    QList<Page> m_pages;
    double m_y = 0.0;
    double m_headHeight = 0.0;
};

} // namespace

QList<Page> paginate(const QList<Node>& flow, const PageSetup& setup, PageMode mode) {
    Paginator paginator(setup, mode);
    for (qsizetype i = 0; i < flow.size(); ++i) {
        const Node& node = flow[i];
        if (dynamic_cast<const FlexSpace*>(node.get())) {
            paginator.addAtFoot(flow.mid(i + 1));
            break;
        }
        if (auto table = std::dynamic_pointer_cast<const Table>(node))
            paginator.addTable(table);
        else
            paginator.add(node);
    }
    return paginator.pages();
}

QByteArray writePdf(const QList<Page>& pages, const PageSetup& setup, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Velquor"));
        // The layout places everything itself, margins included, so the writer adds none.
        QPageLayout layout(QPageSize(setup.size, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                           QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
        layout.setMode(QPageLayout::FullPageMode);
        writer.setPageLayout(layout);
        QPainter painter;
        if (!painter.begin(&writer))
            throw LayoutError("the PDF writer cannot start");
        for (qsizetype p = 0; p < pages.size(); ++p) {
            if (p > 0 && !writer.newPage())
                throw LayoutError("the PDF writer cannot start a new page");
            for (const Placement& placed : pages[p])
                placed.node->paint(painter, placed.at, placed.width);
        }
        painter.end();
    }
    return bytes;
}

} // namespace pdf

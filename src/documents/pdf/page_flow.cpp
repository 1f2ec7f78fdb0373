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

// The rows of a streamed table that landed on one page, held until the page is written.
class StreamedTablePart final : public Element {
public:
    StreamedTablePart(std::shared_ptr<const Table> table, TableRows rows)
        : m_table(std::move(table)), m_rows(std::move(rows)) {}
    double naturalWidth() const override { return m_table->naturalWidth(); }
    double heightFor(double width) const override { return m_table->rowsHeight(width, m_rows); }
    void paint(QPainter& painter, const QPointF& at, double width) const override {
        m_table->paintRows(painter, at, width, m_rows);
    }

private:
    std::shared_ptr<const Table> m_table;
    TableRows m_rows;
};

// Lays pieces on pages and hands each page on as soon as nothing more goes on it.
class Paginator {
public:
    using PageDone = std::function<void(const Page&)>;

    Paginator(const PageSetup& setup, PageMode mode, PageDone done)
        : m_setup(setup), m_mode(mode), m_done(std::move(done)) {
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
        if (table->streamsBody()) {
            addStreamedTable(table);
            return;
        }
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
                refuseRowOnFreshPage(row);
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

    // Hands on the last page.
    void finish() { m_done(m_page); }

private:
    double width() const { return m_setup.contentWidth(); }
    double pageRoom() const { return m_setup.contentBottom() - m_setup.contentTop() - m_headHeight; }
    bool pageHoldsOnlyItsHead() const { return m_page.size() == (m_setup.runningHead ? 1 : 0); }
    double left() const { return m_setup.contentBottom() - m_y; }

    // The rows of a streamed table as they come, each page's share placed (and so written) as
    // soon as the next row does not fit under it.
    void addStreamedTable(const std::shared_ptr<const Table>& table) {
        bool first = true;
        qsizetype index = 0;
        TableRows part;
        auto open = [&] {
            part = TableRows{};
            part.first = index;
            part.withHead = table->hasHead() && (first || table->repeatsHead());
        };
        auto height = [&] { return table->rowsHeight(width(), part); };
        auto flush = [&] {
            const double h = height();
            place(std::make_shared<StreamedTablePart>(table, std::move(part)), h);
            first = false;
        };
        open();
        // The columns first: measuring them may read the rows again, which must not happen
        // in the middle of laying them out.
        table->headHeight(width());
        table->forEachBodyRow([&](const QList<TableCell>& cells) {
            const double rowHeight = table->rowHeightIn(cells, width());
            while (height() + rowHeight > left() + kSlack) {
                if (part.cells.empty())
                    refuseRowOnFreshPage(index);
                else
                    flush();
                newPage();
                open();
            }
            part.cells.push_back(cells);
            part.heights.push_back(rowHeight);
            ++index;
        });
        if (index == 0)
            add(table);
        else
            flush();
    }

    void refuseRowOnFreshPage(qsizetype row) const {
        if (pageHoldsOnlyItsHead())
            throw LayoutError(QStringLiteral("table row %1 does not fit in a page's %2 pt")
                                  .arg(QString::number(row + 1), points(pageRoom()))
                                  .toStdString());
    }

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
        m_page.append(Placement{node, QPointF(m_setup.margins.left(), m_y), width()});
        m_y += height;
    }

    void newPage() {
        if (m_mode == PageMode::singlePage)
            throw LayoutError("the content does not fit on one page");
        m_done(m_page);
        startPage();
    }

    void startPage() {
        m_page.clear();
        m_y = m_setup.contentTop();
        if (m_setup.runningHead)
            place(m_setup.runningHead, m_headHeight);
    }

    PageSetup m_setup;
    PageMode m_mode;
    PageDone m_done;
    Page m_page;
    double m_y = 0.0;
    double m_headHeight = 0.0;
};

void layOut(const QList<Node>& flow, Paginator& paginator) {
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
    paginator.finish();
}

// The PDF writer painting one page after another into a device: what it has written of a page
// goes to the device as soon as the next one starts.
class PageWriter {
public:
    PageWriter(QIODevice& out, const PageSetup& setup, const QString& title) {
        m_writer = std::make_unique<QPdfWriter>(&out);
        m_writer->setResolution(72);
        m_writer->setTitle(title);
        m_writer->setCreator(QStringLiteral("Velquor"));
        // The layout places everything itself, margins included, so the writer adds none.
        QPageLayout layout(QPageSize(setup.size, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                           QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
        layout.setMode(QPageLayout::FullPageMode);
        m_writer->setPageLayout(layout);
        if (!m_painter.begin(m_writer.get()))
            throw LayoutError("the PDF writer cannot start");
    }

    void write(const Page& page) {
        if (m_pages > 0 && !m_writer->newPage())
            throw LayoutError("the PDF writer cannot start a new page");
        for (const Placement& placed : page)
            placed.node->paint(m_painter, placed.at, placed.width);
        ++m_pages;
    }

    int pages() const { return m_pages; }

    void finish() {
        m_painter.end();
        m_writer.reset();
    }

private:
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    int m_pages = 0;
};

// The PDF bytes of what `write` writes into a device.
template <class Write> QByteArray intoMemory(const Write& write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(static_cast<QIODevice&>(buffer));
    buffer.close();
    return bytes;
}

} // namespace

QList<Page> paginate(const QList<Node>& flow, const PageSetup& setup, PageMode mode) {
    QList<Page> pages;
    Paginator paginator(setup, mode, [&pages](const Page& page) { pages.append(page); });
    layOut(flow, paginator);
    return pages;
}

QByteArray writePdf(const QList<Page>& pages, const PageSetup& setup, const QString& title) {
    return intoMemory([&](QIODevice& out) {
        PageWriter writer(out, setup, title);
        for (const Page& page : pages)
            writer.write(page);
        writer.finish();
    });
}

void renderPdfTo(QIODevice& out, const QList<Node>& flow, const PageSetup& setup, PageMode mode,
                 const QString& title, const PageWritten& written) {
    PageWriter writer(out, setup, title);
    Paginator paginator(setup, mode, [&](const Page& page) {
        writer.write(page);
        if (written)
            written(writer.pages());
    });
    layOut(flow, paginator);
    writer.finish();
}

QByteArray renderPdf(const QList<Node>& flow, const PageSetup& setup, PageMode mode, const QString& title,
                     const PageWritten& written) {
    return intoMemory([&](QIODevice& out) { renderPdfTo(out, flow, setup, mode, title, written); });
}

} // namespace pdf

// The wrapped column heads.
#include "presentation/widgets/wrapped_heads.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QTableView>

namespace {

// The narrowest layout of `words` on at most `lines` lines: each line's words joined by spaces.
QStringList narrowest(const QStringList& words, int lines, const QFontMetrics& metrics) {
    // With one line allowed or a single word, every word stays on one line.
    if (lines <= 1 || words.size() <= 1)
        return {words.join(QLatin1Char(' '))};
    // One line is the layout to beat.
    QStringList best{words.join(QLatin1Char(' '))};
    int bestWidth = metrics.horizontalAdvance(best.first());
    // Each split point is tried for the first line, and the rest are laid out recursively on one
    // line fewer. For example, "Net amount due" on 2 lines tries "Net" over "amount due" and "Net
    // amount" over "due", and whichever has the narrower widest line wins.
    for (qsizetype first = 1; first < words.size(); ++first) {
        QStringList layout{QStringList(words.mid(0, first)).join(QLatin1Char(' '))};
        layout << narrowest(words.mid(first), lines - 1, metrics);
        int widest = 0;
        for (const QString& line : layout)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        // Strictly narrower only, so a tie keeps the earlier layout: the single line, or the
        // shorter first line.
        if (widest < bestWidth) {
            bestWidth = widest;
            best = layout;
        }
    }
    return best;
}

// Changes only the horizontal display heads; every other role and the data pass through unchanged.
class HeadsProxy final : public QIdentityProxyModel {
public:
    HeadsProxy(QHeaderView* header, int lines)
        : QIdentityProxyModel(header), m_header(header), m_lines(lines) {}

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        const QVariant head = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return head;
        // SkipEmptyParts keeps repeated spaces from making empty words.
        const QStringList words = head.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Measured in the header's current font on every request, with no cache, so a font change
        // shows the next time the heads are read.
        return narrowest(words, m_lines, QFontMetrics(m_header->font())).join(QLatin1Char('\n'));
    }

private:
    QHeaderView* m_header;
    int m_lines;
};

} // namespace

WrappedHeads::WrappedHeads(int lines, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_lines(lines), m_heads(new HeadsProxy(this, lines)) {}

void WrappedHeads::setModel(QAbstractItemModel* model) {
    // When the proxy itself comes back in, it is passed straight on, so it is never made its own
    // source.
    if (model == m_heads) {
        QHeaderView::setModel(model);
        return;
    }
    m_heads->setSourceModel(model);
    // A null model leaves the header with no model, and the proxy with a null source.
    QHeaderView::setModel(model ? m_heads : nullptr);
}

void WrappedHeads::setSelectionModel(QItemSelectionModel* selectionModel) {
    // QAbstractItemView::setModel makes a selection model over the proxy, which passes this check.
    // One over the view's own model is refused, and the header keeps its own.
    if (selectionModel && selectionModel->model() != model())
        return;
    QHeaderView::setSelectionModel(selectionModel);
}

void wrapColumnHeads(QTableView* view, int lines) {
    // Every setting is read from the old header before setHorizontalHeader; after that call it is
    // not touched.
    const QHeaderView* old = view->horizontalHeader();
    auto* header = new WrappedHeads(lines, view);
    header->setObjectName(old->objectName());
    header->setHighlightSections(old->highlightSections());
    header->setSectionsClickable(old->sectionsClickable());
    header->setSectionsMovable(old->sectionsMovable());
    header->setDefaultAlignment(old->defaultAlignment());
    header->setStretchLastSection(old->stretchLastSection());
    header->setCascadingSectionResizes(old->cascadingSectionResizes());
    header->setMinimumSectionSize(old->minimumSectionSize());
    header->setDefaultSectionSize(old->defaultSectionSize());
    header->setResizeContentsPrecision(old->resizeContentsPrecision());
    header->setSortIndicatorShown(old->isSortIndicatorShown());
    header->setTextElideMode(old->textElideMode());
    if (old->count() > 0)
        header->setSectionResizeMode(old->sectionResizeMode(0));
    const bool hidden = old->isHidden();
    view->setHorizontalHeader(header);
    // Visibility is read before the swap and applied after it, so a hidden header stays hidden.
    header->setHidden(hidden);
}

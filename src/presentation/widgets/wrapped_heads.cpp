// The wrapped column heads.
#include "presentation/widgets/wrapped_heads.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTableView>

namespace {

// The narrowest layout of `words` on at most `lines` lines: each line's words joined by spaces.
QStringList narrowest(const QStringList& words, int lines, const QFontMetrics& metrics) {
    if (lines <= 1 || words.size() <= 1)
        return {words.join(QLatin1Char(' '))};
    QStringList best{words.join(QLatin1Char(' '))};
    int bestWidth = metrics.horizontalAdvance(best.first());
    for (qsizetype first = 1; first < words.size(); ++first) {
        QStringList layout{QStringList(words.mid(0, first)).join(QLatin1Char(' '))};
        layout << narrowest(words.mid(first), lines - 1, metrics);
        int widest = 0;
        for (const QString& line : layout)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest < bestWidth) {
            bestWidth = widest;
            best = layout;
        }
    }
    return best;
}

class WrappedHeads final : public QIdentityProxyModel {
public:
    WrappedHeads(QHeaderView* header, int lines)
        : QIdentityProxyModel(header), m_header(header), m_lines(lines) {}

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        const QVariant head = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return head;
        const QStringList words = head.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return narrowest(words, m_lines, QFontMetrics(m_header->font())).join(QLatin1Char('\n'));
    }

private:
    QHeaderView* m_header;
    int m_lines;
};

} // namespace

void wrapColumnHeads(QTableView* view, int lines) {
    QHeaderView* header = view->horizontalHeader();
    auto* heads = new WrappedHeads(header, lines);
    heads->setSourceModel(view->model());
    header->setModel(heads);
}

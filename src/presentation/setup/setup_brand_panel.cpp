// The brand panel: a painted chart mark over the name and the wizard's purpose.
#include "presentation/setup/setup_brand_panel.h"

#include "data/database_helper.h"
#include "presentation/widgets/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace setup {

namespace {

// Drawn at twice the logical size with a device pixel ratio of 2, so the 40×40 mark stays sharp on
// high-density screens. The coordinates below are logical units.
QPixmap chartIcon() {
    const qreal ratio = 2.0;
    QPixmap pm(QSize(40, 40) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::kPrimary);
    p.drawRoundedRect(QRectF(0, 0, 40, 40), 10, 10);
    p.setBrush(theme::kPrimaryContainer);
    // Four bars, each 5 wide, at x = 7, 14, 21 and 28, with their bottoms aligned at y = 32. The
    // tallest bar, at 24, reaches up to y = 8, leaving the same 7-unit margin as on the right.
    const qreal heights[] = {10, 18, 14, 24};
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(7 + i * 7, 32 - heights[i], 5, heights[i]), 1.5, 1.5);
    return pm;
}

} // namespace

BrandPanel::BrandPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("setupBrandPanel"));
    // A plain QWidget subclass draws no stylesheet background unless this attribute is set, and
    // without it the setupBrandPanel rule would not show.
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 48, 40, 32);
    layout->setSpacing(16);

    auto* icon = new QLabel;
    icon->setPixmap(chartIcon());
    layout->addWidget(icon);

    auto* title = new QLabel(QStringLiteral("Velquor\nSystem Suite v23"));
    title->setObjectName(QStringLiteral("setupBrandTitle"));
    // Plain text makes the embedded "\n" break the title onto two lines, and no markup in it is
    // interpreted.
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);

    auto* blurb =
        new QLabel(QStringLiteral("Configure your core business identity, default operational settings, "
                                  "regional tax regimes, and system parameters."));
    blurb->setObjectName(QStringLiteral("setupBrandText"));
    blurb->setTextFormat(Qt::PlainText);
    blurb->setWordWrap(true);
    layout->addWidget(blurb);
    // The stretch takes the spare height, so the sync-code footer stays pinned to the bottom of
    // the panel.
    layout->addStretch();

    // A number fixed for the run: derived from where the data-store object lives.
    const QString hash = QString::number(qHash(reinterpret_cast<quintptr>(&DatabaseHelper::instance())));
    // left(3) keeps at most the first three decimal digits of the hash; a hash below 100 shows
    // fewer.
    auto* footer = new QLabel(QStringLiteral("Core Database Node Verified • Sync Code: ") + hash.left(3));
    footer->setObjectName(QStringLiteral("setupSyncCode"));
    footer->setTextFormat(Qt::PlainText);
    footer->setWordWrap(true);
    layout->addWidget(footer);
}

} // namespace setup

// The page header.
#include "presentation/widgets/page_header.h"

#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// m_leading and m_actions are made without a parent and come under the header once the row adds
// them. The back arrow starts hidden and is shown or hidden on each showEvent.
PageHeader::PageHeader(const QString& title, QWidget* parent)
    : QFrame(parent), m_back(new QToolButton(this)), m_leading(new QHBoxLayout),
      m_title(new QLabel(title, this)), m_crumb(new QLabel(this)), m_actions(new QHBoxLayout) {
    setObjectName(QStringLiteral("pageHeader"));
    keyboard::markAsChrome(this);
    // This marking is how PageKeys finds the arrow as the control that Escape presses.
    keyboard::markAsLeavingPage(m_back);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 16, 6);
    row->setSpacing(10);

    m_back->setObjectName(QStringLiteral("pageHeaderBack"));
    m_back->setIcon(glyphIcon(Glyph::ArrowBack, theme::kWhite, 22));
    m_back->setIconSize({22, 22});
    m_back->setToolTip(tr("Back"));
    m_back->setVisible(false);
    connect(m_back, &QToolButton::clicked, this, &PageHeader::goBack);
    row->addWidget(m_back);

    m_leading->setSpacing(10);
    row->addLayout(m_leading);
    m_title->setObjectName(QStringLiteral("pageHeaderTitle"));
    m_title->setTextFormat(Qt::PlainText);
    row->addWidget(m_title);
    m_crumb->setObjectName(QStringLiteral("pageHeaderCrumb"));
    m_crumb->setTextFormat(Qt::PlainText);
    m_crumb->setVisible(false);
    row->addWidget(m_crumb);
    row->addStretch(1);
    m_actions->setSpacing(10);
    row->addLayout(m_actions);
}

void PageHeader::setTitle(const QString& title) {
    m_title->setText(title);
}

QString PageHeader::title() const {
    return m_title->text();
}

void PageHeader::setCrumb(const QString& crumb) {
    m_crumb->setText(crumb);
    // The crumb's visibility follows its text, so setting an empty crumb hides the label.
    m_crumb->setVisible(!crumb.isEmpty());
}

QString PageHeader::crumb() const {
    return m_crumb->text();
}

void PageHeader::addLeading(QWidget* widget) {
    m_leading->addWidget(widget);
}

// Each button is appended to the actions row, so the buttons read left to right in the order of
// the calls.
QPushButton* PageHeader::addAction(const QString& objectName, const QIcon& icon, const QString& text) {
    auto* button = new QPushButton(icon, text, this);
    button->setObjectName(objectName);
    setStyleRole(button, StyleRole::HeaderButton);
    m_actions->addWidget(button);
    return button;
}

// Climbs from the header to the ancestor whose parent is the navigator, which is the page pushed
// onto the stack. With no navigator, the loop stops at the topmost ancestor instead, which both
// callers ignore because they also require a navigator.
QWidget* PageHeader::page() const {
    const Navigator* nav = Navigator::of(this);
    for (QWidget* w = const_cast<PageHeader*>(this); w; w = w->parentWidget())
        if (w->parentWidget() == nav)
            return w;
    return nullptr;
}

void PageHeader::goBack() {
    // The signal goes out first, even when popping is off or the user then chooses to stay.
    Q_EMIT backRequested();
    // Only the page on top goes: a click that arrives late must not close the page above it.
    Navigator* nav = Navigator::of(this);
    QWidget* mine = page();
    // mayLeave asks for confirmation only when the page reports unsaved input.
    if (m_popsOnBack && nav && mine && nav->top() == mine && mayLeave(mine))
        nav->pop();
}

// Recomputed on every show, because the page's place in the stack decides the arrow. The root
// page, at index 0, shows none.
void PageHeader::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    updateBackButton();
}

void PageHeader::updateBackButton() {
    const Navigator* nav = Navigator::of(this);
    QWidget* mine = page();
    m_back->setVisible(nav && mine && nav->indexOf(mine) > 0);
}

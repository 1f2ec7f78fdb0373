// The page kit's chrome. The stylesheet is written with theme.h's colour names (@name), as the
// program's own stylesheet is, and applies only to the pages that set it and their dialogs.
#include "presentation/widgets/page_chrome.h"

#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The @name placeholders are replaced by theme::expandColours. The selectors match the object
// names the kit gives its widgets and the dynamic properties set by the helpers below (pagePane,
// pageNote, pageCaption, filledEntry). The denseFieldBox rules also react to a "focused" property
// and to the disabled state.
const char* const kStyleSheet = R"(
QToolButton#pageHeaderBack {
    background: @supplierOrange; color: @white; border: 2px solid transparent; border-radius: 8px;
    padding: 4px 12px 4px 6px; font-weight: 700;
}
QToolButton#pageHeaderBack:hover { background: @warningStrong; }
QToolButton#pageHeaderBack:focus { background: @warningStrong; border: 2px solid @white; }
QLabel#pageCrumb { color: @brandMuted; font-size: 10pt; }

QFrame[pagePane="true"] { background: @white; border: 1px solid @slateEdge; border-radius: 12px; }
QLabel[pageNote="true"] { color: @mutedText; font-style: italic; }
QLabel[pageCaption="true"] { color: @blueGrey; font-size: 8.5pt; font-weight: 700; }
QLineEdit[filledEntry="true"] {
    background: @slateFill; border: 1px solid transparent; border-radius: 8px; padding: 8px 12px;
}
QLineEdit[filledEntry="true"]:focus { border: 1px solid @slate; }

QFrame#denseFieldBox { background: @slateFill; border: 1px solid transparent; border-radius: 8px; }
QFrame#denseFieldBox[focused="true"] { border: 1px solid @slate; }
QFrame#denseFieldBox:disabled { background: @disabledFill; }
QLabel#denseFieldLabel { color: @blueGrey; font-size: 8pt; font-weight: 600; }
QLabel#denseFieldPrefix { color: @slateText; font-weight: 700; }
QFrame#denseFieldBox QLineEdit { background: transparent; border: none; padding: 2px 0px; color: @slateText; }
QFrame#denseFieldBox QLineEdit:disabled { color: @blueGrey; }
)";

} // namespace

QString pageStyleSheet() {
    // Expanded once on the first call as a function-local static, then the same string is returned
    // on every later call.
    static const QString sheet = theme::expandColours(QString::fromUtf8(kStyleSheet));
    return sheet;
}

QString topBarStyleSheet(const QString& name) {
    // The colours are written out here rather than expanded from theme names. %1 fills all three
    // selectors, so the name "sales" styles #salesTopBar, its labels and #salesBackButton.
    return QStringLiteral(
               "#%1TopBar { background: #0D1B3E; }"
               "#%1TopBar QLabel { color: #C3D0E8; font-weight: bold; }"
               "#%1BackButton { background: #FF9800; color: white; border: none; border-radius: 6px;"
               " padding: 6px 14px; font-weight: bold; }")
        .arg(name);
}

QPushButton* addWayBack(QHBoxLayout* row, const QString& name, const QString& crumb) {
    auto* back = new QPushButton(glyphIcon(Glyph::ArrowBack, theme::kWhite, 18), QStringLiteral("Dashboard"));
    back->setObjectName(name + QStringLiteral("BackButton"));
    back->setCursor(Qt::PointingHandCursor);
    // Marking the button as leaving the page lets PageKeys pick it as the control that Escape
    // presses when the page names no back control.
    keyboard::markAsLeavingPage(back);
    auto* trail = new QLabel(QStringLiteral("Dashboard  ›  ") + crumb);
    trail->setObjectName(name + QStringLiteral("Trail"));
    row->addWidget(back);
    row->addSpacing(14);
    row->addWidget(trail);
    // The trailing stretch keeps the button and the trail packed at the left of the bar.
    row->addStretch(1);
    return back;
}

QString pageStyleSheetWith(const QString& rules) {
    // The area's rules come after the kit's, so where two rules are equally specific the area's
    // wins.
    return pageStyleSheet() + theme::expandColours(rules);
}

// Reuses the header's own back button, whose pageHeaderBack name gets the orange look from the
// kit's sheet, and adds the text beside its icon. The crumb goes in the leading slot, between the
// arrow and the title.
PageHeader* dashboardPageHeader(const QString& title) {
    auto* header = new PageHeader(title);
    QToolButton* back = header->backButton();
    back->setText(QStringLiteral("Dashboard"));
    back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back->setIconSize({18, 18});
    auto* crumb = new QLabel(QStringLiteral("Dashboard  ›"));
    crumb->setObjectName(QStringLiteral("pageCrumb"));
    header->addLeading(crumb);
    return header;
}

QStackedWidget* layOutPage(QWidget* screen, PageHeader* header, QWidget* content, const QString& name) {
    auto* spinnerPage = new QWidget;
    spinnerPage->setObjectName(name + QStringLiteral("SpinnerPage"));
    auto* spinnerColumn = new QVBoxLayout(spinnerPage);
    auto* spinner = new Spinner(theme::kSlate);
    spinner->setObjectName(name + QStringLiteral("Spinner"));
    spinnerColumn->addWidget(spinner, 0, Qt::AlignCenter);

    auto* body = new QStackedWidget;
    body->setObjectName(name + QStringLiteral("Body"));
    // The spinner is inserted at index 0 before the content at index 1, so the indices match
    // kSpinnerPage and kContentPage. The caller switches to kContentPage once the list is loaded.
    body->insertWidget(kSpinnerPage, spinnerPage);
    body->insertWidget(kContentPage, content);
    body->setCurrentIndex(kSpinnerPage);
    // The column becomes the layout of `screen`, so `screen` must not already have one. The body's
    // stretch of 1 gives it all the height the header does not use.
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(body, 1);
    return body;
}

QWidget* sideBySidePanes(const QString& name, QWidget* left, int leftShare, QWidget* right, int rightShare) {
    auto* content = new QWidget;
    content->setObjectName(name);
    auto* panes = new QHBoxLayout(content);
    panes->setContentsMargins(16, 10, 16, 10);
    panes->setSpacing(14);
    // The shares are stretch factors: 2 and 1 give the left pane two thirds of the width left
    // after the 16-pixel margins and the 14-pixel gap.
    panes->addWidget(left, leftShare);
    panes->addWidget(right, rightShare);
    return content;
}

QLabel* plainTextLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // PlainText stops Qt's automatic rich-text detection, so a stored name containing < or & shows
    // exactly as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* sectionHeading(const QString& text, QWidget* parent) {
    QLabel* label = plainTextLabel(QString(), text, parent);
    setStyleRole(label, StyleRole::SectionHeading);
    return label;
}

QHBoxLayout* halves(QWidget* left, QWidget* right, int spacing) {
    // The row is returned without a parent for the caller to add to its own layout. Equal
    // stretches of 1 keep the halves the same width.
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->addWidget(left, 1);
    row->addWidget(right, 1);
    return row;
}

QLabel* noteLabel(const QString& name, const QString& text) {
    QLabel* label = plainTextLabel(name, text);
    // This property only changes the look where pageStyleSheet() is in force, through its
    // QLabel[pageNote="true"] rule.
    label->setProperty("pageNote", true);
    return label;
}

QLabel* captionLabel(const QString& name, const QString& text) {
    QLabel* label = plainTextLabel(name, text);
    label->setProperty("pageCaption", true);
    return label;
}

void showAsFilledEntry(QLineEdit* edit) {
    // Matches the sheet's QLineEdit[filledEntry="true"] rules: a slate fill with a transparent
    // edge that turns slate on focus.
    edit->setProperty("filledEntry", true);
}

QFrame* pagePane(const QString& name) {
    auto* pane = new QFrame;
    pane->setObjectName(name);
    showAsPane(pane);
    return pane;
}

void showAsPane(QFrame* frame) {
    // Matches the QFrame[pagePane="true"] rule: a white card with a slate edge and 12-pixel
    // rounded corners.
    frame->setProperty("pagePane", true);
}

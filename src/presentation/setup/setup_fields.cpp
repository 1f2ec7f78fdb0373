// The setup wizard's labelled fields, drop-downs and switch.
#include "presentation/setup/setup_fields.h"

#include "presentation/widgets/theme.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// The caption always shows an upper-cased copy of the text. Its setupRole property is what the
// stylesheet matches it by.
QLabel* fieldCaption(const QString& text, QWidget* parent) {
    auto* caption = new QLabel(text.toUpper(), parent);
    caption->setProperty("setupRole", "caption");
    caption->setTextFormat(Qt::PlainText);
    return caption;
}

SetupField::SetupField(const QString& name, const QString& label, const QString& hint, Check check, int lines,
                       QWidget* parent)
    : QWidget(parent), m_caption(fieldCaption(label)), m_error(new QLabel), m_check(std::move(check)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_caption);

    QWidget* input = nullptr;
    // Any value above 1 gives a QPlainTextEdit; 1, 0 or a negative value gives a QLineEdit.
    // Exactly one of m_line and m_multi is ever non-null, and setHint, text and setText all rely
    // on that.
    if (lines > 1) {
        m_multi = new QPlainTextEdit;
        // With this set, Tab moves to the next field instead of inserting a tab character, so the
        // keyboard can pass through the form.
        m_multi->setTabChangesFocus(true);
        m_multi->setPlaceholderText(hint);
        const int lineHeight = m_multi->fontMetrics().lineSpacing();
        // For example, a line spacing of 16 px with lines = 3 gives a fixed height of 72 px: 48
        // for the text plus 24 of padding.
        m_multi->setFixedHeight(lineHeight * lines + 24);
        connect(m_multi, &QPlainTextEdit::textChanged, this,
                [this] { Q_EMIT edited(m_multi->toPlainText()); });
        input = m_multi;
    } else {
        m_line = new QLineEdit;
        m_line->setPlaceholderText(hint);
        connect(m_line, &QLineEdit::textEdited, this, &SetupField::edited);
        input = m_line;
    }
    input->setObjectName(name);
    // setupFilled is the property the stylesheet uses to give inputs their filled look.
    input->setProperty("setupFilled", true);
    layout->addWidget(input);

    m_error->setObjectName(name + QStringLiteral("Error"));
    m_error->setProperty("setupRole", "error");
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addWidget(m_error);
    // Any height beyond what the field needs goes below it, never between caption and input.
    layout->addStretch();
}

void SetupField::setLabel(const QString& label) {
    m_caption->setText(label.toUpper());
}

void SetupField::setHint(const QString& hint) {
    if (m_line)
        m_line->setPlaceholderText(hint);
    else
        m_multi->setPlaceholderText(hint);
}

QString SetupField::text() const {
    return m_line ? m_line->text() : m_multi->toPlainText();
}

void SetupField::setText(const QString& text) {
    if (m_line)
        m_line->setText(text);
    else
        m_multi->setPlainText(text);
}

bool SetupField::validate() {
    // With no check, the message is empty, so validate always passes and any old message is
    // hidden.
    const QString message = m_check ? m_check(text()) : QString();
    m_error->setText(message);
    m_error->setVisible(!message.isEmpty());
    return message.isEmpty();
}

void SetupField::clearError() {
    m_error->clear();
    m_error->hide();
}

QWidget* labelledDropdown(const QString& label, QComboBox* combo, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(fieldCaption(label));
    combo->setProperty("setupFilled", true);
    layout->addWidget(combo);
    return box;
}

// The base class paints first so the chevron lands on top of it. The chevron is 10 px wide and 5
// px tall, centred 18 px in from the right edge, and its colour dims when the combo is disabled.
void SetupCombo::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(isEnabled() ? theme::kOnSurfaceVariant : theme::kOutline, 1.8, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    const QPointF c(width() - 18, height() / 2.0);
    p.drawPolyline(QPolygonF({c + QPointF(-5, -2.5), c + QPointF(0, 2.5), c + QPointF(5, -2.5)}));
}

SetupSwitch::SetupSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The size is pinned to sizeHint's 52×32, so no layout ever stretches the switch.
    setFixedSize(sizeHint());
}

void SetupSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // At 52×32 the track is 48×24 with a radius of 12, which gives fully round ends.
    const QRectF track = QRectF(rect()).adjusted(2, 4, -2, -4);
    const qreal radius = track.height() / 2;
    const bool on = isChecked();
    // Keyboard focus shows as a darker outline rather than a dotted frame.
    const QColor outline = hasFocus() ? theme::kOnPrimaryContainer : theme::kOutline;
    // An unfocused switch that is on has no outline, and its filled track carries the shape alone.
    // Off, or with focus, it has a 2 px outline.
    p.setPen(on && !hasFocus() ? Qt::NoPen : QPen(outline, 2));
    p.setBrush(on ? theme::kPrimary : theme::kSurfaceContainer);
    p.drawRoundedRect(track, radius, radius);

    // On a 24 px track, the thumb is 16 px across when on and 12 px when off. Its centre sits one
    // radius in from the end: x = 14 when off, and x = 38 when on.
    const qreal thumb = on ? track.height() - 8 : track.height() - 12;
    const qreal cx = on ? track.right() - radius : track.left() + radius;
    p.setPen(Qt::NoPen);
    p.setBrush(on ? theme::kOnPrimary : theme::kOutline);
    p.drawEllipse(QPointF(cx, track.center().y()), thumb / 2, thumb / 2);
}

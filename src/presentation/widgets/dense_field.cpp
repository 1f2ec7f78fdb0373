// The dense field: a filled box holding the label and the input, and the message under it.
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/field_message.h"
#include "presentation/widgets/page_chrome.h"

#include "presentation/widgets/style_roles.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QValidator>

namespace {

// Upper-cases what is typed as it is typed, so the field shows what will be stored.
class CapitalsValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Upper-cases the input in place and accepts every text, so no keystroke is ever refused; the
    // cursor position argument is left as it is.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

// Makes the watched input act as a button: a mouse release, or Space, Return or Enter, runs the
// opener and is consumed, so the line edit never gets it; every other event passes on unchanged.
class ActivationFilter final : public QObject {
public:
    ActivationFilter(QObject* parent, std::function<void()> open)
        : QObject(parent), m_open(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            m_open();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_open();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_open;
};

} // namespace

// The label, optional prefix and input sit inside the filled box, the message below it; the
// closing stretch keeps both at the top when the field is given extra height.
DenseField::DenseField(const QString& name, const QString& label, const QString& prefix, Check check,
                       QWidget* parent)
    : QWidget(parent), m_box(new QFrame), m_edit(new QLineEdit),
      m_error(new FieldMessage(name + QStringLiteral("Error"))), m_check(std::move(check)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);

    m_box->setObjectName(QStringLiteral("denseFieldBox"));
    auto* inside = new QVBoxLayout(m_box);
    inside->setContentsMargins(12, 6, 12, 6);
    inside->setSpacing(0);
    inside->addWidget(plainTextLabel(QStringLiteral("denseFieldLabel"), label));
    auto* valueRow = new QHBoxLayout;
    valueRow->setSpacing(2);
    if (!prefix.isEmpty())
        valueRow->addWidget(plainTextLabel(QStringLiteral("denseFieldPrefix"), prefix));
    m_edit->setObjectName(name);
    m_edit->setFrame(false);
    valueRow->addWidget(m_edit, 1);
    inside->addLayout(valueRow);
    // A click on the label lands in the input, as on a field whose label sits inside it.
    m_box->setFocusProxy(m_edit);
    setFocusProxy(m_edit);
    // The field watches its own input so that focus changes can restyle the box.
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textEdited, this, &DenseField::edited);
    column->addWidget(m_box);

    column->addWidget(m_error);
    column->addStretch();
}

QString DenseField::text() const {
    return m_edit->text();
}

void DenseField::setText(const QString& text) {
    m_edit->setText(text);
}

// Finds the label by its objectName inside the box; nothing changes when none is found.
void DenseField::setLabel(const QString& label) {
    if (auto* shown = m_box->findChild<QLabel*>(QStringLiteral("denseFieldLabel")))
        shown->setText(label);
}

// A field made without a prefix has no such label, so the call does nothing there.
void DenseField::setPrefix(const QString& prefix) {
    if (auto* label = m_box->findChild<QLabel*>(QStringLiteral("denseFieldPrefix")))
        label->setText(prefix);
}

// The validator is parented to the input and goes with it.
void DenseField::typeInCapitals() {
    m_edit->setValidator(new CapitalsValidator(m_edit));
}

// The system's fixed-width face at the input's current point size, so only the face changes, not
// the size.
void DenseField::useMonospace() {
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(m_edit->font().pointSizeF());
    m_edit->setFont(mono);
}

// A field without a check always passes; showing an empty message clears the one shown before.
bool DenseField::validate() {
    const QString message = m_check ? m_check(text()) : QString();
    m_error->showMessage(message);
    return message.isEmpty();
}

void DenseField::clearError() {
    m_error->showMessage(QString());
}

// With retain-size-when-hidden off, the message line takes no room while hidden, so the box's row
// closes up under it.
void DenseField::keepNoMessageLine() {
    if (m_check)
        return;
    QSizePolicy gone = m_error->sizePolicy();
    gone.setRetainSizeWhenHidden(false);
    m_error->setSizePolicy(gone);
}

// Focus entering or leaving the input restyles the box; the event always goes on to the base
// handling and is never swallowed here.
bool DenseField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        restyleBox();
    return QWidget::eventFilter(watched, event);
}

// Enabling or disabling changes whether the outline may show, so the box is restyled after the
// base handling.
void DenseField::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        restyleBox();
}

void DenseField::restyleBox() {
    // Only a field that can be typed into shows the focus outline.
    const bool focused = m_edit->hasFocus() && isEnabled();
    // Skips the repolish when the property already matches, so repeated focus events cost nothing.
    if (m_box->property("focused").toBool() == focused)
        return;
    m_box->setProperty("focused", focused);
    // A stylesheet reads dynamic properties when the widget is polished, so unpolish and polish
    // make the new value take effect.
    m_box->style()->unpolish(m_box);
    m_box->style()->polish(m_box);
}

// Read-only keeps typing out while the filter, parented to the input, turns activation into
// `open`; installed after the field's own filter, it sees events first, and focus events still
// pass through.
void openOnActivation(DenseField* field, std::function<void()> open) {
    QLineEdit* edit = field->lineEdit();
    edit->setReadOnly(true);
    edit->setCursor(Qt::PointingHandCursor);
    edit->installEventFilter(new ActivationFilter(edit, std::move(open)));
}

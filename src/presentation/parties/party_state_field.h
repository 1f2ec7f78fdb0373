// The party form's state: a drop-down of the states the company's regime lists (Indian GST, UAE
// VAT), a typed field under any other regime. A stored state outside the list shows as it is, as
// an entry of its own, until another is chosen; the check refuses it.
#pragma once

#include <QWidget>

class DenseField;
class QEvent;
class DropDown;
class FieldMessage;

class PartyStateField : public QWidget {
    Q_OBJECT
public:
    explicit PartyStateField(QWidget* parent = nullptr);

    // The company's regime, which decides between the list and the typed field.
    void setRegime(const QString& regime);
    QString text() const;
    void setText(const QString& state);
    // parties::stateCheck's message under the field; true when it passes.
    bool validate();
    void clearError();

Q_SIGNALS:
    // The operator chose or typed another state.
    void edited();

protected:
    // The drop-down's box shows the focus outline as the typed fields' boxes do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QStringList* listed() const;

    QString m_regime;
    DenseField* m_typed;
    QWidget* m_listedBox;
    QWidget* m_box;
    DropDown* m_list;
    FieldMessage* m_error;
};

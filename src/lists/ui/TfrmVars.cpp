/*
 * Builds the variables window from the VarsFields list, one control per field, and keeps it in
 * step with a VarsState. Server replies go in through Fill, which parses them and redraws only the
 * fields the state reports. User edits go to the state through userChanged, which then repaints
 * that field's mark. m_filling is set whenever the code itself writes into the controls, so those
 * writes are not taken as the user's changes. Set Variables sends the commands the state builds,
 * and focusing a control shows its help text.
 */
#include "lists/ui/TfrmVars.h"

#include "lists/VarsFields.h"
#include "lists/VarsReply.h"
#include "session/CommandSender.h"
#include "widgets/ElidedLabel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int FieldColumns = 4;
const QColor MarkColor(0xFF, 0, 0);

} // namespace

TfrmVars::TfrmVars(CommandSender& commands, QWidget* parent)
    : QWidget(parent, Qt::Window), laInterface(new ElidedLabel), edHandle(new QLineEdit),
      btSetVars(new QPushButton(QStringLiteral("Set Variables"))),
      btShowVar(new QPushButton(QStringLiteral("Show Var"))), reHelp(new QTextEdit),
      m_commands(commands)
{
    setObjectName(QStringLiteral("frmVars"));
    setWindowTitle(BuiltInCaption);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // The controls are appended in this order, so an index into m_controls is also an index into
    // VarsFields::all().
    const QList<VarsFields::Field>& fields = VarsFields::all();
    int row = 0;
    int column = 0;
    // Every column as wide as the widest label and the widest choice, so that
    // the fields stand in an even grid.
    int labelWidth = 0;
    int controlWidth = 0;
    for (int field = 0; field < fields.size(); ++field) {
        QWidget* control = buildControl(field);
        m_controls.append(control);
        auto* label = new QLabel(fields[field].label);
        label->setBuddy(control);
        const bool wide = fields[field].kind == VarsFields::Kind::Note;
        labelWidth = std::max(labelWidth, label->sizeHint().width());
        // A Note field spans its whole row, so its width is kept out of the shared column width.
        if (!wide)
            controlWidth = std::max(controlWidth, control->sizeHint().width());
        // A Note field always starts a fresh row. With FieldColumns 4, a Note reached at column 2
        // moves to the next row; its label goes in grid column 0 and its edit spans grid columns 1
        // to 7.
        if (wide && column != 0) {
            ++row;
            column = 0;
        }
        grid->addWidget(label, row, column * 2);
        grid->addWidget(control, row, column * 2 + 1, 1, wide ? FieldColumns * 2 - 1 : 1);
        // After a Note field the pre-increment is skipped by the short circuit, and the row ends
        // at once. Otherwise every fourth field ends a row.
        if (wide || ++column == FieldColumns) {
            ++row;
            column = 0;
        }
    }

    // Label columns are the even grid columns and controls the odd ones. Only the control columns
    // stretch, so extra width goes to the controls.
    for (int column = 0; column < FieldColumns; ++column) {
        grid->setColumnMinimumWidth(column * 2, labelWidth);
        grid->setColumnMinimumWidth(column * 2 + 1, controlWidth);
        grid->setColumnStretch(column * 2 + 1, 1);
    }

    laInterface->setObjectName(QStringLiteral("laInterface"));
    QPalette red = laInterface->palette();
    red.setColor(QPalette::WindowText, MarkColor);
    laInterface->setPalette(red);
    edHandle->setObjectName(QStringLiteral("edHandle"));
    btSetVars->setObjectName(QStringLiteral("btSetVars"));
    btShowVar->setObjectName(QStringLiteral("btShowVar"));
    reHelp->setObjectName(QStringLiteral("reHelp"));
    reHelp->setReadOnly(true);
    reHelp->setMaximumHeight(90);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(laInterface, 1);
    bottom->addWidget(new QLabel(QStringLiteral("Handle")));
    bottom->addWidget(edHandle);
    bottom->addWidget(btShowVar);
    bottom->addWidget(btSetVars);
    auto* column0 = new QVBoxLayout(this);
    column0->addLayout(grid);
    column0->addLayout(bottom);
    column0->addWidget(reHelp);

    connect(btSetVars, &QPushButton::clicked, this, &TfrmVars::setVariables);
    connect(btShowVar, &QPushButton::clicked, this,
            [this] { m_commands.sendCommand(requestFor(edHandle->text())); });
    // The initial state is shown with m_filling set, so setting the controls' text and index is
    // not recorded as user changes.
    m_filling = true;
    for (int field = 0; field < int(m_controls.size()); ++field)
        showValue(field);
    m_filling = false;
}

QWidget* TfrmVars::buildControl(int field)
{
    const VarsFields::Field& spec = VarsFields::all().at(field);
    QWidget* control = nullptr;
    if (spec.kind == VarsFields::Kind::Note) {
        auto* edit = new QLineEdit;
        connect(edit, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { userChanged(field, text); });
        control = edit;
    } else {
        auto* box = new QComboBox;
        box->addItems(spec.choices);
        if (spec.kind == VarsFields::Kind::Text) {
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            connect(box, &QComboBox::editTextChanged, this,
                    [this, field](const QString& text) { userChanged(field, text); });
        } else {
            // A fixed-choice box reports its index as a decimal string, so userChanged takes the
            // same string form for every kind of control.
            connect(box, &QComboBox::currentIndexChanged, this,
                    [this, field](int index) { userChanged(field, QString::number(index)); });
        }
        box->setEnabled(!spec.readOnly);
        control = box;
    }
    control->setObjectName(spec.control);
    // The window filters each control's events so that focusing one can show its help in reHelp.
    control->installEventFilter(this);
    return control;
}

// The handle is substituted exactly as given, without trimming.
QString TfrmVars::requestFor(const QString& handle)
{
    return QStringLiteral("iset block 1^107 vars %1^999 iset block 0").arg(handle);
}

void TfrmVars::userChanged(int field, const QString& value)
{
    // Without this guard, showValue's own setText or setCurrentIndex would fire the change signals
    // and record server values as user changes.
    if (m_filling)
        return;
    m_state.userChange(field, value);
    paintMark(field);
}

void TfrmVars::showValue(int field)
{
    QWidget* control = m_controls.at(field);
    const QString& value = m_state.value(field);
    // Line edits and editable boxes take the value's text. A fixed-choice box takes the index the
    // state maps the value to.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(value);
    else if (auto* box = qobject_cast<QComboBox*>(control); box->isEditable())
        box->setEditText(value);
    else
        box->setCurrentIndex(m_state.choice(field));
    // The mark is repainted here too, so a field refreshed by Fill shows whatever mark the state
    // now holds for it.
    paintMark(field);
}

void TfrmVars::paintMark(int field)
{
    QWidget* control = m_controls.at(field);
    QPalette palette = control->palette();
    const QColor text = m_state.isMarked(field) ? MarkColor : QColor(Qt::black);
    // A field the user cannot change keeps the style's grey.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    control->setPalette(palette);
}

void TfrmVars::Fill(const QList<QByteArray>& lines)
{
    const VarsReply reply = VarsReply::parse(lines);
    // The handle field and the title change only when the reply names a handle.
    if (!reply.handle.isEmpty()) {
        edHandle->setText(reply.handle);
        setWindowTitle(QStringLiteral("Variable Settings of ") + reply.handle);
    }
    if (reply.hasInterface)
        laInterface->setFullText(QStringLiteral("Using: ") + reply.interface);
    m_filling = true;
    // Only the fields that fill returns are redrawn, again with m_filling set so that no change is
    // recorded.
    for (int field : m_state.fill(reply))
        showValue(field);
    m_filling = false;
}

void TfrmVars::setVariables()
{
    for (const QString& command : m_state.setCommands())
        m_commands.sendLiteral(command);
}

void TfrmVars::showOrRaise()
{
    show();
    raise();
    activateWindow();
}

bool TfrmVars::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // indexOf gives -1 for any watched object that is not a field control, and such objects
        // get no help text.
        const int field = int(m_controls.indexOf(static_cast<QWidget*>(watched)));
        if (field >= 0)
            reHelp->setPlainText(VarsFields::helpFor(VarsFields::all().at(field).helpMarker));
    }
    // The event is passed on unchanged, so the control still receives its focus.
    return QWidget::eventFilter(watched, event);
}

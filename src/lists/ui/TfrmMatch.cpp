/*
 * The match request dialog. It offers radio groups for type, rated and colour, time and increment
 * fields, wild and extra text, and a tab bar of MatchProfile::Count profiles that are loaded from
 * m_file on first use. Run and RunChallenge both go through runDialog, which stores the shown
 * controls into the current profile whether or not the dialog was accepted, and returns options
 * text only on accept. Changing tab stores the controls into the old profile and shows the new
 * one. setGuest forces the unrated choice without changing a profile's own rated value.
 * saveProfiles writes all profiles back.
 */
#include "lists/ui/TfrmMatch.h"

#include "session/CommandWord.h"
#include "widgets/ControlHint.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Button ids equal the array index, so checkedId gives the number stored in a profile. The box
// takes ownership of the row layout.
template<std::size_t N>
QGroupBox* choiceGroup(const QString& title, const std::array<const char*, N>& captions,
                       std::array<QRadioButton*, N>& buttons, QButtonGroup* group,
                       QBoxLayout* row)
{
    auto* box = new QGroupBox(title);
    box->setLayout(row);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(QLatin1String(captions[i]));
        group->addButton(buttons[i], int(i));
        row->addWidget(buttons[i]);
    }
    return box;
}

// Time and increment share the range 0..MaxMinutes.
QSpinBox* timeField(const QString& name, const QString& text)
{
    auto* field = new QSpinBox;
    field->setObjectName(name);
    field->setRange(0, MatchProfile::MaxMinutes);
    ControlHint::apply(field, text);
    return field;
}

} // namespace

TfrmMatch::TfrmMatch(QWidget* parent)
    : QDialog(parent), laOpponent(new QLabel(QStringLiteral("&Opponent:"))),
      txtOpponent(new QLineEdit), txtWild(new QLineEdit(QStringLiteral("Wild "))),
      spnTime(timeField(QStringLiteral("spnTime"),
                        QStringLiteral("Enter the base time in minutes for the game."))),
      spnInc(timeField(QStringLiteral("spnInc"),
                       QStringLiteral("Enter the number of seconds to be added each move."))),
      txtAdditional(new QLineEdit), btnOK(new QPushButton(QStringLiteral("OK"))),
      btnCancel(new QPushButton(QStringLiteral("Cancel"))),
      btnRename(new QPushButton(QStringLiteral("Rename"))), tabMatch(new QTabBar),
      m_opponentRow(new QWidget), m_type(new QButtonGroup(this)),
      m_rated(new QButtonGroup(this)), m_color(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("frmMatch"));
    txtOpponent->setObjectName(QStringLiteral("txtOpponent"));
    ControlHint::apply(txtOpponent, QStringLiteral("Enter the handle of the player to challenge."));
    laOpponent->setBuddy(txtOpponent);
    auto* opponentRow = new QHBoxLayout(m_opponentRow);
    opponentRow->setContentsMargins(0, 0, 0, 0);
    opponentRow->addWidget(laOpponent);
    opponentRow->addWidget(txtOpponent, 1);
    m_opponentRow->hide();
    txtWild->setObjectName(QStringLiteral("txtWild"));
    ControlHint::apply(txtWild, QStringLiteral("Enter the type of game, for example Wild 5."));
    txtAdditional->setObjectName(QStringLiteral("txtAdditional"));
    ControlHint::apply(txtAdditional, QStringLiteral("Enter additional settings, for example Private."));

    auto* typeRow = new QHBoxLayout;
    // Ids run 0 standard, 1 suicide, 2 bughouse, 3 other. Only "other" enables the wild text,
    // which shares this row.
    rgpType = choiceGroup(QStringLiteral("Type"),
                          std::array<const char*, 4>{"&Standard", "Sui&cide", "Bug&house", "&Other:"},
                          typeChoices, m_type, typeRow);
    rgpType->setObjectName(QStringLiteral("rgpType"));
    ControlHint::apply(rgpType, QStringLiteral("Select the type of game to request."));
    typeRow->addWidget(txtWild);
    QGroupBox* rated = choiceGroup(QStringLiteral("Rated"),
                                   std::array<const char*, 2>{"&Rated", "&Unrated"}, ratedChoices,
                                   m_rated, new QVBoxLayout);
    QGroupBox* color = choiceGroup(QStringLiteral("Color"),
                                   std::array<const char*, 3>{"Ra&ndom", "&White", "&Black"},
                                   colorChoices, m_color, new QVBoxLayout);
    ControlHint::apply(color, QStringLiteral("Select the color you wish to request."));

    auto* times = new QGroupBox(QStringLiteral("Time Controls"));
    auto* timeGrid = new QGridLayout(times);
    auto* timeLabel = new QLabel(QStringLiteral("&Time"));
    timeLabel->setBuddy(spnTime);
    auto* incLabel = new QLabel(QStringLiteral("&Increment"));
    incLabel->setBuddy(spnInc);
    timeGrid->addWidget(timeLabel, 0, 0);
    timeGrid->addWidget(spnTime, 0, 1);
    timeGrid->addWidget(incLabel, 1, 0);
    timeGrid->addWidget(spnInc, 1, 1);

    auto* additional = new QGroupBox(QStringLiteral("Additional"));
    (new QVBoxLayout(additional))->addWidget(txtAdditional);

    btnOK->setObjectName(QStringLiteral("btnOK"));
    ControlHint::apply(btnOK, QStringLiteral("Submit request using current options."));
    btnOK->setDefault(true);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ControlHint::apply(btnCancel, QStringLiteral("Cancel request."));
    btnRename->setObjectName(QStringLiteral("btnRename"));
    ControlHint::apply(btnRename, QStringLiteral("Changes the name of the current tab."));
    tabMatch->setObjectName(QStringLiteral("tabMatch"));
    tabMatch->setShape(QTabBar::RoundedSouth);
    tabMatch->setExpanding(false);

    auto* middle = new QHBoxLayout;
    middle->addWidget(rated);
    middle->addWidget(times);
    middle->addWidget(color);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnRename);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_opponentRow);
    column->addWidget(rgpType);
    column->addLayout(middle);
    column->addWidget(additional);
    column->addLayout(buttons);
    column->addWidget(tabMatch);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnRename, &QPushButton::clicked, this, &TfrmMatch::rename);
    connect(txtOpponent, &QLineEdit::textChanged, this, &TfrmMatch::opponentChanged);
    connect(tabMatch, &QTabBar::currentChanged, this, &TfrmMatch::tabSelected);
    connect(m_type, &QButtonGroup::idClicked, this, &TfrmMatch::typeChosen);
    // Keys are screened in eventFilter before the field sees them, and each text change is
    // corrected in timeFieldChanged.
    for (QSpinBox* field : {spnTime, spnInc}) {
        connect(field, &QSpinBox::textChanged, this, &TfrmMatch::timeFieldChanged);
        field->installEventFilter(this);
    }
    connect(this, &TfrmMatch::typingRefused, this, &QApplication::beep);
}

// Acts only on key presses to the two time fields. Returning true swallows the whole key, even
// when only one of its characters is refused.
bool TfrmMatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || (watched != spnTime && watched != spnInc))
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts and editing keys pass; only what would be typed is judged.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    for (QChar typed : key->text()) {
        if (MatchTiming::refusesTyped(typed)) {
            Q_EMIT typingRefused();
            return true;
        }
    }
    return false;
}

void TfrmMatch::loadProfiles()
{
    // Adding the first tab and setting the current index emit currentChanged, so the signal is
    // blocked until the profiles are in place.
    const QSignalBlocker blocker(tabMatch);
    for (int i = 0; i < MatchProfile::Count; ++i) {
        m_profiles[i].load(m_file, i);
        tabMatch->addTab(m_profiles[i].name);
    }
    tabMatch->setCurrentIndex(0);
    m_current = 0;
    m_loaded = true;
    // Shows profile 0 directly, because the blocked signal would not reach tabSelected.
    showProfile(m_profiles[0]);
}

QString TfrmMatch::Run(const QString& caption)
{
    setWindowTitle(caption);
    m_opponentRow->hide();
    // Re-enables OK, because opponentChanged may have disabled it during an earlier challenge.
    btnOK->setEnabled(true);
    return runDialog();
}

TfrmMatch::Challenge TfrmMatch::RunChallenge()
{
    m_opponentRow->show();
    // Sets the title and OK state from whatever handle is left from last time.
    opponentChanged();
    txtOpponent->setFocus();
    txtOpponent->selectAll();
    QString options = runDialog();
    // An empty options text means the dialog was cancelled, so the challenge is empty too.
    if (options.isEmpty())
        return {};
    return {CommandWord::handle(txtOpponent->text().trimmed()), std::move(options)};
}

QString TfrmMatch::runDialog()
{
    // Profiles are loaded only once, on the first run.
    if (!m_loaded)
        loadProfiles();
    const bool accepted = exec() == QDialog::Accepted;
    MatchProfile& profile = m_profiles[m_current];
    // Edits are kept in the profile even when the dialog is cancelled.
    storeControls(profile);
    if (!accepted)
        return {};
    MatchProfile shown = profile;
    // A guest's forced unrated choice goes into a copy, so the profile keeps its own rated value.
    shown.rated = m_rated->checkedId();
    return shown.optionsText(txtWild->text());
}

// The title says whom the request goes to; only a plain handle can be challenged.
void TfrmMatch::opponentChanged()
{
    const QString typed = txtOpponent->text().trimmed();
    setWindowTitle(typed.isEmpty() ? QStringLiteral("Match")
                                   : QStringLiteral("Match ") + typed);
    // OK is enabled only when CommandWord::handle leaves the typed text unchanged.
    btnOK->setEnabled(!typed.isEmpty() && CommandWord::handle(typed) == typed);
}

void TfrmMatch::setGuest(bool guest)
{
    m_guest = guest;
    // A guest cannot choose rated. Leaving guest mode restores the current profile's choice,
    // clamped to 0..1.
    ratedChoices[MatchProfile::IsRated]->setEnabled(!guest);
    if (guest)
        ratedChoices[MatchProfile::IsUnrated]->setChecked(true);
    else if (m_loaded)
        ratedChoices[std::clamp(m_profiles[m_current].rated, 0, 1)]->setChecked(true);
}

void TfrmMatch::saveProfiles()
{
    // Profiles that were never loaded are never written.
    if (!m_loaded)
        return;
    for (int i = 0; i < MatchProfile::Count; ++i)
        m_profiles[i].store(m_file, i);
}

void TfrmMatch::showProfile(const MatchProfile& profile)
{
    // Stored values are clamped to the radio range: type 7 shows Other and -1 shows Standard.
    typeChoices[std::clamp(profile.type, 0, 3)]->setChecked(true);
    ratedChoices[m_guest ? int(MatchProfile::IsUnrated) : std::clamp(profile.rated, 0, 1)]
        ->setChecked(true);
    colorChoices[std::clamp(profile.color, 0, 2)]->setChecked(true);
    txtWild->setText(profile.wild.isEmpty() ? QStringLiteral("Wild ") : profile.wild);
    txtAdditional->setText(profile.additional);
    spnTime->setValue(profile.time);
    spnInc->setValue(profile.inc);
    // setChecked does not emit idClicked, so the wild field's state and the caption are refreshed
    // here.
    typeChosen();
    timeFieldChanged();
}

void TfrmMatch::storeControls(MatchProfile& profile) const
{
    // checkedId gives -1 when no radio in the group is checked.
    profile.type = m_type->checkedId();
    if (!m_guest) // a guest's forced choice is not the profile's
        profile.rated = m_rated->checkedId();
    profile.color = m_color->checkedId();
    profile.wild = txtWild->text();
    profile.additional = txtAdditional->text();
    profile.time = spnTime->value();
    profile.inc = spnInc->value();
}

void TfrmMatch::tabSelected(int index)
{
    // Ignored before loading and for an index out of range, such as the -1 that a tab bar with no
    // tabs reports.
    if (!m_loaded || index < 0 || index >= MatchProfile::Count)
        return;
    storeControls(m_profiles[m_current]);
    m_current = index;
    showProfile(m_profiles[index]);
}

void TfrmMatch::rename()
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, QStringLiteral("Rename Profile"),
                              QStringLiteral("New profile name:"), QLineEdit::Normal,
                              m_profiles[m_current].name, &ok);
    // A cancelled prompt keeps the old name; an accepted empty name is stored as is.
    if (!ok)
        return;
    m_profiles[m_current].name = name;
    tabMatch->setTabText(m_current, name);
}

void TfrmMatch::typeChosen()
{
    txtWild->setEnabled(m_type->checkedId() == MatchProfile::Other);
}

void TfrmMatch::timeFieldChanged()
{
    for (QSpinBox* field : {spnTime, spnInc}) {
        // MatchTiming::readField judges each field's text, and a value that is not exact is
        // written back as the corrected number, with the cursor placed at the end.
        const MatchTiming::FieldReading reading = MatchTiming::readField(field->text());
        if (!reading.exact) {
            // The correction makes no change signal of its own (it would come back here while
            // the field is half set), so the caption below follows the corrected value.
            const QSignalBlocker blocker(field);
            field->setValue(reading.value);
            if (auto* edit = field->findChild<QLineEdit*>()) {
                edit->setText(QString::number(reading.value));
                edit->end(false);
            }
        }
    }
    // The Standard radio's caption follows the current time and increment.
    typeChoices[0]->setText(MatchTiming::standardCaption(spnTime->value(), spnInc->value()));
}

// The main window's settings: the early reads at creation, LoadMainSettings at
// the first showing and SaveMainSettings at exit. The values live in
// m_record; applySettings and collectSettings copy them into and out of the
// objects that exist.
#include "shell/TfrmMainChess.h"

#include "shell/MainChat.h"
#include "shell/MainSounds.h"
#include "shell/MainToggles.h"

#include "chat/CommandPresets.h"
#include "chat/ui/FontSpecConversion.h"
#include "chat/ui/TerminalView.h"
#include "settings/SettingsValue.h"
#include "shell/MouseActionsController.h"
#include "settings/SettingsWriteError.h"
#include "session/ui/CommandInput.h"
#include "shell/ApplicationTitle.h"
#include "shell/MainLists.h"
#include "widgets/ScreenAreas.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTabBar>
#include <QToolButton>

// Only these four values are read here, from the constructor, ahead of building the menus, tool
// bars and panes. Everything else waits for LoadMainSettings at the first showing.
void TfrmMainChess::readEarlySettings()
{
    m_record.useGraph = m_settingsFile.read(MainSettings::UseGraph);
    m_record.ratingsMin = m_settingsFile.read(MainSettings::RatingsMin);
    m_record.ratingsMax = m_settingsFile.read(MainSettings::RatingsMax);
    m_record.boardsSeperated = m_settingsFile.read(MainSettings::BoardsSeperated);
}

void TfrmMainChess::LoadMainSettings()
{
    // The bounds start from the window's present geometry, which the constructor's resize set,
    // before m_record.load reads the file.
    const QRect bounds = geometry();
    m_record.left = bounds.left();
    m_record.top = bounds.top();
    m_record.width = bounds.width();
    m_record.height = bounds.height();
    m_record.load(m_settingsFile, m_kindFonts[TextKind::Normal]);
    m_lists.Load(m_settingsFile);
    // Aliases come from the shared settings file in the program directory, not from the profile's
    // file.
    m_chat->loadAliases(SharedSettingsFile(m_programDirectory));
    m_sounds->settings().load(m_settingsFile);
    m_chat->loadNotificationSetting(m_settingsFile);
    m_mouseActions->load();
    // Every load above must come first, since applySettings copies m_record, m_lists and the
    // loaded state into the widgets. The lists wiring and the presets follow it.
    applySettings();
    m_listsWiring->applySettings();
    loadCommandPresets();
}

void TfrmMainChess::applySettings()
{
    menus.mnuAutoSaveQL->setChecked(m_record.qlFormat);
    menus.mnuAutoSavePGN->setChecked(m_record.pgnFormat);
    menus.mnuHideGameBar->setChecked(!m_record.gameBar);
    menus.mnuHideToolBar->setChecked(!m_record.toolBar);
    // With the flag on, each bar keeps the visibility its stored position gave it.
    if (!m_record.toolBar)
        toolBars.setShown(false);
    menus.mnuAutoflag->setChecked(m_record.autoFlag);
    menus.mnuBoardsSeparate->setChecked(m_record.boardsSeperated);

    // m_kindFonts takes the record's fonts for kinds 0 to TextKindCount-1, before applyPaneFonts
    // reads the Normal font from it.
    for (int kind = 0; kind < TextKindCount; ++kind)
        m_kindFonts[TextKind(kind)] = m_record.fonts[kind];
    applyPaneFonts();
    m_chat->applySettings(m_record);

    // Open is mirrored inverted: a checked spdOpen leaves mnuOpen unchecked. Silence is mirrored
    // as it is.
    toolBars.spdOpen->setChecked(m_record.open);
    menus.mnuOpen->setChecked(!m_record.open);
    toolBars.spdSilence->setChecked(m_record.silenced);
    menus.mnuSilence->setChecked(m_record.silenced);
    m_toggles->applySettings(m_record);

    // The blocker keeps currentChanged from reaching tabChanged while the tabs are removed, added
    // and reselected. Without it, tabChanged would fire for each of those steps.
    const QSignalBlocker blocker(tabSplitters);
    while (tabSplitters->count() > 0)
        tabSplitters->removeTab(0);
    for (const QString& label : m_lists.labels())
        tabSplitters->addTab(label);
    tabSplitters->setCurrentIndex(m_selectedTab);

    // A maximized window skips placing the stored bounds. collectSettings stores normalGeometry in
    // that case, so the bounds still describe the unmaximized window.
    setWindowState(m_record.maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    if (!m_record.maximized)
        ScreenAreas::placeStored(*this, m_record.left, m_record.top, m_record.width,
                                 m_record.height);
}

int TfrmMainChess::silenceSet() const
{
    // The Silence button's menu and the options change it during the run.
    return m_toggles->state().silenceSet;
}

void TfrmMainChess::applyPaneFonts()
{
    const FontSpec& normal = m_kindFonts[TextKind::Normal];
    const QColor background = FontSpecConversion::toColor(m_record.backColor);
    // The static_cast lets the braced list hold both panes as TerminalPane*, since memTerminal is
    // a TerminalView*.
    for (TerminalPane* pane : {static_cast<TerminalPane*>(memTerminal), memOutPut}) {
        pane->setBaseFont(FontSpecConversion::toFont(normal),
                          FontSpecConversion::toColor(normal.color));
        pane->setBackground(background);
    }
    cmbInput->setFont(FontSpecConversion::toFont(normal));
    m_chat->setChatFont(FontSpecConversion::toFont(normal), background);
}

void TfrmMainChess::loadCommandPresets()
{
    QStringList presets = CommandPresets::builtIn();
    // A missing file is every first run: the built-in entries, silently.
    if (CommandPresets::read(CommandPresets::FileName, presets) ==
        CommandPresets::ReadResult::Failed)
        QMessageBox::warning(this, ApplicationTitle,
                             QStringLiteral("Unable to read %1").arg(CommandPresets::FileName));
    // Sorting is case-insensitive, so "abort" and "Accept" keep alphabetic order whatever their
    // case.
    presets.sort(Qt::CaseInsensitive);
    cmbInput->clear();
    cmbInput->addItems(presets);
    // Index -1 leaves the input blank instead of showing the first preset.
    cmbInput->setCurrentIndex(-1);
}

void TfrmMainChess::collectSettings()
{
    // The boards tab's share is kept per count of open boards: 3 open boards write boardsShare[2].
    // Counts outside 1 to 4 are clamped, so 0 writes slot 0 and 6 writes slot 3.
    m_record.boardsShare[std::clamp(m_boardsOpen, 1, 4) - 1] = tabShare(TLists::BoardsTab);
    m_record.qlFormat = menus.mnuAutoSaveQL->isChecked();
    m_record.pgnFormat = menus.mnuAutoSavePGN->isChecked();
    m_record.autoFlag = menus.mnuAutoflag->isChecked();
    m_record.open = toolBars.spdOpen->isChecked();
    m_record.silenced = toolBars.spdSilence->isChecked();
    m_record.maximized = isMaximized();
    // normalGeometry gives the bounds the window returns to when unmaximized, so a maximized
    // window does not store the screen's size.
    const QRect bounds = m_record.maximized ? normalGeometry() : geometry();
    m_record.left = bounds.left();
    m_record.top = bounds.top();
    m_record.width = bounds.width();
    m_record.height = bounds.height();
    for (int kind = 0; kind < TextKindCount; ++kind)
        m_record.fonts[kind] = m_kindFonts[TextKind(kind)];
    m_chat->collectSettings(m_record);
    m_toggles->collectSettings(m_record);
}

void TfrmMainChess::SaveMainSettings()
{
    collectSettings();
    // The stores run in this order. The first one that throws skips the rest and the presets, and
    // the error is reported once.
    try {
        m_record.save(m_settingsFile);
        m_lists.Store(m_settingsFile);
        m_listsWiring->saveSettings();
        SettingsFile shared = SharedSettingsFile(m_programDirectory);
        m_chat->storeAliases(shared);
        m_sounds->settings().store(m_settingsFile);
        m_chat->storeNotificationSetting(m_settingsFile);
    } catch (const SettingsWriteError& error) {
        reportWriteFailure(error);
        return;
    }
    // The presets go to their own file, outside the try, and only after every settings store above
    // succeeded.
    saveCommandPresets();
}

void TfrmMainChess::saveCommandPresets()
{
    QStringList presets;
    for (int i = 0; i < cmbInput->count(); ++i)
        presets.append(cmbInput->itemText(i));
    // write returns false instead of throwing, so its failure is wrapped in a SettingsWriteError
    // to reach the same report.
    if (!CommandPresets::write(CommandPresets::FileName, presets))
        reportWriteFailure(SettingsWriteError(CommandPresets::FileName));
}

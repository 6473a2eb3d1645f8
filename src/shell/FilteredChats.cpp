/*
 * Manages the filtered chat windows: it opens them, registers each with the chat router as a
 * filtered target, and saves their caption, filter and geometry through ChatForms. Stored windows
 * are restored lazily, once, on the first create. store does nothing until that has happened, so
 * the stored forms are never replaced by a partial list. Windows delete themselves on close, and
 * the list keeps QPointers whose null entries are removed a turn after each destruction.
 */
#include "shell/FilteredChats.h"

#include "chat/ChatRouter.h"
#include "chat/ui/TfrmChat.h"
#include "chat/ui/TfrmCreateChat.h"
#include "settings/SettingsWriteError.h"
#include "shell/ApplicationTitle.h"
#include "widgets/ScreenAreas.h"

#include <QMessageBox>

FilteredChats::FilteredChats(const KindFonts& fonts, ChatRouter& router, Initialiser initialise,
                             QWidget* dialogParent)
    : QObject(dialogParent), m_fonts(fonts), m_router(router),
      m_initialise(std::move(initialise)), m_dialogParent(dialogParent)
{
}

FilteredChats::~FilteredChats()
{
    // The windows have no parent, so any still open are unregistered and deleted here.
    for (TfrmChat* window : windows()) {
        m_router.removeFiltered(window);
        delete window;
    }
}

TfrmCreateChat* FilteredChats::dialog()
{
    // Created on first use and parented to the dialog parent, then reused for later creations.
    if (!m_dialog)
        m_dialog = new TfrmCreateChat(m_dialogParent);
    return m_dialog;
}

QList<TfrmChat*> FilteredChats::windows() const
{
    QList<TfrmChat*> open;
    for (const QPointer<TfrmChat>& window : m_windows) {
        if (window)
            open.append(window);
    }
    return open;
}

TfrmChat* FilteredChats::open(const ChatForms::Form& form)
{
    // No parent, so each chat is its own top-level window.
    auto* window = new TfrmChat(m_fonts, form.filter, nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_initialise(*window);
    window->setBaseCaption(form.caption);
    if (form.bounds.isValid())
        ScreenAreas::placeStored(*window, form.bounds.x(), form.bounds.y(), form.bounds.width(),
                                 form.bounds.height());
    m_windows.append(window);
    ChatTarget* target = window;
    m_router.addFiltered(target);
    // At destroyed() the window is only a QObject any more: the router forgets the target it
    // was given, and the list drops the pointer once it reads null, a turn later.
    connect(window, &QObject::destroyed, this, [this, target] {
        m_router.removeFiltered(target);
        QMetaObject::invokeMethod(
            this, [this] { m_windows.removeIf([](const auto& known) { return known.isNull(); }); },
            Qt::QueuedConnection);
    });
    window->show();
    return window;
}

TfrmChat* FilteredChats::create(const ChatForms::Form& form)
{
    // The stored windows come back first: the new one joins them.
    restore();
    TfrmChat* window = open(form);
    // Saves every open window, the new one included, with its geometry as it stands now.
    store();
    return window;
}

void FilteredChats::createFromDialog()
{
    if (dialog()->exec() != QDialog::Accepted)
        return;
    // A refused write only shows an error; the new window stays open.
    try {
        create(ChatForms::formFromChoices(m_dialog->choices()));
    } catch (const SettingsWriteError& error) {
        QMessageBox::critical(m_dialogParent, ApplicationTitle, error.userMessage());
    }
}

void FilteredChats::restore()
{
    if (m_restored)
        return;
    m_restored = true;
    for (const ChatForms::Form& form : ChatForms::load(m_file))
        open(form);
}

void FilteredChats::store()
{
    if (!m_restored)
        return;
    QList<ChatForms::Form> forms;
    for (TfrmChat* window : windows())
        forms.append({window->baseCaption(), window->routing().filter(), window->geometry()});
    ChatForms::store(m_file, forms);
}

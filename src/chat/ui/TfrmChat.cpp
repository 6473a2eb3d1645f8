/*
 * Builds and lays out a chat window, which is a child panel when its parent is an ordinary widget.
 * It has an output pane, an input box, a message-type tab bar, a recipient combo and alias
 * buttons. send() turns the input into commands through ChatComposer and hands them to the command
 * sink. Incoming lines pass through takeLine() to ChatWindowRouting, which decides whether they
 * show, which recipient is added or replied to, and whether the window pops up. An unread count
 * goes into the caption while the window is hidden or inactive. Controls are placed by hand in
 * layoutControls() on resize, type change and input growth.
 */
#include "chat/ui/TfrmChat.h"

#include "chat/KindFonts.h"
#include "chat/ui/ChatInputBox.h"
#include "chat/ui/ChatMenu.h"
#include "chat/ui/ChatPane.h"
#include "chat/ui/FontSpecConversion.h"
#include "chat/ui/TfrmEditTells.h"
#include "session/ServerText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

// Side in pixels of each square alias button. The panel holds two rows of eight.
constexpr int AliasButtonWidth = 22;
// The alias panel never starts left of this x, so the tab bar keeps at least this width.
constexpr int MinAliasLeft = 200;

QString aliasCaption(int index)
{
    // The ampersand makes the hex digit the button's mnemonic, so index 10 gives "&a".
    return u'&' + QString::number(index, 16);
}

} // namespace

TfrmChat::TfrmChat(const KindFonts& fonts, ChatFilter filter, QWidget* parent)
    : QWidget(parent), m_fonts(fonts), m_routing(std::move(filter))
{
    setObjectName(QStringLiteral("frmChat"));
    // The form is a top-level window with no parent or a window parent. Inside another widget it
    // is a child panel.
    setWindowFlag(Qt::Window, parent == nullptr || parent->isWindow());
    buildControls();
    wireControls();
    // These calls come after buildControls() because they use the menu and the input box.
    // setChatFont() also triggers the first layout.
    setStayOnTop(true);
    setChatFont(FontSpecConversion::toFont({QStringLiteral("Courier New"), 10, 0, 0}));
    selectType(MessageType::Tell);
    resize(520, 300);
}

TfrmChat::~TfrmChat() = default;

void TfrmChat::buildControls()
{
    memOut = new ChatPane(this);
    memIn = new ChatInputBox(this);
    QPalette inputColors = memIn->palette();
    inputColors.setColor(QPalette::Text, Qt::blue);
    memIn->setPalette(inputColors);
    memOut->setFocusTarget(memIn);

    cmbTell = new QComboBox(this);
    cmbTell->setObjectName(QStringLiteral("cmbTell"));
    cmbTell->setEditable(true);
    // Enter in the combo adds nothing. Recipients come in only through addRecipient(), in the
    // routing's order.
    cmbTell->setInsertPolicy(QComboBox::NoInsert);
    cmbTell->setMaxVisibleItems(20);

    tabType = new QTabBar(this);
    tabType->setObjectName(QStringLiteral("tabType"));
    tabType->setExpanding(false);
    tabType->setUsesScrollButtons(true);
    for (int type = 0; type < ChatComposer::MessageTypeCount; ++type)
        tabType->addTab(ChatComposer::tabCaption(MessageType(type)));

    pnlAlias = new QWidget(this);
    pnlAlias->setObjectName(QStringLiteral("pnlAlias"));
    for (int i = 0; i < AliasCount; ++i) {
        auto* button = new QToolButton(pnlAlias);
        button->setObjectName(QStringLiteral("c%1").arg(i));
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        button->setText(aliasCaption(i));
        // Button 9, for example, sits at x 22, y 22, in the second row.
        button->setGeometry((i % 8) * AliasButtonWidth, (i / 8) * AliasButtonWidth,
                            AliasButtonWidth, AliasButtonWidth);
        aliasButtons[std::size_t(i)] = button;
    }
    pnlAlias->resize(8 * AliasButtonWidth, 2 * AliasButtonWidth);

    // Kept outside the visible area: they only give Enter and Escape their meaning.
    cmdSend = new QPushButton(this);
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    cmdSend->setGeometry(-100, -100, 10, 10);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(-100, -100, 10, 10);
    cmdClose->setShortcut(Qt::Key_Escape);

    mnuChat = new ChatMenu(this);
    memIn->installEventFilter(this);
    for (QWidget* watched :
         {memIn->viewport(), static_cast<QWidget*>(tabType), memOut->viewport()}) {
        watched->installEventFilter(this);
        watched->setMouseTracking(true);
    }
}

void TfrmChat::wireControls()
{
    connect(memIn, &ChatInputBox::returnPressed, this, &TfrmChat::send);
    connect(memIn, &ChatInputBox::heightWanted, this, &TfrmChat::growInput);
    connect(cmdSend, &QPushButton::clicked, this, &TfrmChat::send);
    // Escape hides only a top-level form. An embedded panel stays.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (isWindow())
            hide();
    });
    connect(tabType, &QTabBar::currentChanged, this,
            [this](int index) { selectType(MessageType(index)); });
    // Once the user names a recipient, tells from others no longer change it;
    // emptying the box lets it follow them again.
    connect(cmbTell->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_routing.recipientChosen = !text.trimmed().isEmpty(); });
    connect(cmbTell, &QComboBox::activated, this, [this] { m_routing.recipientChosen = true; });
    connect(cmbTell, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // setText() fires this signal again, but then the text is already upper case, so the loop
        // stops after one round.
        if (text != text.toUpper()) {
            QLineEdit* edit = cmbTell->lineEdit();
            const int caret = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(caret);
        }
    });
    for (int i = 0; i < AliasCount; ++i) {
        QToolButton* button = aliasButtons[std::size_t(i)];
        connect(button, &QToolButton::clicked, this, [this, i] { sendAlias(i); });
        // As the button's help says: a right click defines the aliases.
        connect(button, &QWidget::customContextMenuRequested, this, [this, i] { editAliases(i); });
    }

    // The word is kept until a menu opens. showMenuAt() then passes it to the pick sink.
    connect(memOut, &TerminalPane::wordPicked, this,
            [this](const QString& word) { m_pickedWord = word; });
    connect(memOut, &TerminalPane::menuRequested, this,
            [this](TerminalPane*, const QPoint& at) { showMenuAt(at); });
    // Releasing the mouse in the pane gives the focus back to the input box.
    connect(memOut, &TerminalPane::mouseReleased, memIn, [this] { memIn->setFocus(); });
    connect(memOut, &TerminalPane::mouseMoved, this, &TfrmChat::followMouse);
    // The caption is renewed whenever the pane shows lines or holds them back.
    connect(memOut, &BatchedPane::linesShown, this, &TfrmChat::renewCaption);
    connect(memOut, &BatchedPane::linesWaiting, this, &TfrmChat::renewCaption);

    connect(mnuChat->mnuCopy, &QAction::triggered, this, [this] { copyFromPane(false); });
    connect(mnuChat->mnuCopyPaste, &QAction::triggered, this, [this] { copyFromPane(true); });
    connect(mnuChat->mnuIncludeShouts, &QAction::toggled, this, &TfrmChat::setIncludeShouts);
    connect(mnuChat->mnuIncludeChannelTells, &QAction::toggled, this,
            &TfrmChat::setIncludeChannelTells);
    connect(mnuChat->mnuPopUpOnTells, &QAction::toggled, this, &TfrmChat::setPopUpOnTells);
    connect(mnuChat->mnuPopUpOnSays, &QAction::toggled, this, &TfrmChat::setPopUpOnSays);
    connect(mnuChat->mnuEcho, &QAction::toggled, this, &TfrmChat::setEcho);
    connect(mnuChat->mnuStayOnTop, &QAction::toggled, this, &TfrmChat::setStayOnTop);
    connect(mnuChat->mnuAliases, &QAction::triggered, this, &TfrmChat::editAliases);
}

void TfrmChat::setChatFont(const QFont& font)
{
    memOut->setFont(font);
    memIn->setFont(font);
    cmbTell->setFont(font);
    // The input box's wanted height depends on the font, so the layout is worked out again.
    growInput(memIn->wantedHeight());
}

void TfrmChat::setChatColor(const QColor& color)
{
    memOut->setBackground(color);
    // The input box and combo take the same background as the pane.
    for (QWidget* control : {static_cast<QWidget*>(memIn), static_cast<QWidget*>(cmbTell)}) {
        QPalette colors = control->palette();
        colors.setColor(QPalette::Base, color);
        control->setPalette(colors);
    }
}

void TfrmChat::setEcho(bool on)
{
    m_echo = on;
    mnuChat->mnuEcho->setChecked(on);
}

void TfrmChat::setIncludeShouts(bool on)
{
    m_routing.includeShouts = on;
    mnuChat->mnuIncludeShouts->setChecked(on);
}

void TfrmChat::setIncludeChannelTells(bool on)
{
    m_routing.includeChannelTells = on;
    mnuChat->mnuIncludeChannelTells->setChecked(on);
}

void TfrmChat::setPopUpOnTells(bool on)
{
    m_routing.popUpOnTells = on;
    mnuChat->mnuPopUpOnTells->setChecked(on);
}

void TfrmChat::setPopUpOnSays(bool on)
{
    m_routing.popUpOnSays = on;
    mnuChat->mnuPopUpOnSays->setChecked(on);
}

void TfrmChat::setStayOnTop(bool on)
{
    m_stayOnTop = on;
    mnuChat->mnuStayOnTop->setChecked(on);
    if (!isWindow() || windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    // Changing the flags hides a shown window; it comes back where it was.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown)
        show();
}

void TfrmChat::setAliases(const ChatAliases& aliases)
{
    m_aliases = aliases;
    // The tooltips and status tips carry each alias's name.
    for (int i = 0; i < AliasCount; ++i) {
        QToolButton* button = aliasButtons[std::size_t(i)];
        const QString& name = m_aliases.aliases[std::size_t(i)].name;
        button->setToolTip(name);
        button->setStatusTip(
            name + QStringLiteral(": sends user-defined message.  Right-click to define aliases."));
    }
}

void TfrmChat::editAliases(int shownAlias)
{
    TfrmEditTells editor(m_aliases, this);
    // The editor opens on the tab of the alias whose button was right-clicked.
    editor.tabAlias->setCurrentIndex(shownAlias);
    if (editor.exec() == QDialog::Accepted)
        setAliases(editor.aliases());
}

TfrmChat::MessageType TfrmChat::messageType() const
{
    // With no current tab the index is -1, which is read as the first type.
    return MessageType(std::max(0, tabType->currentIndex()));
}

void TfrmChat::selectType(MessageType type)
{
    // setCurrentIndex() fires currentChanged, which calls this method again. The check makes that
    // second call leave the tab alone.
    if (tabType->currentIndex() != int(type))
        tabType->setCurrentIndex(int(type));
    cmbTell->setVisible(ChatComposer::takesRecipients(type));
    layoutControls();
}

void TfrmChat::openForComposing(MessageType type, const QString& handle)
{
    if (isWindow() && isHidden())
        show();
    if (ChatComposer::takesRecipients(type)) {
        // Handles are kept in upper case, matching what the combo forces on typed text.
        const QString recipient = handle.toUpper();
        cmbTell->setEditText(recipient);
        addRecipient(recipient);
    }
    selectType(type);
    memIn->setFocus();
    memIn->selectAll();
}

void TfrmChat::addRecipient(const QString& recipient)
{
    // A negative index leaves the combo as it is.
    const int at = m_routing.addRecipient(recipient);
    if (at >= 0)
        showNewRecipient(at, recipient);
}

// The list keeps the routing's order; what the user is typing stays as it is.
void TfrmChat::showNewRecipient(int at, const QString& recipient)
{
    const QString typed = cmbTell->currentText();
    cmbTell->insertItem(at, recipient);
    cmbTell->setEditText(typed);
}

void TfrmChat::send()
{
    const QString text = memIn->text();
    const MessageType type = messageType();
    // With no sink nothing goes out, but the echo and the clearing below still happen.
    if (m_commandSink) {
        for (const QString& command :
             ChatComposer::compose(type, m_protocol, cmbTell->currentText(), text))
            m_commandSink(command);
    }
    if (m_echo)
        memOut->appendEcho(text, m_fonts[TextKind::Commands]);
    const QString recipientText = cmbTell->currentText().toUpper();
    // The text is kept only for a type that takes recipients, when the combo names none and
    // something was typed.
    const bool keepsText = ChatComposer::takesRecipients(type) &&
                           ChatComposer::recipients(recipientText).isEmpty() && !text.isEmpty();
    // Only tells add the named recipient to the list.
    if (type == MessageType::Tell && !recipientText.trimmed().isEmpty())
        addRecipient(recipientText);
    // Without a recipient nothing went out: the typed text stays for a second try.
    if (!keepsText)
        memIn->clear();
    memIn->setFocus();
}

void TfrmChat::sendAlias(int index)
{
    if (index < 0 || index >= AliasCount)
        return;
    // The alias text is sent through the usual path. The user's typed text is then put back, even
    // though send() may have cleared the box.
    const QString typed = memIn->text();
    memIn->setText(m_aliases.aliases[std::size_t(index)].text);
    send();
    memIn->setText(typed);
}

void TfrmChat::takeLine(const QByteArray& line, const QByteArray& speaker, TextKind kind,
                        const QByteArray& other, bool fromUser)
{
    // The routing is told whether this form is a hidden window and whether the boards view is
    // shown.
    const ChatWindowRouting::Outcome outcome = m_routing.takeLine(
        line, speaker, kind, other, {isWindow() && isHidden(), m_boardsViewShown}, fromUser);
    if (!outcome.taken)
        return;
    // The font depends on the speaker's handle and the channel that the routing found.
    memOut->appendLine(ServerText::decode(line),
                       m_fonts.ChooseLineFont(outcome.handle, outcome.channel, kind),
                       m_fonts[TextKind::Links]);
    if (outcome.recipientAt >= 0)
        showNewRecipient(outcome.recipientAt, outcome.handle);
    // A non-empty reply target replaces the combo's text.
    if (!outcome.replyTo.isEmpty())
        cmbTell->setEditText(outcome.replyTo);
    switch (outcome.popUp) {
    case ChatWindowRouting::PopUp::Tell:
        openForComposing(MessageType::Tell, outcome.handle);
        break;
    case ChatWindowRouting::PopUp::Say:
        openForComposing(MessageType::Say, QString());
        break;
    case ChatWindowRouting::PopUp::None:
        break;
    }
    // The caption follows when the pane shows the line, or lets it wait hidden.
    if (!window()->isVisible() || !window()->isActiveWindow())
        ++m_unread;
}

void TfrmChat::setBaseCaption(const QString& caption)
{
    m_baseCaption = caption;
    renewCaption();
}

void TfrmChat::renewCaption()
{
    // A pane inside a board has no title bar to count its unread lines in.
    const bool counted = m_unread > 0 && isWindow();
    // For example, with 3 unread lines and base caption "Chat", the title reads "(3) Chat".
    // Without unread lines it is the base caption alone.
    const QString caption =
        counted ? QStringLiteral("(%1) %2").arg(m_unread).arg(m_baseCaption) : m_baseCaption;
    // A new title goes to the window manager and repaints the frame.
    if (caption != windowTitle())
        setWindowTitle(caption);
}

void TfrmChat::showMenuAt(const QPoint& globalPos)
{
    // The word from the last pick goes to the pick sink before the menu opens.
    if (m_pickSink && !m_pickedWord.isEmpty())
        m_pickSink(m_pickedWord);
    mnuChat->popup(globalPos);
}

void TfrmChat::copyFromPane(bool paste)
{
    const QString text = memOut->copySelectionOrWord();
    // Pasting happens only when something was copied. An empty copy has already beeped.
    if (paste && !text.isEmpty())
        memIn->insertText(text);
    memIn->setFocus();
}

void TfrmChat::followMouse()
{
    // The form activates only when another window of this application is active. With no active
    // application window nothing is activated.
    if (!m_focusFollowsMouseOff && isWindow() && !isActiveWindow() && QApplication::activeWindow())
        activateWindow();
}

void TfrmChat::layoutControls()
{
    const int width = this->width();
    const int height = this->height();
    // For example, a width of 520 with a 176-pixel panel gives 344, and a width of 300 gives 200.
    const int aliasLeft = std::max(MinAliasLeft, width - pnlAlias->width());
    const int bottomRow = pnlAlias->height();
    pnlAlias->move(aliasLeft, height - bottomRow);
    tabType->setGeometry(0, height - bottomRow, aliasLeft, bottomRow);
    int above = height - bottomRow;
    if (!cmbTell->isHidden()) {
        const int comboHeight = cmbTell->sizeHint().height();
        above -= comboHeight;
        cmbTell->setGeometry(0, above, width, comboHeight);
    }
    // The input box keeps its height and its bottom; its top stays below MinInputTop.
    const int inputTop = std::max(MinInputTop, above - m_inputHeight);
    // For example, with 256 pixels above and an input height of 40, the box runs from 216 to 256.
    // If that top falls under MinInputTop, the box shrinks instead.
    memIn->setGeometry(0, inputTop, width, std::max(0, above - inputTop));
    memOut->setGeometry(0, 0, width, inputTop);
}

void TfrmChat::growInput(int wantedHeight)
{
    // The input box never gets shorter than MinInputHeight.
    m_inputHeight = std::max(MinInputHeight, wantedHeight);
    layoutControls();
}

void TfrmChat::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isWindow() && (width() < MinClientWidth || height() < MinClientHeight)) {
        // The resize brings another resize event, and that event does the layout.
        resize(std::max(width(), MinClientWidth), std::max(height(), MinClientHeight));
        return;
    }
    layoutControls();
}

void TfrmChat::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        // Minimising hides the window instead.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        // The hide is queued so it runs after this state change has been handled.
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    }
}

bool TfrmChat::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Activation counts every line as read and readies the input for typing over.
        m_unread = 0;
        renewCaption();
        memIn->setFocus();
        memIn->selectAll();
    }
    return QWidget::event(event);
}

bool TfrmChat::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        followMouse();
    else if (watched == memIn && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(memIn, &QTextEdit::selectAll, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void TfrmChat::closeEvent(QCloseEvent* event)
{
    // The form hides instead of closing, so it is kept for reuse.
    if (m_hidesWhenClosed) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

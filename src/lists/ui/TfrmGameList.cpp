/*
 * Base window for the game lists. It shows GameListState rows in a sortable tree, where each item
 * keeps its state row index under OrderRole, and it turns button presses into
 * GameListCommands::forButton commands for the selected row. Subclasses add buttons through
 * addButton, supply their values through fillExtra and react to selection through rowChosen. Fill
 * hands a reply to the state, updates the title and rebuilds the rows.
 */
#include "lists/ui/TfrmGameList.h"

#include "session/CommandSender.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Button = GameListCommands::Button;

// The server's order, kept as the sort key of a row so that a header click can
// bring it back.
constexpr int OrderRole = Qt::UserRole;

// Column 0 sorts by server order rather than by text. Other columns compare trimmed text as
// strings, so "10" sorts before "9".
class RowItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == 0)
            return data(0, OrderRole).toInt() < other.data(0, OrderRole).toInt();
        const QString mine = text(column).trimmed();
        const QString theirs = other.text(column).trimmed();
        // Blank rows stay below the games.
        if (mine.isEmpty() != theirs.isEmpty())
            return theirs.isEmpty();
        return mine < theirs;
    }
};

} // namespace

TfrmGameList::TfrmGameList(GameListKind::Id kind, const QString& listName, CommandSender& commands,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), list(new QTreeWidget), edPlayer(new QLineEdit),
      btHistory(new QPushButton), m_state(kind), m_commands(commands),
      m_ownButtons(new QHBoxLayout), m_extraRow(new QHBoxLayout)
{
    const GameListKind& spec = m_state.kind();
    setWindowTitle(m_state.caption());

    list->setObjectName(listName);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setUniformRowHeights(true);
    QStringList headers;
    for (const GameListKind::Column& column : spec.columns)
        headers.append(column.caption);
    list->setHeaderLabels(headers);
    for (int i = 0; i < spec.columns.size(); ++i)
        if (spec.columns[i].width > 0)
            list->setColumnWidth(i, spec.columns[i].width);
    list->setSortingEnabled(true);
    // Starts in the server's order.
    list->sortByColumn(0, Qt::AscendingOrder);

    auto* buttons = new QHBoxLayout;
    addButton(buttons, Button::Examine, QStringLiteral("btExamine"), QStringLiteral("Examine"));
    addButton(buttons, Button::Position, QStringLiteral("btPosition"), QStringLiteral("Position"));
    addButton(buttons, Button::Moves, QStringLiteral("btMoves"), QStringLiteral("Moves"));
    m_ownButtons->setContentsMargins(0, 0, 0, 0);
    buttons->addLayout(m_ownButtons);
    edPlayer->setObjectName(QStringLiteral("edPlayer"));
    btHistory->setObjectName(QStringLiteral("btHistory"));
    btHistory->setText(spec.requestCaption);
    buttons->addStretch();
    buttons->addWidget(new QLabel(QStringLiteral("Player Handle")));
    buttons->addWidget(edPlayer);
    buttons->addWidget(btHistory);

    auto* column = new QVBoxLayout(this);
    column->addWidget(list, 1);
    column->addLayout(m_extraRow);
    column->addLayout(buttons);

    // A click and the keyboard both choose a row.
    connect(list, &QTreeWidget::itemSelectionChanged, this, &TfrmGameList::rowClicked);
    connect(btHistory, &QPushButton::clicked, this,
            [this] { m_commands.sendCommand(m_state.requestFor(edPlayer->text())); });
    showRows();
}

void TfrmGameList::addButton(Button which, const QString& name, const QString& caption)
{
    addButton(m_ownButtons, which, name, caption);
}

// Records the button so that button() can find it, and sends its clicks through press().
void TfrmGameList::addButton(QHBoxLayout* row, Button which, const QString& name,
                             const QString& caption)
{
    auto* created = new QPushButton(caption);
    created->setObjectName(name);
    row->addWidget(created);
    m_buttons.append({which, created});
    connect(created, &QPushButton::clicked, this, [this, which] { press(which); });
}

// Returns the first button with that role, or nullptr when the window never added one.
QPushButton* TfrmGameList::button(Button which) const
{
    for (const auto& [each, created] : m_buttons)
        if (each == which)
            return created;
    return nullptr;
}

void TfrmGameList::showRows()
{
    // Emptying the list is no choice of the user's: the player handle stays.
    const QSignalBlocker quiet(list);
    list->clear();
    // A new list comes in the server's order, whatever order the user sorted the last one in.
    list->sortByColumn(0, Qt::AscendingOrder);
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < m_state.rows().size(); ++i) {
        const GameListState::Row& row = m_state.rows()[i];
        // The rows the server did not fill are no games: shown, they would sort on top.
        if (std::all_of(row.begin(), row.end(), [](const QString& cell) {
                return cell.trimmed().isEmpty();
            }))
            continue;
        auto* item = new RowItem(row);
        // Stores the index into m_state.rows(), so skipping blank rows does not shift the rows
        // that selectedRow reports.
        item->setData(0, OrderRole, i);
        items.append(item);
    }
    list->addTopLevelItems(items);
}

void TfrmGameList::Fill(const QList<QByteArray>& lines)
{
    // When fill reports true, the handle field takes the list's owner.
    if (m_state.fill(lines))
        edPlayer->setText(m_state.owner());
    setWindowTitle(m_state.caption());
    showRows();
}

int TfrmGameList::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    // Returns the state row of the first selected item, or -1 when nothing is selected.
    return selected.isEmpty() ? -1 : selected.first()->data(0, OrderRole).toInt();
}

void TfrmGameList::rowClicked()
{
    const int row = selectedRow();
    // The row may be -1 when the selection was cleared.
    edPlayer->setText(m_state.opponent(row));
    rowChosen(row);
}

void TfrmGameList::press(Button which)
{
    GameListCommands::Extra extra;
    fillExtra(extra);
    const int row = selectedRow();
    const QString command = GameListCommands::forButton(m_state, row, which, extra);
    if (command.isEmpty()) {
        // A row with a game number means some other word of the command was missing; otherwise no
        // game was chosen.
        const bool gameChosen = !m_state.number(row).isEmpty();
        QMessageBox::information(this, windowTitle(), gameChosen ? Incomplete : SelectFirst);
        return;
    }
    m_commands.sendLiteral(command);
}

void TfrmGameList::showOrRaise()
{
    show();
    raise();
    activateWindow();
}

/*
 * Keeps each variables-window field's value as text with a change mark, in the same order as
 * VarsFields::all(). userChange sets and marks a value, and fill sets values from a server reply
 * and clears their marks. setCommands then turns the marked fields into "set" commands, in
 * VarsFields::sendOrder().
 */
#include "lists/VarsState.h"

#include "lists/VarsFields.h"
#include "lists/VarsReply.h"

namespace {

const QString NoChoice = QStringLiteral("-1");

// For an index field, "2" with three choices stays "2", while "5" or "x" become "-1". Text fields
// are kept exactly as given.
QString fieldValue(const VarsFields::Field& field, const QString& text)
{
    if (field.kind != VarsFields::Kind::Index)
        return text;
    bool ok = false;
    const int position = text.toInt(&ok);
    return (ok && position >= 0 && position < field.choices.size()) ? QString::number(position)
                                                                    : NoChoice;
}

// A text field starts as its first choice, or as empty text when it has none.
QString initialValue(const VarsFields::Field& field)
{
    if (field.kind == VarsFields::Kind::Index)
        return NoChoice;
    return field.choices.value(0);
}

} // namespace

VarsState::VarsState()
{
    for (const VarsFields::Field& field : VarsFields::all()) {
        m_values.append(initialValue(field));
        m_marked.append(false);
    }
}

// Returns -1 for no choice. A text field that does not read as a number gives 0.
int VarsState::choice(int field) const
{
    return m_values.at(field).toInt();
}

void VarsState::userChange(int field, const QString& value)
{
    // Edits to read-only fields are dropped and leave no mark.
    if (VarsFields::all().at(field).readOnly)
        return;
    m_values[field] = fieldValue(VarsFields::all().at(field), value);
    m_marked[field] = true;
}

QList<int> VarsState::fill(const VarsReply& reply)
{
    QList<int> set;
    for (const auto& [name, value] : reply.values) {
        const int field = VarsFields::indexOf(name);
        if (field < 0)
            continue;
        m_values[field] = fieldValue(VarsFields::all().at(field), value);
        m_marked[field] = false;
        // A name that comes twice keeps its last value and is listed only once.
        if (!set.contains(field))
            set.append(field);
    }
    return set;
}

QStringList VarsState::setCommands() const
{
    QStringList commands;
    for (const QString& name : VarsFields::sendOrder()) {
        const int field = VarsFields::indexOf(name);
        if (field < 0 || !m_marked[field])
            continue;
        const QString& value = m_values[field];
        QString oneLine = value;
        // "a^b" is sent as "ab". A value of only "^" or control characters sends nothing, but an
        // empty value is sent as "set name " with an empty value.
        oneLine.removeIf([](QChar c) { return c == u'^' || c.unicode() < 0x20; });
        if (oneLine.isEmpty() && !value.isEmpty())
            continue;
        commands.append(QStringLiteral("set %1 %2").arg(name, oneLine));
    }
    return commands;
}

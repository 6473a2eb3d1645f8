/*
 * Turns a filtered chat window's dialog choices into a Form made of a filter, a caption and
 * bounds. It also moves Forms to and from one settings section as
 * "n=caption|filter|left|top|width|height" lines. formatValue and parseValue are the two
 * directions of that text form. load reads each key's value through the settings file and drops
 * any entry parseValue rejects, and store numbers the entries from 1 and rewrites the section.
 */
#include "chat/ChatForms.h"

#include "settings/SettingsFile.h"
#include "settings/StoredBounds.h"

#include <array>

namespace ChatForms {

namespace {

// Caption, filter text and the four bound numbers; parseValue rejects any other count.
constexpr int FieldCount = 6;
constexpr int MaxCaptionFilterText = 100;

} // namespace

Form formFromChoices(const Choices& choices)
{
    Form form;
    for (const QString& keyword : ChatFilter::keywords()) {
        if (choices.keywords.contains(keyword))
            form.filter.add(keyword);
    }
    // The accept-all flag comes from the AllMessages entry alone, apart from the keyword loop
    // above.
    form.filter.setAcceptAll(choices.keywords.contains(ChatFilter::AllMessages));
    // Users are split on spaces with empty parts skipped, so "  a  b " adds two entries.
    for (const QString& user : choices.users.trimmed().split(u' ', Qt::SkipEmptyParts))
        form.filter.add(user.trimmed());
    for (const QString& word : choices.channels.trimmed().split(u' ', Qt::SkipEmptyParts)) {
        const QString channel = word.trimmed();
        // A bare channel gets brackets, so "50" becomes "(50)"; one already starting with "(" is
        // added as written.
        form.filter.add(channel.startsWith(u'(') ? channel : u'(' + channel + u')');
    }
    // A blank title gives "Filtered Chat: " plus at most 100 characters of the filter text.
    form.caption = choices.title.trimmed().isEmpty()
                       ? QStringLiteral("Filtered Chat: ") +
                             form.filter.filterText().left(MaxCaptionFilterText)
                       : choices.title;
    return form;
}

QString formatValue(const Form& form)
{
    QString caption = form.caption;
    // '|' separates the fields, so one left in the caption would add a field and fail parseValue's
    // count check.
    caption.replace(u'|', u' ');
    return QStringList{caption,
                       form.filter.filterText(),
                       QString::number(form.bounds.left()),
                       QString::number(form.bounds.top()),
                       QString::number(form.bounds.width()),
                       QString::number(form.bounds.height())}
        .join(u'|');
}

std::optional<Form> parseValue(const QString& value)
{
    const QStringList fields = value.split(u'|', Qt::SkipEmptyParts);
    if (fields.size() != FieldCount)
        return std::nullopt;
    std::array<int, 4> bounds{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Fields 2 to 5 are left, top, width and height; one non-integer rejects the whole entry.
        bounds[std::size_t(i)] = fields.at(2 + i).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // An empty size means "not placed yet"; any other is bounded here, since a QRect
    // of far edges cannot even hold its own width.
    const QRect stored = bounds[2] > 0 && bounds[3] > 0
                             ? StoredBounds::fit(bounds[0], bounds[1], bounds[2], bounds[3], {})
                             : QRect();
    return Form{fields.at(0).trimmed(), ChatFilter::fromText(fields.at(1)), stored};
}

QList<Form> load(const SettingsFile& file)
{
    QStringList lines;
    LoadSection(file, Section, lines);
    QList<Form> forms;
    for (const QString& line : lines) {
        // The value as the settings rules read it (quotes stripped).
        const QString key = line.section(u'=', 0, 0);
        if (const std::optional<Form> form = parseValue(file.readString(Section, key, QString())))
            forms.append(*form);
    }
    return forms;
}

void store(SettingsFile& file, const QList<Form>& forms)
{
    QStringList lines;
    for (qsizetype i = 0; i < forms.size(); ++i)
        lines.append(QString::number(i + 1) + u'=' + formatValue(forms.at(i)));
    StoreSection(file, Section, lines);
}

} // namespace ChatForms

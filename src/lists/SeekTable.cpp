/*
 * Parses a server's seek listing into TSeek records, one line per offer. Each line is split on
 * blanks into words, and the nth word goes to the column that the protocol's order names at
 * position n. A numeric word that is not a plain digit run, or a rated word other than
 * rated/unrated, drops the whole line. A line ends at a newline or at the end of the text. A line
 * with at least seven words that is still valid gets its derived fields from complete() and is
 * appended, up to MaxSeeks.
 */
#include "lists/SeekTable.h"

#include "session/ServerText.h"

#include <array>
#include <optional>

namespace {

using ServerText::isDigit;

// A line needs a word for each of these columns, so ColumnCount must equal the number of
// enumerators.
enum class Column { Number, Rating, Name, Time, Increment, Rated, Type };
constexpr int ColumnCount = 7;

constexpr std::array<Column, ColumnCount> FicsOrder{Column::Number, Column::Rating, Column::Name,
                                                    Column::Time,   Column::Increment,
                                                    Column::Rated,  Column::Type};
// ICC puts the game type right after the name, ahead of time, increment and rated.
constexpr std::array<Column, ColumnCount> IccOrder{Column::Number, Column::Rating, Column::Name,
                                                   Column::Type,   Column::Time,
                                                   Column::Increment, Column::Rated};

// The largest value taken from a column; longer digit runs do not fit.
constexpr int MaxDigits = 9;

// Takes a word made only of 1 to 9 digits: "15" gives 15, while "1+", "" or a ten-digit run give
// no value. Nine digits (at most 999,999,999) always fit in an int.
std::optional<int> wholeNumber(const QByteArray& word)
{
    if (word.isEmpty() || word.size() > MaxDigits)
        return std::nullopt;
    int value = 0;
    for (char c : word) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The leading digits; 0 when there are none or too many to be a rating.
int leadingDigits(const QByteArray& word)
{
    int value = 0;
    int digits = 0;
    for (char c : word) {
        if (!isDigit(c))
            break;
        if (++digits > MaxDigits)
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Holds the offer built for the current line, whether the line is still acceptable, the count of
// finished words, and the word being read. endLine resets all of it.
struct LineState
{
    TSeek seek;
    bool valid = true;
    int words = 0;
    QByteArray word;

    void storeWord(Column column)
    {
        switch (column) {
        case Column::Number:
            store(seek.number);
            break;
        case Column::Time:
            store(seek.time);
            break;
        case Column::Increment:
            store(seek.increment);
            break;
        case Column::Rating:
            seek.rating = leadingDigits(word);
            break;
        case Column::Name:
            seek.name = word;
            break;
        // Compared without regard to case. Any other word marks the line invalid.
        case Column::Rated: {
            const QByteArray upper = word.toUpper();
            seek.rated = upper == "RATED";
            if (!seek.rated && upper != "UNRATED")
                valid = false;
            break;
        }
        case Column::Type:
            seek.type = word.toUpper();
            break;
        }
    }

    // On a bad word the field keeps its old value, but the whole line is rejected.
    void store(int& field)
    {
        const std::optional<int> value = wholeNumber(word);
        if (value)
            field = *value;
        else
            valid = false;
    }
};

// The "(C)" test runs before the name is cut at its first '(', so "Bob(C)" becomes name "Bob" with
// computer set. The expected time uses integer division: 5 minutes plus 12 seconds gives 5 + 24/3
// = 13.
void complete(TSeek& seek)
{
    const int cut = seek.name.indexOf('(');
    seek.computer = seek.name.contains("(C)");
    if (cut >= 0)
        seek.name.truncate(cut);
    seek.expectedTime = (seek.time == 0 && seek.increment == 0)
                            ? SeekTable::UntimedExpectedTime
                            : seek.time + 2 * seek.increment / 3;
    seek.wild = seek.type.contains("WILD") || seek.type.contains("SUICIDE");
    seek.atomic = seek.type.contains("ATOMIC");
    // The first match wins: a wild or suicide type beats atomic, and both beat the computer mark.
    seek.shape = seek.wild ? 2 : seek.atomic ? 3 : seek.computer ? 1 : 0;
}

} // namespace

void SeekTable::parse(QByteArrayView text, ServerProtocol protocol)
{
    m_seeks.clear();
    const auto& order = protocol == ServerProtocol::Icc ? IccOrder : FicsOrder;
    LineState state;
    const auto endLine = [&] {
        // A word still open at the line end is finished too: the server ends
        // lines with a blank, and a last line may lack its line end.
        if (!state.word.isEmpty()) {
            if (state.words < ColumnCount)
                state.storeWord(order[state.words]);
            ++state.words;
        }
        // Words past the seventh are counted but not stored, so longer lines are still accepted.
        if (state.valid && state.words >= ColumnCount && m_seeks.size() < MaxSeeks) {
            complete(state.seek);
            m_seeks.append(state.seek);
        }
        state = LineState();
    };
    // Only bytes 33..127 build words. Tabs, CR, other control bytes and bytes above 127 are
    // skipped without splitting a word, so an LF CR ending acts as one line end.
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            endLine();
        } else if (c == ' ') {
            if (!state.word.isEmpty()) {
                if (state.words < ColumnCount)
                    state.storeWord(order[state.words]);
                ++state.words;
                state.word.clear();
                // The raw line is rebuilt with one blank after each finished word, so it ends in a
                // blank.
                state.seek.line += ' ';
            }
        } else if (byte >= 33 && byte <= 127) {
            state.word += c;
            state.seek.line += c;
        }
    }
    // Finishes a last line that has no newline.
    endLine();
}

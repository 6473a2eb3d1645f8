/*
 * Loads and saves the main window's settings record through one shared list of keys, so reading
 * and writing always cover the same keys in the same order. visitKeys and visitBoardLook hand each
 * key and its record field to a visitor. Reader replaces the field with the file's value, and
 * Writer writes the field out. Typed keys go to the file's typed overloads, while section and key
 * pairs go to readInteger/readString or writeInteger/writeString. load seeds the fonts before
 * visiting, and both save methods wrap their writes in a SettingsBatch that is committed after the
 * last key.
 */
#include "settings/MainSettingsRecord.h"

#include "settings/SettingsBatch.h"
#include "settings/SettingsFile.h"

#include <type_traits>

using namespace MainSettings;

namespace {

// Visitor used by load, with one overload per key type. Typed keys carry their own default inside
// the key. Section and key pairs pass the field's present value as the fallback, so an absent
// entry keeps whatever the record already held.
struct Reader
{
    const SettingsFile& file;

    void operator()(const BoolKey& key, bool& value) const { value = file.read(key); }
    void operator()(const IntKey& key, qint32& value) const { value = file.read(key); }
    void operator()(const StringKey& key, QString& value) const { value = file.read(key); }
    void operator()(const PercentKey& key, float& value) const { value = file.read(key); }
    void operator()(const QString& section, const QString& key, qint32& value) const
    {
        value = file.readInteger(section, key, value);
    }
    void operator()(const QString& section, const QString& key, QString& value) const
    {
        value = file.readString(section, key, value);
    }
};

// Visitor used by save and saveBoardProperties: each overload writes the field under its key and
// reads nothing back.
struct Writer
{
    SettingsFile& file;

    void operator()(const BoolKey& key, bool value) const { file.write(key, value); }
    void operator()(const IntKey& key, qint32 value) const { file.write(key, value); }
    void operator()(const StringKey& key, const QString& value) const { file.write(key, value); }
    void operator()(const PercentKey& key, float value) const { file.write(key, value); }
    void operator()(const QString& section, const QString& key, qint32 value) const
    {
        file.writeInteger(section, key, value);
    }
    void operator()(const QString& section, const QString& key, const QString& value) const
    {
        file.writeString(section, key, value);
    }
};

// The board's appearance keys, part of the one list below and written alone by the board
// properties dialog.
template <class Record, class Visit>
void visitBoardLook(Record& r, const Visit& visit)
{
    // The four colours use plain section and key names, so on load a missing entry keeps the board
    // control's built-in colour that the record was constructed with.
    visit(QString(WPColor.section), QString(WPColor.key), r.wpColor);
    visit(QString(BPColor.section), QString(BPColor.key), r.bpColor);
    visit(QString(BSColor.section), QString(BSColor.key), r.bsColor);
    visit(QString(WSColor.section), QString(WSColor.key), r.wsColor);
    visit(Perspective, r.perspective);
    visit(Board3DSingle, r.board3DSingle);
    visit(Board3DMulti, r.board3DMulti);
    visit(PieceSetSingle, r.pieceSetSingle);
    visit(PieceSetMulti, r.pieceSetMulti);
    visit(ShowMoveListSingle, r.showMoveListSingle);
    visit(ShowMoveListMulti, r.showMoveListMulti);
    visit(ShowCoordinates, r.showCoordinates);
    visit(ClickMove, r.clickMove);
    visit(MoveSpeed, r.moveSpeed);
    visit(HighlightLastMove, r.highlightLastMove);
    visit(Premoves, r.premoves);
}

// The one list of keys, in loading order, shared by load and save.
template <class Record, class Visit>
void visitKeys(Record& r, const Visit& visit)
{
    // Wraps a KeyName so it goes through the section and key overloads, which makes the record's
    // current value the fallback on load.
    const auto current = [&](const KeyName& name, auto& value) {
        visit(QString(name.section), QString(name.key), value);
    };
    const auto bounds = [&](const BoundsKeys& keys, auto& value) {
        current(keys.left, value.left);
        current(keys.right, value.right);
        current(keys.top, value.top);
        current(keys.bottom, value.bottom);
    };

    visit(HideGameMessages, r.hideGameMessages);
    visit(QLFormat, r.qlFormat);
    visit(PGNFormat, r.pgnFormat);
    visit(PGNFile, r.pgnFile);
    visit(UseGraph, r.useGraph);
    visit(RatingsMin, r.ratingsMin);
    visit(RatingsMax, r.ratingsMax);
    visit(ChatStayOnTop, r.chatStayOnTop);
    visit(BoardsStayOnTop, r.boardsStayOnTop);
    visit(MaxPlies, r.maxPlies);

    visit(IgnoreThanks, r.ignoreThanks);
    visit(BoardsSeperated, r.boardsSeperated);
    // Each separate board has its own section. On load, a missing edge keeps the
    // separateBoardDefault value the array was built with.
    for (int i = 0; i < SeparateBoardCount; ++i) {
        const QString section = separateBoardSection(i);
        visit(section, QString(BoundsTop), r.separateBoards[i].top);
        visit(section, QString(BoundsBottom), r.separateBoards[i].bottom);
        visit(section, QString(BoundsLeft), r.separateBoards[i].left);
        visit(section, QString(BoundsRight), r.separateBoards[i].right);
    }

    // The board look sits at this point in the order. saveBoardProperties reuses the same
    // function, so the dialog's save and the full save always write identical keys for it.
    visitBoardLook(r, visit);

    visit(Shout, r.shout);
    visit(Silence, r.silence);
    visit(AutoFlag, r.autoFlag);
    visit(GameBar, r.gameBar);
    visit(ToolBar, r.toolBar);
    current(BackColor, r.backColor);

    // Each text kind reads name, size, colour and style from its own section. The fallbacks are
    // the values load seeded from the terminal font.
    for (int kind = 0; kind < TextKindCount; ++kind) {
        const QString section = kindFontSection(TextKind(kind));
        visit(section, QString(FontName), r.fonts[kind].name);
        visit(section, QString(FontSize), r.fonts[kind].size);
        visit(section, QString(FontColor), r.fonts[kind].color);
        visit(section, QString(FontStyle), r.fonts[kind].style);
    }

    visit(PopupTells, r.popupTells);
    visit(PopupSays, r.popupSays);
    bounds(Chat1Bounds, r.chat1);
    // The second place starts where the first one put the chat window.
    if constexpr (!std::is_const_v<Record>)
        r.chat2 = r.chat1;
    // Only load copies chat1 into chat2 first: the branch above is compiled only for a non-const
    // record, and save visits const *this. A missing Chat2 key therefore falls back to chat1's
    // loaded value; for example, chat1.left read as 40 gives chat2.left 40 when no Chat2 left is
    // stored.
    bounds(Chat2Bounds, r.chat2);
    visit(IncludeShoutsNew, r.includeShoutsNew);
    visit(IncludeChannelTellsNew, r.includeChannelTellsNew);
    visit(ChatEcho, r.chatEcho);
    visit(Open, r.open);
    visit(Silenced, r.silenced);
    visit(Hello, r.hello);
    visit(GoodGame, r.goodGame);
    visit(ManualPromotion, r.manualPromotion);

    // One key per entry, with key i paired with boardsShare[i]. The bound comes from the key list,
    // not from the array.
    for (std::size_t i = 0; i < BoardsShare.size(); ++i)
        visit(BoardsShare[i], r.boardsShare[i]);

    visit(Maximized, r.maximized);
    current(Width, r.width);
    current(Height, r.height);
    current(Top, r.top);
    current(Left, r.left);

    visit(ChatVisible, r.chatVisible);
}

} // namespace

void MainSettingsRecord::load(const SettingsFile& file, const FontSpec& terminalFont)
{
    // Fonts must be seeded before visiting because their keys read with the current value as
    // fallback. Each kind starts as the terminal font and takes its kind's default colour. It
    // takes its default style only when that style is zero or more; a negative style keeps the
    // terminal font's style.
    for (int kind = 0; kind < TextKindCount; ++kind) {
        fonts[kind] = terminalFont;
        fonts[kind].color = KindFontDefaults[kind].color;
        if (KindFontDefaults[kind].style >= 0)
            fonts[kind].style = KindFontDefaults[kind].style;
    }
    visitKeys(*this, Reader{file});
}

void MainSettingsRecord::save(SettingsFile& file) const
{
    // All writes go into the batch, and commit runs only after the last visit. An exception from
    // any write leaves before the commit is reached.
    SettingsBatch batch(file);
    visitKeys(*this, Writer{file});
    batch.commit();
}

void MainSettingsRecord::saveBoardProperties(SettingsFile& file) const
{
    SettingsBatch batch(file);
    const Writer writer{file};
    visitBoardLook(*this, writer);
    // ManualPromotion is not part of visitBoardLook, so it is written here beside the look because
    // the dialog also sets it. The full save writes it at its own later place.
    writer(ManualPromotion, manualPromotion);
    batch.commit();
}

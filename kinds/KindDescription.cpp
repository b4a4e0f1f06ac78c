/*
 * Builds the fixed descriptions of the four table kinds: their columns, query choices, component
 * names and file names. Each builder lists its columns through column(), has TableDesign number
 * them, and only then calls placeColumns(), which finds by caption the columns that repins,
 * previews and charts use. KindDescription::of() builds the four once, on first use, and hands out
 * references to them. The lookups by command line word and by file suffix go through it, so a
 * kind's word and extension are written in one place.
 */
#include "KindDescription.h"

#include "Wording.h"

#include <QFileInfo>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Separate bits, so that a column can combine them. Joining values of this enum with | gives an
// int, which is why the functions below take the flags as int.
enum Flag
{
    None = 0,
    Count = 1, // a count of the site's; every count column offers the thresholds
    Filter = 2,
    Group = 4,
    Link = 8,
    Picture = 16
};

// Starting widths in proportion to what the columns hold.
int designedWidth(ValueType type, int flags)
{
    // The order of the tests matters: a count is 90 wide whatever its type, a link 70, and only
    // the other columns are sized by type. So Likes gets 90, Source 70, Description 150 and User
    // 100.
    if (flags & Count)
        return 90; // room for eight digits in the smallest window
    if (flags & Link)
        return 70; // an address is cut short at any width
    return type == ValueType::WideString ? 150 : 100;
}

// The caption in English, as files and the command line keep it; only the window translates it.
ColumnDef column(const QString &name, const char *caption, ValueType type, int flags)
{
    // The position stays 0 here; TableDesign::numbered() sets it once the whole list is known.
    ColumnDef def;
    def.name = name;
    // The callers wrap their captions in QT_TRANSLATE_NOOP, which marks a text for the translation
    // tools and leaves it unchanged. The caption is also the key that columnOf() searches by, so
    // changing one means changing the lookups that name it.
    def.caption = english(caption);
    // The same text for nearly all columns; topPinners() gives Location another one afterwards.
    def.previewCaption = def.caption;
    def.type = type;
    def.width = designedWidth(type, flags);
    // The masked bit turns into a bool: 0 is false, any other value true, so Count | Filter |
    // Group (7) sets isCount, filterable and groupable but neither isLink nor isPicture.
    def.isCount = flags & Count;
    def.hasThreshold = def.isCount;
    def.filterable = flags & Filter;
    def.groupable = flags & Group;
    def.isLink = flags & Link;
    def.isPicture = flags & Picture;
    return def;
}

// Shared by Popular Pins and Keyword Search, so that a change to these words reaches both.
QStringList pinSortWords()
{
    return {u"repins"_s, u"likes"_s, u"comments"_s, u"date"_s};
}

// Popular Pins and Keyword Search share one shape under different component names.
QList<ColumnDef> pinColumns(const QStringList &names)
{
    // The names must be nine, in the order of the columns, as they are taken by index without a
    // check. Only the names differ between the two kinds: captions, types and flags are the same,
    // so a caption has the same position in both.
    return TableDesign::numbered({
        column(names[0], QT_TRANSLATE_NOOP("Kinds", "Category"), ValueType::String, Filter | Group),
        column(names[1], QT_TRANSLATE_NOOP("Kinds", "User"), ValueType::String, Filter | Group),
        column(names[2], QT_TRANSLATE_NOOP("Kinds", "Description"), ValueType::WideString, Filter),
        column(names[3], QT_TRANSLATE_NOOP("Kinds", "Comments"), ValueType::LargeInt, Count | Filter | Group),
        column(names[4], QT_TRANSLATE_NOOP("Kinds", "Likes"), ValueType::Float, Count | Filter | Group),
        column(names[5], QT_TRANSLATE_NOOP("Kinds", "Repins"), ValueType::Float, Count | Filter | Group),
        column(names[6], QT_TRANSLATE_NOOP("Kinds", "Source"), ValueType::String, Filter | Link),
        column(names[7], QT_TRANSLATE_NOOP("Kinds", "Pinterest"), ValueType::String, Filter | Link),
        column(names[8], QT_TRANSLATE_NOOP("Kinds", "Image"), ValueType::String, Filter | Link | Picture),
    });
}

// The positions that the columns' captions name, once the columns are set.
// itemName: the column that names an item after its user in charts; none where the user does.
void placeColumns(KindDescription &kind, const QString &repinUrl, const QString &repinDescription,
                  const QString &sourceButton, const QString &itemName)
{
    // A caption that no column has gives -1, and that is how a builder says "none": Top Pinners
    // passes QString() here, so its itemNameColumn is -1.
    kind.itemNameColumn = kind.columnOf(itemName);
    kind.repin.url = kind.columnOf(repinUrl);
    // Image and Pinterest are looked up for all four kinds and are not parameters, so a kind's
    // columns must include both captions.
    kind.repin.image = kind.columnOf(u"Image");
    kind.repin.description = kind.columnOf(repinDescription);
    kind.preview.sourceButton = kind.columnOf(sourceButton);
    kind.preview.pinterestButton = kind.columnOf(u"Pinterest");
    kind.preview.picture = kind.columnOf(u"Image");
    // The Pinterest address is the cell that tells one item from another, whatever its counts or
    // description.
    kind.identityColumn = kind.columnOf(u"Pinterest");
}

KindDescription popularPins()
{
    // The fields are named, and C++ wants such initializers in the order in which the struct
    // declares them; a field added to the struct goes in the same place here. The repin and
    // preview columns are left out, as they can be known only when the columns are numbered.
    KindDescription kind{
        .kind = TableKind::PopularPins,
        .tableName = english(QT_TRANSLATE_NOOP("Kinds", "Popular Pins")),
        .cliWord = u"pins"_s,
        .cliSummary = u"Harvests the Popular Pins list into a project file."_s,
        .query = {.category = true, .period = true, .phrase = false, .sortWords = pinSortWords()},
        .columns =
            pinColumns({u"CategoryCol"_s, u"UeserCol"_s, u"DescriptionCol"_s, u"CommentsCol"_s, u"LikesCol"_s,
                        u"RepinsCol"_s, u"SourceLinkCol"_s, u"PinterestLinkCol"_s, u"ImageLinkCol"_s}),
        .projectExtension = u"pppf"_s,
        .projectFilter =
            english(QT_TRANSLATE_NOOP("FileFilters", "Popular Pins Project Files (*.PPPF)|*.PPPF")),
        .tab = {.caption = english(QT_TRANSLATE_NOOP("Kinds", " Popular Pins ")),
                .iconPath = u":/icons/tab-pins.svg"_s,
                .keywordEdit = {},
                .categoryList = u"PopularPinsCatsCB"_s,
                .sortByList = u"PopularPinsSortByCB"_s,
                .periodList = u"PopularPinsPeriodCB"_s,
                .totalList = u"PopularPinsTotalCB"_s,
                .goButton = u"PopularPinsGoBtn"_s,
                .previewButton = u"PopularPinsPreviewBtn"_s,
                .resetButton = u"PopularPinsResetBtn"_s,
                .clearButton = u"PopularPinsClearBtn"_s,
                .saveButton = u"PopularPinsSaveBtn"_s,
                .loadButton = u"PopularPinsLoadBtn"_s},
        .grid = {.grid = u"DataGrid"_s,
                 .view = u"TableView"_s,
                 .layoutFile = u"datagriddata.ini"_s,
                 .popup = u"DataGridPopup"_s,
                 .repin = u"Repinselecteditem1"_s,
                 .copySelected = u"Copyselecteditemstoclipboard1"_s,
                 .copyAll = u"Copyalltoclipboard1"_s,
                 .deleteSelected = u"Deleteselectedrows2"_s,
                 .clearAll = u"Clearalldata2"_s,
                 .resetColumns = u"Resetcolumns2"_s},
        .repin = {},
        .preview = {.fileName = u"popular-pins-preview.html"_s}};
    // With the nine pin columns this gives Source 6 for the repin address and the source button,
    // Image 8, Description 2 for both the repin text and the item name, and Pinterest 7.
    placeColumns(kind, u"Source"_s, u"Description"_s, u"Source"_s, u"Description"_s);
    return kind;
}

KindDescription popularBoards()
{
    // Boards have no period choice, so query.period is false and periodList is empty; the two must
    // agree. The grid's repin entry is empty as well, though the repin columns are still set
    // below.
    KindDescription kind{
        .kind = TableKind::PopularBoards,
        .tableName = english(QT_TRANSLATE_NOOP("Kinds", "Popular Boards")),
        .cliWord = u"boards"_s,
        .cliSummary = u"Harvests the Popular Boards list into a project file."_s,
        .query = {.category = true,
                  .period = false,
                  .phrase = false,
                  .sortWords = {u"followers"_s, u"pins"_s}},
        .columns = TableDesign::numbered({
            column(u"BCategoryCol"_s, QT_TRANSLATE_NOOP("Kinds", "Category"), ValueType::String,
                   Filter | Group),
            column(u"BUserCol"_s, QT_TRANSLATE_NOOP("Kinds", "User"), ValueType::String, Filter | Group),
            column(u"BBoardCol"_s, QT_TRANSLATE_NOOP("Kinds", "Board"), ValueType::WideString,
                   Filter | Group),
            column(u"BDescriptionCol"_s, QT_TRANSLATE_NOOP("Kinds", "Description"), ValueType::WideString,
                   Filter),
            column(u"BFollowersCol"_s, QT_TRANSLATE_NOOP("Kinds", "Followers"), ValueType::Float,
                   Count | Filter | Group),
            column(u"BPinsCol"_s, QT_TRANSLATE_NOOP("Kinds", "Pins"), ValueType::Float,
                   Count | Filter | Group),
            column(u"BPinterestCol"_s, QT_TRANSLATE_NOOP("Kinds", "Pinterest"), ValueType::String,
                   Filter | Link),
            column(u"BImageCol"_s, QT_TRANSLATE_NOOP("Kinds", "Image"), ValueType::String,
                   Filter | Link | Picture),
        }),
        .projectExtension = u"pbpf"_s,
        .projectFilter =
            english(QT_TRANSLATE_NOOP("FileFilters", "Popular Boards Project Files (*.PBPF)|*.PBPF")),
        .tab = {.caption = english(QT_TRANSLATE_NOOP("Kinds", "Popular Boards")),
                .iconPath = u":/icons/tab-boards.svg"_s,
                .keywordEdit = {},
                .categoryList = u"BoardsCatsCB"_s,
                .sortByList = u"BoardsSortByCB"_s,
                .periodList = {},
                .totalList = u"BoardsTotalCB"_s,
                .goButton = u"BoardsGoBtn"_s,
                .previewButton = u"PopularBoardsPreviewBtn"_s,
                .resetButton = u"PopularBoardsResetBtn"_s,
                .clearButton = u"BoardsClearBtn"_s,
                .saveButton = u"BoardsSaveBtn"_s,
                .loadButton = u"BoardsLoadBtn"_s},
        .grid = {.grid = u"BoardsGrid"_s,
                 .view = u"BoardsTableView"_s,
                 .layoutFile = u"boardsgriddata.ini"_s,
                 .popup = u"BoardsGridPopup"_s,
                 .repin = {},
                 .copySelected = u"MenuItem3"_s,
                 .copyAll = u"MenuItem4"_s,
                 .deleteSelected = u"MenuItem6"_s,
                 .clearAll = u"MenuItem7"_s,
                 .resetColumns = u"MenuItem9"_s},
        .repin = {.quotesOutOfDescription = true},
        .preview = {.fileName = u"popular-boards-preview.html"_s}};
    // Boards have no Source column: the repin address is the Pinterest column (6) and the source
    // button gets -1. Description is 3, Image 7, and Board (2) names the item.
    placeColumns(kind, u"Pinterest"_s, u"Description"_s, QString(), u"Board"_s);
    return kind;
}

KindDescription topPinners()
{
    // This kind can be narrowed by neither category nor period, so both lists are empty. Boards is
    // a count column of type String: isCount is true while isNumber() is false, so code that picks
    // out the counts must go by the flag, not by the type. Location can be grouped by but not
    // filtered.
    KindDescription kind{
        .kind = TableKind::TopPinners,
        .tableName = english(QT_TRANSLATE_NOOP("Kinds", "Top Pinners")),
        .cliWord = u"pinners"_s,
        .cliSummary = u"Harvests the Top Pinners list into a project file."_s,
        .query = {.category = false,
                  .period = false,
                  .phrase = false,
                  .sortWords = {u"followers"_s, u"boards"_s, u"pins"_s}},
        .columns = TableDesign::numbered({
            column(u"TUserCol"_s, QT_TRANSLATE_NOOP("Kinds", "User"), ValueType::String, Filter | Group),
            column(u"TLocationCol"_s, QT_TRANSLATE_NOOP("Kinds", "Location"), ValueType::String, Group),
            column(u"TBioCol"_s, QT_TRANSLATE_NOOP("Kinds", "Biography"), ValueType::WideString, Filter),
            column(u"TFollowersCol"_s, QT_TRANSLATE_NOOP("Kinds", "Followers"), ValueType::Float,
                   Count | Filter | Group),
            column(u"TFolloweringCol"_s, QT_TRANSLATE_NOOP("Kinds", "Following"), ValueType::Float,
                   Count | Filter | Group),
            column(u"TBoardsCol"_s, QT_TRANSLATE_NOOP("Kinds", "Boards"), ValueType::String,
                   Count | Filter | Group),
            column(u"TLikesCol"_s, QT_TRANSLATE_NOOP("Kinds", "Likes"), ValueType::Float,
                   Count | Filter | Group),
            column(u"TPinsCol"_s, QT_TRANSLATE_NOOP("Kinds", "Pins"), ValueType::Float,
                   Count | Filter | Group),
            column(u"TPinterestCol"_s, QT_TRANSLATE_NOOP("Kinds", "Pinterest"), ValueType::Variant,
                   Filter | Link),
            column(u"TImageCol"_s, QT_TRANSLATE_NOOP("Kinds", "Image"), ValueType::Variant,
                   Filter | Link | Picture),
        }),
        .projectExtension = u"tppf"_s,
        .projectFilter =
            english(QT_TRANSLATE_NOOP("FileFilters", "Top Pinners Project Files (*.TPPF)|*.TPPF")),
        .tab = {.caption = english(QT_TRANSLATE_NOOP("Kinds", "Top Pinners")),
                .iconPath = u":/icons/tab-pinners.svg"_s,
                .keywordEdit = {},
                .categoryList = {},
                .sortByList = u"TopSortByCB"_s,
                .periodList = {},
                .totalList = u"TopTotalCB"_s,
                .goButton = u"TopGoBtn"_s,
                .previewButton = u"TopPinnersPreviewBtn"_s,
                .resetButton = u"TopResetBtn"_s,
                .clearButton = u"TopClearBtn"_s,
                .saveButton = u"TopSaveBtn"_s,
                .loadButton = u"TopLoadBtn"_s},
        .grid = {.grid = u"TopGrid"_s,
                 .view = u"TopTableView"_s,
                 .layoutFile = u"topgriddata.ini"_s,
                 .popup = u"TopGridPopup"_s,
                 .repin = {},
                 .copySelected = u"MenuItem1"_s,
                 .copyAll = u"MenuItem2"_s,
                 .deleteSelected = u"MenuItem11"_s,
                 .clearAll = u"MenuItem12"_s,
                 .resetColumns = u"MenuItem14"_s},
        .repin = {.quotesOutOfDescription = true},
        .preview = {.fileName = u"top-pinners-preview.html"_s}};
    // Done after numbering, as columnOf() returns the position and that serves here as the index
    // into the list. The result is not checked, so the caption must exist: -1 would be outside the
    // list. Only the preview's header changes; "Location" remains the caption to look up.
    kind.columns[kind.columnOf(u"Location")].previewCaption = u"location"_s;
    // Biography (2) takes the place of a description, and the address is Pinterest (8), with Image
    // at 9. The source button and the item name both become -1, since a row here is a user and
    // needs no second name.
    placeColumns(kind, u"Pinterest"_s, u"Biography"_s, QString(), QString());
    return kind;
}

KindDescription keywordSearch()
{
    // The one kind with query.phrase set, and so the one with a keywordEdit. That flag also makes
    // Watch::harvests() run one search per phrase. Category is no choice here, yet the table has a
    // Category column, because it shares the columns of Popular Pins.
    KindDescription kind{
        .kind = TableKind::KeywordSearch,
        .tableName = english(QT_TRANSLATE_NOOP("Kinds", "Keyword Search")),
        .cliWord = u"search"_s,
        .cliSummary = u"Harvests the pins a keyword search finds into a project file."_s,
        .query = {.category = false, .period = true, .phrase = true, .sortWords = pinSortWords()},
        .columns = pinColumns({u"SearchCategoryCol"_s, u"SearchUserCol"_s, u"SearchDescriptionCol"_s,
                               u"SearchCommentsCol"_s, u"SearchLikesCol"_s, u"SearchRepinsCol"_s,
                               u"SearchSourceCol"_s, u"SearchPinterestCol"_s, u"SearchImageCol"_s}),
        .projectExtension = u"kspf"_s,
        .projectFilter =
            english(QT_TRANSLATE_NOOP("FileFilters", "Keyword Search Project Files (*.KSPF)|*.KSPF")),
        .tab = {.caption = english(QT_TRANSLATE_NOOP("Kinds", "Keyword Search")),
                .iconPath = u":/icons/tab-search.svg"_s,
                .keywordEdit = u"SearchEdit"_s,
                .categoryList = {},
                .sortByList = u"SearchSortByCB"_s,
                .periodList = u"SearchPeriodCB"_s,
                .totalList = u"SearchTotalCB"_s,
                .goButton = u"SearchGoBtn"_s,
                .previewButton = u"SearchPreviewBtn"_s,
                .resetButton = u"SearchResetBtn"_s,
                .clearButton = u"SearchClearBtn"_s,
                .saveButton = u"SearchSaveBtn"_s,
                .loadButton = u"SearchLoadBtn"_s},
        .grid = {.grid = u"SearchGrid"_s,
                 .view = u"SearchTableView"_s,
                 .layoutFile = u"Searchgriddata.ini"_s,
                 .popup = u"SearchGridPopup"_s,
                 .repin = u"MenuItem15"_s,
                 .copySelected = u"MenuItem17"_s,
                 .copyAll = u"MenuItem18"_s,
                 .deleteSelected = u"MenuItem20"_s,
                 .clearAll = u"MenuItem21"_s,
                 .resetColumns = u"MenuItem23"_s},
        .repin = {},
        .preview = {.fileName = u"keyword-search-preview.html"_s}};
    // The same captions as in popularPins(), so the positions come out the same: 6, 2, 6 and 2.
    placeColumns(kind, u"Source"_s, u"Description"_s, u"Source"_s, u"Description"_s);
    return kind;
}

} // namespace

// Captions are compared exactly, with case, and in English: "likes" does not find "Likes". A
// translated caption must not be passed in.
int KindDescription::columnOf(QStringView caption) const
{
    for (const ColumnDef &def : columns) {
        if (def.caption == caption)
            return def.position;
    }
    // Callers must test for -1 before they use the result as an index.
    return -1;
}

// The static local is built at the first call, and C++ lets only one thread do so while others
// wait. The reference stays valid until the program ends, so callers may keep it, as CountCells
// does.
const KindDescription &KindDescription::of(TableKind kind)
{
    // Built once, in the order of the enum, and never changed.
    static const std::array<KindDescription, std::size(allTableKinds)> kinds = {
        popularPins(), popularBoards(), topPinners(), keywordSearch()};
    // The enum's value is the index, unchecked. The builders above must therefore stand in the
    // enum's order: two swapped would give a kind the columns and extension of another, with no
    // error.
    return kinds[static_cast<std::size_t>(kind)];
}

// The reverse of cliWord, which is also what the watch list stores as a watch's kind. Changing a
// word would leave stored watches with one that is no longer found.
std::optional<TableKind> kindOfCliWord(const QString &word)
{
    // The first match wins, so no two kinds may share a word. The comparison heeds case: "pins" is
    // found, "Pins" is not.
    for (TableKind kind : allTableKinds) {
        if (KindDescription::of(kind).cliWord == word)
            return kind;
    }
    return std::nullopt;
}

// The words come in the order of allTableKinds, so a kind added there appears here without a
// change.
QStringList cliWords()
{
    QStringList words;
    for (TableKind kind : allTableKinds)
        words.append(KindDescription::of(kind).cliWord);
    return words;
}

std::optional<TableKind> kindOfProjectFile(const QString &fileName)
{
    // Only the part after the last dot counts, in lower case, as the extensions above are written:
    // "cakes.old.PPPF" gives "pppf" and so Popular Pins. The name alone decides; the file is not
    // opened and need not exist.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (TableKind kind : allTableKinds) {
        if (suffix == KindDescription::of(kind).projectExtension)
            return kind;
    }
    // Reached for a name without a suffix or with a foreign one; the caller has to handle having
    // no kind.
    return std::nullopt;
}
